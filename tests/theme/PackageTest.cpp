/*
 * Follows a theme between its slots in memory and its package on disk, in both directions. Round
 * trips fill slots, save, reopen and compare values(), byte comparisons pin the written
 * configuration text, and archives put together by hand lead the reader down its accepting and
 * refusing paths. The builders jrc(), jrk() and zipped() supply a valid package by default, so a
 * test can break it in one place. Opening or creating a theme closes the one before, so values to
 * compare must be taken first.
 */
#include "ThemeFixture.h"

#include "base/Installation.h"
#include "io/Files.h"
#include "theme/package/ColorScheme.h"

namespace vendrel::theme {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Holds a single colour, so opening it sets "back" and leaves "text", which lies beyond the
// scheme, at its default.
const QByteArray scheme = ColorScheme("a", {QColor(1, 2, 3, 100)}).toBytes();
const QByteArray resolution =
    "<txt name='Resolution:' content='40x30 pixels'/><txt name='Author:' content='Bo'/>";

// The default line names a.jcw, so the archive around it needs an entry of that name. Passing an
// empty string gives a configuration without a colour skin, which is refused.
QByteArray jrc(const QByteArray& lines = "<res name='Color skin' src='a.jcw'/>")
{
    return "<theme_config_info><summary>" + resolution + "</summary><resource_assignment>" + lines
        + "</resource_assignment></theme_config_info>";
}

// The tag case is mixed although the writer uses lower case, so each package opened with this text
// also shows that case is ignored. The src of text_colors matches no entry: the reader takes
// SkinScheme.col and only insists that src is not empty.
QByteArray jrk(const QByteArray& lines = "")
{
    return "<package><Summary>" + resolution + "<model content='B 1'/></Summary>"
        + "<format><RES name='text_colors' src='any'/>" + lines + "</format></package>";
}

class PackageTest : public ThemeFixture {
protected:
    // The bytes are read back at once, so calls can be nested although they share a.zip: the inner
    // archive is complete before the outer one overwrites the file.
    QByteArray zipped(const Entries& entries) const
    {
        return io::readFile(m_folder.writeZip("a.zip", entries));
    }

    // Replace allows a test to save to the same path repeatedly. The result is read from disk, not
    // taken from the theme in memory.
    Entries save()
    {
        Doc::saveAs(m_package, Doc::Existing::Replace);
        return unzipped(m_package);
    }

    // The .jcw entry of a package is an archive itself, and unpacking starts from a file, hence
    // the detour through skin.zip.
    Entries skinOf(const QByteArray& archive) const { return unzipped(m_folder.write("skin.zip", archive)); }

