/*
 * Paints a list row from left to right and tells the list how much room it needs. Both methods
 * find the element by the row number in the list's own elements, so the model's rows must keep
 * that order. ListRow hands out the space piece by piece, which makes the order of the take calls
 * the order on screen. labelWidth is common to the rows, so what follows the names lines up.
 */
#include "ui/tabs/ThemeElementListCellRenderer.h"

#include "base/Resource.h"
#include "base/Text.h"
#include "theme/elements/Color.h"
#include "theme/elements/Visual.h"
#include "ui/tabs/JThemeElementList.h"
#include "ui/widgets/JColorBox.h"
#include "ui/widgets/ListRow.h"
#include "ui/widgets/Shades.h"

#include <QPainter>

namespace vendrel::ui {

using namespace theme;

namespace {

constexpr int swatchSide = 15;
constexpr int swatchGap = 5;
constexpr int fileNameGap = 15;
constexpr int leastFileNameWidth = 60;

// White gives three digits for each part, [R:255 G:255 B:255]. paint measures that text, so
// whether the numbers fit does not depend on the row's own colour.
QString componentsOf(const QColor& color)
{
    return QString("[R:%1 G:%2 B:%3]").arg(color.red()).arg(color.green()).arg(color.blue());
}

// An optional element that is empty and correct gets a blank icon instead of the OK mark.
QIcon statusIconOf(ThemeElement& element)
{
    if (!element.isCorrect())
        return base::Resource::imageIconError.icon();
    const auto* single = dynamic_cast<const FormatElement*>(&element);
    return single && !single->isMandatory() && single->isEmpty() ? QIcon()
                                                                 : base::Resource::imageIconOK.icon();
}

void configureLabel(QPainter& painter, const ThemeElement& element)
{
    const auto* color = dynamic_cast<const Color*>(&element);
    if (color && color->getStatus() != Color::ACTIVE) {
        const QColor text = painter.pen().color();
        // Moves the text towards the middle greys: dark text such as black (0) by 64, light text
        // such as white (255) by -64.
        painter.setPen(Util::lighter(text, qGray(text.rgb()) < 128 ? 64 : -64));
    }
    const FormatElement* drawable =
        color ? static_cast<const FormatElement*>(color) : dynamic_cast<const Visual*>(&element);
    QFont font = painter.font();
    font.setItalic(drawable && !drawable->isMapped());
    painter.setFont(font);
}

} // namespace

ThemeElementListCellRenderer::ThemeElementListCellRenderer(JThemeElementList& list)
    : QAbstractItemDelegate(&list), m_list(list)
{
}

QSize ThemeElementListCellRenderer::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const ThemeElement* element = m_list.getThemeElements()[index.row()];
    // A colour adds 15 + 5 = 20 pixels and a resource 15 + 60 = 75. The colour's numbers are not
    // counted, as paint can leave them out.
    int width = ListRow::cellHeight + m_list.labelWidth();
    if (dynamic_cast<const Color*>(element))
        width += swatchSide + swatchGap;
    else if (dynamic_cast<const Resource*>(element))
        width += fileNameGap + leastFileNameWidth;
    return {width, std::max(ListRow::cellHeight, option.fontMetrics.height() + 2)};
}

void ThemeElementListCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    ThemeElement& element = *m_list.getThemeElements()[index.row()];
    ListRow row(*painter, option);
    // Changes the painter's pen and font, so it has to come before the name is drawn.
    configureLabel(*painter, element);
    row.drawStatusIcon(statusIconOf(element));
    row.drawText(row.take(m_list.labelWidth()), index.data().toString());

    if (const auto* color = dynamic_cast<const Color*>(&element)) {
        JColorBox::paintSwatch(*painter, row.takeSquare(swatchSide), color->getColor());
        row.take(swatchGap);
        // A narrow list does without the numbers, which the chooser shows too, rather than cut them off.
        if (row.rest().width() >= painter->fontMetrics().horizontalAdvance(componentsOf(Qt::white)))
            row.drawText(row.rest(), componentsOf(color->getColor()));
    } else if (const auto* resource = dynamic_cast<const Resource*>(&element)) {
        // Leaves the file name the last 40 percent of the row. With a row of 300 and 200 left, 80
        // are skipped and 120 remain; with 100 left the result would be -20, so the gap of 15
        // applies.
        row.take(std::max(fileNameGap, row.rest().width() - option.rect.width() * 4 / 10));
        row.drawText(row.rest(),
                     option.fontMetrics.elidedText(base::fileNameOf(resource->getFile()), Qt::ElideMiddle,
                                                   row.rest().width()));
    }
}

} // namespace vendrel::ui
