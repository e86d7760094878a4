#pragma once

#include "ui/tabs/PanelThemeElement.h"

class QCheckBox;
class QGroupBox;
class QScrollArea;

namespace vendrel::ui {

class ColorChooser;
class JColorBox;

/// The colours tab. A pick is stored at once; a whole drag through the colour field is one undo step.
class PanelResourceColor : public PanelThemeElement {
public:
    PanelResourceColor();

    void currentLocaleChanged() override;

protected:
    void notifyChangeList() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createChooser();
    void fitChooser();
    void changeColor(const QColor& rgb, bool transparent);
    void showColor(const QColor& color);
    [[nodiscard]] theme::Color* selectedColor() const;

    QScrollArea* m_scroller;
    ColorChooser* m_chooser = nullptr;
    QGroupBox* m_previewRow;
    QLabel* m_previousLabel;
    QLabel* m_newLabel;
    JColorBox* m_previousColor;
    JColorBox* m_newColor;
    QCheckBox* m_transparent;
    std::optional<QColor> m_colorBeforeDrag;
    bool m_eventBreak = false; ///< Set while the tab itself changes the chooser or the element.
};

} // namespace vendrel::ui
