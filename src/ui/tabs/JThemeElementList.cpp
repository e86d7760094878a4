/*
 * Shows a vector of element pointers as rows in the order given, and translates between rows and
 * elements for its callers. New elements reset the model first and are then measured for the name
 * column. Selection by the user and by setSelected both arrive in selectionChanged, which reports
 * an element but stays silent when the selection has become empty.
 */
#include "ui/tabs/JThemeElementList.h"

#include "theme/elements/Visual.h"
#include "ui/tabs/ThemeElementListCellRenderer.h"
#include "ui/widgets/WidgetTools.h"

namespace vendrel::ui {

using theme::ThemeElement;

void ThemeElementListModel::setThemeElements(ThemeElements elements)
{
    // A reset drops the view's selection without a call to selectionChanged, so a selection that
    // should survive must be set again afterwards.
    beginResetModel();
    m_elements = std::move(elements);
    endResetModel();
}

int ThemeElementListModel::find(const ThemeElement& element) const
{
    // A binary search, so the keys must be in ascending order. With keys a, c and e, looking for c
    // gives 1 and looking for b gives -2, that is, insert at row 1. The extra one keeps "insert at
    // row 0" (-1) apart from "found at row 0".
    const auto place = std::ranges::lower_bound(m_elements, element.getKey(), {}, &ThemeElement::getKey);
    const int row = static_cast<int>(place - m_elements.begin());
    return place != m_elements.end() && (*place)->compareTo(element) == 0 ? row : -row - 1;
}

int ThemeElementListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_elements.size());
}

QVariant ThemeElementListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const ThemeElement* element = m_elements[index.row()];
    const QString name = base::Localization::get(element->getKey());
    if (role == Qt::ToolTipRole)
        return plainToolTip(name);
    const auto* visual = dynamic_cast<const theme::Visual*>(element);
    return visual ? name + " (" + visual->sizeText() + ')' : name;
}

JThemeElementList::JThemeElementList(QWidget* parent)
    : QListView(parent), m_model(new ThemeElementListModel(this))
{
    setModel(m_model);
    setItemDelegate(new ThemeElementListCellRenderer(*this));
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setHorizontalScrollMode(ScrollPerPixel);
}

void JThemeElementList::setThemeElements(ThemeElements elements)
{
    m_model->setThemeElements(std::move(elements));
    measureLabels();
}

void JThemeElementList::currentLocaleChanged()
{
    // The texts come from the new language, so both the column width and the item sizes that the
    // view has cached are out of date.
    measureLabels();
    scheduleDelayedItemsLayout();
}

void JThemeElementList::measureLabels()
{
    constexpr int leastWidth = 180;
    constexpr int gap = 6;
    // Starting from the minimum lets the column shrink again. A longest text of 200 pixels gives
    // 206, one of 150 leaves 180.
    m_labelWidth = leastWidth;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_labelWidth = std::max(m_labelWidth,
                                fontMetrics().horizontalAdvance(m_model->index(row).data().toString()) + gap);
}

bool JThemeElementList::holds(const ThemeElement* element) const
{
    return std::ranges::find(getThemeElements(), element) != getThemeElements().end();
}

ThemeElement* JThemeElementList::getSelected() const
{
    const QModelIndexList rows = selectedIndexes();
    return rows.isEmpty() ? nullptr : getThemeElements()[rows.first().row()];
}

void JThemeElementList::setSelected(const ThemeElement* element)
{
    // Elements are compared by address, not by key.
    if (!holds(element))
        return clearSelection();
    const QModelIndex row = m_model->index(
        static_cast<int>(std::ranges::find(getThemeElements(), element) - getThemeElements().begin()));
    // Choosing the row that is already selected changes nothing, so elementSelected is not emitted
    // again.
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
}

void JThemeElementList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (ThemeElement* element = getSelected())
        emit elementSelected(element);
}

} // namespace vendrel::ui
