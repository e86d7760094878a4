/*
 * Passes errors and notices to the controller listener, if there is one, and positions to the
 * displays.
 */
#include "sound/SoundType.h"

#include <limits>

namespace vendrel::sound {

void SoundType::sendError(const ControllerError& error) const
{
    if (m_audience.controllerListener)
        m_audience.controllerListener->controllerUpdate(error);
}

void SoundType::sendNotice(const Notice& notice) const
{
    if (m_audience.controllerListener)
        m_audience.controllerListener->showNotice(notice);
}

void SoundType::controlSend(qint64 maximum, qint64 value) const
{
    // A progress bar without a range would show that it is busy.
    if (maximum <= 0)
        return;
    // The divisor stays 1 below the largest int, about 35 minutes in microseconds. A length of
    // 3000000000 gives 2, hence a range of 1500000000.
    const qint64 scale = maximum / std::numeric_limits<int>::max() + 1;
    const qint64 within = std::clamp<qint64>(value, 0, maximum);
    for (const Audience::PositionDisplay& display : m_audience.controler)
        display(static_cast<int>(maximum / scale), static_cast<int>(within / scale));
}

} // namespace vendrel::sound
