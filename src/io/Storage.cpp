/*
 * Maps category numbers to directories and does the file work on them. Four categories are fixed;
 * the others are work directories, whose number is their index in dirList. hostDirectory()
 * resolves both kinds, and the path, stream and listing methods build on it. A work directory is
 * created under TEMP, used by its number and emptied and deleted by closeWorkDirectory(), while
 * its place in the list stays taken. The rest makes temporary names, rotates backups and checks
 * file names.
 */
#include "io/Storage.h"

#include "base/Debug.h"
#include "base/Installation.h"
#include "base/Localization.h"
#include "base/Text.h"
#include "io/Files.h"

#include <QDir>
#include <QRandomGenerator>

#include <atomic>
#include <filesystem>
#include <mutex>

namespace vendrel::io {

using base::IOException;

namespace {

struct FixedDirectories {
    QString system;
    QString reference;
    QString user;
    QString temp;
};

// A system property wins over the platform's folder. The result is nothing only when the property
// is unset and the platform folder is empty.
std::optional<QString> variableFolder(const QString& property, const QString& platformFolder)
{
    if (const auto value = base::systemProperty(property))
        return base::trimmed(*value);
    return platformFolder.isEmpty() ? std::nullopt : std::optional(base::trimmed(platformFolder));
}

FixedDirectories findFixedDirectories()
{
    const QString runtime = base::Installation::folder() + "/runtime/";
    const auto user = variableFolder("qex.storage.user", QDir::homePath());
    const auto temp = variableFolder("qex.storage.temp", QDir::tempPath());
    // Both folders must be known. If one is missing, the other is dropped too and both come from
    // the installation.
    if (user && temp)
        return {runtime + "System/", runtime + "Reference/", *user, *temp};

    // The development layout keeps everything inside the installation.
    base::printLine(base::Installation::folder());
    return {runtime + "System/", runtime + "Reference/", runtime + "User/", runtime + "temp/"};
}

std::mutex dirListMutex; ///< Guards `dirList`, which the GUI thread and the loading worker extend.
// Entries are only appended, never removed, because a removal would shift the categories already
// handed out.
QStringList dirList;
std::atomic_int maxBackups = 10;

// Returns a copy, since another thread may extend the list as soon as the lock is released.
std::optional<QString> workDirectory(int category)
{
    const std::scoped_lock lock(dirListMutex);
    return category >= 0 && category < dirList.size() ? std::optional(dirList[category]) : std::nullopt;
}

std::unique_ptr<QFile> openStream(const QString& path, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(mode))
        throw base::FileNotFoundException(path + " (" + file->errorString() + ')');
    return file;
}

// A link to a directory counts as a plain entry, so listing and deleting do not follow it out of
// the tree.
bool isRealDirectory(const QFileInfo& entry)
{
    return entry.isDir() && !entry.isSymLink();
}

} // namespace

QString Storage::hostDirectory(int category)
{
    // Worked out at the first call and kept, so a later change of the properties has no effect.
    static const FixedDirectories fixed = findFixedDirectories();
    switch (category) {
    case SYSTEM:
        return fixed.system;
    case REFERENCE:
        return fixed.reference;
    case USER:
        return fixed.user;
    case TEMP:
        return fixed.temp;
    default:
        if (const auto directory = workDirectory(category))
            return *directory;
        throw IOException(QString("Category [%1] wasn't declared").arg(category));
    }
}

QString Storage::getPathname(int category, const QString& name)
{
    return absolutePathOf(hostDirectory(category) + '/' + name);
}

QString Storage::getFile(int category, const QString& name)
{
    try {
        return getPathname(category, name);
    } catch (const IOException& failure) {
        base::printHandled(failure,
                           " on opening the file [" + name + "] on Category " + QString::number(category));
        throw;
    }
}

std::unique_ptr<QFile> Storage::openInputStream(int category, const QString& name)
{
    return openStream(getFile(category, name), QIODevice::ReadOnly);
}

std::unique_ptr<QFile> Storage::openOutputStream(int category, const QString& name)
{
    return openStream(getFile(category, name), QIODevice::WriteOnly);
}

std::unique_ptr<QFile> Storage::openMobileDefinition(const QString& name)
{
    return openInputStream(REFERENCE, name + ".xml");
}

std::optional<QStringList> Storage::getDirectoryListing(int category)
{
    // Outside the try block, so an undeclared category throws, while an unreadable directory gives
    // nothing.
    const QString directory = absolutePathOf(hostDirectory(category));
    try {
        return readDirectoryContent(directory);
    } catch (const IOException& failure) {
        base::printHandled(failure,
                           " on reading the directory [" + directory
                               + "] contents associated to the Category " + QString::number(category));
        return std::nullopt;
    }
}

int Storage::createScratchDirectory()
{
    return createWorkDirectory(createTempName("Vendrel"));
}

int Storage::createWorkDirectory(const QString& name)
{
    const QString path = getPathname(TEMP, name);
    // Held over the check, the creation and the append, so that two threads cannot claim one name
    // and the returned index belongs to this path.
    const std::scoped_lock lock(dirListMutex);
    // A path stays in the list after its directory is closed, so reusing its name also gives -1.
    if (dirList.contains(path))
        return -1;
    // Only the owner gets access. mkdir() also fails when the directory exists, so a new category
    // starts out empty.
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw IOException("Could not create [" + path + ']');
    dirList << path;
    return static_cast<int>(dirList.size()) - 1;
}

