#pragma once

#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace vendrel::io {

/// Accepts the files of one extension, in any letter case, for a directory listing.
class FileFilterType {
public:
    explicit FileFilterType(const QString& extension) : m_type(extension.toUpper()) {}

    /// In upper case. Nothing when the name's last "." is missing, first or last.
    [[nodiscard]] static std::optional<QString> getExtension(const QFileInfo& file);

    [[nodiscard]] bool accept(const QFileInfo& file) const
    {
        return !file.isDir() && getExtension(file) == m_type;
    }

private:
    QString m_type;
};

/// Accepts folders, and files with one of several lower-case endings, for a file chooser.
class FileFilterTypeJFileChooser {
public:
    void addType(const QString& extension)
    {
        m_listTypes << (extension.contains('.') ? extension : '.' + extension);
    }
    void reset() { m_listTypes.clear(); }
    void setDescription(const QString& description) { m_description = description; }

    [[nodiscard]] bool accept(const QFileInfo& file) const;

    /// Such as "Images (*.bmp; *.png)".
    [[nodiscard]] QString getDescription() const;

private:
    QStringList m_listTypes;
    QString m_description;
};

} // namespace vendrel::io
