/*
 * Walks a folder and reports the files whose names fit both a name pattern and a list of
 * extensions. The constructor turns each into a regular expression; run() then descends through
 * doSearch() and calls the listeners on its own thread. The visited folders and the outcome build
 * up during the walk and are not reset, so an object serves one run.
 */
#include "ui/dialogs/FileSearch.h"

#include "base/Debug.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace vendrel::ui {

namespace {

/// Escapes no letter and nothing outside ASCII, so that case folding can follow.
QString literal(const QString& text)
{
    QString pattern;
    for (const QChar character : text) {
        if (QStringView(u"\\^$.|?*+()[]{}").contains(character))
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

QRegularExpression wholeName(const QString& pattern)
{
    // Anchoring makes the pattern cover the whole name, so "photo" does not find "photo.png". The
    // dot must match line breaks too, as a file name may contain one.
    return QRegularExpression(QRegularExpression::anchoredPattern(FileSearch::toIgnoreCasePattern(pattern)),
                              QRegularExpression::DotMatchesEverythingOption
                                  | QRegularExpression::DontCaptureOption);
}

} // namespace

FileSearch::FileSearch(const Request& request, PathListener folderEntered, PathListener fileFound)
    : m_request(request),
      m_folderEntered(std::move(folderEntered)),
      m_fileFound(std::move(fileFound)),
      m_name(wholeName(getPatternToSearch(request.namePattern))),
      m_extension(wholeName(getPatternExtToSearch(request.extensions)))
{
    base::printLine(getPatternToSearch(request.namePattern));
}

QString FileSearch::getPatternToSearch(const QString& text)
{
    // "img*.p" splits into "img" and ".p" and comes back as "img.*\.p". The split has to come
    // first, since literal() would escape the star.
    QStringList pieces = text.split('*');
    std::ranges::transform(pieces, pieces.begin(), literal);
    return pieces.join(".*");
}

QString FileSearch::getPatternExtToSearch(const QStringList& extensions)
{
    QStringList choices;
    for (const QString& extension : extensions)
        choices << '(' + literal(extension) + ')';
    // "png" and "jpg" give ".*\.((png)|(jpg))".
    return choices.isEmpty() ? ".*" : ".*\\.(" + choices.join('|') + ')';
}

QString FileSearch::toIgnoreCasePattern(const QString& pattern)
{
    QString folded;
    for (const QChar character : pattern) {
        // "a1" becomes "(a|A)1". An escape such as "\d" must not be passed in, because its letter
        // would be taken apart.
        if (character.unicode() < 128 && character.isLetter())
            folded += QString("(%1|%2)").arg(character.toLower(), character.toUpper());
        else
            folded += character;
    }
    return folded;
}

FileSearch::Outcome FileSearch::run(const std::stop_token& stop)
{
    doSearch(m_request.folder, stop);
    m_outcome.isStopped |= stop.stop_requested();
    return m_outcome;
}

void FileSearch::doSearch(const QString& folder, const std::stop_token& stop)
{
    if (!isFirstVisit(folder))
        return;
    m_folderEntered(folder);

    QDirIterator entries(folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // A nested call that hits the limit sets isStopped, and this test then ends the loops of all
    // the folders above it.
    while (!m_outcome.isStopped && !stop.stop_requested() && entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.isDir()) {
            if (m_request.subFolders)
                doSearch(entry.filePath(), stop);
        } else if (qualifies(entry.fileName())) {
            // The test precedes the count: match 1001 still finds 1000 and is reported, match 1002
            // finds 1001 and stops the walk unreported.
            m_outcome.isStopped = m_outcome.countResults > maximumToSearch;
            if (m_outcome.isStopped)
                return;
            m_fileFound(entry.filePath());
            ++m_outcome.countResults;
        }
    }
}

bool FileSearch::isFirstVisit(const QString& folder)
{
    // stat() follows links, so a link has the identity of its target and a circle of links comes
    // to an end. A folder that stat() cannot reach counts as visited.
    struct stat status {};
    return ::stat(QFile::encodeName(folder), &status) == 0
        && m_visited.emplace(status.st_dev, status.st_ino).second;
}

bool FileSearch::qualifies(const QString& name) const
{
    return m_name.match(name).hasMatch() && m_extension.match(name).hasMatch();
}

} // namespace vendrel::ui
