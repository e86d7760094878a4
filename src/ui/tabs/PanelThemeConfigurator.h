#pragma once

#include "base/Localization.h"
#include "ui/selection/ThemeLinkInterface.h"
#include "ui/widgets/JFlatTabbedPane.h"

namespace vendrel::ui {

class PanelResource;
class PanelResourceColor;
class PanelResourceSetting;
class PanelResourceSound;
class PanelResourceSummary;
class PanelThemeReport;

/// The tabs of the editing panel: the summary, one for each kind of element that the theme has, and the
/// report.
class PanelThemeConfigurator : public JFlatTabbedPane, public ThemeLinkInterface, base::Localized {
public:
    explicit PanelThemeConfigurator(QWidget* parent = nullptr);

    /// Ends with the title field selected.
    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    /// Stops a sound that is playing.
    void stop();

    /// The common size of the tabs' selection frames; nothing before the first link.
    [[nodiscard]] std::optional<QSize> getResourceSeletionFrameDimension() const
    {
        return m_selectionFrameSize;
    }

private:
    struct Tab {
        QWidget* page;
        const char* titleKey;
    };

    void currentLocaleChanged() override;
    [[nodiscard]] std::array<Tab, 9> tabs() const;
    void linkElementTabs(theme::Theme& theme);
    void limitPreviewers(const theme::Theme& theme);
    void equalizeSelectionFrames();
    void announceSelectionOfTab();

    PanelResourceSummary* m_summary;
    PanelResource* m_animations;
    PanelResource* m_images;
    PanelResource* m_icons;
    PanelResourceSetting* m_settings;
    PanelResource* m_application;
    PanelResourceColor* m_colors;
    PanelResourceSound* m_sounds;
    PanelThemeReport* m_report;
    std::optional<QSize> m_selectionFrameSize;
};

} // namespace vendrel::ui
