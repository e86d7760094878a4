/*
 * Holds the selection that the views share and tells listeners about changes. Each kind of
 * selection has its own channel with a value, listeners and a firing flag. A setter raises the
 * flag, stores the value and then notifies, so listeners that query the controller already see the
 * new state. A nested call of the same kind is dropped, not queued, while other kinds still go
 * through.
 */
#include "ui/selection/SelectionController.h"

#include "theme/Theme.h"
#include "theme/UndoManager.h"
#include "ui/display/SVGComponent.h"
#include "ui/widgets/WidgetTools.h"

#include <QScopedValueRollback>

namespace vendrel::ui {

// The listener destructors are defined here because the header declares SelectionController only
// after the listeners.
ResourceSelectionListener::~ResourceSelectionListener()
{
    SelectionController::getInstance().removeResourceSelectionListener(this);
}

ThemeMessageSelectionListener::~ThemeMessageSelectionListener()
{
    SelectionController::getInstance().removeThemeMessageSelectionListener(this);
}

ThemeMessageFilterListener::~ThemeMessageFilterListener()
{
    SelectionController::getInstance().removeThemeMessageFilterListener(this);
}

SVGPreviewSelectionListener::~SVGPreviewSelectionListener()
{
    SelectionController::getInstance().removeSVGPreviewSelectionListener(this);
}

SelectionController& SelectionController::getInstance()
{
    static SelectionController instance;
    return instance;
}

SelectionController::SelectionController()
{
    // Lets the undo manager select an element through the same path as the views. This is set up
    // on the first call of getInstance.
    theme::UndoManager::getInstance().setElementSelector(
        [this](theme::ThemeElement& element) { setSelectedResource(&element); });
}

void SelectionController::setSelectedResource(theme::ThemeElement* element)
{
    if (!element || m_resource.firing)
        return;
    // The rollback lowers the flag on every way out, even if a listener throws; otherwise this
    // channel would stay blocked.
    const QScopedValueRollback firing(m_resource.firing, true);
    m_theme = &element->getTheme();
    m_resource.value = element;
    m_resource.listeners.notify(&ResourceSelectionListener::selectedResourceChanged, element->getTheme(),
                                *element);
}

void SelectionController::setSelectedResource(theme::Theme& theme, const QString& key)
{
    setSelectedResource(theme.getThemeElement(key));
}

void SelectionController::setSelectedThemeMessage(const theme::ThemeMessagePtr& message)
{
    if (m_message.firing)
        return;
    const QScopedValueRollback firing(m_message.firing, true);
    // Null keeps the last theme, so listeners still receive it along with the empty message.
    if (message)
        m_theme = &message->getElement().getTheme();
    m_message.value = message;
    m_message.listeners.notify(&ThemeMessageSelectionListener::selectedThemeMessageChanged, m_theme,
                               m_message.value);
}

void SelectionController::setThemeMessageFilter(theme::Theme* theme, const QStringList& filter)
{
    if (m_filter.firing)
        return;
    const QScopedValueRollback firing(m_filter.firing, true);
    m_theme = theme;
    m_filter.value = filter;
    m_filter.listeners.notify(&ThemeMessageFilterListener::themeMessageKeyFilterChanged, theme, filter);
}

void SelectionController::setSVGPreview(SVGComponent* preview)
{
    if (!preview || !preview->getElementSVG() || m_preview.firing)
        return;
    // The ids are gathered before anything is stored, so an exception here leaves the previous
    // preview selected.
    QStringList ids;
    for (const io::XmlElement* element : preview->getElementSVG()->getElements())
        ids << element->requiredAttribute(u"id");
    ids.sort();

    const QScopedValueRollback firing(m_preview.firing, true);
    m_preview.value = preview;
    m_preview.listeners.notify(&SVGPreviewSelectionListener::selectedSVGPreviewChanged, *preview, ids);
}

// The theme and element are held as plain pointers, so this must run before they are destroyed.
// Listeners and report lists stay registered.
void SelectionController::releaseTheme()
{
    m_theme = nullptr;
    m_resource.value = nullptr;
    m_message.value.reset();
    m_filter.value.reset();
    m_preview.value = nullptr;
}

void SelectionController::show(QWidget* list)
{
    // The lists are held in QPointers, which turn null when a widget is deleted.
    if (list)
        bringToFront(*list);
}

} // namespace vendrel::ui
