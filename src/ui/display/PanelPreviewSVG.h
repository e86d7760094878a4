#pragma once

#include "base/Localization.h"
#include "theme/Theme.h"
#include "ui/selection/SelectionController.h"
#include "ui/widgets/JFramedPanel.h"

class QLabel;

namespace vendrel::ui {

/// One tile of the contrast panel: a small display drawing and the number of its conflicts. It must be
/// destroyed before its theme.
class PanelPreviewSVG : public JFramedPanel,
                        theme::ThemeEventListener,
                        theme::ThemeMessageListener,
                        SVGPreviewSelectionListener,
                        ThemeMessageSelectionListener,
                        base::Localized {
    Q_OBJECT

public:
    PanelPreviewSVG(theme::Theme& theme, std::shared_ptr<drawing::ElementSVG> drawing, int largestSide);
    ~PanelPreviewSVG() override;

    /// The keys of the conflicts, not ignored, whose two elements are both in this drawing.
    [[nodiscard]] const QStringList& getMsgKeys() const { return m_msgKeys; }
    [[nodiscard]] QSize getSizeSVG() const { return m_drawing->getSize(); }

    /// A selected tile makes its drawing the selected preview.
    void setFrameSelected(bool selected);

    /// The inner selection marks the tiles that show the selected conflict.
    void setEnabledInnerSelection(bool enabled) { m_innerSelectionEnabled = enabled; }
    void setInnerSelection(bool selected);
    void reset();

signals:
    void frameSelected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void themeMessageAdded(theme::Theme& theme, const theme::ThemeMessagePtr& message) override;
    void themeMessageRemoved(theme::Theme& theme, const theme::ThemeMessagePtr& message) override;
    void selectedThemeMessageChanged(theme::Theme* theme, const theme::ThemeMessagePtr& message) override;
    void selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& ids) override;
    void currentLocaleChanged() override;

    [[nodiscard]] bool shows(const theme::ThemeElement* element) const;
    [[nodiscard]] bool showsPairOf(const theme::ThemeMessage& message) const;
    void showConflictCount();

    theme::Theme& m_theme;
    std::shared_ptr<drawing::ElementSVG> m_drawing;
    SVGComponent* m_view;
    QLabel* m_conflicts;
    QStringList m_msgKeys;
    bool m_innerSelectionEnabled = true;
    bool m_innerSelection = false;
};

} // namespace vendrel::ui