    // The space and the accented letter take every save and open of this path through names that
    // are not plain ASCII.
    const QString m_package = m_folder.path("a theme é.jqt");
};

TEST_F(PackageTest, EveryFamilyKeepsEverySlotThroughSaveOpenAndRevert)
{
    for (const char* family : {"mobile_pa", "mobile_pb", "mobile_pc", "qualcomm"}) {
        SCOPED_TRACE(family);
        create(family);
        fillEverySlot();
        const Entries filled = values();
        Entries first = save();
        // The family decides the name: mobile_pa writes config.jrc, for example, and mobile_pb
        // writes config.jrk.
        const char* config = first.contains("config.jrc") ? "config.jrc" : "config.jrk";
        run("xmllint",
            {"--noout", "--dtdvalid", base::Installation::pathOf("vendrel/reference/config.dtd"),
             m_folder.write("config.xml", first[config])});

        // Variant 1 numbers its values from 101 instead of 1, so the slots differ from what was
        // saved and the revert has something to undo.
        fillEverySlot(1);
        theme().revert();
        EXPECT_EQ(values(), filled) << "reverted after a save";
        // Without the source files, the opened theme can get its contents only from the package.
        QDir(m_folder.path("sources")).removeRecursively();

        open(m_package);
        EXPECT_EQ(theme().getMobileFamily(), family);
        EXPECT_EQ(values(), filled) << "opened";
        EXPECT_FALSE(Doc::isThemeDirty() || Doc::isUndoActive());

        // Saving what was just opened must give the same package, apart from two differences that
        // are levelled out below: the spelling "pixels", which reads back as "pixel", and the
        // bytes of the nested skin archive.
        Entries second = save();
        for (Entries* entries : {&first, &second}) {
            entries->at(config).replace("pixels", "pixel");
            // An archive holds the time at which it was written.
            if (const auto skin = entries->extract("<8>.jcw"))
                entries->merge(skinOf(skin.mapped()));
        }
        EXPECT_EQ(second, first);

        fillEverySlot(1);
        // The ignored key is no slot value, so the revert must bring the slots back and still keep
        // the key.
        messages().ignoreNonConformant("a|b");
        theme().revert();
        EXPECT_EQ(values(), filled) << "reverted";
        EXPECT_FALSE(Doc::isThemeDirty());
        EXPECT_THAT(messages().getIgnoredThemeMessageKeys(), ElementsAre("a|b"));
    }
}

// Pins tabs, line breaks, escapes and the order of elements, none of which the round trip would
// notice if writer and reader changed together.
TEST_F(PackageTest, WritesConfigurationsByteForByte)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/xsl\"?>\n";
    // Fields that were not set appear as "null". The closing tag is left to the expected texts
    // below, because mobile_pb still adds its model lines inside the summary.
    const QByteArray summary = "\t<summary>\n"
                               "\t\t<watermark\tcontent=\"Sample\"/>\n"
                               "\t\t<headline\tcontent=\"\"/>\n"
                               "\t\t<txt name=\"Title:\"\tcontent=\"../a\\&lt;b>\"/>\n"
                               "\t\t<txt name=\"Author:\"\tcontent=\"Ana\"/>\n"
                               "\t\t<txt name=\"Published:\"\tcontent=\"null\"/>\n"
                               "\t\t<txt name=\"Version:\"\tcontent=\"null\"/>\n"
                               "\t\t<txt name=\"Resolution:\"\tcontent=\"40x30 pixels\"/>\n"
                               "\t\t<txt name=\"Vendor:\"\tcontent=\"null\"/>\n"
                               "\t\t<txt name=\"Price:\"\tcontent=\"null\"/>\n"
                               "\t\t<url name=\"URL:\"\tcontent=\"null\"/>\n"
                               "\t\t<description\tcontent=\"null\"/>\n";
    const QByteArray copyright = "<summary>\n\t<copyright\tcontent=\"Free\"/>\n</summary>\n";
    const auto start = [&](const char* family) {
        createSigned(family);
        // The title holds path separators as well as markup, because it ends up both in an
        // attribute and in the name of the skin.
        slot("Title:").set("../a\\<b>");
        slot("ring").set(m_folder.write("ring.mid", "tune"));
        slot("game").set(writeApplication("snake", ""));
    };

    start("mobile_pa");
    slot("SkinMenuIdleImage").set(m_folder.writePicture("idle.png", {8, 8}, Qt::red));
    Entries entries = save();
    // Slashes and backslashes of the title become underscores, so "../a\<b>" names the skin
    // ".._a_<b>.jcw". The escape &lt; belongs to the XML alone; the archive entry keeps the plain
    // character. The idle picture has no line here because it travels inside the skin.
    EXPECT_EQ(entries["config.jrc"],
              head + "<theme_config_info>\n" + summary
                  + "\t</summary>\n"
                    "<resource_assignment>\n"
                    "<table mainline=\"Theme resource table\"\n"
                    "\tcolumnleft=\"Resource name\"\n"
                    "\tcolumnright=\"Assigned file name\"/>\n"
                    "<!-- resources -->\n"
                    "\t<res name=\"Color skin\"\tsrc=\".._a_&lt;b>.jcw\"/>\n"
                    "\t<res name=\"game\"\tsrc=\"snake.jad\"/>\n"
                    "\t<res name=\"ring\"\tsrc=\"ring.mid\"/>\n"
                    "</resource_assignment>\n"
                  + copyright + "</theme_config_info>\n");
    EXPECT_THAT(skinOf(entries[".._a_<b>.jcw"]),
                ElementsAre(Key("SkinMenuIdleImage.png"), Key("SkinScheme.col")));

