/*
 * Checks the preview panels for pictures, applications and sounds. Most tests grab a panel as an
 * image and find the smallest rectangle around the pixels of interest, or read the lines of text
 * that stand in for a preview. The first tests need a bare panel; the later ones take resources
 * from a new theme, change them and hand them to a panel, which may also change the resource's
 * previewable flag. That flag then decides the message when the same resource is shown again.
 */
#include "GroupTheme.h"

#include "support/Sounds.h"
#include "theme/elements/Resource.h"
#include "ui/previewers/PanelPreviewerApplication.h"
#include "ui/previewers/PanelPreviewerImage.h"
#include "ui/previewers/PanelPreviewerSound.h"
#include "ui/previewers/PanelPreviwerImage.h"
#include "ui/previewers/SoundControls.h"

#include <QPushButton>

namespace vendrel::ui {
namespace {

using base::Localization;
using test::GroupTheme;

/// Where anything other than the background is drawn inside the panel's border.
QRect inkOf(const QImage& grab, QRgb background)
{
    // The rectangle starts out null and grows with each pixel found, so it stays empty when
    // nothing but background is seen. The loops leave out the outermost pixels, where the border
    // is.
    QRect area;
    for (int y = 1; y < grab.height() - 1; ++y) {
        for (int x = 1; x < grab.width() - 1; ++x) {
            if (grab.pixel(x, y) != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

/// Where the picture's colour lies in a grab of the panel.
QRect areaOf(const QImage& grab, QRgb color)
{
    // Unlike inkOf(), this includes the outermost pixels, because a picture may fill the panel to
    // its edges.
    QRect area;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            if (grab.pixel(x, y) == color)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST(PreviewerTest, APictureIsCentredAndShrunkToFitButNeverEnlarged)
{
    // A picture of 400x100 in 200x200 is halved to 200x50 and starts at (200 - 50) / 2 = 75. Odd
    // remainders are rounded: 100x300 shrinks to a width of 66, which leaves 67 on the left, and
    // 300x400 in 150x100 becomes 75 wide and starts at 38 instead of 37.5. The 50x50 picture keeps
    // its size.
    const struct {
        QSize picture;
        QSize panel;
        QRect drawn;
    } cases[] = {
        {{400, 100}, {200, 200}, {0, 75, 200, 50}}, {{50, 50}, {200, 200}, {75, 75, 50, 50}},
        {{300, 400}, {150, 100}, {38, 0, 75, 100}}, {{100, 300}, {200, 200}, {67, 0, 66, 200}},
        {{200, 200}, {200, 200}, {0, 0, 200, 200}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fittedRect(c.picture, c.panel), c.drawn) << c.picture.width() << 'x' << c.picture.height();

        PanelPreviwerImage panel;
        panel.resize(c.panel);
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        panel.setIcon(picture);
        // The painted area must agree with the calculated one, so a panel that drew with some
        // other rectangle would fail here.
        EXPECT_EQ(areaOf(panel.grab().toImage(), qRgb(255, 0, 0)), c.drawn);
    }
}

TEST(PreviewerTest, WithoutAPictureThePanelSaysSo)
{
    const test::Folder folder;
    PanelPreviwerImage panel;
    panel.resize(200, 100);
    panel.setIcon(QUrl::fromLocalFile(folder.path("missing.png")));
    EXPECT_TRUE(panel.getImage().isNull());

    const QRect text = inkOf(panel.grab().toImage(), panel.palette().window().color().rgb());
    EXPECT_FALSE(text.isEmpty());
    // The panel is 200 wide, so centred text has its middle near 100. Two pixels of tolerance
    // allow for uneven glyphs.
    EXPECT_NEAR(text.center().x(), 100, 2);
}

// GoogleTest wants all tests of a suite to share one fixture class, so the tests with a theme get
// a suite of their own.
class PreviewerOfThemeTest : public GroupTheme {};

TEST_F(PreviewerOfThemeTest, AnEmptyResourceShowsItsKindAndWhatItNeeds)
{
    create("tavik");
    const QString preview = Localization::get("Preview");
    const QString mandatory = Localization::get("Mandatory");
    element("sound.ring").clear();
    const QString image = Localization::get("Image");
    PanelPreviewerImage images;
    PanelPreviewerApplication applications;
    PanelPreviewerSound sounds;
    // The last line tells what is needed: the size or range of sizes for a picture, a note that
    // nothing is selected for an application, and for a sound the word for mandatory, or nothing
    // if it is optional.
    const struct {
        const char* key;
        PanelPreviewer& panel;
        QStringList lines;
    } cases[] = {
        {"image.wallpaper", images, {image, preview, {}, {}, "132x176"}},
        {"image.operator_logo", images, {image, preview, {}, {}, "44x6 - 88x13"}},
        {"icon.popup.question", images, {Localization::get("Icon"), preview, {}, {}, "26x26"}},
        {"application.game",
         applications,
         {Localization::get("Application"), preview, {}, {}, Localization::get("resource_not_selected")}},
        {"sound.ring", sounds, {Localization::get("Sound"), preview, {}, {}, mandatory}},
        {"sound.alarm", sounds, {Localization::get("Sound"), preview, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(element<theme::Resource>(c.key).isEmpty()) << c.key;
        c.panel.setResource(&element<theme::Resource>(c.key));
        EXPECT_EQ(c.panel.placeholderLines(), c.lines) << c.key;

        c.panel.resize(300, 200);
        const QImage grab = c.panel.grab().toImage();
        // The background is sampled at the top centre, just inside the border and above the text.
        const QRect text = inkOf(grab, grab.pixel(150, 2));
        EXPECT_FALSE(text.isEmpty()) << c.key;
        EXPECT_NEAR(text.center().x(), 150, 2) << c.key;
    }
}

TEST_F(PreviewerOfThemeTest, ASoundThatCannotBePlayedSaysWhetherTheComputerOrOnlyThePhonePlaysIt)
{
    create("velune");
    auto& ring = element<theme::Resource>("sound.ring");
    const QString computer = Localization::get(cannotPlayKey);
    const QString phone = Localization::get(phoneOnlyKey);
    // The flag is set last, so it has the row's value when the panel receives the resource.
    const auto choose = [&](const QString& file, bool previewable) {
        if (file.isEmpty())
            ring.clear();
        else
            ring.set(file);
        ring.setPreviewable(previewable);
    };
    PanelPreviewerSound panel;
    panel.resize(300, 200);
    // The order of the rows matters. The first file is marked previewable but fails to load, which
    // gives the computer's message and clears the flag. The second row changes nothing, so the
    // same file now arrives as not previewable and, being of a kind for phones, gets the phone's
    // message. The upper-case MP3 shows that the extension's case does not count.
    const struct {
        const char* shows;
        std::function<void()> select;
        QString message;
        bool previewableAfter;
    } cases[] = {
        {"a file of a kind only phones play that fails to load",
         [&] { choose(m_folder.write("a.amr", "#!AMR\n" + test::noise(200)), true); }, computer, false},
        {"the same file when it is selected again", [] {}, phone, false},
        {"an unplayable file of a kind computers play",
         [&] { choose(m_folder.write("a.MP3", "ID3"), false); }, computer, false},
        {"an unplayable file of another kind", [&] { choose(m_folder.write("b.amr", "#!AMR\n"), false); },
         phone, false},
        {"an unplayable resource without a file", [&] { choose({}, false); }, computer, false},
        {"a file that plays", [&] { choose(test::writeTone(m_folder, "tone.wav"), true); }, {}, true},
    };
    for (const auto& c : cases) {
        c.select();
        panel.setResource(&ring);
        const QStringList lines = panel.placeholderLines();
        if (c.message.isEmpty()) {
            // The panel is not on screen, so isVisible() would be false for the button in any
            // case. isVisibleTo() tells whether it would appear together with the panel.
            EXPECT_TRUE(panel.findChild<QPushButton*>()->isVisibleTo(&panel)) << c.shows;
            EXPECT_TRUE(panel.findChild<QPushButton*>()->isEnabled()) << c.shows;
        } else {
            // The message may be wrapped over several lines, so they are joined again before the
            // comparison.
            EXPECT_EQ(lines.join(' '), c.message) << c.shows;
            EXPECT_FALSE(panel.findChild<QPushButton*>()->isVisibleTo(&panel)) << c.shows;
        }
        EXPECT_EQ(ring.isPreviewable(), c.previewableAfter) << c.shows;
    }
}

TEST_F(PreviewerOfThemeTest, TheReasonIsWrappedToThePanelsWidth)
{
    create("velune");
    auto& ring = element<theme::Resource>("sound.ring");
    ring.setPreviewable(false);
    PanelPreviewerSound panel;
    panel.resize(240, 200);
    panel.setResource(&ring);
    const QString reason = Localization::get(cannotPlayKey);
    const QFontMetrics metrics(previewFont());
    const QStringList lines = panel.placeholderLines();
    EXPECT_GT(lines.size(), 1);
    // Joining the lines with spaces must give back the reason, so wrapping neither loses nor
    // splits a word.
    EXPECT_EQ(lines.join(' '), reason);
    for (const QString& line : lines)
        EXPECT_LT(metrics.horizontalAdvance(line) + 11, 240) << line;

    // The resource is not set again, so the lines must follow the panel's present width. Even the
    // first word is too wide for 20 pixels and moves to a new line, which leaves the empty one
    // above it: a reason of five words gives six lines.
    panel.resize(20, 200);
    EXPECT_EQ(panel.placeholderLines(), QStringList{""} + reason.split(' '))
        << "a word wider than the panel stands on a line of its own, below an empty one";
}

} // namespace
} // namespace vendrel::ui
