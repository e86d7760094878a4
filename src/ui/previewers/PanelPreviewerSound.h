#pragma once

#include "ui/previewers/PanelPreviewer.h"
#include "ui/previewers/SoundControls.h"

namespace vendrel::ui {

/// Plays the sound of a resource, or any file, or says why it cannot. The sound ends with the panel.
class PanelPreviewerSound : public PanelPreviewer, public SoundControls {
public:
    explicit PanelPreviewerSound(QWidget* parent = nullptr);

    /// A resource whose file cannot be played is marked as not previewable.
    void setResource(theme::Resource* resource) override;

    /// The empty path stands for no file.
    void setFile(const QString& file) { setFile(file, true); }

    void reset() override { setFile({}); }
    void selectedFileChanged(const QString& path) override;
    void controllerUpdate(const sound::ControllerError& error) override;
    void currentLocaleChanged() override;

    /// For a sound that cannot be played: the reason, wrapped to the panel's width.
    [[nodiscard]] QStringList placeholderLines() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    [[nodiscard]] bool hasPreview() const override { return m_isPlayableSound && m_isFileSet; }
    void paintErrorMsg(QPainter& painter) const override;

private:
    void layOutControls();
    void setFile(const QString& file, bool playable);
    void showState();

    QWidget* m_controls;
    bool m_isPlayableSound = true;
    bool m_isPCSound = true;
    bool m_isFileSet = false;
};

} // namespace vendrel::ui
