/*
 * Plays one sound file through a QMediaPlayer that exists only while the sound runs, and reports
 * to the audience held by the base class. A timer passes length and position to the displays every
 * 100 ms until the player is closed. The end of the media, a player error and stop() each close
 * the player before the listeners are told, so a listener finds this object idle and may start it
 * again.
 */
#include "sound/SoundMediaPlayer.h"

#include "io/Files.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMetaEnum>
#include <QPointer>

#include <cmath>

namespace vendrel::sound {

namespace {

constexpr int tickMilliseconds = 100;
constexpr char unsupportedWav[] = "WAV file is not supported, it will not played in the mobile.";
constexpr char brokenOff[] =
    "Content cannot be played in Vendrel. Correct sound files will be played in the mobile.";

} // namespace

SoundMediaPlayer::SoundMediaPlayer(const QString& file, const Audience& audience)
    : SoundType(audience), m_file(io::absolutePathOf(file)), m_header(SoundHeader::of(file))
{
    m_ticker.setInterval(tickMilliseconds);
    m_ticker.callOnTimeout([this] { controlSend(getMicrosecondLength(), getMicrosecondPosition()); });
}

SoundMediaPlayer::~SoundMediaPlayer()
{
    closePlayer();
}

qint64 SoundMediaPlayer::getMicrosecondLength() const
{
    // Without a length in the header, the player's duration in milliseconds is scaled up, so 2500
    // becomes 2500000.
    return m_header.length.value_or(m_player ? m_player->duration() * 1000 : unknownLength);
}

qint64 SoundMediaPlayer::getMicrosecondPosition() const
{
    return m_player ? m_player->position() * 1000 : 0;
}

void SoundMediaPlayer::play()
{
    if (isPlay())
        return;
    try {
        // Read anew for each play, so a file that was replaced or removed since the last one is
        // noticed before a player is made.
        m_header = SoundHeader::of(m_file);
    } catch (const base::Exception& failure) {
        return sendNotice({Notice::Message, failure.message()});
    }
    if (m_file.endsWith(".WAV")) {
        if (!m_header.wav || !m_header.wav->playsOnPhones())
            return sendNotice({Notice::Warning, unsupportedWav});
        sendOpen();
    }
    startPlayer();
    sendPlay();
}

void SoundMediaPlayer::startPlayer()
{
    m_player = new QMediaPlayer(&m_ticker);
    m_player->setAudioOutput(new QAudioOutput(m_player));
    // A new audio output does not know the volume chosen earlier; m_volume carries it from one
    // play to the next.
    setVolume(m_volume);

    // Queued, so that nobody is called from inside the player. By then it may have been closed.
    const auto isCurrent = [this, player = QPointer(m_player)] { return player && player == m_player; };
    // Comparing addresses alone would not do, since a new player could get the address of a
    // deleted one. The QPointer turns null together with its own player.
    QObject::connect(
        m_player, &QMediaPlayer::mediaStatusChanged, &m_ticker,
        [this, isCurrent](QMediaPlayer::MediaStatus status) {
            if (isCurrent() && status == QMediaPlayer::EndOfMedia)
                finish();
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_player, &QMediaPlayer::errorOccurred, &m_ticker,
        [this, isCurrent](QMediaPlayer::Error error, const QString& message) {
            if (isCurrent())
                fail({QMetaEnum::fromType<QMediaPlayer::Error>().valueToKey(error), message});
        },
        Qt::QueuedConnection);

    setIsPlay(true);
    m_player->setSource(QUrl::fromLocalFile(m_file));
    m_player->play();
    m_ticker.start();
}

void SoundMediaPlayer::closePlayer()
{
    m_ticker.stop();
    // The member is null before the deletion runs, so nothing called meanwhile can reach the dying
    // player through it. Without a player this does nothing.
    delete std::exchange(m_player, nullptr);
    setIsPlay(false);
}

void SoundMediaPlayer::finish()
{
    closePlayer();
    sendClose();
}

void SoundMediaPlayer::fail(const ControllerError& error)
{
    // Read before finish(), because without a player the position is 0.
    const bool wasUnderWay = getMicrosecondPosition() > 0;
    finish();
    if (wasUnderWay)
        sendNotice({Notice::Info, brokenOff});
    sendError(error);
}

void SoundMediaPlayer::stop()
{
    if (!isPlay())
        return;
    closePlayer();
    sendStop();
    sendClose();
}

void SoundMediaPlayer::setMicrosecondPosition(qint64 position)
{
    // Seeking starts an idle sound and leaves a running one alone. If the play is refused,
    // m_player stays null.
    play();
    if (m_player)
        m_player->setPosition(position / 1000);
}

void SoundMediaPlayer::setPan(int decibels)
{
    // Turns decibels into a linear factor: -20 gives 0.1, -6 about 0.5, and anything above 0 is
    // clamped to 1.
    setVolume(std::pow(10.F, static_cast<float>(decibels) / 20));
}

void SoundMediaPlayer::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.F, 1.F);
    if (m_player)
        m_player->audioOutput()->setVolume(m_volume);
}

} // namespace vendrel::sound
