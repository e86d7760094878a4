/*
 * Measures and draws the rows of the message list. The text comes from the index, while the
 * message itself, fetched through the list, decides on the icon and the conflict samples. sizeHint
 * has to reserve the same widths that paint takes from left to right, otherwise the text wraps
 * differently from the height computed for it.
 */
#include "ui/report/ThemeMessageListCellRenderer.h"

#include "base/Localization.h"
#include "base/Resource.h"
#include "theme/elements/Color.h"
#include "theme/elements/Visual.h"
#include "ui/report/JThemeMessageList.h"
#include "ui/widgets/JColorBox.h"
#include "ui/widgets/ListRow.h"

#include <QPainter>

namespace vendrel::ui {

using namespace theme;

namespace {

constexpr int gap = 5;
constexpr int swatchSide = 15;

QString sampleText()
{
    return base::Localization::get("Preview");
}

int sampleWidth(const QFontMetrics& metrics)
{
    // The text is centred, so the extra 8 pixels leave 4 on each side.
    return metrics.horizontalAdvance(sampleText()) + 8;
}

/// Opaque; white for anything but a colour.
QColor colorOf(const ThemeElement* element)
{
    // The cast of a null pointer gives null, so a missing offended element is white as well.
    const auto* color = dynamic_cast<const Color*>(element);
    return color ? QColor(color->getColor().rgb()) : Qt::white;
}

QImage pictureOf(const ThemeElement* element)
{
    const auto* visual = dynamic_cast<const Visual*>(element);
    QImage picture = visual ? visual->getImage() : QImage();
    // A default visual shows its default image. If fetching that fails, the assignment does not
    // take place and the image from getImage remains.
    if (visual && visual->isDefault())
        base::printingFailures([&] { picture = visual->getDefaultImage(); });
    return picture;
}

void paintConflict(QPainter& painter, ListRow& row, const ThemeMessage& conflict)
{
    for (const ThemeElement* element : {&conflict.getElement(), conflict.getOffendedElement()}) {
        const QRect swatch = row.takeSquare(swatchSide);
        JColorBox::paintSwatch(painter, swatch, colorOf(element));
        // The picture is scaled to 13 by 13 pixels, which leaves the swatch's outline visible. For
        // an element without a picture the image is null and nothing is drawn over the colour.
        painter.drawImage(swatch.adjusted(1, 1, -1, -1), pictureOf(element));
        row.take(gap);
    }

    QRect sample = row.take(sampleWidth(painter.fontMetrics()));
    // Trims the sample to the font height plus 2: with a row of 40 and a font of 16, 11 pixels go
    // at the top and at the bottom, leaving 18. A low row is not trimmed.
    const int spare = std::max(sample.height() - painter.fontMetrics().height() - 2, 0) / 2;
    sample.adjust(0, spare, 0, -spare);
    JColorBox::paintSwatch(painter, sample, colorOf(conflict.getOffendedElement()));
    painter.save();
    painter.setPen(colorOf(&conflict.getElement()));
    painter.drawText(sample, Qt::AlignCenter, sampleText());
    painter.restore();
    row.take(gap);
}

QIcon statusIconOf(const ThemeMessage& message)
{
    if (message.isError())
        return base::Resource::imageIconError.icon();
    return message.isConflict() ? base::Resource::imageIconWarning2.icon() : QIcon();
}

} // namespace

ThemeMessageListCellRenderer::ThemeMessageListCellRenderer(JThemeMessageList& list)
    : QAbstractItemDelegate(&list), m_list(list)
{
}

QSize ThemeMessageListCellRenderer::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const int width = m_list.viewport()->width();
    int textWidth = width - ListRow::cellHeight - gap;
    // Mirrors paintConflict: two swatches and the sample, each followed by a gap. With a sample 48
    // wide that is 30 + 48 + 15 = 93 pixels less for the text.
    if (m_list.messageAt(index.row())->isConflict())
        textWidth -= 2 * swatchSide + sampleWidth(option.fontMetrics) + 3 * gap;
    // In a very narrow view the width could drop to zero or below, hence the minimum of 1.
    const QRect text = option.fontMetrics.boundingRect(0, 0, std::max(textWidth, 1), 0, Qt::TextWordWrap,
                                                       index.data().toString());
    return {width, std::max(ListRow::cellHeight, text.height() + 6)};
}

void ThemeMessageListCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const ThemeMessage& message = *m_list.messageAt(index.row());
    ListRow row(*painter, option);
    row.drawStatusIcon(statusIconOf(message));
    row.take(gap);
    if (message.isConflict())
        paintConflict(*painter, row, message);
    row.drawText(row.rest(), index.data().toString(), Qt::TextWordWrap);
}

} // namespace vendrel::ui
