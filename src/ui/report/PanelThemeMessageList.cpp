/*
 * Keeps a list in step with the messages of one theme and offers a row menu for them. linkView
 * fills the list from the theme's manager and then subscribes to it; from there on, the manager's
 * events add and remove rows. Every row enters through filter, which combines the subclass's kind,
 * the ignored state and an optional set of keys. Menu actions change the manager, not the list,
 * and selection changes go on to the shared SelectionController.
 */
#include "ui/report/PanelThemeMessageList.h"

#include "theme/Theme.h"
#include "ui/report/JThemeMessageList.h"
#include "ui/widgets/WidgetTools.h"

#include <QMenu>

namespace vendrel::ui {

using namespace theme;

// The list stays empty here, because filling it calls isOfMyKind, which is pure virtual until the
// subclass is constructed.
PanelThemeMessageList::PanelThemeMessageList() : m_list(new JThemeMessageList), m_menu(new QMenu(this))
{
    tightLayout<QVBoxLayout>(this)->addWidget(m_list);
    addMenuItem("PanelThemeMessage.change_value", [this] { goToSelectedResource(); });

    connect(m_list, &JThemeMessageList::menuRequested, this, [this](QPoint point) {
        if (getSelectedThemeMessage())
            m_menu->popup(m_list->viewport()->mapToGlobal(point));
    });
    connect(m_list, &QListView::doubleClicked, this, &PanelThemeMessageList::goToSelectedResource);
    // An emptied selection is published too, as null. The controller ignores calls made during its
    // own message notification, so a listener that selects a row here starts no loop.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        SelectionController::getInstance().setSelectedThemeMessage(getSelectedThemeMessage());
    });
}

void PanelThemeMessageList::addMenuItem(const QString& key, const std::function<void()>& action)
{
    // The key doubles as the object name, from which currentLocaleChanged translates the item
    // again.
    m_menu->addAction(base::Localization::get(key), this, action)->setObjectName(key);
}

void PanelThemeMessageList::addMenuItems(
    const QString& key, const std::function<void(ThemeMessageManager&, const ThemeMessage&)>& action)
{
    addMenuItem(key, [this, action] {
        if (const ThemeMessagePtr message = getSelectedThemeMessage(); message && m_theme)
            action(m_theme->getErrorManager(), *message);
    });
    // The second item needs its own text: "PanelThemeNonConformant.ignore" also requires
    // "PanelThemeNonConformant.ignore_all".
    addMenuItem(key + "_all", [this, action] {
        if (!m_theme)
            return;
        ThemeMessageManager& manager = m_theme->getErrorManager();
        for (const ThemeMessagePtr& message : manager.getMessages()) {
            if (filter(*message))
                action(manager, *message);
        }
    });
}

void PanelThemeMessageList::currentLocaleChanged()
{
    for (QAction* item : m_menu->actions())
        item->setText(base::Localization::get(item->objectName()));
    // Translated texts can wrap differently, so the row heights are worked out again.
    m_list->doItemsLayout();
}

void PanelThemeMessageList::linkView(Theme& theme)
{
    unlinkView();
    m_theme = &theme;
    // The theme must be set first, since this call returns early without one. Passing nullopt
    // drops the keys of the previous theme and fills the list.
    setFilterMessageKey(std::nullopt);
    theme.getErrorManager().addThemeErrorListener(this);
}

void PanelThemeMessageList::unlinkView()
{
    if (m_theme)
        std::exchange(m_theme, nullptr)->getErrorManager().removeThemeErrorListener(this);
    m_list->clear();
}

void PanelThemeMessageList::setFilterMessageKey(const std::optional<QStringList>& keys)
{
    if (!m_theme)
        return;
    m_filterKeys = keys;
    m_list->clear();
    for (const ThemeMessagePtr& message : m_theme->getErrorManager().getMessages())
        addIfListed(message);
}

bool PanelThemeMessageList::filter(const ThemeMessage& message) const
{
    // Both elements must pass. With the keys a and b, a conflict between a and b is listed, one
    // between a and c is not. A missing offended element passes, and nullopt lets all keys
    // through, but an empty key list lets none through. The binary search needs sorted keys.
    const auto passes = [this](const ThemeElement* element) {
        return !m_filterKeys || !element || std::ranges::binary_search(*m_filterKeys, element->getKey());
    };
    return isOfMyKind(message) && message.isIgnored() == listsIgnored() && passes(&message.getElement())
        && passes(message.getOffendedElement());
}

void PanelThemeMessageList::addIfListed(const ThemeMessagePtr& message)
{
    if (filter(*message))
        m_list->add(message);
}

void PanelThemeMessageList::themeMessageAdded(Theme& /*theme*/, const ThemeMessagePtr& message)
{
    addIfListed(message);
}

void PanelThemeMessageList::themeIgnoredMessageAdded(Theme& /*theme*/, const ThemeMessagePtr& message)
{
    addIfListed(message);
}

void PanelThemeMessageList::themeMessageRemoved(Theme& /*theme*/, const ThemeMessagePtr& message)
{
    // The kind of event decides here, not the message's own state. A message that was never listed
    // is no problem, as the model skips it.
    if (!listsIgnored())
        m_list->remove(*message);
}

void PanelThemeMessageList::themeIgnoredMessageRemoved(Theme& /*theme*/, const ThemeMessagePtr& message)
{
    if (listsIgnored())
        m_list->remove(*message);
}

void PanelThemeMessageList::selectedSVGPreviewChanged(SVGComponent& /*preview*/, const QStringList& ids)
{
    // The controller sorts the ids before it notifies, as the search in filter requires.
    setFilterMessageKey(ids);
}

ThemeMessagePtr PanelThemeMessageList::getSelectedThemeMessage() const
{
    return m_list->getSelected();
}

void PanelThemeMessageList::setSelectedThemeMessage(const ThemeMessagePtr& message)
{
    m_list->setSelected(message);
}

void PanelThemeMessageList::goToSelectedResource()
{
    if (const ThemeMessagePtr message = getSelectedThemeMessage())
        SelectionController::getInstance().setSelectedResource(&message->getElement());
}

PanelThemeNonConformantList::PanelThemeNonConformantList()
{
    addMenuItems("PanelThemeNonConformant.ignore",
                 qOverload<const ThemeMessage&>(&ThemeMessageManager::ignoreNonConformant));
}

PanelThemeIgnoredNonConformantList::PanelThemeIgnoredNonConformantList()
{
    addMenuItems("PanelThemeIgnoredNonConformant.unignore", &ThemeMessageManager::unignoreNonConformant);
}

} // namespace vendrel::ui
