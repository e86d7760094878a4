/*
 * Checks how group files become a catalogue and how a group's definition is parsed. The catalogue
 * tests write grouplist.txt and the XML files it names under vendrel/reference in the test's
 * folder, and a ScopedInstallation makes MobileGroupManager look there. The manager reads while it
 * is constructed, so the files and the redirection have to come first. The definition test instead
 * damages the text of pb.xml in memory and parses the result.
 */
#include "ThemeFixture.h"

#include "base/Installation.h"
#include "theme/catalogue/MobileGroupManager.h"

namespace vendrel::theme {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray mainDisplay = "<display id='main' width='4' height='3'><svg>a.svg</svg></display>";

QByteArray groupFile(const QByteArray& id, const QByteArray& family, const QByteArray& rest)
{
    return "<g><group_description><group_id>" + id + "</group_id><family_name>" + family + "</family_name>"
        + rest + "</group_description></g>";
}

QByteArray model(const QByteArray& name)
{
    return "<model><model_name>" + name
        + "</model_name><model_preview_image>m.png</model_preview_image></model>";
}

QStringList idsOf(const MobileGroupManager::Groups& groups)
{
    QStringList ids;
    for (const MobileGroup* group : groups)
        ids << group->getId().value_or("none");
    return ids;
}

using CatalogueTest = ThemeFixture;

TEST_F(CatalogueTest, ListsWhatItCanAndFindsGroupsInOrder)
{
    // Entries are trimmed; blank lines, names without a lower-case .xml ending and absent files
    // are passed over. twin.xml repeats id z in family b and is dropped with a warning, while
    // other.xml may use z again because its family is Z. blind.xml has no display, so no
    // resolution finds it.
    const Entries files = {
        {"grouplist.txt",
         "remark\r\n z.xml \r\n\nmissing.xml\nskipped.XML\ntwin.xml\na.xml\nblind.xml\nother.xml"},
        {"z.xml",
         groupFile("z", "b", "<base_path>\\x\\y\\</base_path>" + model("M") + model("N") + mainDisplay)},
        {"skipped.XML", groupFile("skipped", "b", mainDisplay)},
        {"twin.xml", groupFile("z", "b", model("M") + mainDisplay)},
        {"a.xml", groupFile("a", "b", model("M") + mainDisplay)},
        {"blind.xml", groupFile("blind", "b", model("M"))},
        {"other.xml", groupFile("z", "Z", mainDisplay)},
    };
    for (const auto& [name, content] : files)
        m_folder.write("vendrel/reference/" + name, content);
    const ScopedInstallation installation(m_folder.path());

    std::optional<MobileGroupManager> catalogue;
    EXPECT_THAT(standardErrorOf([&] { catalogue.emplace(); }),
                HasText("Duplicated group id:z in the family:b."));
    // Families come in the order of loading; sorting puts the capital Z before b.
    EXPECT_THAT(catalogue->getFamilies(), ElementsAre("b", "Z"));
    EXPECT_THAT(catalogue->getSortedFamilyList(), ElementsAre("Z", "b"));
    EXPECT_THAT(idsOf(catalogue->getBestMatchingGroupsByModel({"M"})), ElementsAre("z", "a", "blind"));
    // One equal name is enough, but case counts: N finds z, while m equals neither M nor N.
    EXPECT_THAT(idsOf(catalogue->getBestMatchingGroupsByModel({"m", "N"})), ElementsAre("z"));
    EXPECT_THAT(catalogue->getBestMatchingGroupsByModel({"m", "n"}), IsEmpty());
    EXPECT_THAT(idsOf(catalogue->getBestMatchingGroupsByResolution("b", 4, 3)), ElementsAre("z", "a"));

    const MobileGroup& first = *catalogue->getGroupsByFamily("b").at(0);
    // The backslashes of the base path become slashes and the leading one is dropped.
    EXPECT_EQ(first.getModelIcons().at(0), "x/y/m.png");
    EXPECT_EQ(first.getDefaultThemeFileExtension(), "jqt");
}

TEST_F(CatalogueTest, AGroupFileThatCannotBeParsedEndsTheProcess)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"<g>", "Error parsing:a.xml"},
        {groupFile("a", "b", model("")), "MobileModel name cannot be empty"},
        {groupFile("a", "b", "<display id='main'/>"), "must have at least one preview svg"},
    };
    m_folder.write("vendrel/reference/grouplist.txt", "a.xml");
    const ScopedInstallation installation(m_folder.path());
    for (const auto& [content, text] : cases) {
        m_folder.write("vendrel/reference/a.xml", content);
        // Each construction runs in a child process, so the exit ends only that child and the loop
        // can go on.
        EXPECT_EXIT(MobileGroupManager(), testing::ExitedWithCode(255), text);
    }
}

TEST_F(CatalogueTest, ADefinitionLoadsWholeOrNotAtAll)
{
    create();
    // The first two cases keep the slots and add a bad element, the next two put one in their
    // place, and the last removes the summary.
    const struct {
        const char* good;
        const char* bad;
        const char* reason;
    } cases[] = {
        {"&slots;", "&slots;<picture/>", "Picture"},
        {"&slots;", "&slots;<image><width>1</width></image>", "height"},
        {"&slots;", "<sound><max_length>long</max_length></sound>", "long"},
        {"&slots;", "<color><index>0</index><default_color red='256'/></color>", "red"},
        {"&colors-and-summary;", "", "summary"},
    };
    for (const auto& c : cases) {
        const QByteArray file = base::readReference("pb.xml").replace(c.good, c.bad);
        EXPECT_THAT(failureOf<base::ParseException>(
                        [&] { MobileGroupDefinition(file, theme().getMobileGroup(), theme()); }),
                    HasText(c.reason));
    }
}

} // namespace
} // namespace vendrel::theme
