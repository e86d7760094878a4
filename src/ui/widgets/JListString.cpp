/*
 * Keeps rows of text with optional fonts and icons, and shows them in a list that can abbreviate
 * them to its width. The list owns both the model and the delegate. The model stores the raw text,
 * by which rows are found and selected, and looks up its message only for display. The delegate
 * then shortens that message if asked to.
 */
#include "ui/widgets/JListString.h"

#include "base/Localization.h"

#include <QRegularExpression>

namespace vendrel::ui {

namespace {

constexpr int shortestWord = 2;

// Counts a blank after each word, the last included, so the sum is one blank wider than the joined
// text.
int sumWidths(const QStringList& words, const QFontMetrics& metrics)
{
    int sum = 0;
    for (const QString& word : words)
        sum += metrics.horizontalAdvance(word) + metrics.horizontalAdvance(' ');
    return sum;
}

bool canShorten(const QString& word)
{
    return word.size() > shortestWord;
}

// Two characters go and a full stop comes, so each call makes a word one shorter: "Name" becomes
// "Na." and then "N.", which is short enough to stay.
QString abreviate(const QString& word)
{
    return canShorten(word) ? word.chopped(2) + '.' : word;
}

} // namespace

void ListModelString::addString(const QString& text, const std::optional<QFont>& font, const QIcon& icon)
{
    // The view learns of rows through these begin and end calls, so each change to the values must
    // stay between them.
    beginInsertRows({}, getSize(), getSize());
    m_values.push_back({text, font, icon});
    endInsertRows();
}

void ListModelString::addString(const QString& text, bool bold, const QIcon& icon)
{
    QFont font;
    font.setPixelSize(11);
    font.setBold(bold);
    addString(text, font, icon);
}

// The pointer goes into the vector, so it holds only until rows are added or removed.
const ListModelString::Row* ListModelString::getElementAt(int row) const
{
    return row >= 0 && row < getSize() ? &m_values[row] : nullptr;
}

// Compares the stored text, not the message shown. Of equal texts the first is found.
int ListModelString::indexOf(const QString& text) const
{
    const auto found = std::ranges::find(m_values, text, &Row::text);
    return found == m_values.end() ? -1 : static_cast<int>(found - m_values.begin());
}

void ListModelString::remove(int row)
{
    // Also catches the -1 that a search for an unknown text gives.
    if (!getElementAt(row))
        return;
    beginRemoveRows({}, row, row);
    m_values.erase(m_values.begin() + row);
    endRemoveRows();
}

void ListModelString::removeAllElements()
{
    beginResetModel();
    m_values.clear();
    endResetModel();
}

void ListModelString::setItem(int row, const std::optional<QFont>& font, const QIcon& icon)
{
    if (!getElementAt(row))
        return;
    // No font or a null icon leaves the old one, so neither can be cleared here.
    if (font)
        m_values[row].font = font;
    if (!icon.isNull())
        m_values[row].icon = icon;
    emit dataChanged(index(row), index(row));
}

int ListModelString::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : getSize();
}

QVariant ListModelString::data(const QModelIndex& index, int role) const
{
    const Row* row = getElementAt(index.row());
    if (row && role == Qt::DisplayRole)
        return base::Localization::get(row->text);
    if (row && role == Qt::FontRole && row->font)
        return *row->font;
    if (row && role == Qt::DecorationRole && !row->icon.isNull())
        return row->icon;
    return {};
}

QString ListCellRendererString::getChangeText(const QString& text, int width, const QFontMetrics& metrics)
{
    if (width < metrics.horizontalAdvance(' '))
        return "-";
    if (metrics.horizontalAdvance(text) <= width)
        return text;

    static const QRegularExpression blanks("[ \t\n\r\f]+");
    QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    // Ends because each round shortens every word that is still over two characters. "Open File"
    // goes through "Open Fi.", "Op. Fi." and "Op. F." to "O. F.", and stops at the first that
    // fits.
    while (std::ranges::any_of(words, canShorten)) {
        for (auto word = words.rbegin(); word != words.rend(); ++word) {
            *word = abreviate(*word);
            if (sumWidths(words, metrics) <= width)
                return words.join(' ');
        }
    }
    // The result may still be too wide. Only a text of nothing but blanks has no words left.
    return words.isEmpty() ? "-" : words.join(' ');
}

void ListCellRendererString::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    constexpr int iconAndMargins = 26;
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    // Must follow the base call, which fills in the text from the model.
    if (m_changeText)
        option->text =
            getChangeText(option->text, m_list->viewport()->width() - iconAndMargins, m_list->fontMetrics());
    option->text.prepend(' ');
}

QSize ListCellRendererString::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    // As wide as the viewport, so an abbreviated row never asks for sideways scrolling.
    return m_changeText ? QSize(m_list->viewport()->width(), std::max(15, natural.height())) : natural;
}

JListString::JListString(QWidget* parent)
    : QListView(parent),
      m_listModel(new ListModelString(this)),
      m_listCellRenderer(new ListCellRendererString(this))
{
    QListView::setModel(m_listModel);
    setItemDelegate(m_listCellRenderer);
    // Lays the rows out again on a resize, as their size hints depend on the viewport's width.
    setResizeMode(Adjust);
    // Otherwise Qt would put its own ellipsis into texts.
    setTextElideMode(Qt::ElideNone);
    setIconSize({16, 16});
}

std::optional<QString> JListString::getSelectedValue() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? std::nullopt
                              : std::optional(m_listModel->getStringElementAt(selected.first().row()));
}

void JListString::setSelectedValue(const std::optional<QString>& text, bool scroll)
{
    // With the selection unchanged nothing scrolls either.
    if (text == getSelectedValue())
        return;
    // Row -1 gives an invalid index, and selecting that only clears.
    const QModelIndex row = m_listModel->index(text ? m_listModel->indexOf(*text) : -1);
    selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    if (scroll && row.isValid())
        scrollTo(row);
}

void JListString::setChangeText(bool changeText)
{
    m_listCellRenderer->setChangeText(changeText);
    // The mode changes the size hints, so the rows need a new layout.
    scheduleDelayedItemsLayout();
}

} // namespace vendrel::ui
