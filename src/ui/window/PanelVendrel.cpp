/*
 * Joins the theme's title, its live preview and the editing tabs, and keeps the three in step.
 * linkView attaches the preview first and the tabs second, then resets the preview, because
 * linking the tabs moves the selection. Clicks in the drawing go the other way: the ids reported
 * for the shown drawing are kept and offered in a menu, whose choice goes to the shared
 * SelectionController.
 */
#include "ui/window/PanelVendrel.h"

#include "base/Debug.h"
#include "theme/elements/Summary.h"
#include "ui/ViewPreferences.h"
#include "ui/display/PanelViewerSVG.h"
#include "ui/tabs/PanelThemeConfigurator.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/JFramedPanel.h"
#include "ui/widgets/WidgetTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>

namespace vendrel::ui {

using base::Localization;

PanelVendrel::PanelVendrel(QWidget* parent)
    : QWidget(parent),
      m_previewChooser(new QComboBox),
      m_viewer(new PanelViewerSVG(*m_previewChooser)),
      m_title(new ElidedLabel),
      m_previewFrame(new JFramedPanel),
      m_showIndicator(new QCheckBox),
      m_configurator(new PanelThemeConfigurator),
      m_elementMenu(new QMenu("List", this))
{
    // The heading sits between two separators, also when the drawing shows no element.
    m_elementMenu->setSeparatorsCollapsible(false);
    m_title->setObjectName("themeTitle");
    m_title->setFont(boldOf(font()));
    m_title->setContentsMargins(4, 4, 1, 4);
    m_previewChooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_previewChooser->setMaxVisibleItems(20);
    m_showIndicator->setChecked(drawing::SVGManager::isEnableIndicator());
    layOut();

    // The indicator setting lies in SVGManager, not in the viewer, so the viewer has to be told to
    // draw again.
    connect(m_showIndicator, &QCheckBox::toggled, m_viewer, [this](bool ticked) {
        drawing::SVGManager::setEnableIndicator(ticked);
        m_viewer->updateDrawSVG();
    });
    // Any button but the left one opens the menu of elements.
    connect(m_viewer, &SVGComponent::clicked, this, [this](Qt::MouseButton button, QPoint globalPosition) {
        if (button != Qt::LeftButton)
            showElementMenu(globalPosition);
    });
    m_viewer->addListener(this);
    SelectionController::getInstance().addSVGPreviewSelectionListener(this);
    // Named with its class because virtual dispatch does not reach a derived class during
    // construction. It fills in the texts for the first time.
    PanelVendrel::currentLocaleChanged();
}

void PanelVendrel::layOut()
{
    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(4, 8, 4, 2);
    stack->setSpacing(5);
    stack->addWidget(m_viewer, 0, Qt::AlignHCenter);
    stack->addWidget(m_previewChooser);
    stack->addWidget(m_showIndicator);
    stack->addStretch();
    m_previewFrame->body().addLayout(stack);

    auto* leftColumn = tightLayout<QVBoxLayout>();
    leftColumn->addWidget(m_title);
    leftColumn->addWidget(m_previewFrame, 1);

    auto* layout = tightLayout<QHBoxLayout>(this);
    layout->addLayout(leftColumn);
    layout->addWidget(m_configurator, 1);
}

void PanelVendrel::currentLocaleChanged()
{
    m_previewFrame->setFrameTitle(Localization::get("Theme_preview"));
    m_showIndicator->setText(Localization::get("Show_Indicator"));
    showTitle();
}

void PanelVendrel::linkView(theme::Theme& theme)
{
    const base::Stopwatch stopwatch;
    base::Debug::println("|\t| Start \tLinking PanelVendrel ");
    // Makes linking repeatable: the listener on an earlier theme is removed before a new one is
    // added.
    unlinkView();
    m_theme = &theme;
    m_viewer->linkView(theme);
    // Reads the title through m_theme, which must be set by now.
    showTitle();
    theme.addThemeEventListener(this);
    m_configurator->linkView(theme);

    // Linking the tabs has selected elements, and the preview has followed them.
    m_viewer->setSkin(0);
    m_viewer->setMaxSize(viewPreferences().getInt("maxPreviewSize", 200));
    m_viewer->transformToMaxSize();
    // The width depends on the tabs' frames, so it is worked out again once they are linked.
    fitLeftColumn();
    base::Debug::println("|\t| Finish \tLinking PanelVendrel in " + stopwatch.seconds());
}

void PanelVendrel::linkViewWithoutSetTab(theme::Theme& theme)
{
    base::printLine("Linking PanelVendrel");
    // The title, the preview and the theme listener stay as they are. The preview is announced
    // again because the tabs have just been linked anew.
    m_configurator->linkView(theme);
    announcePreview();
    base::printLine("");
}

void PanelVendrel::unlinkView()
{
    m_configurator->unlinkView();
    m_viewer->unlinkView();
    // The menu's actions hold pointers to elements of the theme and must not outlast the link.
    m_elementMenu->clear();
    // Clears the member while removing the listener, so a second call does nothing here.
    if (m_theme)
        std::exchange(m_theme, nullptr)->removeThemeEventListener(this);
}

void PanelVendrel::announcePreview()
{
    SelectionController::getInstance().setSVGPreview(m_viewer);
}

void PanelVendrel::keepingPreview(const std::function<void()>& change)
{
    m_viewer->holdDrawingDuring(change);
}

void PanelVendrel::stop()
{
    m_configurator->stop();
}

void PanelVendrel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitLeftColumn();
}

