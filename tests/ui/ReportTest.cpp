#include "WindowTest.h"

#include "ui/widgets/Shades.h"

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

TEST_F(ReportTest, TheReportIsFramedByALineTwoPixelsWide)
{
    newTheme("tavik");
    QWidget& report = showTab("PanelThemeReport");
    const QImage image = report.grab().toImage();
    const QColor line = CaptionColors(report.palette()).border;
    const QPoint middle = image.rect().center();
    for (int inset : {0, 1, 2}) {
        const struct {
            const char* side;
            QPoint pixel;
        } sides[] = {
            {"left", {inset, middle.y()}},
            {"right", {image.width() - 1 - inset, middle.y()}},
            {"top", {middle.x(), inset}},
            {"bottom", {middle.x(), image.height() - 1 - inset}},
        };
        for (const auto& s : sides)
            EXPECT_EQ(image.pixelColor(s.pixel) == line, inset < 2) << s.side << " at " << inset;
    }
}

} // namespace
} // namespace vendrel::ui
