#pragma once

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <optional>

namespace vendrel::io {

/// The program's directories, temporary names and backups. A category names a directory: one of the
/// four fixed ones or, from 0 up, a work directory. Failures are IOExceptions. Safe on any thread.
class Storage {
public:
    static constexpr int SYSTEM = -1;
    static constexpr int REFERENCE = -2;
    static constexpr int USER = -3;
    static constexpr int TEMP = -4;

    using Filter = std::function<bool(const QFileInfo&)>;

    Storage() = delete;

    [[nodiscard]] static QString hostDirectory(int category);
    [[nodiscard]] static QString getPathname(int category, const QString& name);
    [[nodiscard]] static QString getFile(int category, const QString& name);
    [[nodiscard]] static std::unique_ptr<QFile> openInputStream(int category, const QString& name);
    [[nodiscard]] static std::unique_ptr<QFile> openOutputStream(int category, const QString& name);
    [[nodiscard]] static std::unique_ptr<QFile> openMobileDefinition(const QString& name);

    /// Recursive. Nothing when the directory cannot be listed.
    [[nodiscard]] static std::optional<QStringList> getDirectoryListing(int category);

    /// A work directory with a random name.
    [[nodiscard]] static int createScratchDirectory();

    /// Makes a directory in the temporary folder that only its owner can enter. Gives -1 when that
    /// name was handed out before.
    [[nodiscard]] static int createWorkDirectory(const QString& name);

    static void closeWorkDirectory(int category);

    /// Paths sorted by name; the content of a subdirectory comes before the subdirectory. Links are
    /// not followed.
    [[nodiscard]] static QStringList vectorizeDirectoryContent(const QString& directory, const Filter& filter,
                                                               bool recursive);
    [[nodiscard]] static QStringList readDirectoryContent(const QString& directory);
    [[nodiscard]] static QStringList readDirectoryContent(const QString& directory, const Filter& filter);

    /// Deletes the files of the tree and keeps its directories. Leaves roots alone.
    static void cleanDirectory(const QString& directory);
    static void deleteDirectory(const QString& directory);

    [[nodiscard]] static QString padZeros(const QString& text, int width)
    {
        return text.rightJustified(width, '0');
    }

    /// The prefix, "_" and 16 random hexadecimal digits.
    [[nodiscard]] static QString createTempName(const QString& prefix);

    /// A free name beside `file` under which its next version can be written.
    [[nodiscard]] static QString makeSavingFile(const QString& file);

    /// Moves the older backups of `file` down and gives the name that is now free for it.
    [[nodiscard]] static QString makeBackupFile(const QString& file);

    [[nodiscard]] static int getMaxBackups();
    static void setMaxBackups(int count);

    /// Throws unless `path` is a readable file with a name that phones accept.
    static void certifyFilename(const QString& path);
    [[nodiscard]] static bool hasGoodName(const QString& file);
    [[nodiscard]] static bool isReadable(const QString& file) { return QFileInfo::exists(file); }
};

} // namespace vendrel::io
