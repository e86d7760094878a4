#pragma once

#include "sound/SoundSystem.h"
#include "ui/widgets/FileChooser.h"

class QProgressBar;
class QPushButton;

namespace vendrel::ui {

/// The message keys for a sound that cannot be played: of a format that computers play, and of any other.
inline constexpr char cannotPlayKey[] = "vendrel.components.swing.PanelPreviewerSound.Cannot_Play01";
inline constexpr char phoneOnlyKey[] = "vendrel.components.swing.PanelPreviewerSound.Cannot_Play02";

/// What the sound previewers share: a player with two buttons and a progress bar that follow it. The
/// widgets are children of the host, which lays them out.
class SoundControls : public sound::SoundListener,
                      public sound::ControllerListener,
                      public FilePreviewerInterface {
public:
    void stop() { m_sound.stop(); }
    [[nodiscard]] bool isPlay() const { return m_sound.isPlay(); }

    void closeSound() override { setSoundEnable(false); }
    void openSound() override { setSoundEnable(true); }
    void playSound() override { setSoundEnable(true); }
    void stopSound() override { setSoundEnable(false); }

    /// Opens the message box once the player's call has returned.
    void showNotice(const sound::Notice& notice) override;

protected:
    explicit SoundControls(QWidget* host);

    /// Makes the file ready to be played. False, with both buttons disabled, when it cannot be.
    bool loadSound(const QString& file);
    void setSoundEnable(bool playing);
    void setSoundToDisable();

    QPushButton* m_play;
    QPushButton* m_stop;
    QProgressBar* m_progressBar;

private:
    QWidget* m_host;
    sound::SoundSystem m_sound;
};

} // namespace vendrel::ui
