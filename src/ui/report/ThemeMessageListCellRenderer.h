#pragma once

#include <QAbstractItemDelegate>

namespace vendrel::ui {

class JThemeMessageList;

/// Draws a message's row: a status icon and the text, and for a conflict both elements' swatches and a
/// sample of the one on the other.
class ThemeMessageListCellRenderer : public QAbstractItemDelegate {
public:
    explicit ThemeMessageListCellRenderer(JThemeMessageList& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    JThemeMessageList& m_list;
};

} // namespace vendrel::ui
