#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vendrel::theme {

class MobileGroup;

/// The phone catalogue: the groups that "grouplist.txt" names. It does not change once it is read.
/// Every query answers in catalogue order.
class MobileGroupManager {
public:
    using Groups = std::vector<MobileGroup*>;

    /// The installation's catalogue, read on first use.
    static MobileGroupManager& getInstance();

    /// Reads the catalogue. A group file that cannot be parsed ends the process.
    MobileGroupManager();
    ~MobileGroupManager();

    /// Those that have one of the models in this spelling and all of them in some letter case.
    [[nodiscard]] Groups getBestMatchingGroupsByModel(const QStringList& models) const;

    /// Those of the family that have all the models in this spelling.
    [[nodiscard]] Groups getBestMatchingGroupsByModel(const std::optional<QString>& family,
                                                      const QStringList& models) const;

    /// By the size of the display "main".
    [[nodiscard]] Groups getBestMatchingGroupsByResolution(const QString& family, int width,
                                                           int height) const;

    [[nodiscard]] Groups getGroupsByFamily(const QString& family) const;

    /// In the order in which they first appear.
    [[nodiscard]] QStringList getFamilies() const;
    [[nodiscard]] QStringList getSortedFamilyList() const;

private:
    void readGroupFiles();
    void addToGroupIndexes(std::unique_ptr<MobileGroup> group);
    [[nodiscard]] Groups groupsWhere(const std::function<bool(MobileGroup&)>& matches) const;

    std::vector<std::unique_ptr<MobileGroup>> m_groups;
};

} // namespace vendrel::theme
