/*
 * Checks how the selection hub treats a listener that changes the selection while it is being told
 * of one.
 */
#include "WindowTest.h"

#include "ui/selection/SelectionController.h"

namespace vendrel::ui {
namespace {

using SelectionControllerTest = test::WindowTest;

TEST_F(SelectionControllerTest, IgnoresANestedSelectionOfTheSameKindOnly)
{
    struct View : ResourceSelectionListener, ThemeMessageFilterListener {
        QStringList calls;
        void selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element) override
        {
            calls << element.getKey();
            // This nested selection must be dropped, while the filter set next is another kind and
            // must arrive.
            SelectionController::getInstance().setSelectedResource(theme, "Title:");
            SelectionController::getInstance().setThemeMessageFilter(&theme, {"filter"});
        }
        void themeMessageKeyFilterChanged(theme::Theme*, const QStringList& filter) override
        {
            calls << filter;
        }
    } view;
    newTheme("pimm");
    SelectionController& hub = SelectionController::getInstance();
    hub.addResourceSelectionListener(&view);
    // Adding the listener twice must not double its calls, which would give "Author:" and "filter"
    // two times.
    hub.addResourceSelectionListener(&view);
    hub.addThemeMessageFilterListener(&view);

    hub.setSelectedResource(*theme::Doc::getCurrentTheme(), "Author:");
    hub.setSelectedResource(*theme::Doc::getCurrentTheme(), "no such key");
    EXPECT_THAT(view.calls, testing::ElementsAre("Author:", "filter"));
    // Neither the nested "Title:" nor the unknown key may have replaced the selection.
    EXPECT_EQ(hub.getSelectedThemeElement(), &element("Author:"));
}

} // namespace
} // namespace vendrel::ui
