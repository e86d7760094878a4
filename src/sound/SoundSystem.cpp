/*
 * Holds at most one manager, made anew for each file, and answers for it with an unknown length
 * and position 0 while there is none.
 */
#include "sound/SoundSystem.h"

#include "sound/SoundMediaPlayer.h"

namespace vendrel::sound {

SoundSystem::SoundSystem(ControllerListener* controllerListener)
{
    m_audience.controllerListener = controllerListener;
}

void SoundSystem::setFile(const QString& file)
{
    // Destroying the manager would end the sound silently; stop() lets the listeners hear of it.
    stop();
    m_soundManager.reset();
    m_soundManager = getSoundManager(file);
}

std::unique_ptr<SoundManager> SoundSystem::getSoundManager(const QString& file) const
{
    return std::make_unique<SoundMediaPlayer>(file, m_audience);
}

qint64 SoundSystem::getMicrosecondLength() const
{
    return m_soundManager ? m_soundManager->getMicrosecondLength() : unknownLength;
}

qint64 SoundSystem::getMicrosecondPosition() const
{
    return m_soundManager ? m_soundManager->getMicrosecondPosition() : 0;
}

} // namespace vendrel::sound
