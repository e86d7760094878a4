/*
 * Holds a swatch's two colours and shares its painting through a static method that needs no
 * widget.
 */
#pragma once

#include <QWidget>

namespace vendrel::ui {

/// A square swatch. A mostly transparent colour shows as a ring around white.
class JColorBox : public QWidget {
    Q_OBJECT

public:
    explicit JColorBox(QWidget* parent = nullptr);

    [[nodiscard]] QColor getColor() const { return m_color; }
    void setColor(const QColor& color);
    void setBorderColor(const QColor& color);
    // Fixes both dimensions, so a layout can't stretch the square.
    void setSideLength(int length) { setFixedSize(length, length); }

    static void paintSwatch(QPainter& painter, const QRect& rect, const QColor& color,
                            const QColor& border = Qt::black);

signals:
    // Sent on the press, not the release, and for whichever mouse button.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::black;
};

} // namespace vendrel::ui
