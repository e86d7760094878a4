/*
 * Checks the text that the window shows for the selected element by driving the window through its
 * tabs. A table of elements is walked on one new theme: a row may first pick a file through the
 * browse button, then the element is selected and the label is compared with the whole expected
 * hint. Chosen files stay in the theme, so later steps build on earlier ones.
 */
#include "WindowTest.h"

#include "base/Installation.h"

namespace vendrel::ui {
namespace {

using namespace test;

class ElementHintTest : public WindowTest {
protected:
    void choose(const QString& tab, const QString& key, const QString& file)
    {
        QWidget& page = select(tab, key);
        // The answer has to be in place before the click, because the click opens the chooser.
        m_dialogs.expectChooser(file);
        click(find("jButtonBrowse", &page));
    }
};

TEST_F(ElementHintTest, TheStatusBarNamesTheSelectedElementAndWordsItsState)
{
    newTheme("tavik");
    EXPECT_EQ(labelText("lMessage"), "Title: (mandatory)") << "a new theme selects its title";

    const QString green = m_folder.writePicture("green.png", {132, 176}, Qt::green);
    const QString ringTone = base::getReferenceAsURL("tavik/default/sound_ring.mid").value().toLocalFile();
    // The order of the rows matters: the wallpaper and the ring tone are checked without a file
    // before the row that chooses one, since nothing clears them in between.
    const struct {
        const char* tab;
        const char* key;
        QString chosen; ///< A file to choose first, if any.
        const char* hint;
    } cases[] = {
        {"PanelResourceImage", "image.wallpaper", {}, "Wallpaper (132x176): no file (optional, in preview)"},
        {"PanelResourceImage", "image.wallpaper", green,
         "Wallpaper (132x176): green.png (optional, in preview)"},
        {"PanelResourceImage",
         "image.operator_logo",
         {},
         "Operator logo (44x6 - 88x13): no file (optional, in preview)"},
        {"PanelResourceIcones",
         "icon.popup.question",
         {},
         "Pop-up: question (26x26): no file (optional, in preview)"},
        {"PanelResourceAnimation",
         "animation.power_on",
         {},
         "Start-up animation (132x176): no file (optional, in preview)"},
        {"PanelResourceSound", "sound.ring", {}, "Ring tone: no file (mandatory, not in preview)"},
        {"PanelResourceSound", "sound.ring", ringTone,
         "Ring tone: sound_ring.mid (mandatory, not in preview)"},
        {"PanelResourceApplication",
         "application.game",
         {},
         "Bundled game: no file (optional, not in preview)"},
        {"PanelResourceSetting", "setting.backlight", {}, "Backlight (optional)"},
        {"PanelResourceColor",
         "color.title.background",
         {},
         "Title bar: background: active color (mandatory, in preview)"},
        {"PanelResourceColor",
         "color.browser.link",
         {},
         "Browser: link: inactive color (optional, not in preview)"},
    };
    for (const auto& c : cases) {
        if (!c.chosen.isEmpty())
            choose(c.tab, c.key, c.chosen);
        select(c.tab, c.key);
        EXPECT_EQ(labelText("lMessage"), QString(c.hint)) << c.key;
    }

    // The wallpaper was given green.png by an earlier row and is not cleared here, so the hint can
    // change back only if selecting the element looks at the disk again.
    ASSERT_TRUE(QFile::remove(green));
    select("PanelResourceImage", "image.wallpaper");
    EXPECT_EQ(labelText("lMessage"), "Wallpaper (132x176): no file (optional, in preview)")
        << "its file is gone from the disk";
}

} // namespace
} // namespace vendrel::ui
