/*
 * Checks the views that list a theme's errors, conflicts and ignored conflicts: their context
 * menu, their frame and their link to the theme's message manager. Each test makes a theme in the
 * real window, acts on it as a user would and compares rows, labels, menus or pixels.
 */
#include "WindowTest.h"

#include "theme/elements/Color.h"
#include "ui/widgets/Shades.h"

#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QTest>

namespace vendrel::ui {
namespace {

using namespace test;

constexpr char errorsList[] = "PanelThemeReport.ErrorTabTitle";
constexpr char conflictsList[] = "PanelThemeReport.ConflictsTabTitle";
constexpr char ignoredList[] = "PanelThemeReport.IgnoredConflictsTabTitle";

class ReportTest : public WindowTest {
protected:
    // Counts in the model, so the view need not be in front.
    [[nodiscard]] int rowsOf(const QString& list) const
    {
        return find<QListView>({}, &find(list)).model()->rowCount();
    }
};

TEST_F(ReportTest, ARightClickBelowTheRowsKeepsTheSelectionAndOpensTheMenuThere)
{
    newTheme("tavik");
    auto& rows = find<QListView>({}, &showTab(errorsList));
    ASSERT_EQ(rows.model()->rowCount(), 1) << "its ring tone is missing";
    // Row 0 is the last one, so 20 pixels below its bottom edge there is only empty viewport.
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
             // The window handle counts from the corner of the frame, hence the mapping from the
             // viewport.
             QTest::mouseClick(m_frame->windowHandle(), button, {},
                               rows.viewport()->mapTo(m_frame.get(), below));
         }},
    };
    for (const auto& c : cases) {
        // Selects the row afresh, so a selection lost in one case does not spoil the next.
        clickRow(rows, 0);
        c.click(Qt::RightButton);
        EXPECT_TRUE(rows.selectionModel()->isRowSelected(0)) << c.way;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << c.way;
        EXPECT_EQ(menu->pos(), rows.viewport()->mapToGlobal(below)) << c.way;
        // A popup left open would take the clicks of the next case.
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
    // Insets 0 and 1 must have the colour of the line and inset 2 must not, which also catches a
    // line that is too wide. On the right of an image 100 pixels wide these are x = 99, 98 and 97.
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

TEST_F(ReportTest, TheViewsFollowAMessageManagerThatReplacesTheThemesOwn)
{
    constexpr char exportItem[] = "jMenuItemQualcomm_Export";
    newTheme("quillo");
    // Text in the colour of its own background gives the contrast check a conflict to report.
    pickColor("color.list.highlight_text", element<theme::Color>("color.list.highlight").getColor());
    checkContrast();
    // This author counts as an error until another name is typed below.
    type("Author:", "R&D");
    ASSERT_EQ(rowsOf(errorsList), 1);
    ASSERT_EQ(rowsOf(conflictsList), 1);
    ASSERT_FALSE(isOffered(exportItem));

    theme::Theme& theme = *theme::Doc::getCurrentTheme();
    // The new manager starts without messages, so the views must empty although the theme keeps
    // its author and colours.
    theme.setErrorManager(std::make_unique<theme::ThemeMessageManager>(theme));
    settle();
    EXPECT_EQ(rowsOf(errorsList), 0);
    EXPECT_EQ(rowsOf(conflictsList), 0);
    EXPECT_EQ(labelText("lErrorCount"), "0 error(s)");
    EXPECT_EQ(labelText("lConflictCount"), "0 conflict(s)");
    EXPECT_TRUE(isOffered(exportItem));

    // The summary checks all its fields when one changes, and they report to the new manager.
    type("Title:", "");
    // One error is the empty title, the other the author still left from above.
    EXPECT_EQ(rowsOf(errorsList), 2);
    EXPECT_EQ(labelText("lErrorCount"), "2 error(s)");
    EXPECT_FALSE(isOffered(exportItem));
    type("Title:", "Summer");
    type("Author:", "Ana");
    EXPECT_EQ(rowsOf(errorsList), 0);
    EXPECT_EQ(labelText("lErrorCount"), "0 error(s)");
    EXPECT_TRUE(isOffered(exportItem));

    // The two colours are still equal, so the conflict comes back, now in the new manager.
    checkContrast();
    ASSERT_EQ(rowsOf(conflictsList), 1);
    auto& rows = find<QListView>({}, &showTab(conflictsList));
    clickRow(rows, 0);
    // Ignoring moves the row to the other list, and the label counts just the conflicts that are
    // left.
    find<QAction>("PanelThemeNonConformant.ignore_all", rows.parent()).trigger();
    settle();
    EXPECT_EQ(rowsOf(conflictsList), 0);
    EXPECT_EQ(rowsOf(ignoredList), 1);
    EXPECT_EQ(labelText("lConflictCount"), "0 conflict(s)");

    // The answer No drops the changes; once the theme is closed, its ignored conflicts must be
    // gone too.
    m_dialogs.expectBox("saveConfirmation.text", QMessageBox::No);
    press(Qt::Key_F4);
    EXPECT_FALSE(theme::Doc::getCurrentTheme());
    EXPECT_EQ(rowsOf(ignoredList), 0);
}

} // namespace
} // namespace vendrel::ui
