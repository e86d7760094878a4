/*
 * Shows theme messages as wrapped rows, backed by a model that keeps them in a vector. Additions,
 * removals and clearing go through the model, which announces them to the view. Right clicks
 * bypass the base view's handling and end in menuRequested, so the selection stays as it is.
 * Owners may connect to the selection model that setModel creates, so the model has to stay the
 * same after construction.
 */
#include "ui/report/JThemeMessageList.h"

#include "ui/report/ThemeMessageListCellRenderer.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace vendrel::ui {

using theme::ThemeMessage;
using theme::ThemeMessagePtr;

// Qt's begin and end calls must enclose each change to the number of rows, or the view and the
// vector disagree.
class JThemeMessageList::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_messages.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? at(index.row())->localizedText() : QVariant();
    }

    [[nodiscard]] const ThemeMessagePtr& at(int row) const { return m_messages.at(row); }

    /// Invalid when no row has the message's key.
    [[nodiscard]] QModelIndex indexOf(const ThemeMessage& message) const
    {
        const auto found =
            std::ranges::find_if(m_messages, [&](const ThemeMessagePtr& held) { return *held == message; });
        // Without a match the offset equals the row count: with three messages, index(3) is out of
        // range and gives an invalid index, whose row is -1. Both add and remove rely on this.
        return index(static_cast<int>(found - m_messages.begin()));
    }

    void add(const ThemeMessagePtr& message)
    {
        if (const QModelIndex row = indexOf(*message); row.isValid()) {
            // The new object is stored even if it reads the same, so messageAt returns the latest
            // one; the view hears of it only when the message or its parameters differ.
            const ThemeMessagePtr replaced = std::exchange(m_messages[row.row()], message);
            if (replaced->getMessage() != message->getMessage()
                || replaced->getMessageParams() != message->getMessageParams())
                emit dataChanged(row, row);
            return;
        }
        beginInsertRows({}, rowCount(), rowCount());
        m_messages.push_back(message);
        endInsertRows();
    }

    void remove(const ThemeMessage& message)
    {
        const int row = indexOf(message).row();
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        m_messages.erase(m_messages.begin() + row);
        endRemoveRows();
    }

    void clear()
    {
        beginResetModel();
        m_messages.clear();
        endResetModel();
    }

private:
    std::vector<ThemeMessagePtr> m_messages;
};

JThemeMessageList::JThemeMessageList(QWidget* parent) : QListView(parent), m_model(new Model(this))
{
    setModel(m_model);
    setItemDelegate(new ThemeMessageListCellRenderer(*this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long texts wrap, so the rows' heights depend on the width and on the text.
    setResizeMode(Adjust);
    setWordWrap(true);
    // A replaced message may need another row height. The delayed layout merges several changes
    // into one pass.
    connect(m_model, &Model::dataChanged, this, [this] { scheduleDelayedItemsLayout(); });
}

void JThemeMessageList::mousePressEvent(QMouseEvent* event)
{
    // Below the rows, the view would clear the selection on the release, and the menu would not open.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        QListView::mousePressEvent(event);
}

void JThemeMessageList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit menuRequested(event->position().toPoint());
    else
        QListView::mouseReleaseEvent(event);
}

// Qt reports the second of two quick presses as a double click, so a second right press is
// accepted here like the first.
void JThemeMessageList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListView::mouseDoubleClickEvent(event);
    else
        mousePressEvent(event);
}

void JThemeMessageList::contextMenuEvent(QContextMenuEvent* event)
{
    // A click opens the menu on its release, whether the platform asks on the press or on the release.
    if (event->reason() != QContextMenuEvent::Mouse)
        emit menuRequested(event->pos());
}

void JThemeMessageList::add(const ThemeMessagePtr& message)
{
    m_model->add(message);
}

void JThemeMessageList::remove(const ThemeMessage& message)
{
    m_model->remove(message);
}

void JThemeMessageList::clear()
{
    m_model->clear();
}

// The reference points into the model's vector, so use it only until the list changes. A row out
// of range throws.
const ThemeMessagePtr& JThemeMessageList::messageAt(int row) const
{
    return m_model->at(row);
}

ThemeMessagePtr JThemeMessageList::getSelected() const
{
    const QModelIndexList rows = selectedIndexes();
    return rows.isEmpty() ? nullptr : messageAt(rows.first().row());
}

void JThemeMessageList::setSelected(const ThemeMessagePtr& message)
{
    // An unlisted message, or null on an empty list, gives an invalid index; ClearAndSelect then
    // only clears the selection.
    const QModelIndex row = message ? m_model->indexOf(*message) : m_model->index(0);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
}

} // namespace vendrel::ui
