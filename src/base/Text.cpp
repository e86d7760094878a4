#include "base/Text.h"

#include "base/Exception.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace vendrel::base {

namespace {

[[noreturn]] void throwNotANumber(QStringView text)
{
    throw NumberFormatException("Not a number: \"" + text.toString() + '"');
}

template <typename Real>
QString shortestDecimal(Real value)
{
    std::array<char, 400> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr;
    const QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    return text.contains('.') || !std::isfinite(value) ? text : text + ".0";
}

} // namespace

QString trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

bool equalsIgnoreCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList trimmedLines(const QByteArray& utf8)
{
    QStringList lines = QString::fromUtf8(utf8).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    for (QString& line : lines)
        line = trimmed(line);
    return lines;
}

std::optional<qint64> toLong(QStringView text)
{
    const QStringView digits = text.startsWith(u'-') || text.startsWith(u'+') ? text.sliced(1) : text;
    if (!std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<int> toInt(QStringView text)
{
    const auto value = toLong(text);
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int parseInt(QStringView text)
{
    if (const auto value = toInt(text))
        return *value;
    throwNotANumber(text);
}

double parseDouble(QStringView text)
{
    // Drawings are read anew at every pass and hold little else than short whole numbers.
    if (!text.isEmpty() && text.size() < 9) {
        int whole = 0;
        const auto append = [&whole](QChar c) {
            const bool isDigit = c >= u'0' && c <= u'9';
            whole = isDigit ? whole * 10 + (c.unicode() - u'0') : whole;
            return isDigit;
        };
        if (std::ranges::all_of(text, append))
            return whole;
    }

    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throwNotANumber(text);
    return value;
}

QString decimalText(double value)
{
    return shortestDecimal(value);
}

QString decimalText(float value)
{
    return shortestDecimal(value);
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString afterLastDot(const QString& name)
{
    return name.mid(name.lastIndexOf('.') + 1);
}

QString beforeLastDot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

QString dottedExtensionOf(const QString& name)
{
    return name.mid(beforeLastDot(name).size());
}

} // namespace vendrel::base
