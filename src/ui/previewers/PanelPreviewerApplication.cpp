/*
 * Shows a framed icon with descriptor lines beneath it, and offers the full lines as a tooltip
 * when one does not fit. The icon is fetched and scaled once, in setResource(), whereas the texts
 * are read from the resource whenever they are needed. descriptorLines() feeds the width, the
 * tooltip and the painting, so the three work on the same texts.
 */
#include "ui/previewers/PanelPreviewerApplication.h"

#include "theme/elements/Application.h"
#include "ui/widgets/WidgetTools.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vendrel::ui {

using base::Localization;

namespace {

constexpr int iconSize = 32;
constexpr int firstBaseline = 50;
constexpr int lineCount = 5;

/// Longer values of a descriptor are cut short rather than given room.
constexpr int widestWanted = 200;

// Measured from the top of the icon: with lines of 15 pixels it is 50 + 5 * 15 = 125.
int descriptorHeight()
{
    return firstBaseline + lineCount * QFontMetrics(previewFont()).height();
}

} // namespace

void PanelPreviewerApplication::setResource(theme::Resource* resource)
{
    // A resource of another kind becomes null here and is passed on as null. The static_cast in
    // descriptorLines() depends on this.
    auto* application = dynamic_cast<theme::Application*>(resource);
    m_currImage = application ? application->getIcon() : QImage();
    if (!m_currImage.isNull())
        m_currImage = m_currImage.scaled(iconSize, iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PanelPreviewer::setResource(application);
}

QStringList PanelPreviewerApplication::placeholderLines() const
{
    if (!getResource())
        return {};
    return {kindLine(),
            Localization::get("Preview"),
            {},
            mandatoryLine(),
            Localization::get("resource_not_selected")};
}

QStringList PanelPreviewerApplication::descriptorLines() const
{
    // Also covers the null resource, which must not reach the dereference below.
    if (!hasPreview())
        return {};
    const auto& application = static_cast<const theme::Application&>(*getResource());
    return {Localization::get("MIDlet-Name:") + application.getMIDletName().value_or(""),
            Localization::get("MIDlet-Version:") + application.getMIDletVersion().value_or(""),
            Localization::get("MIDlet-Vendor:") + application.getMIDletVendor().value_or(""),
            application.getMIDletConfiguration().value_or(""), application.getMIDletProfile().value_or("")};
}

QSize PanelPreviewerApplication::minimumSizeHint() const
{
    int width = 0;
    // A line of 120 pixels asks for 120 + 10 + 1 = 131, one pixel more than the text and its
    // margins take.
    for (const QString& line : descriptorLines())
        width = std::max(width, QFontMetrics(previewFont()).horizontalAdvance(line) + 2 * textMargin + 1);
    // The limit of 200 applies to the descriptor alone; longer placeholder lines can still make
    // the panel wider through expandedTo().
    return PanelPreviewer::minimumSizeHint().expandedTo(
        {std::min(width, widestWanted), descriptorHeight() + 2 * textMargin});
}

bool PanelPreviewerApplication::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return PanelPreviewer::event(event);
    const QStringList lines = descriptorLines();
    const QFontMetrics metrics(previewFont());
    const bool isCut = std::ranges::any_of(lines, [&](const QString& line) {
        // The same limit as in paintPreview(): a panel 200 wide leaves 190 for the text, so the
        // tooltip appears just when a line is elided.
        return metrics.horizontalAdvance(line) > width() - 2 * textMargin;
    });
    if (isCut)
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(lines.join('\n')),
                           this);
    else
        QToolTip::hideText();
    // The tooltip event counts as handled even when nothing is shown, so it does not go on to the
    // parent widget.
    return true;
}

void PanelPreviewerApplication::paintPreview(QPainter& painter) const
{
    // In a panel of 200x135 with lines of 15, the icon starts at (84, 5) and the first text
    // baseline is at 5 + 50 = 55.
    const QPoint corner((width() - iconSize) / 2, (height() - descriptorHeight()) / 2);
    painter.drawImage(corner, m_currImage);
    painter.drawRect(corner.x() - 1, corner.y() - 1, iconSize + 2, iconSize + 2);

    const QFontMetrics metrics = painter.fontMetrics();
    int y = corner.y() + firstBaseline;
    for (const QString& line : descriptorLines()) {
        painter.drawText(textMargin, y, metrics.elidedText(line, Qt::ElideRight, width() - 2 * textMargin));
        y += metrics.height();
    }
}

} // namespace vendrel::ui
