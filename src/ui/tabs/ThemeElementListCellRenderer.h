#pragma once

#include <QAbstractItemDelegate>

namespace vendrel::ui {

class JThemeElementList;

/// Draws an element's row: a status icon, the name, and what its kind adds. An inactive colour is
/// drawn fainter, an element that no drawing shows in italics. Painting a row validates its element.
class ThemeElementListCellRenderer : public QAbstractItemDelegate {
public:
    explicit ThemeElementListCellRenderer(JThemeElementList& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    JThemeElementList& m_list;
};

} // namespace vendrel::ui
