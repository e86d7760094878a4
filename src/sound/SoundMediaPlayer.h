#pragma once

#include "sound/SoundHeader.h"
#include "sound/SoundType.h"

#include <QTimer>

class QMediaPlayer;

namespace vendrel::sound {

/// Plays a file through Qt Multimedia. Each play has a player of its own, so none is made before the
/// first. Any failure or refusal leaves it idle and ready.
class SoundMediaPlayer : public SoundType {
public:
    /// Throws FileNotFoundException or MediaException.
    SoundMediaPlayer(const QString& file, const Audience& audience);

    /// Ends a running play without telling anybody.
    ~SoundMediaPlayer() override;
    Q_DISABLE_COPY_MOVE(SoundMediaPlayer)

    [[nodiscard]] qint64 getMicrosecondLength() const override;
    [[nodiscard]] qint64 getMicrosecondPosition() const override;

    /// A file that ends in ".WAV", in capitals, is refused unless phones play its format.
    void play() override;
    void setGain(int level) override { setVolume(static_cast<float>(level)); }
    void setMicrosecondPosition(qint64 position) override;
    void setPan(int decibels) override;
    void stop() override;

private:
    void startPlayer();
    void closePlayer();
    void finish();
    void fail(const ControllerError& error);
    void setVolume(float volume);

    QString m_file;
    SoundHeader m_header;
    float m_volume = 1;
    QTimer m_ticker;                  ///< Also the parent of the players and the context of their signals.
    QMediaPlayer* m_player = nullptr; ///< While playing.
};

} // namespace vendrel::sound
