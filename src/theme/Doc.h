#pragma once

#include "base/Exception.h"

#include <QStringList>

namespace vendrel::theme {

class FormatElement;
class MobileGroup;
class Theme;

/// The package was written, but something is missing from it.
VENDREL_EXCEPTION_KIND(IncompleteSaveException, base::Exception);

/// Owns the one theme that is open at a time. Its failures carry texts in the user's language.
class Doc {
public:
    enum class Existing { Refuse, Replace };

    Doc() = delete;

    // Both throw while a theme is open, and leave none open when they fail.
    static Theme& create(MobileGroup& group);
    static Theme& open(const QString& file);

    // After IncompleteSaveException the package is on the disk; after any other failure it is not.
    static void save();
    static void saveAs(const QString& file, Existing existing = Existing::Refuse);
    static void saveTempFileAs(const QString& file);

    /// Throws, and leaves the theme open, when it has unsaved changes and `force` is not set.
    static void close(bool force);

    [[nodiscard]] static Theme* getCurrentTheme();
    [[nodiscard]] static FormatElement* getElementByKey(const QString& key);

    /// Sets every colour from a ".col" file, or throws and changes none.
    static void importColorScheme(const QString& file);

    /// Writes a ".col" file, or throws and leaves an existing one as it was.
    static void exportColorScheme(const QString& file);

    [[nodiscard]] static bool isThemeDirty();
    static void setThemeDirty();

    /// Also drops the undo step.
    static void setThemeClean();

    static void doUndo();
    [[nodiscard]] static bool isUndoActive();
    [[nodiscard]] static bool isRedo();

    /// The warnings of a save: what it had to leave out. They can be read until the next one starts.
    static void startMessages();
    static void addMessage(const QString& text);
    [[nodiscard]] static bool hasMessages();
    [[nodiscard]] static QStringList getMessages();

    /// Throws `text` as a failure of the same kind as `failure`; without one, as an
    /// IncompleteSaveException if there were warnings.
    static void stopMessages(const base::Exception* failure, const QString& text);
};

} // namespace vendrel::theme
