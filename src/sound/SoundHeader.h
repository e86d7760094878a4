#pragma once

#include "base/Exception.h"

#include <optional>

class QIODevice;

namespace vendrel::sound {

/// A file's content is nothing that can be played here.
VENDREL_EXCEPTION_KIND(MediaException, base::Exception);

/// The format of a WAV file's track.
struct WavFormat {
    static constexpr int LINEAR = 0x01;
    static constexpr int IMA_ADPCM = 0x11;

    int encoding = 0;
    qint64 sampleRate = 0;
    int sampleSizeInBits = 0;

    [[nodiscard]] bool playsOnPhones() const;
};

/// What the first bytes of a WAV, MIDI or MP3 file tell about it.
struct SoundHeader {
    /// Of a WAV file's last track.
    std::optional<WavFormat> wav;

    /// In microseconds. Known for IMA ADPCM only, whose length the platform's player gets wrong.
    std::optional<qint64> length;

    /// Nothing when the content is none of the three formats, whatever the file is called.
    [[nodiscard]] static std::optional<SoundHeader> read(QIODevice& in);

    /// Throws FileNotFoundException or MediaException.
    [[nodiscard]] static SoundHeader of(const QString& file);
};

/// Whether the name ends like that of a sound which computers play.
[[nodiscard]] bool hasPlayableExtension(const QString& file);

} // namespace vendrel::sound
