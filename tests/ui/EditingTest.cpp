/*
 * Exercises editing in the main window: typed text, picked colours, browsed and dropped files, and
 * the links between preview, tabs and conflict lists. An edit made through a widget is checked on
 * the theme's element, in the preview or in the labels, and often again after undo or after saving
 * and opening. Answers to dialogs have to be queued in m_dialogs before the action that raises
 * them. Work that goes on after an action needs settle() or eventually() before its result is
 * checked.
 */
#include "WindowTest.h"

#include "base/Installation.h"
#include "io/Files.h"
#include "theme/contrast/ContrastCheck.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "ui/display/PanelPreviewSVG.h"
#include "ui/display/PanelViewerSVG.h"
#include "ui/previewers/PanelPreviewer.h"
#include "ui/tabs/JThemeElementList.h"
#include "ui/widgets/JColorBox.h"
#include "ui/widgets/WidgetTools.h"
#include "ui/window/PanelVendrel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>

namespace vendrel::ui {
namespace {

using namespace test;
using base::Localization;
using theme::Doc;

constexpr char errorsList[] = "PanelThemeReport.ErrorTabTitle";
constexpr char conflictsList[] = "PanelThemeReport.ConflictsTabTitle";
constexpr char previewConflictsList[] = "PanelThemeReport.ConflictsByPreviewTabTitle";
constexpr char ignoredList[] = "PanelThemeReport.IgnoredConflictsTabTitle";

class EditingTest : public WindowTest {
protected:
    PanelViewerSVG& preview() const { return find<PanelViewerSVG>(); }
    QString shownDrawing() const { return preview().getElementSVG()->getName().section('/', -1); }
    static QColor colorOf(const QString& key) { return element<theme::Color>(key).getColor(); }
    int rowsOf(const QString& list) const { return find<QListView>({}, &find(list)).model()->rowCount(); }

    // Counts exact matches. RGB32 takes four bytes a pixel, so rows have no padding and the image
    // reads as one flat array. Its alpha is 255, like that of color.rgb(), so the colour's own
    // alpha plays no part. Blended pixels do not count, which is why callers use loose lower
    // bounds.
    int previewPixelsOf(const QColor& color) const
    {
        const QImage image = preview().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return static_cast<int>(std::count(pixels, pixels + image.width() * image.height(), color.rgb()));
    }

    // Walks the chooser with Up and Down until the title shows. The title has to be in the list:
    // for an unknown one findText() gives -1, which is below the current index, and the loop would
    // press Up without end.
    void showDrawing(const QString& title)
    {
        auto& chooser = find<QComboBox>();
        while (chooser.currentText() != title)
            QTest::keyClick(&chooser,
                            chooser.findText(title) < chooser.currentIndex() ? Qt::Key_Up : Qt::Key_Down);
        settle();
    }

    PanelPreviewSVG& tile(const QString& title) const
    {
        const auto tiles = m_frame->findChildren<PanelPreviewSVG*>();
        return **std::ranges::find(tiles, title, &PanelPreviewSVG::getFrameTitle);
    }

    // Matches the text that a button shows, looked up at the time of the call, so a key keeps
    // working after a switch of language. Some button below `parent` must have that text, as the
    // result is dereferenced directly.
    template <typename Button = QPushButton>
    Button& button(const QObject& parent, const QString& key) const
    {
        const auto buttons = parent.findChildren<Button*>();
        return **std::ranges::find(buttons, Localization::get(key), &Button::text);
    }

    // The click raises the dialogs, so their answers are queued first. Without `error` no box may
    // follow the chooser.
    void browse(const QWidget& tab, const QString& file, const std::optional<QString>& error = {})
    {
        m_dialogs.expectChooser(file);
        if (error)
            m_dialogs.expectBox(*error);
        click(find("jButtonBrowse", &tab));
    }

    // Triggers the action directly instead of opening the menu. The action works on the selection,
    // hence the click on row 0 before it.
    void useRowMenu(const QString& list, const QString& item)
    {
        auto& rows = find<QListView>({}, &showTab(list));
        clickRow(rows, 0);
        find<QAction>(item, rows.parent()).trigger();
        settle();
    }

