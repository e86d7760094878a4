#pragma once

#include "ui/widgets/Shades.h"

#include <QLabel>

namespace vendrel::ui {

/// Shows whatever is behind it.
using JTransparentPanel = QWidget;

/// A panel with a margin whose background is a shade of what is behind it.
class ShadedPanel : public QWidget, public Backdrop {
public:
    [[nodiscard]] QColor background() const override
    {
        return Util::lighter(backgroundBehind(*this), m_step);
    }

protected:
    ShadedPanel(int step, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    int m_step;
};

class JLighterPanel : public ShadedPanel {
public:
    explicit JLighterPanel(QWidget* parent = nullptr) : ShadedPanel(16, parent) {}
};

class JDarkerPanel : public ShadedPanel {
public:
    explicit JDarkerPanel(QWidget* parent = nullptr) : ShadedPanel(-16, parent) {}
};

class JLighterLabel : public QLabel {
public:
    explicit JLighterLabel(const QString& text = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Its window colour over white, so that a translucent colour looks the same everywhere.
class JPanelCor : public QWidget {
public:
    using QWidget::QWidget;

    [[nodiscard]] QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A background picture under a horizontal blend through a list of colours.
class JPanelShade : public QWidget {
public:
    using QWidget::QWidget;

    void addColor(const QColor& color) { m_colors << color; }
    [[nodiscard]] QColor getColor(int index) const { return m_colors.value(index); }
    [[nodiscard]] int getCountColor() const { return static_cast<int>(m_colors.size()); }
    void removeColor(int index) { m_colors.removeAt(index); }
    void removeAllColor() { m_colors.clear(); }

    void setImageBackground(const QImage& image) { m_image = image; }
    void setEnableImageBackground(bool enable) { m_showsImage = enable; }

    /// Whether the picture is stretched over the panel.
    void setEnableImageBackgroundWH(bool enable) { m_stretchesImage = enable; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> m_colors;
    QImage m_image;
    bool m_showsImage = true;
    bool m_stretchesImage = true;
};

} // namespace vendrel::ui
