/*
 * Recognizes a sound by its first bytes and, for a WAV file, walks the chunks to find the format
 * and the playing time. read() peeks at the signature, so that startsMp3() still sees the same
 * bytes, and skips it only before handing over to readWav(). A MIDI or MP3 file yields a header
 * with both fields empty. of() opens the file first and turns an empty result into a
 * MediaException.
 */
#include "sound/SoundHeader.h"

#include "base/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace vendrel::sound {

namespace {

constexpr int signatureSize = 12;
constexpr int chunkHeadSize = 8;
constexpr int formatSize = 16;
constexpr int maxChunks = 1000;

template <typename Number>
Number numberAt(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<Number>(bytes.constData() + offset);
}

/// A block opens with four bytes per channel, which hold one sample; every further byte holds two.
std::optional<qint64> imaAdpcmLength(const QByteArray& format, qint64 dataSize)
{
    const qint64 channels = numberAt<quint16>(format, 2);
    const qint64 sampleRate = numberAt<quint32>(format, 4);
    const qint64 blockSize = numberAt<quint16>(format, 12);
    // A block has to be longer than its opening bytes; the test also keeps zero out of the
    // divisions below.
    if (channels == 0 || sampleRate == 0 || blockSize <= 4 * channels)
        return std::nullopt;
    // A mono block of 256 bytes holds (256 - 4) * 2 + 1 = 505 samples, so 4096 bytes at 8000 Hz
    // make 8080 samples or 1,010,000 microseconds.
    const qint64 samplesPerBlock = (blockSize / channels - 4) * 2 + 1;
    return dataSize * samplesPerBlock / blockSize * 1'000'000 / sampleRate;
}

std::optional<SoundHeader> readWav(QIODevice& in)
{
    QByteArray format;
    std::optional<qint64> dataSize;
    for (int count = 0; count < maxChunks; ++count) {
        const QByteArray head = in.read(chunkHeadSize);
        if (head.size() < chunkHeadSize)
            break;
        // A chunk may claim more than the file holds; the bytes that are left then count as its
        // size.
        const qint64 size = std::min<qint64>(numberAt<quint32>(head, 4), in.size() - in.pos());
        if (head.startsWith("fmt "))
            format = in.peek(std::min<qint64>(size, formatSize));
        else if (head.startsWith("data"))
            dataSize = size;
        // Peeking has left the position at the start of the chunk's data. Chunks are padded to an
        // even length, so one of 5 bytes is passed by 6.
        in.seek(std::min(in.pos() + size + size % 2, in.size()));
    }
    if (format.size() < formatSize || !dataSize)
        return std::nullopt;

    const WavFormat wav{numberAt<quint16>(format, 0), numberAt<quint32>(format, 4),
                        numberAt<quint16>(format, 14)};
    return SoundHeader{
        wav, wav.encoding == WavFormat::IMA_ADPCM ? imaAdpcmLength(format, *dataSize) : std::nullopt};
}

bool startsMp3(QIODevice& in)
{
    // Some encoders pad the start of the file.
    constexpr int maxPadding = 4096;
    const QByteArray start = in.peek(maxPadding);
    // All zeros put this at the end, which fails the length test below. Otherwise eleven set bits
    // mark a frame: 0xFFFB & 0xFFE0 gives 0xFFE0.
    const auto frame = std::ranges::find_if(start, [](char byte) { return byte != 0; });
    return start.startsWith("ID3")
        || (start.end() - frame >= 2 && (qFromBigEndian<quint16>(frame) & 0xFFE0) == 0xFFE0);
}

} // namespace

bool WavFormat::playsOnPhones() const
{
    if (encoding == IMA_ADPCM)
        return sampleSizeInBits == 4 && (sampleRate == 8000 || sampleRate == 16000);
    return encoding == LINEAR && sampleSizeInBits == 8 && sampleRate == 8000;
}

std::optional<SoundHeader> SoundHeader::read(QIODevice& in)
{
    const QByteArray signature = in.peek(signatureSize);
    const bool isRiff = signature.size() == signatureSize && signature.startsWith("RIFF");
    if (isRiff && signature.endsWith("WAVE")) {
        in.skip(signatureSize);
        return readWav(in);
    }
    if (signature.startsWith("MThd") || (isRiff && signature.endsWith("RMID")) || startsMp3(in))
        return SoundHeader{};
    return std::nullopt;
}

SoundHeader SoundHeader::of(const QString& file)
{
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        throw base::FileNotFoundException(file + " (Not a readable file)");
    if (const auto header = read(in))
        return *header;
    throw MediaException("No player for [" + file + ']');
}

bool hasPlayableExtension(const QString& file)
{
    return QStringList{"wav", "mid", "mp3"}.contains(base::afterLastDot(file), Qt::CaseInsensitive);
}

} // namespace vendrel::sound
