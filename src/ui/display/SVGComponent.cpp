/*
 * Renders a drawing at its own size, scales the result into a cached bitmap and paints that bitmap
 * centred in the widget. A request to redraw normally just raises a flag that the next paint event
 * acts on, while a click renders at once because its position is handed to the painting pass.
 * Painting, scaling and click positions all go by drawingArea(), which keeps them in step.
 */
#include "ui/display/SVGComponent.h"

#include "base/Exception.h"
#include "ui/widgets/Borders.h"

#include <QMouseEvent>
#include <QPainter>

namespace vendrel::ui {

SVGComponent::SVGComponent(Role role, QWidget* parent) : QWidget(parent), m_role(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, role == Role::Picture);
}

void SVGComponent::setElementSVG(std::shared_ptr<drawing::ElementSVG> drawing)
{
    m_elementSVG = std::move(drawing);
    m_bitmap = {};
    updateDrawSVG();
}

void SVGComponent::transformToMaxSize()
{
    if (!m_elementSVG)
        return;
    const QSize size = m_elementSVG->getSize();
    const int longestSide = std::max(size.width(), size.height());
    // With a maximum of 160, a 240x320 drawing has the factor 160 / 320 = 0.5 and becomes 120x160.
    // The cast keeps the division from being done in integers, which would give 0.
    setFixedSize(longestSide > m_maxSize ? size * (double(m_maxSize) / longestSide) : size);
    updateDrawSVG();
}

QRect SVGComponent::drawingArea() const
{
    if (!m_elementSVG)
        return rect();
    // A 128x160 drawing in a 200x160 view stays 128x160; the 72 spare pixels are split, so it
    // starts at x = 36.
    QSize fitted = QSizeF(m_elementSVG->getSize()).scaled(size(), Qt::KeepAspectRatio).toSize();
    // The view's own size is rounded, which must not leave a gap.
    if (width() - fitted.width() <= 1 && height() - fitted.height() <= 1)
        fitted = size();
    return {QPoint(width() - fitted.width(), height() - fitted.height()) / 2, fitted};
}

double SVGComponent::getScale() const
{
    return m_elementSVG ? double(drawingArea().height()) / m_elementSVG->getHeight() : 1.0;
}

void SVGComponent::updateDrawSVG()
{
    m_isUpdate = true;
    update();
}

void SVGComponent::updateDrawSVGNow()
{
    renderDrawing();
    update();
}

void SVGComponent::reset(const QColor& color)
{
    m_bitmap.fill(color);
    update();
}

void SVGComponent::setSelectedResourceId(const QString& id)
{
    if (m_elementSVG)
        m_elementSVG->setSelectedResourceId(id);
}

void SVGComponent::renderDrawing(const drawing::SVGEventInternalGroup& clicks)
{
    // Cleared before the painting, so that a request made during the pass is kept and the next
    // paint event renders again.
    m_isUpdate = false;
    // A listener may give the view another drawing in the middle of the pass.
    const auto drawing = m_elementSVG;
    if (!drawing)
        return;

    base::printingFailures([&] {
        QImage image(drawing->getSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const auto indicator =
            m_role == Role::Interactive ? drawing::Indicator::WhenEnabled : drawing::Indicator::Never;
        base::printingFailures([&] { drawing::SVGManager::paint(painter, *drawing, indicator, clicks); });
        painter.end();

        // The bitmap is made in device pixels: at a ratio of 2, an area of 120x160 gets 240x320
        // pixels and stays sharp.
        const QSize pixels = drawingArea().size() * devicePixelRatio();
        // A drawing 120 wide shown at 240 pixels keeps hard pixel edges; at 180 the remainder is
        // 60, so it is smoothed.
        const bool isWholeMultiple = pixels.width() % image.width() == 0;
        m_bitmap = image.scaled(pixels, Qt::IgnoreAspectRatio,
                                isWholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    });
}

void SVGComponent::paintEvent(QPaintEvent* /*event*/)
{
    if (m_isUpdate)
        renderDrawing();
    QPainter painter(this);
    painter.drawImage(drawingArea(), m_bitmap);
    painter.setPen(m_role == Role::Interactive ? Qt::black : palette().color(QPalette::Dark));
    LineBorder::paintBorder(painter, drawingArea());
}

void SVGComponent::mousePressEvent(QMouseEvent* event)
{
    // Turns the widget position into drawing coordinates: with the area starting at x = 36 and a
    // scale of 0.5, a click at x = 66 becomes (66 - 36) / 0.5 = 60. Clicks beside the drawing give
    // values outside its size.
    const QPoint point = (event->pos() - drawingArea().topLeft()) / getScale();
    for (drawing::SVGEventInternal& entry : m_eventInternalGroup)
        entry.mouseXY = point;
    // The listeners' entries go along with this pass only; other renders use an empty group and so
    // do not repeat the click.
    renderDrawing(m_eventInternalGroup);
    update();
    emit clicked(event->button(), event->globalPosition().toPoint());
}

} // namespace vendrel::ui
