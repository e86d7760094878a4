#include "theme/package/ColorScheme.h"

#include "base/Text.h"
#include "theme/elements/Color.h"

#include <QBuffer>

#include <array>
#include <zlib.h>

namespace vendrel::theme {

using base::VRNumberFormatException;
using base::VRParseException;

namespace {

constexpr QByteArrayView fileHeader = "ColourScheme ";
constexpr int recordSize = 16;

[[noreturn]] void throwCorrupted(const QString& part, base::MessageParams params = {})
{
    throw VRParseException("parseException.corrupted_color_scheme_file" + part, std::move(params));
}

uLong calcCRC(uLong crc, const QByteArray& bytes)
{
    return crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size());
}

/// A carriage return stays part of the line.
QString readLine(QIODevice& in)
{
    const QString line = QString::fromLatin1(in.readLine());
    return line.endsWith('\n') ? line.chopped(1) : line;
}

/// What follows the last blank of a line that starts with `label`.
QString readValue(QIODevice& in, const QString& label)
{
    const QString line = readLine(in);
    if (!line.startsWith(label))
        throwCorrupted('_' + label.toLower());
    return line.section(' ', -1);
}

template <typename Number>
Number required(const std::optional<Number>& number, const QString& part)
{
    if (!number)
        throwCorrupted(part);
    return *number;
}

int parseInteger(int offset, const QByteArray& record)
{
    int value = 0;
    for (int position = offset; position < offset + 3; ++position) {
        const char digit = record[position];
        if (digit < '0' || digit > '9') {
            throw VRNumberFormatException(
                "numberFormatException.non_digit_found_in_string",
                {QString(QLatin1Char(digit)), position, base::trimmed(QString::fromLatin1(record))});
        }
        value = value * 10 + (digit - '0');
    }
    if (value > 255)
        throw VRNumberFormatException("numberFormatException.value_not_in_range");
    return value;
}

QColor parseRecord(const QByteArray& record, int number)
{
    std::array<int, 4> rgba{};
    for (int component = 0; component < std::ssize(rgba); ++component) {
        try {
            rgba[component] = parseInteger(4 * component, record);
        } catch (const VRNumberFormatException&) {
            throwCorrupted("_invalidDataEntry", {std::current_exception(), component, number});
        }
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::vector<QColor> parseRecords(QIODevice& in, int length, qint64 expectedCrc)
{
    std::vector<QColor> colors;
    uLong crc = 0;
    for (qint64 done = 0; done < length; done += recordSize) {
        const QByteArray record = in.read(recordSize);
        if (record.size() < recordSize)
            throwCorrupted("_shortData");
        crc = calcCRC(crc, record);
        colors.push_back(parseRecord(record, static_cast<int>(colors.size()) + 1));
    }
    if (static_cast<qint64>(crc) != expectedCrc)
        throwCorrupted("_CRCError");
    return colors;
}

} // namespace

ColorScheme::ColorScheme(QString name, const std::vector<Color*>& elements)
    : m_name(std::move(name)), m_colorList(elements.size(), QColor(0, 0, 0, 0))
{
    for (const Color* element : elements) {
        checkIndex(element->index());
        m_colorList[element->index()] = element->getColor();
    }
}

ColorScheme::ColorScheme(const QByteArray& bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    try {
        build(in);
    } catch (const VRParseException& failure) {
        throw VRParseException("parseException.invalid_color_scheme_file", {failure.message()});
    }
}

void ColorScheme::build(QIODevice& in)
{
    if (in.read(fileHeader.size()) != fileHeader)
        throw VRParseException("parseException.not_a_color_scheme_file");
    m_name = readLine(in);
    m_id = required(base::toInt(readValue(in, "ID")), "_idValue");
    const QString version = readValue(in, "Version");
    m_versionMajor = required(base::toInt(version.section('.', 0, 0)), "_versionValue");
    m_versionMinor = required(base::toInt(version.section('.', 1)), "_versionValue");
    const int length = required(base::toInt(readValue(in, "Length")), "_lengthValue");
    const qint64 crc = required(base::toLong(readValue(in, "CRC")), "_crcValue");
    m_colorList = parseData(in, length, crc);
}

std::vector<QColor> ColorScheme::parseData(QIODevice& in, int length, qint64 crc)
{
    if (readLine(in) != "Data")
        throwCorrupted("_noData");
    try {
        return parseRecords(in, length, crc);
    } catch (const VRParseException&) {
        throwCorrupted("", {std::current_exception()});
    }
}

QByteArray ColorScheme::toBytes() const
{
    QByteArray data;
    for (const QColor& color : m_colorList)
        data += QString::asprintf("%03d %03d %03d %03d\n", color.red(), color.green(), color.blue(),
                                  color.alpha())
                    .toLatin1();

    QByteArray bytes = fileHeader.toByteArray();
    for (const QChar c : m_name)
        bytes += c.unicode() > 0x7F || c == '\n' ? '?' : c.toLatin1();
    bytes += QString("\nID      %1\nVersion %2.%3\nLength  %4\nCRC     %5\nData\n")
                 .arg(m_id)
                 .arg(m_versionMajor)
                 .arg(m_versionMinor)
                 .arg(data.size())
                 .arg(calcCRC(0, data))
                 .toLatin1();
    return bytes + data;
}

void ColorScheme::checkIndex(int index) const
{
    if (!has(index))
        throw base::KeyCarrying<base::IndexOutOfBoundsException>("ColorScheme.tooFewColors",
                                                                 {size(), index + 1});
}

QColor ColorScheme::getAsColor(int index) const
{
    checkIndex(index);
    return m_colorList[index];
}

} // namespace vendrel::theme
