/*
 * Keeps a list of elements, the controls for the selected one and the shared selection in step.
 * m_allList is the source of the selection: a click in the preview list or a selection made
 * elsewhere is passed to it, and changeList then stores the element, refreshes the controls and
 * announces it. m_theme is set only while there are visible elements, and it decides whether
 * unlinkView has a listener to remove. Subclasses fill the controls in notifyChangeList.
 */
#include "ui/tabs/PanelThemeElement.h"

#include "ui/widgets/JFlatTabbedPane.h"
#include "ui/widgets/JFramedPanel.h"
#include "ui/widgets/WidgetTools.h"

namespace vendrel::ui {

using base::Localization;
using theme::Theme;
using theme::ThemeElement;

PanelThemeElement::PanelThemeElement(const QString& className, Lists lists)
    : m_keyPrefix("vendrel.framework.view.components.panelResouceType." + className),
      m_selectFrame(new JFramedPanel),
      m_listsFrame(new JFramedPanel),
      m_controls(tightLayout<QVBoxLayout>()),
      m_listTabs(new JFlatTabbedPane),
      m_allList(new JThemeElementList),
      m_previewList(new JThemeElementList(this))
{
    setObjectName(className);
    setContentsMargins({});
    m_controls->setContentsMargins(5, 5, 5, 8);
    m_selectFrame->body().addLayout(m_controls);

    m_allList->setObjectName("jThemeElementList");
    m_previewList->setObjectName("jThemeElementListPreview");
    m_listTabs->addTab(m_allList, {});
    // Without its own tab, the preview list remains a hidden child of this panel, so the other
    // methods can fill it and select in it without asking which mode is used.
    if (lists == Lists::AllAndByPreview)
        m_listTabs->addTab(m_previewList, {});
    else
        m_previewList->hide();
    m_listsFrame->body().addWidget(m_listTabs);

    auto* layout = tightLayout<QHBoxLayout>(this);
    layout->addWidget(m_selectFrame);
    layout->addWidget(m_listsFrame, 1);

    connect(m_allList, &JThemeElementList::elementSelected, this, &PanelThemeElement::changeList);
    // Goes through the full list instead of calling changeList directly, so both lists end up on
    // the same element.
    connect(m_previewList, &JThemeElementList::elementSelected, m_allList, &JThemeElementList::setSelected);
    SelectionController::getInstance().addResourceSelectionListener(this);
    SelectionController::getInstance().addSVGPreviewSelectionListener(this);
}

void PanelThemeElement::currentLocaleChanged()
{
    m_listTabs->setTabText(0, Localization::get(m_keyPrefix + ".AllElements"));
    m_listTabs->setTabText(1, Localization::get(m_keyPrefix + ".ByThemePreview"));
    m_listsFrame->setFrameTitle(Localization::get(m_keyPrefix + ".Components"));
    m_selectFrame->setFrameTitle(Localization::get(m_keyPrefix + ".SelectTitle"));
}

void PanelThemeElement::linkView(ThemeElements elements)
{
    unlinkView();
    // The list was passed by value, so the caller's copy keeps its invisible elements. If none is
    // left, the tab stays unlinked and isEmpty is true.
    std::erase_if(elements, [](const ThemeElement* element) { return !element->isVisible(); });
    if (elements.empty())
        return;

    std::ranges::for_each(elements, &ThemeElement::isCorrect);
    // The first element stands for the rest: they must all belong to one theme, since the tab
    // listens to just this one.
    m_theme = &elements.front()->getTheme();
    m_theme->addThemeEventListener(this);
    m_allList->setThemeElements(elements);
    m_allList->setSelected(elements.front());
    m_listTabs->setCurrentIndex(0);
}

void PanelThemeElement::unlinkView()
{
    // Comes before the early return, so the common width is taken back even from a tab that had no
    // elements.
    setResourceSelectionFrameWidth(0);
    if (!m_theme)
        return;
    std::exchange(m_theme, nullptr)->removeThemeEventListener(this);
    m_allList->setThemeElements({});
    m_previewList->setThemeElements({});
    // Must be null before notifyChangeList, which then shows the controls without an element.
    m_selectedElement = nullptr;
    notifyChangeList();
}

QSize PanelThemeElement::getResourceSelectionFrameDimension() const
{
    return m_selectFrame->sizeHint();
}

void PanelThemeElement::setResourceSelectionFrameWidth(int width)
{
    m_selectFrame->setLeastWidth(width);
}

void PanelThemeElement::changeList(ThemeElement* element)
{
    // Stored first because notifyChangeList reads it, and outside printingFailures, so the
    // selection holds even if a later step fails. The element must not be null.
    m_selectedElement = element;
    base::printingFailures([&] {
        element->isCorrect();
        notifyChangeList();
        m_previewList->setSelected(element);
        SelectionController::getInstance().setSelectedResource(element);
    });
}

void PanelThemeElement::updateResourceSelected()
{
    SelectionController::getInstance().setSelectedResource(m_selectedElement);
    if (m_selectedElement)
        m_selectedElement->isCorrect();
}

void PanelThemeElement::selectedResourceChanged(Theme& /*theme*/, ThemeElement& element)
{
    // Elements of other kinds arrive here too. The comparison below holds only if the list took
    // the element and changeList stored it.
    m_allList->setSelected(&element);
    if (m_selectedElement == &element)
        bringToFront(*this);
}

void PanelThemeElement::selectedSVGPreviewChanged(SVGComponent& /*preview*/, const QStringList& ids)
{
    ThemeElements shown = m_allList->getThemeElements();
    std::erase_if(shown, [&](const ThemeElement* element) { return !ids.contains(element->getKey()); });
    m_previewList->setThemeElements(shown);

    // The selection must neither jump away from the element that is being edited, nor pull a tab that
    // is out of sight to the front.
    const bool followsPreview = m_previewList->isVisible() && !shown.empty();
    // If a visible preview list shows b and c while a is edited, b is selected, and through the
    // full list becomes the tab's selection. If c is edited, c stays.
    m_previewList->setSelected(followsPreview && !m_previewList->holds(m_selectedElement)
                                   ? shown.front()
                                   : m_allList->getSelected());
}

void PanelThemeElement::themeElementValueChanged(Theme& /*theme*/, ThemeElement& element)
{
    if (!m_allList->holds(&element))
        return;
    // Revert and Undo change elements whose rows may never be painted.
    element.isCorrect();
    if (&element == m_selectedElement)
        notifyChangeList();
    // The rows are painted on the viewport, so that is the widget to update.
    m_allList->viewport()->update();
    m_previewList->viewport()->update();
}

} // namespace vendrel::ui
