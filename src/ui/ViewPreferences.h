#pragma once

#include "base/Preferences.h"

namespace vendrel::ui {

/// The node that holds the window's geometry and the sizes of the previews.
[[nodiscard]] inline base::Preferences viewPreferences()
{
    return base::Preferences::user("vendrel.framework.view.components");
}

} // namespace vendrel::ui
