#include "theme/catalogue/MobileGroupManager.h"

#include "base/Debug.h"
#include "base/Exception.h"
#include "base/Installation.h"
#include "base/Text.h"
#include "theme/catalogue/MobileGroup.h"

namespace vendrel::theme {

namespace {

constexpr char mainDisplay[] = "main";

std::unique_ptr<MobileGroup> readGroup(const QString& resourceName)
{
    const QByteArray document = base::readReference(resourceName);
    try {
        return std::make_unique<MobileGroup>(resourceName, document);
    } catch (const base::Exception& failure) {
        base::printErrorLine("Error parsing:" + resourceName);
        base::printStackTrace(failure);
        base::exitFatally();
    }
}

qsizetype countOwnModels(const MobileGroup& group, const QStringList& models)
{
    const QStringList own = group.getModelNames();
    return std::ranges::count_if(models, [&](const QString& model) { return own.contains(model); });
}

} // namespace

MobileGroupManager& MobileGroupManager::getInstance()
{
    static MobileGroupManager instance;
    return instance;
}

MobileGroupManager::MobileGroupManager()
{
    base::printingFailures([this] { readGroupFiles(); });
}

MobileGroupManager::~MobileGroupManager() = default;

void MobileGroupManager::readGroupFiles()
{
    for (const QString& line : base::trimmedLines(base::readReference("grouplist.txt"))) {
        if (line.endsWith(".xml"))
            base::printingFailures([&] { addToGroupIndexes(readGroup(line)); });
    }
}

void MobileGroupManager::addToGroupIndexes(std::unique_ptr<MobileGroup> group)
{
    const std::optional<QString> id = group->getId();
    if (!id)
        throw base::Exception("Group has no id defined");
    for (const MobileGroup* sibling : getGroupsByFamily(group->getMobileFamily())) {
        if (*sibling == *group)
            throw base::Exception("Duplicated group id:" + *id + " in the family:" + group->getMobileFamily()
                                  + '.');
    }
    // Such a group can still be found by family and by model.
    if (!m_groups.emplace_back(std::move(group))->getDisplay(mainDisplay))
        throw base::Exception("Group [" + *id + "] has no display [" + mainDisplay + ']');
}

MobileGroupManager::Groups
MobileGroupManager::groupsWhere(const std::function<bool(MobileGroup&)>& matches) const
{
    Groups found;
    for (const auto& group : m_groups) {
        if (matches(*group))
            found.push_back(group.get());
    }
    return found;
}

MobileGroupManager::Groups MobileGroupManager::getBestMatchingGroupsByModel(const QStringList& models) const
{
    return groupsWhere([&](MobileGroup& group) {
        return countOwnModels(group, models) > 0 && group.supportsModels(models);
    });
}

MobileGroupManager::Groups
MobileGroupManager::getBestMatchingGroupsByModel(const std::optional<QString>& family,
                                                 const QStringList& models) const
{
    if (!family)
        return getBestMatchingGroupsByModel(models);
    return groupsWhere([&](MobileGroup& group) {
        return group.getMobileFamily() == *family && !models.isEmpty()
            && countOwnModels(group, models) == models.size();
    });
}

MobileGroupManager::Groups MobileGroupManager::getBestMatchingGroupsByResolution(const QString& family,
                                                                                 int width, int height) const
{
    return groupsWhere([&](MobileGroup& group) {
        const MobileDisplay* display = group.getDisplay(mainDisplay);
        return group.getMobileFamily() == family && display && display->getWidth() == width
            && display->getHeight() == height;
    });
}

MobileGroupManager::Groups MobileGroupManager::getGroupsByFamily(const QString& family) const
{
    return groupsWhere([&](MobileGroup& group) { return group.getMobileFamily() == family; });
}

QStringList MobileGroupManager::getFamilies() const
{
    QStringList families;
    for (const auto& group : m_groups)
        families << group->getMobileFamily();
    families.removeDuplicates();
    return families;
}

QStringList MobileGroupManager::getSortedFamilyList() const
{
    QStringList families = getFamilies();
    families.sort();
    return families;
}

} // namespace vendrel::theme
