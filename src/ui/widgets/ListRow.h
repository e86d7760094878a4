#pragma once

#include <QRect>

class QIcon;
class QPainter;
class QStyleOptionViewItem;

namespace vendrel::ui {

/// Paints a list row's background and focus frame, and then hands out its room from left to right.
/// For as long as it lives the painter has the row's font and text colour.
class ListRow {
public:
    static constexpr int cellHeight = 20;

    ListRow(QPainter& painter, const QStyleOptionViewItem& option);
    ~ListRow();
    Q_DISABLE_COPY_MOVE(ListRow)

    QRect take(int width);

    /// Centred vertically.
    QRect takeSquare(int side);
    [[nodiscard]] QRect rest() const { return m_rest; }

    /// Takes a column as wide as the standard row is high.
    void drawStatusIcon(const QIcon& icon);
    void drawText(const QRect& area, const QString& text, int flags = Qt::TextSingleLine);

private:
    QPainter& m_painter;
    QRect m_rest;
};

} // namespace vendrel::ui
