#include "WindowTest.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QTest>

namespace vendrel::ui {
namespace {

using namespace test;

constexpr char errorsList[] = "PanelThemeReport.ErrorTabTitle";

class ReportTest : public WindowTest {};

TEST_F(ReportTest, ARightClickBelowTheRowsKeepsTheSelectionAndOpensTheMenuThere)
{
    newTheme("tavik");
    auto& rows = find<QListView>({}, &showTab(errorsList));
    ASSERT_EQ(rows.model()->rowCount(), 1) << "its ring tone is missing";
    const QPoint below(30, rows.visualRect(rows.model()->index(0, 0)).bottom() + 20);
    ASSERT_FALSE(rows.indexAt(below).isValid());

    // Through the window, the platform also asks for a context menu, on the press or on the release.
    const struct {
        const char* way;
        std::function<void(Qt::MouseButton)> click;
    } cases[] = {
        {"on the list",
         [&](Qt::MouseButton button) { QTest::mouseClick(rows.viewport(), button, {}, below); }},
        {"through the window",
         [&](Qt::MouseButton button) {
             QTest::mouseClick(m_frame->windowHandle(), button, {},
                               rows.viewport()->mapTo(m_frame.get(), below));
         }},
    };
    for (const auto& c : cases) {
        clickRow(rows, 0);
        c.click(Qt::RightButton);
        EXPECT_TRUE(rows.selectionModel()->isRowSelected(0)) << c.way;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << c.way;
        EXPECT_EQ(menu->pos(), rows.viewport()->mapToGlobal(below)) << c.way;
        menu->close();
        settle();
    }
}

} // namespace
} // namespace vendrel::ui
