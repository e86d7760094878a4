#pragma once

#include "base/Localization.h"
#include "drawing/SVGEvent.h"
#include "theme/Theme.h"
#include "ui/selection/SelectionController.h"
#include "ui/selection/ThemeLinkInterface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;

namespace vendrel::ui {

class JFramedPanel;
class PanelThemeConfigurator;
class PanelViewerSVG;

/// The editing panel: the theme's title and the live preview on the left, the tabs on the right.
class PanelVendrel : public QWidget,
                     public ThemeLinkInterface,
                     theme::ThemeEventListener,
                     drawing::SVGEvent,
                     SVGPreviewSelectionListener,
                     base::Localized {
public:
    explicit PanelVendrel(QWidget* parent = nullptr);

    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    /// Links only the tabs again.
    void linkViewWithoutSetTab(theme::Theme& theme);

    /// Tells the views that were linked after the preview which drawing it shows.
    void announcePreview();

    /// Makes a change to many elements, which the preview would otherwise follow from drawing to drawing.
    void keepingPreview(const std::function<void()>& change);

    /// Stops a sound that is playing.
    void stop();

    [[nodiscard]] PanelThemeConfigurator& configurator() const { return *m_configurator; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void themeElementValueChanged(theme::Theme& theme, theme::ThemeElement& element) override;
    void notifyElementAllId(const io::XmlElement& element, const drawing::Box& box) override;
    void selectedSVGPreviewChanged(SVGComponent& preview, const QStringList& ids) override;
    void currentLocaleChanged() override;

    void layOut();
    void fitLeftColumn();
    void showTitle();
    void showElementMenu(QPoint globalPosition);

    QComboBox* m_previewChooser;
    PanelViewerSVG* m_viewer;
    QLabel* m_title;
    JFramedPanel* m_previewFrame;
    QCheckBox* m_showIndicator;
    PanelThemeConfigurator* m_configurator;
    QMenu* m_elementMenu;
    QStringList m_shownIds;
    theme::Theme* m_theme = nullptr;
};

} // namespace vendrel::ui
