/*
 * Checks the shipped catalogue as a whole: a new theme is created for each mobile group, and one
 * property of it is tested at a time. The tests go through forEachNewTheme, which works on the
 * document's single current theme, so a theme must be closed before the next is created. The small
 * collectors above the tests turn a theme into sets, maps or lists that can be compared at once.
 * The last test compares the language bundles with each other and then with the texts that the
 * catalogue needs.
 */
#include "base/Installation.h"
#include "support/Support.h"
#include "theme/DisplayBinding.h"
#include "theme/Doc.h"
#include "theme/Theme.h"
#include "theme/catalogue/MobileGroupManager.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "theme/elements/Setting.h"
#include "theme/elements/Summary.h"
#include "theme/elements/Visual.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>

namespace vendrel::theme {
namespace {

using testing::IsEmpty;

MobileGroupManager::Groups shippedGroups()
{
    const MobileGroupManager& catalogue = MobileGroupManager::getInstance();
    MobileGroupManager::Groups groups;
    for (const QString& family : catalogue.getFamilies())
        std::ranges::copy(catalogue.getGroupsByFamily(family), std::back_inserter(groups));
    return groups;
}

/// Runs `check` on a new theme of each group. Nothing in it may print a diagnostic.
void forEachNewTheme(const std::function<void(Theme&)>& check)
{
    // Guards the loop: with an empty catalogue each test would pass without checking anything. The
    // number has to follow when a group is added or removed.
    ASSERT_EQ(shippedGroups().size(), 6U);
    for (MobileGroup* group : shippedGroups()) {
        SCOPED_TRACE(group->getName().toStdString());
        // An exception is recorded as a failure of this group, and the loop goes on with the next
        // one. Text on standard error fails the group too.
        EXPECT_EQ(test::standardErrorOf([&] { EXPECT_NO_THROW(check(Doc::create(*group))); }), "");
        // A check may have closed its theme itself or have failed halfway, so this closes only
        // what is still open.
        if (Doc::getCurrentTheme())
            Doc::close(true);
    }
}

// Matches by dynamic type, so elements of classes derived from Kind are found as well. The
// pointers belong to the theme and must not outlive it.
template <typename Kind>
std::vector<Kind*> elementsOf(const Theme& theme)
{
    std::vector<Kind*> found;
    for (FormatElement* element : theme.getResources()) {
        if (auto* match = dynamic_cast<Kind*>(element))
            found.push_back(match);
    }
    return found;
}

QString defaultFileOf(const Resource& resource)
{
    return resource.getDefaultURL().value_or(QUrl()).toLocalFile();
}

/// The ids that own some pixel of a drawing, and so can be seen and clicked.
std::set<QString> visibleIds(drawing::ElementSVG& drawing)
{
    // Owners are gathered as pointers first, so each id is read once and not once per pixel.
    std::set<const io::XmlElement*> owners;
    for (int y = 0; y < drawing.getHeight(); ++y) {
        for (int x = 0; x < drawing.getWidth(); ++x)
            owners.insert(drawing.getElementXY(x, y));
    }
    // Pixels without an owner yield null, which has no id to read.
    owners.erase(nullptr);
    std::set<QString> ids;
    for (const io::XmlElement* owner : owners)
        ids.insert(owner->attribute(u"id").value());
    return ids;
}

// Built from the theme's elements alone, without a look at the drawings, so that it can serve as
// the expected value for what they show.
std::set<QString> keysToBeDrawn(const Theme& theme)
{
    std::set<QString> keys;
    for (const Color* color : theme.getColorResources()) {
        if (color->getStatus() == Color::ACTIVE)
            keys.insert(color->getKey());
    }
    for (const Visual* picture : elementsOf<Visual>(theme)) {
        if (picture->isVisible())
            keys.insert(picture->getKey());
    }
    return keys;
}

std::map<QString, QColor> colorsOf(const Theme& theme)
{
    std::map<QString, QColor> colors;
    for (const Color* color : theme.getColorResources())
        colors[color->getKey()] = color->getColor();
    return colors;
}

QStringList messageKeysOf(const Theme& theme)
{
    const MobileGroup& group = theme.getMobileGroup();
    QStringList keys{group.getName(), group.getDescription(), group.getMobileFamily()};
    // Bundle keys carry no colon: the element key "Title:" is looked up as "Title".
    for (const FormatElement* element : theme.getResources())
        keys << QString(element->getKey()).remove(':');
    for (const Setting* setting : theme.getSettingResources())
        keys << setting->getAllowedValues();
    // A preview entry may be null here, and then contributes no name.
    for (const auto& drawing : theme.getPreviewSvg()) {
        if (drawing)
            keys << drawing->getName();
    }
    return keys;
}

// A file that can't be opened fails the test but still yields an empty object, so the caller's
// comparisons go on.
QJsonObject bundle(const QString& name)
{
    QFile file(base::Installation::pathOf('/' + name));
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << name;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Takes the digits after each opening brace: "{1} of {0}" gives the set of 0 and 1. Being a set,
// it lets a translation reorder or repeat its placeholders, but not drop or add one.
std::set<QString> placeholdersOf(const QJsonValue& text)
{
    static const QRegularExpression placeholder(R"(\{(\d+))");
    std::set<QString> numbers;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text.toString()))
        numbers.insert(match.captured(1));
    return numbers;
}

TEST(CatalogueTest, NamedFilesExistAndEverySlotAcceptsItsDefault)
{
    forEachNewTheme([](Theme& theme) {
        const MobileGroup& group = theme.getMobileGroup();
        QStringList pictures = group.getModelIcons();
        pictures << group.getModelsSmallIcon();
        for (const QString& name : pictures)
            EXPECT_FALSE(QImage::fromData(base::readReference(name)).isNull()) << name;
        // A negative index would mean that the current value is not among the allowed ones.
        for (const Setting* setting : theme.getSettingResources())
            EXPECT_GE(setting->getCurrentValueIndex(), 0) << setting->getKey();
        for (Resource* resource : elementsOf<Resource>(theme)) {
            // Applications are left out, so this test demands no default file of them.
            if (dynamic_cast<Application*>(resource))
                continue;
            EXPECT_NO_THROW(resource->set(defaultFileOf(*resource))) << resource->getKey();
            EXPECT_TRUE(resource->hasFile()) << resource->getKey();
        }
    });
}

TEST(CatalogueTest, DrawingsShowExactlyTheActiveColorsAndVisiblePictures)
{
    forEachNewTheme([](Theme& theme) {
        DisplayBinding(theme).loadPreviewSVG();
        std::set<QString> drawn;
        for (MobileDisplay& display : theme.getDisplays()) {
            for (const auto& drawing : display.getElementSVGs()) {
                ASSERT_TRUE(drawing);
                EXPECT_EQ(drawing->getImage().size(), QSize(display.getWidth(), display.getHeight()));
                std::set<QString> ids = visibleIds(*drawing);
                // The ids are a set, so the count falls short both when an element owns no pixel
                // and when two elements share an id. Three elements with the ids a, b and b give 2
                // against 3.
                EXPECT_EQ(ids.size(), drawing->getElements().size())
                    << drawing->getName() << " hides or repeats an id";
                // Merging moves entries out of ids, so it has to come after the count.
                drawn.merge(ids);
            }
        }
        // Equality works both ways: an active color that is drawn nowhere fails, and so does a
        // drawn id that belongs to an inactive color or a hidden picture.
        EXPECT_EQ(drawn, keysToBeDrawn(theme));
    });
}

TEST(CatalogueTest, NewThemeHasNoContrastConflict)
{
    forEachNewTheme([](Theme& theme) {
        theme.checkContrast();
        QStringList conflicts;
        // Messages of other kinds are passed over; only conflicts count here.
        for (const ThemeMessagePtr& message : theme.getErrors()) {
            if (message->isConflict())
                conflicts << message->getMessageKey();
        }
        EXPECT_THAT(conflicts, IsEmpty());
    });
}

TEST(CatalogueTest, NewThemeSavesAndOpensAgainInItsGroup)
{
    QStringList mandatory;
    forEachNewTheme([&](Theme& theme) {
        // The group is kept by address and the colors by value, because the theme is closed before
        // they are compared.
        const MobileGroup* group = &theme.getMobileGroup();
        const auto colors = colorsOf(theme);
        theme.getResource("Title:")->set("Morning");
        theme.getResource("Author:")->set("Ada");
        for (Resource* resource : elementsOf<Resource>(theme)) {
            // Mandatory slots are filled from their defaults before saving, and noted by family
            // and category for the check after the loop.
            if (resource->isMandatory()) {
                mandatory << group->getMobileFamily() + ' ' + resource->getCategory();
                resource->set(defaultFileOf(*resource));
            }
        }

        const test::Folder folder;
        const QString file = folder.path("Morning." + group->getDefaultThemeFileExtension());
        Doc::saveAs(file);
        EXPECT_THAT(Doc::getMessages(), IsEmpty());
        Doc::close(false);

        const Theme& opened = Doc::open(file);
        // Compares addresses: the opened theme must refer to the very same group object, not to an
        // equal one.
        EXPECT_EQ(&opened.getMobileGroup(), group);
        EXPECT_EQ(opened.getResource("Title:")->getAsString(), "Morning");
        EXPECT_EQ(colorsOf(opened), colors);
    });
    // Over the whole catalogue exactly one slot is mandatory. A second one, or none, fails here.
    EXPECT_EQ(mandatory, QStringList{"mobile_pb sound"});
}

TEST(BundleTest, LanguagesAgreeAndCoverTheCatalogue)
{
    const QJsonObject english = bundle("messages.json");
    for (const char* name : {"messages_de.json", "messages_pt_BR.json"}) {
        const QJsonObject translated = bundle(name);
        EXPECT_EQ(translated.size(), english.size()) << name;
        // Equal sizes together with a text for each English key mean that both bundles have the
        // same keys. A missing key reads as an empty string and fails.
        for (const QString& key : english.keys()) {
            EXPECT_NE(translated[key].toString(), "") << name << ' ' << key;
            EXPECT_EQ(placeholdersOf(translated[key]), placeholdersOf(english[key])) << name << ' ' << key;
        }
    }
    forEachNewTheme([&](Theme& theme) {
        for (const QString& key : messageKeysOf(theme))
            EXPECT_NE(english[key].toString(), "") << key;
    });
}

} // namespace
} // namespace vendrel::theme