    start("mobile_pb");
    slot("clock").set("a&\"b\"");
    entries = save();
    // Quotes are escaped as well as ampersands. The unset greeting is still written, with an empty
    // value, while resource slots without a file get no line.
    EXPECT_EQ(entries["config.jrk"],
              head + "<package>\n" + summary
                  + "\t\t<model\tcontent=\"B 1\"/>\n"
                    "\t\t<model\tcontent=\"B &amp; &quot;2&quot;\"/>\n"
                    "\t</summary>\n"
                    "<format type=\"theme\" version=\"1.1\">\n"
                    "\t<res name=\"text_colors\"\tsrc=\"SkinScheme.col\"/>\n"
                    "\t<res name=\"ring\"\tsrc=\"ring.mid\"/>\n"
                    "\t<set name=\"clock\"\tvalue=\"a&amp;&quot;b&quot;\"/>\n"
                    "\t<set name=\"greeting\"\tvalue=\"\"/>\n"
                    "\t<app name=\"game\"\tjad=\"snake.jad\"/>\n"
                    "</format>\n"
                  + copyright + "</package>\n");
    // The configuration names only the .jad, yet the .jar must travel with it. The colour scheme
    // lies directly in the package, not in a skin.
    EXPECT_THAT(entries,
                ElementsAre(Key("SkinScheme.col"), Key("config.jrk"), Key("ring.mid"), Key("snake.jad"),
                            Key("snake.jar")));
    open(m_package);
    EXPECT_EQ(slot("Resolution:").getAsString(), "40x30 pixel");
}

TEST_F(PackageTest, GivesEachFileAnEntryOfItsOwn)
{
    createSigned("qualcomm");
    const QString shared = m_folder.writePicture("one/logo.png", {18, 18}, Qt::red);
    slot("banner").set(shared);
    slot("badge").set(shared);
    // This file bears the name that the package needs for its own colour scheme, so the sound has
    // to give way and becomes SkinScheme_1.col.
    slot("ring").set(m_folder.write("SkinScheme.col", "tune"));
    slot("game").set(writeApplication("one/game", "MIDlet-Name: One"));
    // Both applications are called game. The .jad and the .jar must get the same number, game_1,
    // or the pair would be torn apart.
    slot("tool").set(writeApplication("two/game", "MIDlet-Name: Two"));
    Entries expected = values();
    EXPECT_THAT(save(),
                ElementsAre(Key("SkinScheme.col"), Key("SkinScheme_1.col"), Key("config.jrk"),
                            Key("game.jad"), Key("game.jar"), Key("game_1.jad"), Key("game_1.jar"),
                            Key("logo.png"), Key("logo_1.png")));
    open(m_package);
    // The test never sets this slot, and after opening it must hold the reference picture,
    // whatever it held before.
    expected["logo"] = base::readReference("phone/logo.png");
    EXPECT_EQ(values(), expected) << "the hidden slot carries its default file";

    createSigned("mobile_pa");
    // The name clashes with the entry that the idle picture gets in the skin. Although the skin is
    // a separate archive, the outer file is numbered too. Without a title the skin is called
    // colorSkin.jcw.
    slot("intro").set(m_folder.writePicture("SkinMenuIdleImage.png", {8, 8}, Qt::red));
    slot("SkinMenuIdleImage").set(m_folder.writePicture("idle.png", {8, 8}, Qt::blue));
    expected = values();
    EXPECT_THAT(save(), ElementsAre(Key("SkinMenuIdleImage_1.png"), Key("colorSkin.jcw"), Key("config.jrc")));
    open(m_package);
    EXPECT_EQ(values(), expected);
}

