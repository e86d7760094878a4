/*
 * Keeps the current theme, its dirty flag and the warnings of the latest save as state shared by
 * the whole program. create() and open() build the theme through makeCurrent(), and the three
 * saves run through saveCollectingWarnings(), which turns failures and warnings into translated
 * exceptions. A theme has to be closed before the next can be made. Work on the theme itself runs
 * under one mutex, while the dirty flag, the undo calls and the messages do not take it.
 */
#include "theme/Doc.h"

#include "base/Localization.h"
#include "io/Files.h"
#include "io/image/ImagePool.h"
#include "theme/Theme.h"
#include "theme/UndoManager.h"
#include "theme/elements/Color.h"
#include "theme/elements/Summary.h"
#include "theme/package/ColorScheme.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <atomic>
#include <mutex>

namespace vendrel::theme {

using base::Localization;

namespace {

// Recursive, because themes are built, saved and closed under the lock, and code called meanwhile
// may come back to Doc on the same thread.
std::recursive_mutex docMutex; ///< Guards `currentTheme`, which the loading worker sets.
// No static destructor closes the theme: the catalogue and the undo step are gone by then.
std::unique_ptr<Theme>& currentTheme = *new std::unique_ptr<Theme>;
// Atomic, since it is read and set without docMutex.
std::atomic_bool themeDirty = false;
QStringList saveWarnings;

// Callers hold docMutex for as long as they use the reference; otherwise another thread could
// close the theme under them.
Theme& requireTheme()
{
    if (!currentTheme)
        throw base::Exception(Localization::get("Doc.noThemeInUse"));
    return *currentTheme;
}

template <typename Source>
Theme& makeCurrent(Source& source)
{
    const std::scoped_lock lock(docMutex);
    if (currentTheme)
        throw base::Exception(Localization::get("Doc.ThemeInUse"));
    static std::once_flag closesWithApplication;
    // Registering once is enough for all later themes: the routine closes whichever is open when
    // the application object goes, and finds nothing to close if there is none.
    std::call_once(closesWithApplication, [] { qAddPostRoutine([] { Doc::close(true); }); });

    // Clears whatever building the theme marked as changed, after a throw as well.
    const auto startClean = qScopeGuard(Doc::setThemeClean);
    currentTheme = std::make_unique<Theme>(source);
    return *currentTheme;
}

void saveCollectingWarnings(const std::function<void(Theme&)>& save)
{
    const std::scoped_lock lock(docMutex);
    Theme& theme = requireTheme();
    Doc::startMessages();
    try {
        save(theme);
    } catch (const base::Exception& failure) {
        // This call throws, so the one below is reached only when the save went through, and then
        // throws only if warnings were collected.
        Doc::stopMessages(&failure, Localization::get("Doc.themeNotSaved"));
    }
    Doc::stopMessages(nullptr, Localization::get("Doc.IncompleteThemeSaved"));
}

} // namespace

Theme& Doc::create(MobileGroup& group)
{
    return makeCurrent(group);
}

Theme& Doc::open(const QString& file)
{
    return makeCurrent(file);
}

void Doc::save()
{
    saveCollectingWarnings(&Theme::save);
}

void Doc::saveAs(const QString& file, Existing existing)
{
    saveCollectingWarnings(
        [&](Theme& theme) { existing == Existing::Replace ? theme.saveOver(file) : theme.saveAs(file); });
}

void Doc::saveTempFileAs(const QString& file)
{
    saveCollectingWarnings([&](Theme& theme) { theme.saveTempFileAs(file); });
}

void Doc::close(bool force)
{
    const std::scoped_lock lock(docMutex);
    if (currentTheme) {
        // A refusal throws before the reset, so the theme stays current. While the listeners hear
        // of the closing, getCurrentTheme() still returns it.
        currentTheme->close(force);
        currentTheme.reset();
        setThemeClean();
    }
    // Comes after the views have let go of the theme, and runs even when none was open.
    io::ImagePool::dispose();
}

Theme* Doc::getCurrentTheme()
{
    const std::scoped_lock lock(docMutex);
    return currentTheme.get();
}

FormatElement* Doc::getElementByKey(const QString& key)
{
    const std::scoped_lock lock(docMutex);
    return requireTheme().getElementByKey(key);
}

void Doc::importColorScheme(const QString& file)
{
    const std::scoped_lock lock(docMutex);
    const Theme& theme = requireTheme();
    const ColorScheme scheme(io::readFile(file));

    // All the values are looked up before the first is set, so a throw on the way leaves every
    // colour as it was.
    std::vector<std::pair<Color*, QColor>> changes;
    for (FormatElement* element : theme.getResources()) {
        if (auto* color = dynamic_cast<Color*>(element))
            changes.emplace_back(color, scheme.getAsColor(color->index()));
    }
    for (const auto& [color, value] : changes)
        color->set(value);
}

void Doc::exportColorScheme(const QString& file)
{
    const std::scoped_lock lock(docMutex);
    const Theme& theme = requireTheme();
    const QString name = theme.getSummary().get(Summary::titleIndex);
    io::replaceFile(file, theme.getMobileGroupDefinition().getNewColorScheme(name).toBytes());
}

bool Doc::isThemeDirty()
{
    return themeDirty;
}

void Doc::setThemeDirty()
{
    themeDirty = true;
}

void Doc::setThemeClean()
{
    themeDirty = false;
    UndoManager::getInstance().clear();
}

void Doc::doUndo()
{
    UndoManager::getInstance().undo();
}

bool Doc::isUndoActive()
{
    return UndoManager::getInstance().isActive();
}

bool Doc::isRedo()
{
    return UndoManager::getInstance().isRedo();
}

void Doc::startMessages()
{
    saveWarnings.clear();
}

void Doc::addMessage(const QString& text)
{
    saveWarnings << text;
}

bool Doc::hasMessages()
{
    return !saveWarnings.isEmpty();
}

QStringList Doc::getMessages()
{
    return saveWarnings;
}

void Doc::stopMessages(const base::Exception* failure, const QString& text)
{
    const QString full = text + Localization::get("Doc.seeErrorPanel");
    if (failure) {
        // The exception thrown next carries the translated text, so the original failure is
        // printed here.
        base::printStackTrace(*failure);
        failure->throwSameKind(full);
    }
    if (hasMessages())
        throw IncompleteSaveException(full);
}

} // namespace vendrel::theme