void PanelVendrel::fitLeftColumn()
{
    // Takes the width of the tabs' frames, but at most a fifth of the window. In a window 1000
    // wide, frames of 260 give 200 and frames of 150 give 150.
    if (const auto frames = m_configurator->getResourceSeletionFrameDimension())
        m_previewFrame->setLeastWidth(std::min(window()->width() / 5, frames->width()));
}

void PanelVendrel::showTitle()
{
    // No theme, no title element and an empty title all lead to the "untitled" text.
    const theme::FormatElement* field = m_theme ? m_theme->getResource(theme::Summary::titleKey) : nullptr;
    const QString title = field ? field->get().toString() : QString();
    m_title->setText(title.isEmpty() ? Localization::get("PanelVendrel.untitledTheme") : title);
}

void PanelVendrel::themeElementValueChanged(theme::Theme& /*theme*/, theme::ThemeElement& element)
{
    // Value changes of all elements arrive here; only the title's matters to this panel.
    if (element.getKey() == theme::Summary::titleKey)
        showTitle();
}

void PanelVendrel::notifyElementAllId(const io::XmlElement& element, const drawing::Box& /*box*/)
{
    m_viewer->setSelectedResourceId(element.requiredAttribute(u"id"));
}

void PanelVendrel::selectedSVGPreviewChanged(SVGComponent& /*preview*/, const QStringList& ids)
{
    m_shownIds = ids;
    // The same id may be reported more than once, but the menu should list it once.
    m_shownIds.removeDuplicates();
}

void PanelVendrel::showElementMenu(QPoint globalPosition)
{
    // Built anew each time, since the shown ids and the language may have changed.
    m_elementMenu->clear();
    m_elementMenu->addSeparator();
    QAction* heading = m_elementMenu->addAction(Localization::get("ResourcesPopupTilte"));
    // Disabled, so that it serves as a caption and cannot be chosen.
    heading->setEnabled(false);
    heading->setFont(boldOf(font()));
    m_elementMenu->addSeparator();
    for (const QString& id : std::as_const(m_shownIds)) {
        // Ids that match no element of the theme are left out.
        if (theme::ThemeElement* element = m_theme ? m_theme->getThemeElement(id) : nullptr)
            m_elementMenu->addAction(withoutMnemonic(Localization::get(id)), this, [element] {
                SelectionController::getInstance().setSelectedResource(element);
            });
    }
    // Returns at once, unlike exec, so the menu has to be a member and not a local object.
    m_elementMenu->popup(globalPosition);
}

} // namespace vendrel::ui
