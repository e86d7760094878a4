/*
 * Holds an open theme and moves its package between memory and disk. m_themeFile is null until a
 * new theme has been written as its own package, and that decides what saving and reverting do.
 * Each save checks the summary first. save() and saveOver() write a complete fresh file and swap
 * it in by renaming, while saveAs() writes straight to its target; both ways end in finishSave(),
 * which updates name and size, tells the listeners and marks the theme clean. saveTempFileAs()
 * stays outside that path. close() takes things down in an order that its listeners depend on.
 */
#include "theme/Theme.h"

#include "base/Debug.h"
#include "io/Files.h"
#include "io/Storage.h"
#include "theme/Doc.h"
#include "theme/contrast/ContrastCheck.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "theme/elements/Setting.h"
#include "theme/elements/Summary.h"
#include "theme/elements/Visual.h"
#include "theme/package/ThemeFile.h"

#include <QTemporaryDir>

namespace vendrel::theme {

using base::IOException;
using io::Storage;

namespace {

/// Moves `target` to its backup name and `fresh` into its place. When a rename fails, the folder is no
/// longer one that can be relied on: the process ends, and leaves both packages complete.
void swapIntoPlace(const QString& fresh, const QString& target)
{
    std::optional<QString> backup;
    if (QFileInfo::exists(target)) {
        // Has to come before the first rename, after which nothing is left at the target to copy
        // the permissions from.
        QFile::setPermissions(fresh, QFile::permissions(target));
        backup = Storage::makeBackupFile(target);
        if (!io::renameOver(target, *backup)) {
            base::exitFatally(IOException("Could not rename theme into file [" + target + "] into [" + *backup
                                          + "]. Theme not saved!"),
                              " on making a backup for the JQT [" + fresh + "].");
        }
    }
    if (!io::renameOver(fresh, target)) {
        // Puts the old package back under its own name if that still works; the process ends
        // either way.
        if (backup)
            io::renameOver(*backup, target);
        base::exitFatally(
            IOException("Could not rename TEMP file [" + fresh + "] into [" + target + "]. Theme not saved!"),
            " on renaming the TEMP file to the JQT [" + fresh + ']');
    }
}

} // namespace

Theme::Theme(MobileGroup& group)
    : m_contrastChecker(std::make_shared<ContrastCheck>(*this)), m_mobileGroup(&group)
{
    // The message manager and the contrast checker already exist at this point, so the definition
    // can ask this unfinished theme for them while it is built.
    m_definition = group.getNewMobileGroupDefinition(*this);
    m_listeners.notify(&ThemeEventListener::themeReady, *this);
}

Theme::Theme(const QString& file) : m_contrastChecker(std::make_shared<ContrastCheck>(*this))
{
    readFromFile(file);
    describeFile(file);
    m_listeners.notify(&ThemeEventListener::themeReady, *this);
}

Theme::~Theme()
{
    // An exception that left a destructor would end the program, so a failure is only printed.
    base::printingFailures([this] { close(true); });
    m_mobileGroup->freeResources();
}

void Theme::readFromFile(const QString& file)
{
    auto [document, definition] = ThemeFile::getThemeFile(file, *this);
    m_definition = std::move(definition);
    m_themeFile = std::move(document);
    m_mobileGroup = &m_themeFile->getMobileGroup();
    m_errorManager->setIgnoredThemeMessageKeys(ThemeFile::readIgnoredConflicts(file));
    // Comes after the definition, the group and the ignored keys are set, so whatever the reading
    // asks of this theme is already in place.
    m_themeFile->open();
    Doc::setThemeClean();
}

void Theme::describeFile(const QString& file)
{
    const QFileInfo info(file);
    m_fileName = info.fileName();
    m_fileSize = info.size();
}

std::vector<Color*> Theme::getColorResources() const
{
    return m_definition->getThemeElements<Color>();
}

std::vector<Image*> Theme::getImageResources() const
{
    return m_definition->getThemeElements<Image>();
}

std::vector<Icon*> Theme::getIconResources() const
{
    return m_definition->getThemeElements<Icon>();
}

std::vector<Animation*> Theme::getAnimationResources() const
{
    return m_definition->getThemeElements<Animation>();
}

std::vector<Sound*> Theme::getSoundResources() const
{
    return m_definition->getThemeElements<Sound>();
}

std::vector<Setting*> Theme::getSettingResources() const
{
    return m_definition->getThemeElements<Setting>();
}

std::vector<Application*> Theme::getApplicationResources() const
{
    return m_definition->getThemeElements<Application>();
}

void Theme::setErrorManager(std::unique_ptr<ThemeMessageManager> manager)
{
    if (!manager || &manager->getTheme() != this)
        throw base::IllegalArgumentException("The message manager belongs to another theme");
    // The views hear the old messages go while the theme already answers with the new manager.
    const std::unique_ptr<ThemeMessageManager> previous = std::exchange(m_errorManager, std::move(manager));
    // The elements are switched over before the old messages are taken over, so none reports to
    // the previous manager, which is destroyed on return.
    m_definition->setWarningInterface(m_errorManager.get());
    m_errorManager->takeOver(*previous);
}

double Theme::checkContrast(const std::stop_token& stop)
{
    return m_contrastChecker->check(stop);
}

void Theme::save()
{
    checkSummary();
    if (!m_themeFile)
        throw IOException("The theme has no file yet");
    base::printLine("this.themeFile == " + m_themeFile->hostFile());
    replacePackage(m_themeFile->hostFile());
}

void Theme::saveAs(const QString& file)
{
    checkSummary();
    // There is no old package to protect here, so no fresh file or backup is needed.
    writeOwnPackage(file);
    finishSave(file);
}

void Theme::saveOver(const QString& file)
{
    checkSummary();
    replacePackage(io::absolutePathOf(file));
}

void Theme::saveTempFileAs(const QString& file)
{
    checkSummary();
    base::printLine("Saving temp:" + io::absolutePathOf(file));
    // The copy gets a document of its own. m_themeFile, the file name, the dirty flag and the undo
    // step stay untouched, and no listener is called.
    writePackage(*newThemeFile(), file);
    ThemeFile::saveIgnoredConflicts(file, m_errorManager->getIgnoredThemeMessageKeys());
}

void Theme::checkSummary()
{
    if (!getSummary().isCorrect())
        throw IOException("Summary has errors");
}

std::unique_ptr<ThemeFile> Theme::newThemeFile() const
{
    return ThemeFile::getNewThemeFile(*m_mobileGroup, *m_definition);
}

void Theme::writePackage(ThemeFile& document, const QString& file)
{
    try {
        document.save(file);
    } catch (const IOException& failure) {
        throw IOException("Couldn't save Theme [" + io::absolutePathOf(file) + "] because "
                          + base::textOf(failure));
    }
}

void Theme::writeOwnPackage(const QString& file)
{
    if (m_themeFile)
        return writePackage(*m_themeFile, file);
    // A new theme stays one until its first save has succeeded.
    auto document = newThemeFile();
    writePackage(*document, file);
    m_themeFile = std::move(document);
}

void Theme::replacePackage(const QString& target)
{
    // An existing directory would pass the exists() test in swapIntoPlace() and be treated there
    // as an old package to back up.
    if (QFileInfo(target).isDir())
        throw IOException("File [" + target + "] is a directory");

    // The new package is complete on the disk before the old one moves.
    const QString fresh = Storage::makeSavingFile(target);
    try {
        writeOwnPackage(fresh);
    } catch (const IOException& failure) {
        throw IOException("Could not save theme into file [" + fresh + "] because " + base::textOf(failure));
    }
    // Listeners hear themeSaved twice for such a save: first while the theme is described by the
    // fresh file, then from finishSave() under the final name.
    describeFile(fresh);
    m_listeners.notify(&ThemeEventListener::themeSaved, *this);

    // Returns only with the new package in place, so the steps below need no way back.
    swapIntoPlace(fresh, target);
    // The document wrote to the fresh name, which no longer exists after the swap.
    m_themeFile->getPackedFile().assume(target);
    finishSave(target);
}

void Theme::finishSave(const QString& file)
{
    // Stored before describeFile() reads the size, which is then right even if this step changes
    // the file.
    ThemeFile::saveIgnoredConflicts(file, m_errorManager->getIgnoredThemeMessageKeys());
    describeFile(file);
    m_listeners.notify(&ThemeEventListener::themeSaved, *this);
    // Comes last, so a failure in an earlier step leaves the theme marked as changed and its undo
    // step alive.
    Doc::setThemeClean();
}

void Theme::revert()
{
    try {
        if (m_themeFile)
            m_themeFile->revert();
        else
            m_definition->reset();
    } catch (const base::Exception& failure) {
        // Callers see one kind of exception whatever went wrong. Leaving here also skips
        // setThemeClean(), so the changes still count as unsaved.
        throw IOException(failure.message());
    }
    Doc::setThemeClean();
}

void Theme::close(bool force)
{
    if (m_closed)
        return;
    if (!force && Doc::isThemeDirty())
        throw IOException("Theme was changed since last save/saveAs/create new: Can not close");

    // Set before anybody is told, so a listener that calls close() again returns at once, as does
    // the destructor later.
    m_closed = true;
    // A worker may hold its share of the checker for longer than the theme lives, so the tie is
    // cut before anything is taken down.
    m_contrastChecker->detach();
    m_errorManager->clearAll();
    m_listeners.notify(&ThemeEventListener::themeClosed, *this);
    // Only now have the views stopped reading the unpacked files.
    m_themeFile.reset();
    // Destroying the QTemporaryDir deletes the private folders with all they contain.
    m_privateDirectory.reset();
}

QString Theme::createPrivateFolder()
{
    // The parent folder is made on first use, and tried again if an earlier attempt failed.
    if (!m_privateDirectory || !m_privateDirectory->isValid())
        m_privateDirectory =
            std::make_unique<QTemporaryDir>(Storage::getPathname(Storage::TEMP, "Vendrel_XXXXXXXX"));
    // The count goes up even when mkdir() fails and never restarts, so the names 1, 2, 3 stay
    // distinct for the life of the theme.
    const QString name = QString::number(++m_privateFolderCount);
    if (!m_privateDirectory->isValid() || !QDir(m_privateDirectory->path()).mkdir(name))
        throw IOException("Could not create a folder in [" + Storage::hostDirectory(Storage::TEMP) + ']');
    return m_privateDirectory->filePath(name);
}

void Theme::fireThemeElementChangedEvent(ThemeElement& element)
{
    m_listeners.notify(&ThemeEventListener::themeElementValueChanged, *this, element);
}

} // namespace vendrel::theme