    static QString ringTone()
    {
        return base::getReferenceAsURL("tavik/default/sound_ring.mid").value().toLocalFile();
    }
};

TEST_F(EditingTest, TypingIsWrittenAtOnceAndUndoneByTheEditorsOwnKeys)
{
    newTheme("pimm");
    type("Title:", "<b>Sun ");
    EXPECT_EQ(labelText("themeTitle"), "<b>Sun");
    press(Qt::Key_Left, {});
    // The trailing space made no step of its own, so one undo leads from "<b>Sun" to "<b>Su". A
    // second must leave the value there and not fall through to the history that a QLineEdit keeps
    // itself.
    press(Qt::Key_Z);
    EXPECT_EQ(find<QLineEdit>("Title:").text(), "<b>Su");
    press(Qt::Key_Z);
    EXPECT_EQ(valueOf("Title:"), "<b>Su") << "the field's own undo must not step in";
    showTab("PanelResourceSound");
    press(Qt::Key_Y);
    EXPECT_EQ(valueOf("Title:"), "<b>Sun");
    EXPECT_EQ(QApplication::focusWidget(), &find("Title:"));

    // Clearing empties title and author, which gives two errors, but leaves the resolution. It
    // also leaves nothing to undo.
    click(button(find("PanelResourceSummary"), "PanelResourceSummary.button_clear_all"));
    EXPECT_EQ(labelText("themeTitle"), "Untitled theme");
    EXPECT_EQ(rowsOf(errorsList), 2);
    EXPECT_EQ(find<QLineEdit>("Resolution:").text(), "101x80 pixels");
    EXPECT_FALSE(isOffered("jButtonUndo") || find("watermark").isVisible());
}

TEST_F(EditingTest, APickedColourIsDrawnOpaqueAndCanTurnTransparent)
{
    constexpr char key[] = "color.list.background";
    newTheme("tavik");
    const QColor initial = colorOf(key);
    // An opaque pick is stored with alpha 100, yet the preview has to paint it with full cover.
    // Drawn at 100 of 255 it would blend with what lies below, and no pixel would equal magenta.
    pickColor(key, Qt::magenta);
    EXPECT_EQ(colorOf(key), QColor(255, 0, 255, 100));
    EXPECT_GT(previewPixelsOf(Qt::magenta), 5000);

    const QWidget& tab = find("PanelResourceColor");
    click(find<QCheckBox>({}, &tab));
    EXPECT_EQ(colorOf(key), QColor(255, 0, 255, 0));
    EXPECT_EQ(previewPixelsOf(Qt::magenta), 0);
    press(Qt::Key_Z);
    EXPECT_FALSE(find<QCheckBox>({}, &tab).isChecked());

    pickColor(key, initial);
    click(find<JColorBox>("jPanelColor"));
    EXPECT_EQ(colorOf(key), QColor(255, 0, 255, 100));
    // The colour field is built from Qt's colour dialog, and Escape closes a dialog, so the key
    // must not hide the field here.
    QTest::keyClick(&find<QLineEdit>({}, &tab), Qt::Key_Escape);
    EXPECT_TRUE(find<QLineEdit>({}, &tab).isVisible());
}

TEST_F(EditingTest, ADragThroughTheColourFieldIsOneUndoStep)
{
    constexpr char key[] = "color.title.background";
    newTheme("tavik");
    const QColor initial = colorOf(key);
    // QColorPicker is private to Qt and can be found by its class name alone; endsWith() allows
    // for a namespace in front.
    const auto parts = select("PanelResourceColor", key).findChildren<QFrame*>();
    QWidget* field = *std::ranges::find_if(parts, [](const QFrame* part) {
        return QString(part->metaObject()->className()).endsWith("QColorPicker");
    });

    QTest::mousePress(field, Qt::LeftButton, {}, {20, 20});
    const QColor pressed = colorOf(key);
    QTest::mouseMove(field, {120, 60});
    QTest::mouseRelease(field, Qt::LeftButton, {}, {120, 60});
    EXPECT_THAT(colorOf(key), testing::AllOf(testing::Ne(initial), testing::Ne(pressed)));
    // One undo has to go past the colour of the press to the one before the drag.
    press(Qt::Key_Z);
    EXPECT_EQ(colorOf(key), initial);
}

TEST_F(EditingTest, PicturesArriveByBrowseAndByDropAndARefusedOneChangesNothing)
{
    constexpr char key[] = "image.wallpaper";
    newTheme("tavik");
    const QWidget& tab = select("PanelResourceImage", key);
    const QString green = m_folder.writePicture("green.png", {132, 176}, Qt::green);
    browse(tab, green);
    EXPECT_GT(previewPixelsOf(Qt::green), 10'000);

    // Three refusals in a row: the wrong size and the missing file raise a box, while a sound
    // dropped on the picture is passed over without one. The green picture must outlast them.
    m_dialogs.expectChooser(m_folder.writePicture("square.png", {200, 200}, Qt::red));
    m_dialogs.expectBox("Wallpaper must be 132 x 176 pixels; this picture is 200 x 200.");
    click(find("jButtonBrowse", &tab));
    browse(tab, m_folder.path("gone.png"), "PanelResource.fileNotFound");
    drop(find<PanelPreviewer>({}, &tab), {ringTone()});
    EXPECT_EQ(valueOf(key), green);
    EXPECT_EQ(find<QLineEdit>({}, &tab).text(), "green.png");

    drop(find<QLineEdit>({}, &tab), {m_folder.writePicture("cyan.bmp", {132, 176}, Qt::cyan), green});
    EXPECT_GT(previewPixelsOf(Qt::cyan), 10'000);
    EXPECT_THAT(labelText("lMessage"), HasText("Wallpaper (132x176): cyan.bmp"));

    click(find("jButtonClear", &tab));
    EXPECT_EQ(previewPixelsOf(Qt::cyan), 0);
    command("jButtonUndo");
    EXPECT_GT(previewPixelsOf(Qt::cyan), 10'000);
}

TEST_F(EditingTest, EveryKindOfEditSurvivesSaveAndOpen)
{
    newTheme("tavik");
    // The one error is the missing ring tone; browsing for a sound below clears it.
    EXPECT_EQ(rowsOf(errorsList), 1);
    auto& errors = find<QListView>({}, &showTab(errorsList));
    clickRow(errors, 0);
    QTest::mouseDClick(errors.viewport(), Qt::MiddleButton, {}, {30, 10});
    EXPECT_FALSE(find("PanelResourceSound").isVisible()) << "only the first button opens the element";
    QTest::mouseDClick(errors.viewport(), Qt::LeftButton, {}, {30, 10});
    ASSERT_TRUE(find("PanelResourceSound").isVisible());
    browse(find("PanelResourceSound"), ringTone());
    EXPECT_EQ(rowsOf(errorsList), 0);

    click(button<QRadioButton>(select("PanelResourceSetting", "setting.backlight"), "choice.backlight.long"));
    const QWidget& applications = showTab("PanelResourceApplication");
    const QString jad = m_folder.write("game.jad", "MIDlet-Name: Moth\nMIDlet-Icon: /icon.png\n");
    // The descriptor alone is refused, because its archive game.jar has to lie beside it. The icon
    // path /icon.png is then found as the entry icon.png, without the leading slash.
    browse(applications, jad, "Application.jar_not_found");
    m_folder.writeZip("game.jar",
                      {{"icon.png", io::readFile(m_folder.writePicture("icon.png", {16, 16}, Qt::red))}});
    browse(applications, jad);
    pickColor("color.list.text", QColor(10, 20, 30));
    type("description", "Warm and bright");

    const QString file = saveAs("all.jqt");
    open(file);
    EXPECT_EQ(valueOf("description"), "Warm and bright");
    EXPECT_EQ(colorOf("color.list.text"), QColor(10, 20, 30, 100));
    // Compares the content, since the opened theme may keep the sound under another path.
    EXPECT_EQ(io::readFile(valueOf("sound.ring")), io::readFile(ringTone()));
    EXPECT_EQ(element<theme::Application>("application.game").getIcon().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(
        button<QRadioButton>(select("PanelResourceSetting", "setting.backlight"), "choice.backlight.long")
            .isChecked());
}

TEST_F(EditingTest, PreviewAndTabsFollowEachOther)
{
    newTheme("tavik");
    EXPECT_EQ(shownDrawing(), "idle");
    // This list holds the elements of the drawing on show, so it loses the idle clock once
    // selecting a list colour switches the preview.
    const auto& byPreview = find<JThemeElementList>("jThemeElementListPreview", &find("PanelResourceColor"));
    EXPECT_TRUE(byPreview.holds(&element("color.idle.clock")));

    select("PanelResourceColor", "color.list.highlight");
    EXPECT_EQ(shownDrawing(), "list");
    EXPECT_TRUE(tile("Message list").isActive());
    EXPECT_FALSE(byPreview.holds(&element("color.idle.clock")));
    const QImage firstPhase = preview().grab().toImage();
    EXPECT_TRUE(eventually([&] { return preview().grab().toImage() != firstPhase; })) << "the dashes march";

    showTab("PanelResourceSummary");
    // The point lies on the title bar, so the click has to leave the summary for the colours tab
    // and select that element.
    click(preview(), QPoint(70, 22));
    EXPECT_TRUE(find("PanelResourceColor").isVisible());
    EXPECT_THAT(labelText("lMessage"), HasText("Title bar: background"));

    click(tile("Idle screen"));
    EXPECT_EQ(shownDrawing(), "idle");
    QTest::mouseClick(&preview(), Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    const auto items = menu->actions();
    // A separator, the heading and another separator come first, so the elements begin at index 3,
    // and fewer than four entries would leave none to click.
    ASSERT_GE(items.size(), 4);
    EXPECT_TRUE(items[0]->isSeparator() && items[2]->isSeparator()
                && menu->actionGeometry(items[0]).height() > 0);
    EXPECT_EQ(items[1]->text(), Localization::get("ResourcesPopupTilte"));
    QTest::mouseClick(
        menu, Qt::LeftButton, {},
        menu->actionGeometry(*std::ranges::find(items, "Operator logo", &QAction::text)).center());
    EXPECT_THAT(find<JThemeElementList>("jThemeElementList", &find("PanelResourceImage")).getSelected(),
                &element("image.operator_logo"));
    EXPECT_TRUE(find("PanelResourceImage").isVisible());
}

TEST_F(EditingTest, TheListByPreviewNeverStealsTheSelection)
{
    newTheme("tavik");
    showTab("PanelResourceColor");
    auto& byPreview = find<JThemeElementList>("jThemeElementListPreview", &find("PanelResourceColor"));
    bringToFront(byPreview);
    showDrawing("Message list");
    // With this list in front, a new drawing selects the first of its elements. With the sounds in
    // front, the same change must not pull the colours tab forward.
    EXPECT_EQ(byPreview.getSelected(), byPreview.getThemeElements().front());

    const QWidget& sounds = showTab("PanelResourceSound");
    showDrawing("Start-up");
    EXPECT_TRUE(sounds.isVisible());
}

TEST_F(EditingTest, AClickHitsTheRightElementOnADisplayOfAnotherShape)
{
    newTheme("velune");
    showDrawing("Outer display: call");
    // The drawing starts 20 below the top, so the click at y 177 is at 157 within its height of
    // 160. Taken without that offset it would miss the drawing.
    EXPECT_EQ(preview().drawingArea(), QRect(0, 20, 160, 160));
    click(preview(), QPoint(157, 177));
    EXPECT_THAT(labelText("lMessage"), HasText("Outer display: background"));
}

TEST_F(EditingTest, AConflictShowsEverywhereAndStaysIgnored)
{
    newTheme("sarro");
    // Text and ground get the same colour, which gives two pairs without contrast. A message key
    // joins the two element keys with a bar, the text first.
    pickColor("color.list.highlight_text", colorOf("color.list.highlight"));
    pickColor("color.popup.button_text", colorOf("color.popup.button"));
    checkContrast();
    EXPECT_EQ(labelText("lConflictCount"), "2 conflict(s)");
    EXPECT_EQ(tile("Message list").getMsgKeys(),
              QStringList("color.list.highlight_text|color.list.highlight"));
    EXPECT_THAT(tile("Idle screen").getMsgKeys(), testing::IsEmpty());
    click(find("lConflictCount"));
    EXPECT_TRUE(find(conflictsList).isVisible());
    EXPECT_EQ(rowsOf(conflictsList), 2);

    click(tile("Message list"));
    QTest::mouseDClick(&tile("Message list"), Qt::LeftButton);
    EXPECT_TRUE(find(previewConflictsList).isVisible());
    auto& byPreview = find<QListView>({}, &find(previewConflictsList));
    clickRow(byPreview, 0);
    auto& chooser = find<QComboBox>();
    chooser.showPopup();
    QTest::keyClick(chooser.view(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(byPreview.selectionModel()->hasSelection()) << "choosing the drawing shown only redraws it";
    useRowMenu(previewConflictsList, "PanelThemeNonConformant.ignore_all");
    EXPECT_THAT(tile("Message list").getMsgKeys(), testing::IsEmpty());

    // One of the two conflicts is still ignored after opening, so that choice is stored with the
    // theme; undoing it therefore marks the theme as changed. The preview is back at the idle
    // screen, hence the empty list by preview.
    open(saveAs("a.jqt"));
    EXPECT_EQ(labelText("lConflictCount"), "1 conflict(s)");
    EXPECT_EQ(rowsOf(ignoredList), 1);
    EXPECT_EQ(rowsOf(previewConflictsList), 0) << "the idle screen has none";
    useRowMenu(ignoredList, "PanelThemeIgnoredNonConformant.unignore");
    EXPECT_EQ(rowsOf(conflictsList), 2);
    EXPECT_TRUE(Doc::isThemeDirty());
}

TEST_F(EditingTest, ClosesWhileASoundPlaysAndChecksRun)
{
    newTheme("orvane");
    const QWidget& sounds = select("PanelResourceSound", "sound.ring");
    browse(sounds, ringTone());
    const QString file = saveAs("a.jqw");
    open(file);
    click(button(select("PanelResourceSound", "sound.ring"), "button_play"));
    ASSERT_TRUE(eventually([&] { return button(sounds, "button_stop").isEnabled(); }));

    // Triggering without settling in between lets the close arrive while a check may still run.
    // The theme was just opened and is unchanged, so no save question is expected.
    for (const char* name : {"jButtonContrast", "jButtonContrast", "jButtonClose"})
        find<QAction>(name).trigger();
    EXPECT_FALSE(button(sounds, "button_stop").isEnabled());
    newTheme("pimm");
    checkContrast();
    EXPECT_EQ(labelText("lConflictCount"), "0 conflict(s)");
}

TEST_F(EditingTest, PreferencesApplyOnlyWhenConfirmed)
{
    newTheme("tavik");
    // An empty language or a level of -1 leaves that control as the dialog shows it. Confirming it
    // untouched therefore reveals what it starts from: cancelled picks must not come back, and
    // confirmed ones must not be lost.
    const auto editPreferences = [&](const QString& language, int level, const QString& closingButton) {
        m_dialogs.expect([=, this](QDialog& dialog) {
            if (!language.isEmpty())
                button<QRadioButton>(dialog, language).click();
            if (level >= 0)
                find<QSlider>({}, &dialog).setValue(level);
            button(dialog, closingButton).click();
        });
        command("jMenuItemOption_Preferences");
    };
    editPreferences("German (Germany)", 2, "DialogSettings.button_cancel");
    editPreferences("", -1, "DialogSettings.button_ok");
    EXPECT_EQ(Localization::currentLocale().name(), "en_US");
    EXPECT_EQ(theme::ContrastCheck::getContrastCuttingScore(), 0.5);

    editPreferences("German (Germany)", 10, "DialogSettings.button_ok");
    editPreferences("", -1, "DialogSettings.button_ok");
    EXPECT_EQ(theme::ContrastCheck::getContrastCuttingScore(), 0.01);
    EXPECT_EQ(Localization::currentLocale().name(), "de_DE");
    m_dialogs.expect([](QDialog& box) {
        EXPECT_EQ(static_cast<QMessageBox&>(box).button(QMessageBox::Cancel)->text(), "Abbrechen");
        box.close();
    });
    command("jButtonClose");
}

/// The texts of the window's widgets and actions, but for those of dialogs and of the tabs' scroll buttons.
QStringList textsOf(const QWidget& window)
{
    QStringList texts;
    for (const QObject* part : window.findChildren<QObject*>()) {
        const auto* widget = qobject_cast<const QWidget*>(part);
        if (widget && (widget->window() != &window || widget->parent()->inherits("QTabBar")))
            continue;
        // A part without one of these properties gives an empty string, which is removed below.
        // Tab titles are no property of the bar, so they are read by index.
        for (const char* property : {"text", "title", "toolTip", "accessibleName", "currentText"})
            texts << part->property(property).toString();
        if (const auto* tabs = qobject_cast<const QTabBar*>(part)) {
            for (int index = 0; index < tabs->count(); ++index)
                texts << tabs->tabText(index);
        }
    }
    texts.removeAll("");
    texts.sort();
    return texts;
}

TEST_F(EditingTest, AChangeOfLanguageReachesEveryTextAndLeavesNoKeyOrClippedText)
{
    const QStringList tabs = {"PanelResourceAnimation", "PanelResourceImage",       "PanelResourceIcones",
                              "PanelResourceSetting",   "PanelResourceApplication", "PanelResourceColor",
                              "PanelResourceSound",     "PanelThemeReport",         "PanelResourceSummary"};
    // A tab is brought forward before its parts are measured, as hidden ones are skipped. A part
    // narrower than its minimum hint would clip its text; those with an Ignored policy may shrink
    // below it and are left out.
    const auto visitTabs = [&] {
        for (const QString& tab : tabs) {
            showTab(tab);
            for (const QWidget* part : m_frame->findChildren<QWidget*>()) {
                const bool hasText = part->inherits("QLabel") || part->inherits("QAbstractButton")
                    || part->inherits("QTabBar") || part->inherits("QComboBox");
                const bool elides = part->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
                if (hasText && !elides && part->isVisible()) {
                    EXPECT_GE(part->width(), part->minimumSizeHint().width())
                        << tab << ": " << part->property("text").toString();
                }
            }
            // 800 is the window's default width, so a panel that needs more would not fit it.
            EXPECT_LE(m_frame->editingPanel().minimumSizeHint().width(), 800) << tab;
        }
    };

    // A round starts in the language of the one before and ends in its own, so English is reached
    // again from Portuguese. Visiting the tabs before the switch puts texts of the old language in
    // place that have to be replaced.
    for (const base::Locale& locale : {base::Locale{"de", "DE"}, {"pt", "BR"}, {"en", "US"}}) {
        SCOPED_TRACE(locale.name());
        newTheme("tavik");
        visitTabs();
        Localization::changeLocale(locale);
        settle();
        visitTabs();
        const QStringList switched = textsOf(*m_frame);
        // Finds three kinds of leftovers: a placeholder that begins like {0, a bare key such as
        // button_play or choice.backlight.long, and a text that starts with vendrel. or /vendrel/.
        const QRegularExpression keyOrPlaceholder(R"(\{\d|^\w+[._]\w+[._]?\w*$|^/?vendrel[./])");
        EXPECT_THAT(switched.filter(keyOrPlaceholder), testing::IsEmpty());

        // A window that is built in that language shows the same.
        m_frame.reset();
        SetUp();
        newTheme("tavik");
        visitTabs();
        const QStringList built = textsOf(*m_frame);
        QStringList stale;
        // Needs both lists sorted, as textsOf() returns them. Repeats count, so a text found three
        // times against two is reported once. Texts that the new window alone has are not
        // reported.
        std::ranges::set_difference(switched, built, std::back_inserter(stale));
        EXPECT_THAT(stale, testing::IsEmpty());
        // Answers the save question of the next round's newTheme() or, after the last round, that
        // of jButtonClose.
        m_dialogs.expectBox("saveConfirmation.text", QMessageBox::No);
    }
    command("jButtonClose");
}

} // namespace
} // namespace vendrel::ui
