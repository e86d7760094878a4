/*
 * Matches files by the end of their names, in two ways: one takes the upper-cased text after the
 * last dot, the other lower-cases the whole path and tries each ending in a list.
 */
#include "io/FileFilterType.h"

namespace vendrel::io {

std::optional<QString> FileFilterType::getExtension(const QFileInfo& file)
{
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    // ".profile" and "notes." have no extension, while "a.tar.gz" gives "GZ".
    if (dot <= 0 || dot == name.size() - 1)
        return std::nullopt;
    return name.mid(dot + 1).toUpper();
}

bool FileFilterTypeJFileChooser::accept(const QFileInfo& file) const
{
    const QString path = file.absoluteFilePath().toLower();
    return file.isDir()
        || std::ranges::any_of(m_listTypes, [&](const QString& type) { return path.endsWith(type); });
}

QString FileFilterTypeJFileChooser::getDescription() const
{
    const QString patterns = m_listTypes.isEmpty() ? QString() : '*' + m_listTypes.join("; *");
    return m_description + '(' + patterns + ')';
}

} // namespace vendrel::io
