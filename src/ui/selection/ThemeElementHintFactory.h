#pragma once

#include "theme/elements/ThemeElement.h"

/// Gives elements the hint that suits their kind. A hint words the element's state anew each time.
namespace vendrel::ui::ThemeElementHintFactory {

/// Replaces the element's hint.
theme::ThemeElementHint& createHint(theme::ThemeElement& element);

/// The element's hint, made on first request.
[[nodiscard]] theme::ThemeElementHint& getThemeElementHint(theme::ThemeElement& element);

} // namespace vendrel::ui::ThemeElementHintFactory
