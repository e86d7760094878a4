#pragma once

#include <QByteArray>
#include <QString>

namespace vendrel::io {

[[nodiscard]] QString absolutePathOf(const QString& path);
[[nodiscard]] bool isReadableFile(const QString& path);

/// Throws FileNotFoundException when the file cannot be opened, IOException when it cannot be read
/// or is longer than `maxSize`.
[[nodiscard]] QByteArray readFile(const QString& path, qint64 maxSize = 256 << 20);

/// Creates or empties the file and writes it. Throws IOException.
void writeFile(const QString& path, const QByteArray& content);

/// Gives the file its new content in one step, or throws IOException and leaves it as it was.
void replaceFile(const QString& path, const QByteArray& content);

/// Renames in one step, replacing what is at `to`.
bool renameOver(const QString& from, const QString& to);

/// Returns once the file's content is on the disk. Throws IOException.
void flushToDisk(const QString& path);

} // namespace vendrel::io
