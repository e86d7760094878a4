/*
 * Builds waiting and slider seeks on the virtual methods of SoundManager.
 */
#include "sound/SoundManager.h"

#include <QCoreApplication>

namespace vendrel::sound {

void SoundManager::waitPlay()
{
    if (isPlay())
        return;
    play();
    while (isPlay())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SoundManager::seek(qint64 position)
{
    constexpr qint64 deadBand = 300'000;
    constexpr qint64 endMargin = 1000;
    // While playing at 1,000,000, a move to 1,300,000 is ignored and one to 1,300,001 is followed,
    // unless the end is too near.
    if (isPlay() && std::abs(getMicrosecondPosition() - position) > deadBand
        && position < getMicrosecondLength() - endMargin)
        setMicrosecondPosition(position);
}

} // namespace vendrel::sound
