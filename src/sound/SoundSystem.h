#pragma once

#include "sound/SoundType.h"

#include <QObject>

#include <memory>

namespace vendrel::sound {

/// The player that a view holds. Without a file it does nothing; destroying it ends the sound.
class SoundSystem : public SoundManager {
public:
    explicit SoundSystem(ControllerListener* controllerListener = nullptr);

    /// Has a progress bar or a slider follow the play, in microseconds. Moving a slider seeks. The
    /// display must outlive this object.
    template <typename Display>
    void addControl(Display* display)
    {
        m_audience.controler.emplace_back([display](int maximum, int value) {
            display->setRange(0, maximum);
            display->setValue(value);
        });
        if constexpr (requires { &Display::sliderMoved; })
            QObject::connect(display, &Display::valueChanged, &m_context, [this](int value) { seek(value); });
    }

    void addSoundListener(SoundListener* listener) { m_audience.listeners.add(listener); }

    /// Stops what is playing. Throws FileNotFoundException or MediaException, and then has no file.
    void setFile(const QString& file);
    [[nodiscard]] std::unique_ptr<SoundManager> getSoundManager(const QString& file) const;
    [[nodiscard]] SoundManager* getUseSoundManager() const { return m_soundManager.get(); }

    [[nodiscard]] qint64 getMicrosecondLength() const override;
    [[nodiscard]] qint64 getMicrosecondPosition() const override;
    [[nodiscard]] bool isPlay() const override { return m_soundManager && m_soundManager->isPlay(); }
    void play() override { forward(&SoundManager::play); }
    void setGain(int level) override { forward(&SoundManager::setGain, level); }
    void setMicrosecondPosition(qint64 position) override
    {
        forward(&SoundManager::setMicrosecondPosition, position);
    }
    void setPan(int decibels) override { forward(&SoundManager::setPan, decibels); }
    void stop() override { forward(&SoundManager::stop); }

private:
    void forward(auto operation, auto... arguments)
    {
        if (m_soundManager)
            std::invoke(operation, *m_soundManager, arguments...);
    }

    Audience m_audience;
    std::unique_ptr<SoundManager> m_soundManager;
    QObject m_context;
};

} // namespace vendrel::sound
