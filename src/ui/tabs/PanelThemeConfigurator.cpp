/*
 * Holds the editing tabs and connects them to one theme at a time. linkView first unlinks the old
 * theme, then links the pages, and only then adds tabs, because a page's list decides whether it
 * gets one. tabs() gives the order and the title keys, and includes pages that have no tab at the
 * moment. After that the previews are limited and the selection frames brought to one width.
 * Switching tabs passes the new tab's selected element to the shared SelectionController.
 */
#include "ui/tabs/PanelThemeConfigurator.h"

#include "base/Debug.h"
#include "base/Preferences.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "theme/elements/Setting.h"
#include "theme/elements/Summary.h"
#include "theme/elements/Visual.h"
#include "ui/ViewPreferences.h"
#include "ui/dialogs/SearchFiles.h"
#include "ui/report/PanelThemeReport.h"
#include "ui/tabs/PanelResource.h"
#include "ui/tabs/PanelResourceColor.h"
#include "ui/tabs/PanelResourceSetting.h"
#include "ui/tabs/PanelResourceSummary.h"

namespace vendrel::ui {

namespace {

// A vector of derived pointers does not convert to one of base pointers, so a new list is built.
// The pointers are copied, not the elements.
template <typename Kind>
ThemeElements asElements(const std::vector<Kind*>& elements)
{
    return {elements.begin(), elements.end()};
}

} // namespace

PanelThemeConfigurator::PanelThemeConfigurator(QWidget* parent)
    : JFlatTabbedPane(parent),
      m_summary(new PanelResourceSummary),
      m_animations(new PanelVisualResource("PanelResourceAnimation")),
      m_images(new PanelVisualResource("PanelResourceImage")),
      m_icons(new PanelVisualResource("PanelResourceIcones")),
      m_settings(new PanelResourceSetting),
      m_application(new PanelResourceApplication),
      m_colors(new PanelResourceColor),
      m_sounds(new PanelResourceSound),
      m_report(new PanelThemeReport)
{
    // A page without a tab still needs an owner.
    for (const Tab& tab : tabs()) {
        tab.page->setParent(this);
        // A child that is not hidden would be shown along with the pane, outside any tab.
        tab.page->hide();
    }
    connect(this, &QTabWidget::currentChanged, this, &PanelThemeConfigurator::announceSelectionOfTab);
}

std::array<PanelThemeConfigurator::Tab, 9> PanelThemeConfigurator::tabs() const
{
    return {{
        {m_summary, "TAB_summary"},
        {m_animations, "TAB_animations"},
        {m_images, "TAB_images"},
        {m_icons, "TAB_icons"},
        {m_settings, "TAB_settings"},
        {m_application, "TAB_application"},
        {m_colors, "TAB_colors"},
        {m_sounds, "TAB_sounds"},
        {m_report, "TAB_theme_Report"},
    }};
}

void PanelThemeConfigurator::currentLocaleChanged()
{
    // indexOf gives -1 for a page without a tab, and setTabText ignores that index.
    for (const Tab& tab : tabs())
        setTabText(indexOf(tab.page), base::Localization::get(tab.titleKey));
}

void PanelThemeConfigurator::linkView(theme::Theme& theme)
{
    const base::Stopwatch stopwatch;
    base::Debug::println("|\t|\t| Start \tLinking PanelThemeConfigurator");
    unlinkView();

    m_summary->linkView(theme);
    linkElementTabs(theme);
    m_report->linkView(theme);
    for (const Tab& tab : tabs()) {
        // For the summary the cast gives null, so it gets its tab whatever it holds. A
        // PanelThemeElement gets one only if its theme has visible elements of that kind.
        const auto* elementTab = dynamic_cast<const PanelThemeElement*>(tab.page);
        if (!elementTab || !elementTab->isEmpty())
            addTab(tab.page, base::Localization::get(tab.titleKey));
    }

    limitPreviewers(theme);
    equalizeSelectionFrames();
    SearchFiles::setResourceType({m_animations->getSelectedResource(), m_images->getSelectedResource(),
                                  m_icons->getSelectedResource(), m_sounds->getSelectedResource()});
    // Linking the lists and adding the tabs change the shared selection on the way, so the title
    // field is selected last.
    SelectionController::getInstance().setSelectedResource(theme, theme::Summary::titleKey);
    base::Debug::println("|\t|\t| Finish \tLinking PanelThemeConfiguratorin " + stopwatch.seconds());
}

void PanelThemeConfigurator::linkElementTabs(theme::Theme& theme)
{
    m_animations->linkView(asElements(theme.getAnimationResources()));
    m_images->linkView(asElements(theme.getImageResources()));
    m_icons->linkView(asElements(theme.getIconResources()));
    m_sounds->linkView(asElements(theme.getSoundResources()));
    m_settings->linkView(asElements(theme.getSettingResources()));
    m_colors->linkView(asElements(theme.getColorResources()));
    m_application->linkView(asElements(theme.getApplicationResources()));
}

void PanelThemeConfigurator::unlinkView()
{
    SearchFiles::setResourceType({});
    m_summary->unlinkView();
    for (PanelThemeElement* tab : std::initializer_list<PanelThemeElement*>{
             m_application, m_animations, m_images, m_icons, m_sounds, m_settings, m_colors})
        tab->unlinkView();
    m_report->unlinkView();

    // Removing the current tab would show its neighbour, so that one goes last.
    setCurrentIndex(0);
    // removeTab does not delete the page, so the next linkView can add it again.
    while (count() > 0)
        removeTab(count() - 1);
}

void PanelThemeConfigurator::limitPreviewers(const theme::Theme& theme)
{
    const base::Preferences preferences = viewPreferences();
    // The smaller value wins in each direction: a preference of 200 with a display 176 wide gives
    // 176, with one 240 wide 200.
    const QSize limit(std::min(preferences.getInt("maxVisualResourcePanelWidth", 200),
                               theme.getMobileGroup().getWiderDisplayWidth()),
                      std::min(preferences.getInt("maxVisualResourcePanelHeight", 200),
                               theme.getMobileGroup().getHigherDisplayHeight()));
    for (PanelResource* tab :
         std::initializer_list<PanelResource*>{m_sounds, m_animations, m_application, m_images, m_icons})
        tab->setMaxVisualResourceDimension(limit);
}

void PanelThemeConfigurator::equalizeSelectionFrames()
{
    const std::initializer_list<PanelThemeElement*> measured = {m_animations, m_images, m_icons, m_sounds,
                                                                m_settings};
    // Collects the greatest width and the greatest height separately: 180 x 90 and 230 x 60 give
    // 230 x 90. The width starts at 200.
    QSize size(200, 0);
    for (const PanelThemeElement* tab : measured)
        size = size.expandedTo(tab->getResourceSelectionFrameDimension());
    // In a window narrower than four frames, a frame gets at most three tenths of it. A width of
    // 230 becomes 210 in a window of 700; in one of 600 it becomes 180, below the starting 200.
    if (const int windowWidth = window()->width(); windowWidth < 4 * size.width())
        size.setWidth(std::min(size.width(), windowWidth * 3 / 10));

    m_selectionFrameSize = size;
    // This tab takes the common width but was not measured, so its controls do not widen the
    // others.
    m_application->setResourceSelectionFrameWidth(size.width());
    for (PanelThemeElement* tab : measured)
        tab->setResourceSelectionFrameWidth(size.width());
}

void PanelThemeConfigurator::announceSelectionOfTab()
{
    SelectionController& selection = SelectionController::getInstance();
    selection.setSelectedThemeMessage(nullptr);
    // The cast also gives null when no tab is left, and the shared selection then stays as it is.
    if (const auto* tab = dynamic_cast<const PanelThemeElement*>(currentWidget()))
        selection.setSelectedResource(tab->getSelectedThemeElement());
}

void PanelThemeConfigurator::stop()
{
    m_sounds->stop();
}

} // namespace vendrel::ui
