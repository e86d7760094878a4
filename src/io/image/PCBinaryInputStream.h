#pragma once

#include "base/Exception.h"

#include <QtEndian>

namespace vendrel::io {

VENDREL_EXCEPTION_KIND(EOFException, base::IOException);

/// Reads little-endian values from the bytes of a picture file. Reading past the end throws EOFException.
class PCBinaryInputStream {
public:
    explicit PCBinaryInputStream(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    qint8 readByte() { return read<qint8>(); }
    qint16 readShort() { return read<qint16>(); }
    qint32 readInt() { return read<qint32>(); }

    /// Fills `array`; at the end of the data, as far as it goes.
    void readByteArray(QByteArray& array)
    {
        const qsizetype count = std::min(array.size(), remaining());
        std::copy_n(m_bytes.constData() + m_position, count, array.data());
        m_position += count;
        if (count < array.size())
            throw EOFException("The picture's data ends early");
    }

    /// Skips as many of `count` bytes as there are.
    void skip(qint64 count) { m_position += std::clamp<qint64>(count, 0, remaining()); }

    [[nodiscard]] qsizetype position() const { return m_position; }
    [[nodiscard]] qsizetype remaining() const { return m_bytes.size() - m_position; }

private:
    template <typename Value>
    Value read()
    {
        if (remaining() < qsizetype(sizeof(Value)))
            throw EOFException("The picture's header ends early");
        m_position += sizeof(Value);
        return qFromLittleEndian<Value>(m_bytes.constData() + m_position - sizeof(Value));
    }

    QByteArray m_bytes;
    qsizetype m_position = 0;
};

} // namespace vendrel::io
