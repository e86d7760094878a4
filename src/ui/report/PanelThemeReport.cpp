/*
 * Builds the report's tabs, one message list in each, and passes theme links and locale changes on
 * to them. The constructor also registers three of the lists with the SelectionController, so that
 * other views can bring them to the front.
 */
#include "ui/report/PanelThemeReport.h"

#include "ui/report/PanelThemeMessageList.h"
#include "ui/widgets/Borders.h"
#include "ui/widgets/JFlatTabbedPane.h"
#include "ui/widgets/WidgetTools.h"

#include <QPainter>

namespace vendrel::ui {

PanelThemeReport::PanelThemeReport() : m_tabs(new JFlatTabbedPane)
{
    setObjectName("PanelThemeReport");
    // These margins leave room for the border that paintEvent draws; change both together.
    setContentsMargins(2, 2, 2, 2);
    tightLayout<QVBoxLayout>(this)->addWidget(m_tabs);

    SelectionController& selection = SelectionController::getInstance();
    selection.setErrorList(addList(new PanelThemeErrorList, "PanelThemeReport.ErrorTabTitle"));
    selection.setNonConformantList(
        addList(new PanelThemeNonConformantList, "PanelThemeReport.ConflictsTabTitle"));
    auto* byPreview = addList(new PanelThemeNonConformantList, "PanelThemeReport.ConflictsByPreviewTabTitle");
    selection.setNonConformantByPreview(byPreview);
    // Of the two conflict lists, only this one follows the preview and narrows its rows to it.
    selection.addSVGPreviewSelectionListener(byPreview);
    addList(new PanelThemeIgnoredNonConformantList, "PanelThemeReport.IgnoredConflictsTabTitle");

    // Connected after the tabs are added, because adding the first one already changes the current
    // index.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [&selection] { selection.setSelectedThemeMessage(nullptr); });
}

// The tab widget takes ownership of the list; m_lists only refers to it.
PanelThemeMessageList* PanelThemeReport::addList(PanelThemeMessageList* list, const QString& titleKey)
{
    list->setObjectName(titleKey);
    m_tabs->addTab(list, base::Localization::get(titleKey));
    return m_lists.emplace_back(list);
}

void PanelThemeReport::currentLocaleChanged()
{
    for (PanelThemeMessageList* list : m_lists)
        m_tabs->setTabText(m_tabs->indexOf(list), base::Localization::get(list->objectName()));
}

// Linking resets each list's keys, so the preview's list shows all conflicts until a preview is
// selected again.
void PanelThemeReport::linkView(theme::Theme& theme)
{
    for (PanelThemeMessageList* list : m_lists)
        list->linkView(theme);
}

void PanelThemeReport::unlinkView()
{
    std::ranges::for_each(m_lists, &PanelThemeMessageList::unlinkView);
}

void PanelThemeReport::paintEvent(QPaintEvent* event)
{
    JLighterPanel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(CaptionColors(palette()).border);
    // A line two pixels wide, which fills the margins around the tabs.
    for (const QRect& ring : {rect(), rect().adjusted(1, 1, -1, -1)})
        LineBorder::paintBorder(painter, ring);
}

} // namespace vendrel::ui
