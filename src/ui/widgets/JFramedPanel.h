#pragma once

#include "ui/widgets/Borders.h"

#include <QWidget>

class QSpacerItem;
class QVBoxLayout;

namespace vendrel::ui {

/// A panel under a title bar. It is never narrower than its title.
class JFramedPanel : public QWidget, public Backdrop {
public:
    explicit JFramedPanel(QWidget* parent = nullptr);

    /// Where the content goes; it has no margins.
    [[nodiscard]] QVBoxLayout& body() const { return *m_body; }

    [[nodiscard]] const QString& getFrameTitle() const { return m_border.title; }
    void setFrameTitle(const QString& title);
    [[nodiscard]] const QFont& getFrameTitleFont() const { return m_border.titleFont; }
    void setFrameTitleFont(const QFont& font);
    [[nodiscard]] int getFrameTitleHeight() const { return m_border.titleHeight; }
    void setFrameTitleHeight(int height);

    /// A width that the panel takes even where its content needs less.
    void setLeastWidth(int width);

    void setFrameBackground(const QColor& color) { m_border.activeBackground = color; }
    void setFrameForeground(const QColor& color) { m_border.activeForeground = color; }
    [[nodiscard]] QColor getFrameForeground() const
    {
        return m_border.activeForeground.value_or(CaptionColors(palette()).text);
    }

    // Neither repaints.
    [[nodiscard]] bool isActive() const { return m_border.active; }
    void setActive(bool active) { m_border.active = active; }
    [[nodiscard]] bool isDarker() const { return m_darker; }
    void setDarker(bool darker) { m_darker = darker; }

    [[nodiscard]] QColor background() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitTitle();

    FramePanelBorder m_border;
    QVBoxLayout* m_body;
    QSpacerItem* m_titleStrut;
    int m_leastWidth = 0;
    bool m_darker = false;
};

} // namespace vendrel::ui
