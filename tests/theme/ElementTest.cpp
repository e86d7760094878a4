/*
 * Exercises the slots of an open theme: setting, refusing, undoing and validating their values,
 * and the messages that result. The tests share one document, so each begins with create(). Most
 * compare values() before and after a step, or the events that m_log.take() hands over. A value is
 * either accepted, refused with an exception or quietly ignored, and only an accepted one may
 * leave a trace in the document.
 */
#include "ThemeFixture.h"

#include "base/Localization.h"
#include "io/Files.h"
#include "io/image/ImagePool.h"
#include "theme/UndoManager.h"
#include "theme/elements/Font.h"

#include <QScopeGuard>

namespace vendrel::theme {
namespace {

using namespace test;
using base::MessageParams;
using testing::ElementsAre;
using testing::IsEmpty;

using ElementTest = ThemeFixture;

TEST_F(ElementTest, ANewThemeStartsAsItsDefinitionSays)
{
    create("mobile_pc");
    EXPECT_FALSE(Doc::isThemeDirty() || Doc::isUndoActive());
    EXPECT_TRUE(slot("wallpaper").isDefault() && slot("wallpaper").isEmpty() && slot("wallpaper").isMapped());
    EXPECT_EQ(slot<Visual>("wallpaper").getDefaultImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(slot("banner").isMandatory() || slot("banner").isDefault() || slot("banner").isMapped());
    EXPECT_EQ(slot<Setting>("clock").getCurrentValueIndex(), 0);
    EXPECT_EQ(slot("layout").getAsString(), "") << "mandatory, so not at its default";
    EXPECT_EQ(slot("headline").getAsString(), "") << "editable, so not at its default";
    EXPECT_EQ(slot("watermark").getAsString(), "Sample");
    EXPECT_EQ(slot<Color>("text").getStatus(), Color::ACTIVE);
    EXPECT_EQ(slot<Color>("mark").getStatus(), Color::UNKNOWN);
    EXPECT_TRUE(slot("spare").isVisible());
    EXPECT_EQ(theme().getResource("summary"), nullptr);
    // The font has no fields, so its range runs from 0 to -1 and even index 0 is refused.
    EXPECT_EQ(failureOf([] { std::ignore = slot<Font>("font").get(0); }),
              "Requested Font Field [0] is not between [0...-1]");
    EXPECT_EQ(failureOf([] { theme().getSummary().set(6, ""); }),
              "Requested Summary Field [6] is not between [0...5]");

    create("mobile_pb");
    EXPECT_TRUE(slot("text").isVisible());
    EXPECT_FALSE(slot("spare").isVisible());
}

TEST_F(ElementTest, EveryKindIsChangedUndoneRedoneAndCleared)
{
    create();
    QStringList selected;
    UndoManager::getInstance().setElementSelector([&](ThemeElement& e) { selected << e.getKey(); });
    // The selector refers to a local list, while the undo manager outlives the test, so it is
    // taken out even when the test ends early.
    const auto unplug = qScopeGuard([] { UndoManager::getInstance().setElementSelector({}); });

    // The clock shows that a setting takes text outside its choices and still counts as correct;
    // a.PNG shows that the ending may be in capitals.
    const std::pair<QString, QVariant> cases[] = {
        {"back", QColor(1, 2, 3, 0)},
        {"Title:", "Dawn"},
        {"clock", "not among the choices"},
        {"wallpaper", m_folder.writePicture("a.PNG", {40, 30}, Qt::red)},
        {"banner", m_folder.writePicture("b.png", {20, 32}, Qt::red)},
        {"badge", m_folder.writePicture("c.bmp", {16, 16}, Qt::red)},
        {"intro", m_folder.writePicture("d.png", {8, 8}, Qt::red)},
        {"frame", m_folder.writePicture("g.png", {8, 8}, Qt::red)},
        {"ring", m_folder.write("e.mid", "tune")},
        {"game", writeApplication("f", "MIDlet-Name: Snake")},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        Doc::setThemeClean();
        const Entries before = values();
        slot(key).setValue(value);
        const Entries after = values();
        EXPECT_NE(after, before);
        EXPECT_TRUE(Doc::isThemeDirty() && slot(key).isCorrect());
        EXPECT_THAT(m_log.take(), ElementsAre("changed " + key));

        Doc::doUndo();
        EXPECT_TRUE(values() == before && Doc::isRedo());
        // Undo holds a single step and swaps: the first call restores the old value, the second
        // the new one.
        Doc::doUndo();
        EXPECT_TRUE(values() == after && !Doc::isRedo());
        slot(key).clear();
        EXPECT_NE(values(), after);
        Doc::doUndo();
        EXPECT_EQ(values(), after);
        // Two undos, the clearing and its undo make four events. The selector is called by the
        // three undos only, not by setting or clearing.
        EXPECT_EQ(m_log.take().size(), 4);
        EXPECT_THAT(std::exchange(selected, {}), ElementsAre(key, key, key));
    }
    Doc::close(true);
    EXPECT_FALSE(Doc::isUndoActive());
}

TEST_F(ElementTest, ARefusedOrIgnoredValueChangesNothing)
{
    create();
    fillEverySlot();
    Doc::setThemeClean();
    m_log.take();
    const Entries before = values();
    const QImage picture = slot<Visual>("wallpaper").getImage();

    const QString badFormat = "illegalArgumentException.file_format_not_supported";
    // These archives exist so that other.txt and huge.jad fail for their ending and their size,
    // not for a missing archive.
    m_folder.write("other.jar", "");
    m_folder.write("huge.jar", "");
    // An empty failure means that the value is ignored without an exception. The parameters give
    // the wanted size before the actual one: 40 by 30, then 40 by 29. For a range they give the
    // smallest, the largest and the actual size.
    const struct {
        QString key;
        QString value;
        QString failure = {};
        MessageParams params = {};
    } cases[] = {
        {"ring", m_folder.write("a.txt", "text"), badFormat},
        {"wallpaper", m_folder.writePicture("a.jpg", {40, 30}, Qt::red), badFormat},
        {"wallpaper", m_folder.write("text.bmp", "text"), badFormat},
        {"wallpaper", m_folder.write("text.png", "text"), badFormat},
        {"wallpaper",
         m_folder.writePicture("low.png", {40, 29}, Qt::red),
         "Visual.wrongImageSize",
         {"wallpaper", 40, 30, 40, 29}},
        {"banner",
         m_folder.writePicture("wide.png", {40, 16}, Qt::red),
         "Visual.wrongImageSizeRange",
         {"banner", 16, 16, 32, 32, 40, 16}},
        {"game", m_folder.write("alone.jad", ""), "Application.jar_not_found"},
        {"game", m_folder.write("other.txt", ""), badFormat},
        {"game", m_folder.write("huge.jad", QByteArray(2 << 20, ' ')), "Application.invalid_jad"},
        {"ring", m_folder.path("missing.mid")},
        {"wallpaper", m_folder.path()},
        {"game", ""},
        {"back", "#ff0000"},
        {"watermark", "not editable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        try {
            slot(c.key).set(c.value);
            EXPECT_EQ(c.failure, "");
        } catch (const base::VRIllegalArgumentException& failure) {
            EXPECT_EQ(failure.getMessage(), c.failure);
            EXPECT_TRUE(failure.getMessageParams() == c.params);
        }
        EXPECT_EQ(values(), before);
        EXPECT_FALSE(Doc::isThemeDirty() || Doc::isUndoActive());
        EXPECT_THAT(m_log.take(), IsEmpty());
    }
    EXPECT_EQ(slot<Visual>("wallpaper").getImage(), picture);
    EXPECT_TRUE(slot<Application>("game").getMIDletName());
}

// A package could fill the memory with huge pictures that no slot takes.
TEST_F(ElementTest, ARefusedPictureDoesNotStayInMemory)
{
    create();
    const QString file = m_folder.writePicture("a.png", {99, 99}, Qt::red);
    // Shares its pixels with the pool, so it counts as detached only once the pool has let go of
    // them.
    const QImage decoded = io::ImagePool::borrowImage(io::ImagePool::urlOf(file));
    EXPECT_THROW(slot("wallpaper").set(file), base::IllegalArgumentException);
    EXPECT_TRUE(decoded.isDetached());
}

TEST_F(ElementTest, PlacesAPictureOnItsCanvasInACopyOfItsOwn)
{
    create();
    auto& badge = slot<Visual>("badge");
    // Both sources are called a.png once placed on the canvas; the undo shows that the second copy
    // did not overwrite the first.
    badge.set(m_folder.writePicture("one/a.bmp", {16, 16}, Qt::red));
    badge.set(m_folder.writePicture("two/a.png", {16, 16}, Qt::blue));
    Doc::doUndo();

    const QImage copy(badge.getFile());
    EXPECT_EQ(badge.getSuggestedFileName(), "a.png");
    // A 16 by 16 picture on an 18 by 18 canvas leaves a transparent border of (18 - 16) / 2 = 1
    // pixel.
    EXPECT_EQ(copy.size(), QSize(18, 18));
    EXPECT_EQ(copy.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(copy.pixelColor(0, 0).alpha() + copy.pixelColor(17, 17).alpha(), 0);
    EXPECT_EQ(badge.getImage(), copy);

    // A picture that already fills the canvas needs no copy and is used where it is.
    const QString exact = m_folder.writePicture("exact.bmp", {18, 18}, Qt::red);
    badge.set(exact);
    EXPECT_EQ(badge.getFile(), exact);

    QString failure;
    {
        // The copy cannot be written within 10 bytes. The limit ends with the block, so that it
        // does not hit the reporting of results.
        const FileSizeLimit fullDisk(10);
        failure = failureOf([&] { badge.set(m_folder.path("one/a.bmp")); });
    }
    EXPECT_EQ(failure, "illegalArgumentException.file_format_not_supported");
    EXPECT_EQ(badge.getFile(), exact);
}

TEST_F(ElementTest, AnUndoWhoseFileIsGoneOrRefusedChangesNothing)
{
    create();
    const QString second = m_folder.writePicture("second.png", {8, 8}, Qt::red);
    slot("intro").set(m_folder.writePicture("first.png", {8, 8}, Qt::red));
    slot("intro").set(second);

    // The path stays, but the picture is now 9 by 9 instead of 8 by 8, so the undo has to look at
    // the file again rather than rely on what was read before.
    m_folder.writePicture("first.png", {9, 9}, Qt::red);
    EXPECT_THAT(standardErrorOf(Doc::doUndo), HasText("Visual.wrongImageSize"));
    QFile::remove(m_folder.path("first.png"));
    EXPECT_THAT(standardErrorOf(Doc::doUndo), HasText("first.png"));
    EXPECT_EQ(slot<Visual>("intro").getFile(), second);
    EXPECT_FALSE(Doc::isRedo());
}

TEST_F(ElementTest, ReadsAnApplicationsDescriptorAndIcon)
{
    create();
    auto& game = slot<Application>("game");
    // Lines without a name or without a colon are skipped, the later of two equal names wins, and
    // only the first colon divides, so the value keeps its own.
    game.set(writeApplication("a!b", ":x\r\nno colon\r\nMIDlet-Name: Old\r\n MIDlet-Name :  Snake: 2 \r\n"));
    EXPECT_EQ(game.getMIDletName(), "Snake: 2");
    EXPECT_EQ(game.getMIDletVendor(), "");

    // MIDlet-Icon goes before the icon in MIDlet-1, whichever line comes first, in any case of
    // letters and with or without the slash. An icon that cannot be found gives way to the next
    // candidate.
    const std::pair<const char*, QColor> cases[] = {
        {"MIDlet-1: Snake, /red.png, Main", Qt::red},
        {"midlet-icon: /blue.png\nMIDlet-1: Snake, /red.png, Main", Qt::blue},
        {"MIDlet-1: Snake, /red.png, Main\nMIDlet-Icon: blue.png", Qt::blue},
        {"MIDlet-Icon: /missing.png\nMIDlet-1: Snake, /red.png, Main", Qt::red},
        {"MIDlet-Icon: /blue.png\nMIDlet-Icon: /missing.png", Qt::blue},
        {"MIDlet-1: Snake", {}},
        {"MIDlet-Icon: /code", {}},
    };
    for (const auto& [descriptor, color] : cases) {
        game.set(m_folder.write("a!b.jad", descriptor));
        EXPECT_EQ(game.getIcon().isNull() ? QColor() : game.getIcon().pixelColor(0, 0), color) << descriptor;
        EXPECT_EQ(game.getMIDletName(), std::nullopt) << descriptor;
    }

    const QByteArray icon = io::readFile(m_folder.writePicture("icon.png", {2, 2}, Qt::red));
    // A PNG reader stops at the end of the picture, so the 16 MiB of zeros leave it readable and
    // only its size speaks against it.
    m_folder.writeZip("a!b.jar", {{"huge.png", icon + QByteArray(16 << 20, '\0')}});
    game.set(m_folder.write("a!b.jad", "MIDlet-Icon: /huge.png"));
    EXPECT_TRUE(game.getIcon().isNull());
}

TEST_F(ElementTest, ValidationKeepsOneMessagePerElement)
{
    create("mobile_pc");
    // The run for each element ends with a valid value, so the next one starts without messages.
    // Only the file name is checked for characters, not its folder. 1234567890é has 11 characters,
    // one over the limit, but the kind of characters is judged first. The last value passes
    // because the spaces around it do not count.
    const struct {
        QString key;
        QString value;
        const char* message;
    } cases[] = {
        {"chime", "", "Resource.not_correct_error_not_selected"},
        {"chime", m_folder.write("a&b.mid", ""), "Resource.not_correct_error_invalid_character"},
        {"chime", m_folder.write("é/ab.mid", ""), nullptr},
        {"layout", "", "Setting.error_not_correct"},
        {"layout", "list", nullptr},
        {"Author:", " ", "SummaryField.mandatory_field"},
        {"Author:", "Ana", nullptr},
        {"headline", "12345678901", "SummaryField.overflow_error"},
        {"headline", "1234567890é", "SummaryField.invalid_characters"},
        {"headline", " 1234567890 ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        slot(c.key).set(c.value);
        EXPECT_EQ(slot(c.key).isCorrect(), !c.message);
        ASSERT_EQ(messages().getErrorCounter(), c.message ? 1 : 0);
        // The list is empty when no message is expected, so the null is not compared.
        for (const ThemeMessagePtr& message : theme().getErrors())
            EXPECT_EQ(message->getMessage(), c.message);
    }

    slot("headline").set("12345678901");
    slot("Author:").clear();
    EXPECT_FALSE(theme().getSummary().isCorrect());
    ASSERT_EQ(theme().getErrors().size(), 2) << "every field is checked";
    EXPECT_THAT(theme().getErrors()[1]->localizedText(), HasText("at most 10 characters long; it has 11"));
}

TEST_F(ElementTest, IgnoringMovesAMessageBetweenTheLists)
{
    create();
    // The second element makes this a pair with the key text|back, which ok() for text alone
    // leaves standing.
    messages().bad(slot("text"), "first", {}, &slot("back"));
    messages().ok(slot("text"));
    const ThemeMessagePtr pair = theme().getErrors().at(0);
    EXPECT_FALSE(Doc::isThemeDirty());

    messages().ignoreNonConformant(*pair);
    messages().ignoreNonConformant(*pair);
    EXPECT_TRUE(Doc::isThemeDirty());
    // A new finding for an ignored pair goes to the ignored list, where the count remains 1.
    messages().bad(slot("text"), "second", {}, &slot("back"));
    EXPECT_EQ(messages().getIgnoredCounter(), 1);
    messages().unignoreNonConformant(*pair);
    // A message that moves is added to its new list before it is removed from the old one.
    EXPECT_THAT(m_log.take(),
                ElementsAre("added text|back", "ignored added text|back", "removed text|back",
                            "ignored added text|back", "added text|back", "ignored removed text|back"));

    messages().ignoreNonConformant(*pair);
    m_log.take();
    messages().removeNonConformant(*pair);
    EXPECT_THAT(m_log.take(), ElementsAre("ignored removed text|back"));
    EXPECT_EQ(messages().getIgnoredCounter() + messages().getErrorCounter(), 0);
}

TEST_F(ElementTest, AReplacedMessageManagerKeepsItsListeners)
{
    create();
    messages().bad(slot("text"), "old");
    // The new manager starts empty, and the old message is announced as removed so that listeners
    // do not keep it.
    theme().setErrorManager(std::make_unique<ThemeMessageManager>(theme()));
    EXPECT_THAT(theme().getErrors(), IsEmpty());
    messages().bad(slot("back"), "new");
    EXPECT_THAT(m_log.take(), ElementsAre("added text", "removed text", "added back"));

    EXPECT_THROW(theme().setErrorManager(nullptr), base::IllegalArgumentException);
}

TEST_F(ElementTest, OneThemeIsOpenAtATimeAndChangesKeepItOpen)
{
    create();
    const Entries defaults = values();
    EXPECT_EQ(failureOf([] { Doc::create(groupOf("mobile_pa")); }),
              base::Localization::get("Doc.ThemeInUse"));
    fillEverySlot();
    EXPECT_EQ(failureOf([] { Doc::close(false); }),
              "Theme was changed since last save/saveAs/create new: Can not close");

    // A reverted theme counts as unchanged, so close(false), refused above, goes through
    // afterwards.
    theme().revert();
    EXPECT_EQ(values(), defaults);
    EXPECT_FALSE(Doc::isUndoActive());
    m_log.take();
    Doc::close(false);
    EXPECT_THAT(m_log.take(), ElementsAre("closed"));
    EXPECT_EQ(failureOf(Doc::save), base::Localization::get("Doc.noThemeInUse"));
}

} // namespace
} // namespace vendrel::theme