TEST_F(PackageTest, OpensPackagesMadeByHand)
{
    // Both files exist, so the slots that point to them can stay empty only because the files lie
    // outside the package, not because they are missing.
    const QByteArray outside = m_folder.write("secret.mid", "secret").toUtf8();
    const QByteArray outsideGame = writeApplication("secret", "").toUtf8();
    // An application is accepted from a res line too, although the writer uses app for it. A
    // descriptor in the wallpaper slot, a missing file, an absolute path and paths that climb out
    // of the package each leave their slot empty without stopping the rest.
    open(m_folder.writeZip("b.jqt",
                           {{"config.jrk",
                             jrk("<res name='game' src='g.jad'/>"
                                 "<res name='wallpaper' src='g.jad'/>"
                                 "<res name='banner' src='missing.png'/>"
                                 "<res name='ring' src='"
                                 + outside
                                 + "'/>"
                                   "<res name='alarm' src='../../../../../.."
                                 + outside
                                 + "'/>"
                                   "<app name='tool' jad='../../../../../.."
                                 + outsideGame + "'/>")},
                            {"SkinScheme.col", scheme},
                            {"g.jad", "MIDlet-Name: Snake"},
                            {"g.jar", ""}}));
    EXPECT_EQ(slot<Application>("game").getMIDletName(), "Snake");
    EXPECT_EQ(slot<Color>("back").getColor(), QColor(1, 2, 3, 100));
    EXPECT_TRUE(slot("text").isDefault()) << "beyond the scheme";
    for (const char* key : {"wallpaper", "banner", "ring", "alarm", "tool"})
        EXPECT_TRUE(slot(key).isEmpty()) << key;

    const QByteArray picture = io::readFile(m_folder.writePicture("a.png", {8, 8}, Qt::red));
    const QByteArray skin =
        zipped({{"skinmenuidleimage.PNG", picture}, {"notes.xml", ""}, {"SkinScheme.col", scheme}});
    // With both configurations present config.jrc wins: config.jrk would need a SkinScheme.col
    // beside it, and here that lies only in the skin. The picture is found despite the case of its
    // name, and notes.xml is passed over.
    open(m_folder.writeZip("a.jqt", {{"config.jrc", jrc()}, {"config.jrk", jrk()}, {"a.jcw", skin}}));
    EXPECT_EQ(values().at("SkinMenuIdleImage"), picture);

    // A skin that cannot be unpacked is no failure as long as the package has a colour scheme of
    // its own.
    open(m_folder.writeZip("a.jqt",
                           {{"config.jrc", jrc()}, {"a.jcw", "no archive"}, {"SkinScheme.col", scheme}}));
    EXPECT_EQ(slot<Color>("back").getColor(), QColor(1, 2, 3, 100));
}

TEST_F(PackageTest, ASettingFromAStrangerCannotSpoilTheNextSave)
{
    // XML 1.1 admits the reference &#1;, but packages are written as XML 1.0, which does not, so
    // the character has to be dropped. Tab and line break must survive, which in an attribute
    // takes character references, since a parser turns the bare characters into spaces.
    const QByteArray config = "<?xml version='1.1'?>" + jrk("<set name='clock' value='a&#9;b&#10;&#1;é'/>");
    open(m_folder.writeZip("b.jqt", {{"config.jrk", config}, {"SkinScheme.col", scheme}}));
    save();
    open(m_package);
    EXPECT_EQ(slot("clock").getAsString(), "a\tb\né");
}

