#pragma once

#include "support/Support.h"
#include "theme/Doc.h"
#include "theme/elements/FormatElement.h"

namespace vendrel::test {

/// A new theme of a shipped group, without a window. The theme is closed when the test ends.
class GroupTheme : public testing::Test {
protected:
    void TearDown() override;

    /// Closes the open theme first.
    static void create(const QString& groupId);

    template <typename Kind = theme::FormatElement>
    [[nodiscard]] static Kind& element(const QString& key)
    {
        if (auto* found = dynamic_cast<Kind*>(theme::Doc::getElementByKey(key)))
            return *found;
        throw base::Exception("The theme has no [" + key + ']');
    }

    Folder m_folder;
};

} // namespace vendrel::test
