/*
 * Paints either a preview or centred placeholder lines on a darker panel, and holds the text and
 * picture geometry that other previewers share. paintEvent() prepares the font and pen, asks
 * hasPreview() which of the two applies, and leaves the content to virtual methods. A new resource
 * or language refreshes the size hint as well as the painting, because the texts determine the
 * width.
 */
#include "ui/previewers/PanelPreviewer.h"

#include "theme/elements/Application.h"
#include "theme/elements/Visual.h"
#include "ui/widgets/Borders.h"

#include <QPainter>

namespace vendrel::ui {

using base::Localization;

namespace {

constexpr int placeholderHeightInLines = 6;

// The order matters: icons and animations are visuals too, so the general test for Visual must
// come after theirs. Whatever matches none of the types, null included, is given the key "Sound".
const char* kindKeyOf(const theme::Resource* resource)
{
    if (dynamic_cast<const theme::Icon*>(resource))
        return "Icon";
    if (dynamic_cast<const theme::Animation*>(resource))
        return "Animation";
    if (dynamic_cast<const theme::Visual*>(resource))
        return "Image";
    return dynamic_cast<const theme::Application*>(resource) ? "Application" : "Sound";
}

} // namespace

PanelPreviewer::PanelPreviewer(QWidget* parent)
    : JDarkerPanel(parent), m_borderColor(Util::dimmed(Util::dimmed(palette().window().color())))
{
}

void PanelPreviewer::setResource(theme::Resource* resource)
{
    m_resource = resource;
    updateGeometry();
    update();
}

void PanelPreviewer::currentLocaleChanged()
{
    updateGeometry();
    update();
}

QSize PanelPreviewer::minimumSizeHint() const
{
    // The width follows the longest line, but the height allows for a fixed six lines. With a line
    // height of 15 and an ascent of 12 it is 6 * 15 + 2 * (12 + 2) = 118.
    const QFontMetrics metrics(previewFont());
    int width = 0;
    for (const QString& line : placeholderLines())
        width = std::max(width, metrics.horizontalAdvance(line));

    // The first line stands on the top edge of the centred block.
    return {width + 2 * textMargin, placeholderHeightInLines * metrics.height() + 2 * (metrics.ascent() + 2)};
}

bool PanelPreviewer::hasPreview() const
{
    return m_resource && !m_resource->isEmpty();
}

void PanelPreviewer::paintEvent(QPaintEvent* event)
{
    JDarkerPanel::paintEvent(event);
    QPainter painter(this);
    painter.setFont(previewFont());
    painter.setPen(Util::readableOn(background(), Util::darker(background(), 64)));
    if (hasPreview())
        paintPreview(painter);
    else
        paintErrorMsg(painter);
    // Drawn last, so that a picture that fills the panel does not cover the border.
    painter.setPen(m_borderColor);
    LineBorder::paintBorder(painter, rect());
}

void PanelPreviewer::paintErrorMsg(QPainter& painter) const
{
    // In a panel 118 high with lines of 15, the first baseline is at (118 - 90) / 2 = 14 and the
    // next at 29.
    drawLines(painter, (height() - placeholderHeightInLines * painter.fontMetrics().height()) / 2,
              placeholderLines());
}

void PanelPreviewer::drawLines(QPainter& painter, int y, const QStringList& lines) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    for (const QString& line : lines) {
        // A line wider than the panel gets a negative start and loses text on both sides.
        painter.drawText((width() - metrics.horizontalAdvance(line)) / 2, y, line);
        y += metrics.height();
    }
}

QString PanelPreviewer::kindLine() const
{
    return Localization::get(kindKeyOf(m_resource));
}

QString PanelPreviewer::mandatoryLine() const
{
    return m_resource && m_resource->isMandatory() ? Localization::get("Mandatory") : QString();
}

QFont previewFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

QRect fittedRect(QSize picture, QSize panel)
{
    // A 200x100 picture in a 100x100 panel has the factor min(1, 0.5, 1) = 0.5, so it becomes
    // 100x50 and is placed at (0, 25). The 1.0 in the list is what prevents enlarging.
    const double scale = std::min({1.0, static_cast<double>(panel.width()) / picture.width(),
                                   static_cast<double>(panel.height()) / picture.height()});
    // Keeps very thin pictures visible: 1000x2 shrunk by 0.1 would have a height of 0 after
    // truncation, and gets 1.
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(length * scale)); };
    const QSize size(scaled(picture.width()), scaled(picture.height()));
    return {QPoint(panel.width() / 2 - size.width() / 2, panel.height() / 2 - size.height() / 2), size};
}

void drawFitted(QPainter& painter, const QImage& picture, QSize panel)
{
    if (picture.isNull())
        return;
    const QRect place = fittedRect(picture.size(), panel);
    painter.drawImage(place, picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace vendrel::ui