TEST_F(PackageTest, RefusesDamagedPackagesAndLeavesNothingBehind)
{
    const auto withSkin = [&](const Entries& skin) {
        return zipped({{"config.jrc", jrc()}, {"a.jcw", zipped(skin)}});
    };
    // The text in good must occur in the default configuration; otherwise nothing is replaced and
    // the package stays valid.
    const auto withJrk = [&](const char* good, const char* bad) {
        return zipped({{"config.jrk", jrk().replace(good, bad)}, {"SkinScheme.col", scheme}});
    };
    // Each reason is a part of the expected message. A model element shows how the two
    // configurations differ: config.jrk needs a known one in its first summary, while config.jrc
    // must have none and is matched by resolution, so 41x30 finds no phone.
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"plain text", "Could not unpack the file ["},
        {zipped({{"other", ""}}), "config.jrk"},
        {withJrk("</package>", ""), "Error initializing XML parser because "},
        {withJrk("40x30 pixels", "40x30"), "40x30"},
        {withJrk("B 1", "Unknown"), "Unsupported file format"},
        {withJrk("<model content='B 1'/>", ""), "Unsupported file format"},
        {withJrk("<model content='B 1'/></Summary>", "</Summary><summary><model content='B 1'/></summary>"),
         "Unsupported file format"},
        {withJrk("any", ""), "Invalid JQT file : Color Scheme not found on config.jrk"},
        {zipped({{"config.jrk", jrk()}}), "Invalid JQT file. Color Scheme not found"},
        {zipped({{"config.jrk", jrk()}, {"SkinScheme.col", "x"}}), "Invalid [Color_Scheme] : "},
        {zipped({{"config.jrc", jrc().replace("40x30", "41x30")}}), "Unsupported file format"},
        {zipped({{"config.jrc", jrc().replace("</summary>", "<model/></summary>")}}),
         "Invalid summary structure on config.jrc : unknown [model] element."},
        {zipped({{"config.jrc", jrc("")}}), "Invalid JQT file : Color Scheme not found on config.jrc"},
        {zipped({{"config.jrc", jrc()}}), "Invalid JQT file. Color Scheme not found"},
        {withSkin({{"other.png", ""}}), "Invalid ColorSkin resoure : unknown tag [other] found"},
        {withSkin({{"SkinMenuIdleImage", ""}}), "Invalid JQT file : "},
        {withSkin({{"SkinScheme.col", "x"}}), "Invalid JQT file : "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_THAT(failureOf([&] { open(m_folder.write("a.jqt", c.bytes)); }), HasText(c.reason));
        // The old theme is closed before the new one is read, so a refusal leaves no current
        // theme, and the directory used for unpacking must be gone as well.
        EXPECT_EQ(Doc::getCurrentTheme(), nullptr);
        EXPECT_THAT(temporaryFiles(), IsEmpty());
    }
    EXPECT_THAT(failureOf([&] { open(m_folder.path()); }), HasText("] does not exist"));
}

TEST_F(PackageTest, ARevertThatCannotReadThePackageChangesNothing)
{
    createSigned();
    fillEverySlot();
    save();
    open(m_package);
    // One change after opening makes the theme dirty and gives it an undo step, so the loop can
    // tell whether a failed revert touches either.
    slot("Title:").set("Changed");
    const Entries before = values();
    m_log.take();

    // The failures come at different depths: no archive at all, no colour scheme, and a model that
    // is not known. Whatever the depth, reading has to succeed before the first slot is changed or
    // a listener is told.
    for (const QByteArray& bytes :
         {QByteArray("plain text"), zipped({{"config.jrk", jrk()}}),
          zipped({{"config.jrk", jrk().replace("B 1", "C 1")}, {"SkinScheme.col", scheme}})}) {
        io::writeFile(m_package, bytes);
        EXPECT_THROW(theme().revert(), base::IOException);
        EXPECT_EQ(values(), before);
        EXPECT_TRUE(Doc::isThemeDirty() && Doc::isUndoActive());
        EXPECT_THAT(m_log.take(), IsEmpty());
    }
}

} // namespace
} // namespace vendrel::theme
