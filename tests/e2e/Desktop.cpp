/*
 * Runs a private X server, a window manager and the editor as child processes, and drives them
 * through command line tools such as xdotool. The constructor brings up the server first, because
 * its display number has to be in the environment before the others start. Input goes to the
 * window that has the keyboard, so callers wait for a window before they press keys or type.
 * Waiting goes through waitUntil, which polls and, on failure, throws with the active window's
 * title and the editor's errors.
 */
#include "Desktop.h"

#include "io/Files.h"

#include <QRegularExpression>
#include <QSettings>

namespace vendrel::test {

Desktop::Desktop() : m_environment(QProcessEnvironment::systemEnvironment())
{
    QDir(m_home.path()).mkdir("temp");
    // Inherited values would tie the editor to the session that runs the tests, for instance to
    // its Wayland display or its scale factor.
    for (const char* inherited :
         {"qex.storage.temp", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
          "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "SESSION_MANAGER"})
        m_environment.remove(inherited);
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("HOME", m_home.path());
    // QSettings looks in the first folder for the user's settings and in the second for those of
    // the machine. storePreferences and setMachinePreference write to these two.
    m_environment.insert("XDG_CONFIG_HOME", m_home.path("config"));
    m_environment.insert("XDG_CONFIG_DIRS", m_home.path("machine"));
    m_environment.insert("QEX_STORAGE_TEMP", m_home.path("temp"));

    // Without -noreset the server starts over whenever its last client leaves.
    start(m_display, "Xvfb",
          {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    // With -displayfd 1 the server picks a free display and prints its number once it accepts
    // clients. Waiting for a whole line avoids reading half a number.
    waitUntil("the display", [this] { return m_display.canReadLine(); });
    // The line "5" gives the display ":5".
    m_environment.insert("DISPLAY", ':' + m_display.readLine().trimmed());

    const QString ready = m_home.path("ready");
    const QString plainSettings =
        m_home.write("rc.xml", "<openbox_config xmlns='http://openbox.org/3.4/rc'/>");
    // Openbox runs the startup command when it is up, so the file touched here is the sign that
    // windows will be managed.
    start(m_windowManager, "openbox", {"--config-file", plainSettings, "--startup", "touch " + ready});
    waitUntil("the window manager", [&] { return QFileInfo::exists(ready); });
}

Desktop::~Desktop()
{
    // The display goes last, since the other two are its clients and would lose their connection.
    // For a process that is not running both calls return at once.
    for (QProcess* process : {&m_editor, &m_windowManager, &m_display}) {
        process->terminate();
        process->waitForFinished();
    }
}

void Desktop::start(QProcess& process, const QString& program, const QStringList& arguments)
{
    // A process gets the environment as it is at its start, so variables that are inserted later
    // reach only later processes.
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw base::IOException("Could not start " + program);
}

// Blocks until the tool ends. A tool that prints nothing gives an empty string, which a polling
// condition sees as a mismatch and tries again.
QString Desktop::ask(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    start(tool, program, arguments);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void Desktop::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    if (!eventually(condition))
        throw base::Exception("Waited in vain for " + what + " in ["
                              + ask("xdotool", {"getactivewindow", "getwindowname"}) + "]\n"
                              + editorErrors());
}

void Desktop::setMachinePreference(const QString& node, const QString& key, const QString& value)
{
    // The values reach the file at the latest when this object is destroyed, so an editor that is
    // started after the call finds them.
    QSettings machine(m_home.path("machine/Vendrel/Vendrel.conf"), QSettings::IniFormat);
    machine.setValue(node + '/' + key, value);
}

void Desktop::startEditor(const QString& installation)
{
    m_editor.setWorkingDirectory(installation);
    // Appending keeps the errors of earlier runs when a test starts the editor more than once.
    m_editor.setStandardErrorFile(m_home.path("errors"), QIODevice::Append);
    start(m_editor, installation + "/vendrel-editor", {});
    waitForWindow("Vendrel");
}

int Desktop::waitForExit()
{
    waitUntil("the editor to end", [this] { return m_editor.state() == QProcess::NotRunning; });
    // A crash gives -1, so it cannot pass for the exit code 0.
    return m_editor.exitStatus() == QProcess::NormalExit ? m_editor.exitCode() : -1;
}

QString Desktop::editorErrors() const
{
    return io::isReadableFile(m_home.path("errors")) ? io::readFile(m_home.path("errors")) : QString();
}

void Desktop::waitForWindow(const QString& title)
{
    const auto hasTitle = [&](const QString& window) {
        const QString name = ask("xdotool", {window, "getwindowname"});
        // "Qualcomm Export *" is compared without its star, as a beginning. Other titles must
        // match in full.
        return title.endsWith('*') ? name.startsWith(title.chopped(1)) : name == title;
    };
    // The active window and the keyboard focus can change at different moments, and keys sent in
    // between would go astray, so both must match.
    waitUntil("the window [" + title + ']',
              [&] { return hasTitle("getactivewindow") && hasTitle("getwindowfocus"); });
}

void Desktop::waitForTrace(const QString& text)
{
    // Output is collected over the polls, so a text that arrives in two pieces is found as well.
    waitUntil("the trace [" + text + ']',
              [&] { return (m_unreadTrace += m_editor.readAllStandardOutput()).contains(text); });
    // Drops everything up to the end of the match, so a second wait for the same text needs a new
    // print.
    m_unreadTrace.remove(0, m_unreadTrace.indexOf(text) + text.size());
}

void Desktop::press(const QStringList& keys)
{
    ask("xdotool", QStringList("key") + keys);
}

void Desktop::type(const QString& text)
{
    // The "--" ends the options, so a text that begins with a dash is typed too.
    ask("xdotool", {"type", "--", text});
}

void Desktop::click(QPoint point)
{
    const QPoint onScreen = activeWindowBounds().topLeft() + point;
    ask("xdotool", {"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
}

QRect Desktop::activeWindowBounds()
{
    const QString info = ask("xwininfo", {"-id", ask("xdotool", {"getactivewindow"})});
    const auto figure = [&](const QString& name) {
        // Takes the number after the name, with its sign, as a window can lie left of or above the
        // screen. A missing figure gives 0.
        return QRegularExpression(name + R"(: +(-?\d+))").match(info).captured(1).toInt();
    };
    return {figure("Absolute upper-left X"), figure("Absolute upper-left Y"), figure("Width"),
            figure("Height")};
}

QRect Desktop::activeFrameBounds()
{
    const QString extents =
        ask("xprop", {"-id", ask("xdotool", {"getactivewindow"}), "_NET_FRAME_EXTENTS"}).section('=', 1);
    const QStringList frame = extents.split(',');
    if (frame.size() != 4)
        throw base::Exception("The window manager gives no frame: " + extents);
    const auto side = [&](int index) { return frame.at(index).trimmed().toInt(); };
    // The property lists left, right, top and bottom, while QMargins takes left, top, right and
    // bottom, hence the order 0, 2, 1, 3.
    return activeWindowBounds().marginsAdded({side(0), side(2), side(1), side(3)});
}

void Desktop::storePreferences(const QString& node, const QVariantMap& values)
{
    QSettings preferences(m_home.path("config/Vendrel/Vendrel.conf"), QSettings::IniFormat);
    // Removing the node first drops keys that are not among the new values, so an empty map resets
    // it.
    preferences.remove(node);
    preferences.beginGroup(node);
    for (const auto& [key, value] : values.asKeyValueRange())
        preferences.setValue(key, value);
}

void Desktop::placeActiveWindow(const QRect& bounds)
{
    const auto text = [](int number) { return QString::number(number); };
    ask("xdotool",
        {"getactivewindow", "windowmove", text(bounds.x()), text(bounds.y()), "windowsize",
         text(bounds.width()), text(bounds.height())});
    // The window manager resizes in its own time, so the new bounds cannot be relied on right
    // after the command.
    waitUntil("the new size", [&] { return activeWindowBounds().size() == bounds.size(); });
}

void Desktop::chooseFile(const QString& title, const QString& path)
{
    waitForWindow(title);
    // Selects the name that the chooser may suggest, so that the typed path replaces it.
    press({"ctrl+a"});
    type(path);
    press({"Return"});
}

void Desktop::confirm(const QString& title)
{
    waitForWindow(title);
    press({"Return"});
}

} // namespace vendrel::test
