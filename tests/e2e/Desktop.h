#pragma once

#include "support/Support.h"

#include <QProcess>

namespace vendrel::test {

/// A display of its own with a window manager, on which the built editor is driven from outside. It has
/// its own home, preferences and temporary folder. Every wait that times out throws.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// For the editors started from now on.
    void setMachinePreference(const QString& node, const QString& key, const QString& value);

    /// Starts the editor of that installation in its folder and waits for the main window.
    void startEditor(const QString& installation = VENDREL_APP_DIR);

    /// Gives the editor's exit status.
    int waitForExit();

    /// Until a window of that title has the keyboard. A final "*" stands for any ending.
    void waitForWindow(const QString& title);

    /// Waits for the editor to print `text` after what the last such wait has found.
    void waitForTrace(const QString& text);

    /// xdotool's names, such as "ctrl+s".
    void press(const QStringList& keys);
    void type(const QString& text);

    /// Relative to the active window.
    void click(QPoint point);
    void placeActiveWindow(const QRect& bounds);
    /// Without the window manager's frame.
    [[nodiscard]] QRect activeWindowBounds();
    /// With the window manager's frame.
    [[nodiscard]] QRect activeFrameBounds();

    /// Replaces what the editor keeps in that node of its preferences.
    void storePreferences(const QString& node, const QVariantMap& values);

    /// Waits for a file chooser, types the path and confirms.
    void chooseFile(const QString& title, const QString& path);

    /// Waits for a message box and confirms it.
    void confirm(const QString& title = "Message");

    [[nodiscard]] QStringList temporaryFiles() const { return namesIn(m_home.path("temp")); }
    [[nodiscard]] QString editorErrors() const;
    [[nodiscard]] const QProcessEnvironment& environment() const { return m_environment; }

private:
    void start(QProcess& process, const QString& program, const QStringList& arguments);
    QString ask(const QString& program, const QStringList& arguments);
    void waitUntil(const QString& what, const std::function<bool()>& condition);

    Folder m_home;
    QProcessEnvironment m_environment;
    QProcess m_display;
    QProcess m_windowManager;
    QProcess m_editor;
    QString m_unreadTrace;
};

} // namespace vendrel::test
