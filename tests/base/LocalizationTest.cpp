/*
 * Checks how message keys become text: lookup in layered language files, insertion of parameters,
 * and the description of failures with their causes. The fixture writes a small installation into
 * a temporary folder and makes it the current one, so the expected texts depend on nothing that is
 * shipped. The last test does without the fixture, since it needs an installation that has no
 * messages.
 */
#include "base/Localization.h"

#include "base/Installation.h"
#include "base/Preferences.h"
#include "support/Support.h"

namespace vendrel::base {
namespace {

using namespace test;

class LocalizationTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder.write("messages.json", R"({"Title": "Name", "Show_Me@1": "shown", "size": "{0} is {1}",
            "quoted": "it''s '{0}' {0}", "broken": "{0", "outer": "Outer", "base": "base only"})");
        // Each narrower file holds fewer keys, so a lookup in Brazilian Portuguese has to fall
        // back to "pt" and then to the base file.
        m_folder.write("messages_pt.json", R"({"Title": "Nome", "outer": "Fora"})");
        m_folder.write("messages_pt_BR.json", R"({"Title": "Título"})");
        m_folder.write("versions.json", R"({"app_major": "2", "app_minor": "1"})");
        m_installation.emplace(m_folder.path());
    }

    // Changing the language stores it in the user preferences, where it would reach the next test.
    void TearDown() override { Preferences::user().remove(""); }

    Folder m_folder;
    // Declared after the folder, so it is destroyed while the folder still exists.
    std::optional<ScopedInstallation> m_installation;
};

TEST_F(LocalizationTest, LooksKeysUp)
{
    // A trailing colon is set aside for the lookup and put back: "Title:" finds "Title" and gives
    // "Name:". Quotes and braces are interpreted only when there are parameters. Where a text
    // can't be found or formatted, the key itself comes back, as for "broken" with its open brace.
    // String parameters are looked up too, which turns "Title:" into "Name:".
    const struct {
        const char* key;
        MessageParams params;
        const char* text;
    } cases[] = {
        {"Title:", {}, "Name:"},
        {"Show Me#1", {}, "shown"},
        {"not there#:", {}, "not there#:"},
        {"quoted", {}, "it''s '{0}' {0}"},
        {"quoted", {"x"}, "it's {0} x"},
        {"size", {"Title:", 1234}, "Name: is 1,234"},
        {"size", {{}, std::make_exception_ptr(VRIOException("outer"))}, "null is Outer "},
        {"size:", {1, 2}, "size:"},
        {"broken", {1}, "broken"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::get(c.key, c.params), c.text) << c.key;
    EXPECT_EQ(Localization::getAppVersion(), "2.1.0");
}

TEST_F(LocalizationTest, DescribesAFailureWithItsCauses)
{
    EXPECT_EQ(Localization::get(VRIOException("size", {"a", 2})), "a is 2 ");
    EXPECT_EQ(Localization::get(VRIOException(IOException("outer"), {})), "Outer outer");
    // The outer failure comes first, then its cause, each with a space after its text.
    EXPECT_EQ(Localization::get(VRIOException(VRIOException("size", {"a", 1}), {"b", 2})), "b is 2 a is 1 ");
    // The offset comes from the cause, 7, or is given directly, as the 9 below.
    EXPECT_EQ(VRParseException(ParseException("x", {}, 7), {}).getErrorOffset(), 7);
    EXPECT_EQ(VRParseException("size", 9, {"a", 3}).getErrorOffset(), 9);
    EXPECT_EQ(Localization::get(VRParseException("size", 0, {"a", 3})), "a is 3 ");
}

TEST_F(LocalizationTest, KeepsACauseOfANarrowerKindWhole)
{
    // Both are input failures, but the causes are of narrower kinds than the failure they explain.
    EXPECT_EQ(Localization::get(VRIOException(VRFileNotFoundException("size", {"a", 1}), {"b", 2})),
              "b is 2 a is 1 ");
    const VRIOException missing(FileNotFoundException("gone"), {});
    EXPECT_THAT(standardErrorOf([&] { printStackTrace(missing); }),
                HasText("Caused by: FileNotFoundException: gone"));
}

TEST_F(LocalizationTest, ChangesTheLanguageDespiteAFailingViewAndRemembersIt)
{
    struct View : Localized {
        bool fails = false;
        QString title;
        void currentLocaleChanged() override
        {
            if (fails)
                throw Exception("broken view");
            title = Localization::get("Title");
        }
    } broken, view;
    // The broken view is declared first, and its exception must not keep the other one from being
    // told.
    broken.fails = true;

    EXPECT_THAT(standardErrorOf([] { Localization::changeLocale({"pt", "BR"}); }), HasText("broken view"));
    EXPECT_EQ(view.title, "Título");

    Localization::initialize();
    EXPECT_EQ(Preferences::user().get("locale_languge", ""), "pt");
    // Three sources meet here: the pattern is only in the base file, "outer" comes from "pt", and
    // the decimal comma from the language.
    EXPECT_EQ(Localization::get("size", {"outer", 1.5}), "Fora is 1,5");
    EXPECT_EQ(Localization::get("base"), "base only");
}

TEST(InstallationTest, FindsReferenceFilesInAnyFolderAndNamesTheMissingOnes)
{
    const Folder folder;
    // The folder name has characters that a careless conversion to a URL would change: "#" starts
    // a fragment, and "%20" decodes to a space.
    const QString file = folder.write("mön #1 %20/vendrel/reference/a/b.txt", "content");
    const ScopedInstallation installation(folder.path("mön #1 %20"));

    EXPECT_EQ(readReference("a/b.txt"), "content");
    EXPECT_EQ(getReferenceAsURL("a/b.txt").value().toLocalFile(), file);
    EXPECT_EQ(standardOutputOf([] { EXPECT_FALSE(getReferenceAsStream("c.txt")); }),
              "Could not load reference:c.txt\n");
    // This installation has no message files, so the key gives "null", with its colon kept.
    EXPECT_EQ(Localization::get("any:"), "null:");
}

} // namespace
} // namespace vendrel::base
