/*
 * Shows one drawing as a tile, with a count of the conflicts between elements it contains. The
 * theme's error manager reports messages as they come and go, and their keys in m_msgKeys are what
 * is counted. Two marks are kept apart: the frame selection, which follows the selected preview
 * and also sets it, and the inner selection, which follows the selected message. Value changes in
 * the theme redraw the drawing only if it contains the element.
 */
#include "ui/display/PanelPreviewSVG.h"

#include "ui/display/SVGComponent.h"
#include "ui/widgets/WidgetTools.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vendrel::ui {

using base::Localization;
using theme::Theme;
using theme::ThemeMessagePtr;

namespace {

// Serves both as the free space around the drawing and as the growth of the rectangle in
// paintEvent, so that the mark fills just that space.
constexpr QMargins selectionBorder(6, 6, 6, 6);

} // namespace

PanelPreviewSVG::PanelPreviewSVG(Theme& theme, std::shared_ptr<drawing::ElementSVG> drawing, int largestSide)
    : m_theme(theme),
      m_drawing(std::move(drawing)),
      m_view(new SVGComponent(SVGComponent::Role::Picture)),
      m_conflicts(plainLabel())
{
    m_view->setElementSVG(m_drawing);
    m_view->setMaxSize(largestSide);
    m_view->transformToMaxSize();
    m_conflicts->setFont(boldOf(font()));
    m_conflicts->setAlignment(Qt::AlignCenter);
    m_conflicts->setContentsMargins(4, 1, 4, 1);

    auto* container = tightLayout<QHBoxLayout>();
    container->setContentsMargins(selectionBorder);
    container->addWidget(m_view);
    body().addLayout(container, 1);
    body().addWidget(m_conflicts);
    PanelPreviewSVG::currentLocaleChanged();

    SelectionController::getInstance().addSVGPreviewSelectionListener(this);
    SelectionController::getInstance().addThemeMessageSelectionListener(this);
    theme.addThemeEventListener(this);
    // Messages that exist before the tile go through the same handler as later ones. Ignored ones
    // are filtered out here, because the handler does not test for them.
    for (const ThemeMessagePtr& message : theme.getErrors()) {
        if (!message->isIgnored())
            PanelPreviewSVG::themeMessageAdded(theme, message);
    }
    theme.getErrorManager().addThemeErrorListener(this);
}

PanelPreviewSVG::~PanelPreviewSVG()
{
    m_theme.removeThemeEventListener(this);
    m_theme.getErrorManager().removeThemeErrorListener(this);
}

bool PanelPreviewSVG::shows(const theme::ThemeElement* element) const
{
    // A message may have no offended element; null counts as not shown, so such a message never
    // makes a pair.
    return element && m_drawing->getElement(element->getKey());
}

bool PanelPreviewSVG::showsPairOf(const theme::ThemeMessage& message) const
{
    return shows(&message.getElement()) && shows(message.getOffendedElement());
}

void PanelPreviewSVG::currentLocaleChanged()
{
    // The name of the drawing doubles as the key of its translated title.
    setFrameTitle(Localization::get(m_drawing->getName()));
    showConflictCount();
}

void PanelPreviewSVG::showConflictCount()
{
    const int count = static_cast<int>(m_msgKeys.size());
    m_conflicts->setText(count > 0 ? Localization::get("conflicts_nok", {count})
                                   : Localization::get("conflicts_ok"));

    // Starts from a default palette, so the warning colours vanish once the count is back to 0.
    QPalette colors;
    if (count > 0) {
        colors.setColor(QPalette::WindowText, Qt::yellow);
        colors.setColor(QPalette::Window, Util::readableOn(Qt::yellow, Util::dimmed(background())));
    }
    m_conflicts->setPalette(colors);
    m_conflicts->setAutoFillBackground(count > 0);
}

void PanelPreviewSVG::themeMessageAdded(Theme& /*theme*/, const ThemeMessagePtr& message)
{
    // A key that is already listed is skipped, so a message reported twice counts once.
    if (!message->isConflict() || !showsPairOf(*message) || m_msgKeys.contains(message->getMessageKey()))
        return;
    m_msgKeys << message->getMessageKey();
    showConflictCount();
}

void PanelPreviewSVG::themeMessageRemoved(Theme& /*theme*/, const ThemeMessagePtr& message)
{
    // Messages that this tile never counted are not in the list and cause no refresh.
    if (m_msgKeys.removeOne(message->getMessageKey()))
        showConflictCount();
}

void PanelPreviewSVG::themeElementValueChanged(Theme& /*theme*/, theme::ThemeElement& element)
{
    if (shows(&element))
        m_view->updateDrawSVG();
}

void PanelPreviewSVG::selectedThemeMessageChanged(Theme* /*theme*/, const ThemeMessagePtr& message)
{
    setInnerSelection(message && showsPairOf(*message));
}

void PanelPreviewSVG::selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& /*ids*/)
{
    // Names are compared, not objects: the same drawing shown in another view selects this tile,
    // and a drawing of another name deselects it.
    setFrameSelected(preview.getElementSVG()->getName() == m_drawing->getName());
}

void PanelPreviewSVG::setFrameSelected(bool selected)
{
    if (isActive() != selected)
        update();
    setActive(selected);
    setDarker(selected);
    // Deselecting stops here, so it does not announce this tile's drawing as the preview.
    if (!selected)
        return;
    SelectionController::getInstance().setSVGPreview(m_view);
    emit frameSelected();
}

// While the inner selection is disabled, a request to set it is stored as false. Changing the flag
// does not touch a mark that is already set.
void PanelPreviewSVG::setInnerSelection(bool selected)
{
    if (std::exchange(m_innerSelection, selected && m_innerSelectionEnabled) != m_innerSelection)
        update();
}

void PanelPreviewSVG::reset()
{
    setInnerSelection(false);
    m_view->updateDrawSVG();
}

void PanelPreviewSVG::paintEvent(QPaintEvent* event)
{
    JFramedPanel::paintEvent(event);
    // The fill lies beneath the drawing, as child widgets are painted after their parent. A view
    // at (10, 30) of 150 by 100 gives a rectangle at (4, 24) of 162 by 112.
    if (m_innerSelection)
        QPainter(this).fillRect(m_view->geometry() + selectionBorder,
                                Util::readableOn(background(), Util::dimmed(Util::dimmed(background()))));
}

void PanelPreviewSVG::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setFrameSelected(true);
}

void PanelPreviewSVG::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers a press before the double click, so the tile has already been selected by
    // mousePressEvent.
    if (event->button() == Qt::LeftButton)
        SelectionController::getInstance().showNonConformantByPreview();
}

} // namespace vendrel::ui
