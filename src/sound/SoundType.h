#pragma once

#include "base/ListenerList.h"
#include "sound/SoundManager.h"

namespace vendrel::sound {

/// Everyone who follows a play. A SoundSystem shares its own with each of its managers.
struct Audience {
    using PositionDisplay = std::function<void(int maximum, int value)>;

    std::vector<PositionDisplay> controler;
    base::ListenerList<SoundListener> listeners;
    ControllerListener* controllerListener = nullptr;
};

/// A manager for one file, which reports to an audience that outlives it.
class SoundType : public SoundManager {
public:
    [[nodiscard]] bool isPlay() const override { return m_isPlay; }

protected:
    explicit SoundType(const Audience& audience) : m_audience(audience) {}

    void setIsPlay(bool isPlay) { m_isPlay = isPlay; }

    void sendOpen() const { m_audience.listeners.notify(&SoundListener::openSound); }
    void sendPlay() const { m_audience.listeners.notify(&SoundListener::playSound); }
    void sendStop() const { m_audience.listeners.notify(&SoundListener::stopSound); }
    void sendClose() const { m_audience.listeners.notify(&SoundListener::closeSound); }
    void sendError(const ControllerError& error) const;
    void sendNotice(const Notice& notice) const;

    /// Moves the position displays. A sound too long for their range is scaled down.
    void controlSend(qint64 maximum, qint64 value) const;

private:
    const Audience& m_audience;
    bool m_isPlay = false;
};

/// Only says that nothing can be played.
class SoundDummy : public SoundType {
public:
    explicit SoundDummy(const Audience& audience) : SoundType(audience) {}

    [[nodiscard]] qint64 getMicrosecondLength() const override { return 0; }
    [[nodiscard]] qint64 getMicrosecondPosition() const override { return 0; }
    void play() override { showMsg(); }
    void setGain(int /*level*/) override {}
    void setMicrosecondPosition(qint64 /*position*/) override {}
    void setPan(int /*decibels*/) override {}
    void stop() override {}

    void showMsg() const { sendNotice({Notice::Message, "The media player is not available."}); }
};

} // namespace vendrel::sound
