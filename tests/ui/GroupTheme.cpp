/*
 * Opens a new theme for a given phone group and closes it after the test, checking that no
 * temporary files remain.
 */
#include "GroupTheme.h"

#include "base/Debug.h"
#include "theme/catalogue/MobileGroup.h"
#include "theme/catalogue/MobileGroupManager.h"

namespace vendrel::test {

void GroupTheme::TearDown()
{
    theme::Doc::close(true);
    // Looked at after the close, since an open theme may still hold such files.
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
}

void GroupTheme::create(const QString& groupId)
{
    base::Debug::turnOff();
    theme::Doc::close(true);
    const theme::MobileGroupManager& groups = theme::MobileGroupManager::getInstance();
    for (const QString& family : groups.getFamilies()) {
        for (theme::MobileGroup* group : groups.getGroupsByFamily(family)) {
            if (group->getId() == groupId) {
                theme::Doc::create(*group);
                return;
            }
        }
    }
    // An unknown id fails here and not later on a missing theme.
    throw base::Exception("No group " + groupId);
}

} // namespace vendrel::test