void Storage::closeWorkDirectory(int category)
{
    if (const auto directory = workDirectory(category))
        deleteDirectory(*directory);
}

QStringList Storage::vectorizeDirectoryContent(const QString& directory, const Filter& filter, bool recursive)
{
    const QDir dir(directory);
    if (!dir.exists() || !dir.isReadable()) {
        const QString problem = "Not a readable directory";
        base::printHandled(IOException(problem),
                           " on reading the directory [" + absolutePathOf(directory) + ']');
        throw IOException(problem);
    }

    QStringList paths;
    // Hidden and System bring in dot files and broken links, which would otherwise be left behind
    // and keep a directory from being deleted.
    constexpr auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : dir.entryInfoList(everything, QDir::Name)) {
        // The filter sees folders too, and one that it rejects is not entered.
        if (filter && !filter(entry))
            continue;
        // The content of a folder comes before the folder itself: "a" holding "b" gives "a/b",
        // then "a".
        if (recursive && isRealDirectory(entry))
            paths << vectorizeDirectoryContent(entry.absoluteFilePath(), filter, true);
        paths << entry.absoluteFilePath();
    }
    return paths;
}

QStringList Storage::readDirectoryContent(const QString& directory)
{
    return vectorizeDirectoryContent(directory, {}, true);
}

QStringList Storage::readDirectoryContent(const QString& directory, const Filter& filter)
{
    return vectorizeDirectoryContent(directory, filter, false);
}

namespace {

/// Removes a file or an empty directory. A failure is printed with the path and the reason, and is not fatal.
void removeOrSay(const QString& path, const QString& directory)
{
    std::error_code reason;
    // remove() answers false without an error when the path does not exist, which is no failure
    // here.
    if (std::filesystem::remove(QFile::encodeName(path).toStdString(), reason) || !reason)
        return;
    base::printHandled(
        IOException("Could not delete [" + path + "]: " + QString::fromStdString(reason.message())),
        " on deleting the directory [" + absolutePathOf(directory) + ']');
}

} // namespace

void Storage::cleanDirectory(const QString& directory)
{
    // Keeps a very short path from being emptied: "/" and "/tmp", with 1 and 4 characters, are
    // left alone.
    constexpr int shortestSafePath = 5;
    if (directory.isEmpty() || absolutePathOf(directory).size() < shortestSafePath)
        return;
    for (const QString& path : readDirectoryContent(directory)) {
        // Folders stay, emptied of their files; links to folders are removed as links.
        if (!isRealDirectory(QFileInfo(path)))
            removeOrSay(path, directory);
    }
}

void Storage::deleteDirectory(const QString& directory)
{
    if (!QFileInfo(directory).isDir())
        return;
    // The directory has to be emptied first, because removeOrSay() cannot remove one with content.
    cleanDirectory(directory);
    removeOrSay(directory, directory);
}

QString Storage::createTempName(const QString& prefix)
{
    // 64 random bits as 16 hexadecimal digits, so 255 becomes "00000000000000FF" and all names for
    // one prefix are equally long.
    return prefix + '_'
        + padZeros(QString::number(QRandomGenerator::system()->generate64(), 16).toUpper(), 16);
}

QString Storage::makeSavingFile(const QString& file)
{
    // The prefix is the full path, so the temporary file lies beside the original and can be
    // renamed over it within one file system.
    QString name = createTempName(absolutePathOf(file)) + ".temp";
    QFile::remove(name);
    return name;
}

// Returns a free path for the next backup and leaves `file` itself alone. If the ".bak" file does
// not exist, nothing is moved.
QString Storage::makeBackupFile(const QString& file)
{
    const QString path = absolutePathOf(file);
    QString newest = path + ".bak";
    if (!QFileInfo::exists(newest))
        return newest;

    const auto numbered = [&](int number) {
        return path + '.' + padZeros(QString::number(number), 2) + ".bak";
    };
    // Read once, so that setMaxBackups() on another thread cannot change the count in the middle
    // of a rotation.
    const int count = maxBackups;
    QFile::remove(numbered(count));
    // Runs from the oldest down, so no backup is overwritten before it has moved. With a count of
    // 10, ".10.bak" is deleted, ".09.bak" becomes ".10.bak" and so on to ".01.bak", and last
    // ".bak" becomes ".01.bak".
    for (int number = count - 1; number >= 1; --number)
        renameOver(numbered(number), numbered(number + 1));
    renameOver(newest, numbered(std::min(count, 1)));
    return newest;
}

int Storage::getMaxBackups()
{
    return maxBackups;
}

void Storage::setMaxBackups(int count)
{
    maxBackups = count;
}

void Storage::certifyFilename(const QString& path)
{
    if (!isReadableFile(path))
        throw base::FileNotFoundException("File [" + path + "] doesn't exists");
    // Looks at the file's own name; the folders above it are not checked.
    base::Localization::certifyPrintableAscii7(base::fileNameOf(path));
}

bool Storage::hasGoodName(const QString& file)
{
    return base::Localization::hasJustPrintableAscii7(base::fileNameOf(file));
}

} // namespace vendrel::io
