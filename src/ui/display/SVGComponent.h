#pragma once

#include "drawing/ElementSVG.h"

#include <QWidget>

namespace vendrel::ui {

/// Shows one display drawing, scaled to the view, and tells its listeners what a click has hit.
class SVGComponent : public QWidget {
    Q_OBJECT

public:
    enum class Role {
        Interactive, ///< Takes clicks and shows the selection indicator.
        Picture,
    };

    explicit SVGComponent(Role role = Role::Interactive, QWidget* parent = nullptr);

    /// Null while there is none.
    [[nodiscard]] const std::shared_ptr<drawing::ElementSVG>& getElementSVG() const { return m_elementSVG; }

    /// The view keeps its size.
    void setElementSVG(std::shared_ptr<drawing::ElementSVG> drawing);

    [[nodiscard]] int getMaxSize() const { return m_maxSize; }
    void setMaxSize(int size) { m_maxSize = std::max(size, 1); }

    /// Takes the drawing's size, reduced so that no side exceeds the maximum.
    void transformToMaxSize();

    /// Where the drawing shows; it keeps its proportions.
    [[nodiscard]] QRect drawingArea() const;
    [[nodiscard]] double getScale() const;

    void addListener(drawing::SVGEvent* listener) { m_eventInternalGroup.push_back({listener}); }

    /// Has the next paint render the drawing anew.
    void updateDrawSVG();
    void updateDrawSVGNow();

    /// Shows a plain colour until the next render.
    void reset(const QColor& color);

    virtual void setSelectedResourceId(const QString& id);

signals:
    /// After the listeners have been told.
    void clicked(Qt::MouseButton button, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}

private:
    void renderDrawing(const drawing::SVGEventInternalGroup& clicks = {});

    Role m_role;
    std::shared_ptr<drawing::ElementSVG> m_elementSVG;
    drawing::SVGEventInternalGroup m_eventInternalGroup;
    QImage m_bitmap;
    int m_maxSize = 160;
    bool m_isUpdate = true;
};

} // namespace vendrel::ui
