#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vendrel::base {

/// Without the blanks and control characters (up to U+0020) at both ends.
[[nodiscard]] QString trimmed(QStringView text);

[[nodiscard]] bool equalsIgnoreCase(QStringView a, QStringView b);

/// The trimmed lines of a UTF-8 text with any kind of line end.
[[nodiscard]] QStringList trimmedLines(const QByteArray& utf8);

/// An optional sign and decimal digits, nothing else: no blanks either.
[[nodiscard]] std::optional<qint64> toLong(QStringView text);
[[nodiscard]] std::optional<int> toInt(QStringView text);

/// As toInt(), but throws NumberFormatException.
[[nodiscard]] int parseInt(QStringView text);

/// A finite decimal number, blanks around it allowed. Throws NumberFormatException.
[[nodiscard]] double parseDouble(QStringView text);

/// The shortest text that reads back as `value`, with at least one digit after the point.
[[nodiscard]] QString decimalText(double value);
[[nodiscard]] QString decimalText(float value);

/// The last component of a path.
[[nodiscard]] QString fileNameOf(const QString& path);

/// The text after the last "."; all of it when there is none.
[[nodiscard]] QString afterLastDot(const QString& name);

/// The text before the last "."; all of it when there is none.
[[nodiscard]] QString beforeLastDot(const QString& name);

/// The text from the last "." on; empty when there is none.
[[nodiscard]] QString dottedExtensionOf(const QString& name);

} // namespace vendrel::base
