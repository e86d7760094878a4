#pragma once

#include "base/Localization.h"
#include "base/Worker.h"
#include "ui/selection/ThemeLinkInterface.h"
#include "ui/widgets/JFramedPanel.h"

class QHBoxLayout;
class QProgressBar;
class QScrollArea;

namespace vendrel::ui {

class PanelPreviewSVG;

/// A row of tiles, one per display drawing, and the worker that checks the contrast on request.
class PanelContrastCheck : public JFramedPanel, public ThemeLinkInterface, base::Localized {
public:
    explicit PanelContrastCheck(QWidget* parent = nullptr);
    ~PanelContrastCheck() override;

    /// Shows the conflicts as they stand; the loading worker has run the first check.
    void linkView(theme::Theme& theme) override;
    void unlinkView() override;

    /// Starts a check and cancels one that is running.
    void runContrastCheck();

    /// Redraws every tile and selects none.
    void updatePreviews();

    /// Tall enough for whole tiles.
    [[nodiscard]] QSize sizeHint() const override;

private:
    void currentLocaleChanged() override;
    void checkEnded(int number);
    void cancelChecks();
    void showBusy(bool busy);

    QHBoxLayout* m_tileRow;
    QScrollArea* m_scrollArea;
    QProgressBar* m_progressBar;
    std::vector<PanelPreviewSVG*> m_tiles;
    theme::Theme* m_theme = nullptr;
    int m_latestCheck = 0;
    std::vector<std::unique_ptr<base::Worker>>
        m_workers; ///< The running one, and cancelled ones still ending.
};

} // namespace vendrel::ui
