/*
 * Builds a menu bar and a toolbar from tables of entries and emits triggered with the command of
 * the chosen action. The tables fill m_controls, the list through which currentLocaleChanged sets
 * the texts and setState enables or disables the actions, so both have to run after the tables are
 * added. An event filter on the application keeps the undo and redo keys from the widgets of this
 * window.
 */
#include "ui/window/CommandBars.h"

#include "base/Resource.h"
#include "ui/widgets/WidgetTools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace vendrel::ui {

using base::Localization;
using namespace base::Resource;

/// Without a name it is a separator.
struct CommandBars::Entry {
    const char* name = nullptr;
    Command command = {};
    std::optional<base::IconFile> icon = {};
    QKeySequence shortcut = {};
    QChar mnemonic = {};
};

namespace {

constexpr QKeyCombination undoKeys = Qt::CTRL | Qt::Key_Z;
constexpr QKeyCombination redoKeys = Qt::CTRL | Qt::Key_Y;

bool isOffered(Command command, const CommandBars::State& state)
{
    using enum Command;
    switch (command) {
    case New:
    case Open:
        // While one theme is loading, no second load can be started from here.
        return !state.loading;
    case Exit:
    case Preferences:
    case UserManual:
    case About:
        return true;
    case Undo:
        return state.themeOpen && state.canUndo;
    case Redo:
        return state.themeOpen && state.canRedo;
    case ExportQualcomm:
        return state.themeOpen && state.canExport;
    // The remaining commands, such as Save and Search, need just an open theme.
    default:
        return state.themeOpen;
    }
}

QString withMnemonic(const QString& plainText, QChar mnemonic)
{
    // Ampersands are doubled before the marker goes in, or the marker would be doubled too. "Save
    // & Exit" with 'E' becomes "Save && Exit" and then "Sav&e && Exit", as the first match counts.
    // A null mnemonic is not found and leaves the text unmarked.
    QString text = withoutMnemonic(plainText);
    const qsizetype position = text.indexOf(mnemonic, 0, Qt::CaseInsensitive);
    return position < 0 ? text : text.insert(position, '&');
}

} // namespace

CommandBars::CommandBars(QWidget* parent) : QWidget(parent), m_menuBar(new QMenuBar)
{
    using enum Command;
    constexpr QChar undoMnemonic(218);
    const Entry separator;

    // clang-format off
    addMenu("jMenuFile", 'F', {
        {"jMenuItemFile_New", New, imageIconNew, Qt::CTRL | Qt::Key_N},
        {"jMenuItemFile_Open", Open, imageIconOpen, Qt::CTRL | Qt::Key_O},
        {"jMenuItemFile_Close", Close, imageIconClose, Qt::CTRL | Qt::Key_F4},
        {"jMenuItemFile_Save", Save, imageIconSave, Qt::CTRL | Qt::Key_S},
        {"jMenuItemFile_SaveAs", SaveAs, imageIconSaveAs},
        separator,
        {"jMenuItemFile_Revert", Revert, imageIconRevert},
        separator,
        {"jMenuItemFile_ImportColorScheme", ImportColorScheme},
        {"jMenuItemFile_Export_JCW", ExportColorScheme},
        separator,
        {"jMenuItemQualcomm_Export", ExportQualcomm, imageIconQualcomm},
        separator,
        {"jMenuItemFile_SearchFile", Search, imageIconSearchFile},
        separator,
        {"jMenuItemFile_Exit", Exit},
    });
    addMenu("jMenuEdit", 'E', {
        {"jMenuItemEdit_Undo", Undo, imageIconUndo, undoKeys, undoMnemonic},
        {"jMenuItemEdit_Redo", Redo, imageIconRedo, redoKeys, undoMnemonic},
        separator,
        {"jMenuItemOption_Preferences", Preferences},
    });
    addMenu("jMenuHelp", 'H', {
        {"jMenuItemHelp_HelpTopics", UserManual},
        separator,
        {"jMenuItemHelp_About", About},
    });

    auto* toolBar = new QToolBar;
    addEntries(*toolBar, {
        {"jButtonNew", New, imageIconNew},
        {"jButtonOpen", Open, imageIconOpen},
        {"jButtonClose", Close, imageIconClose},
        {"jButtonSave", Save, imageIconSave},
        {"jButtonUndo", Undo, imageIconUndo},
        {"jButtonRedo", Redo, imageIconRedo},
        {"jButtonContrast", CheckContrast, imageIconColorContrast},
        {"jButtonSearchFile", Search, imageIconSearchFile},
    });
    // clang-format on

    m_menuBar->setNativeMenuBar(false);
    toolBar->setIconSize({24, 24});
    auto* layout = tightLayout<QVBoxLayout>(this);
    layout->addWidget(m_menuBar);
    layout->addWidget(toolBar);

    // Key events go to the focused widget, not to this one, so the filter has to sit on the
    // application.
    qApp->installEventFilter(this);
    // Before a theme is open, this leaves New, Open, Exit, Preferences and the two help commands
    // enabled.
    setState({});
    // The actions have no texts until this call. The class is named because virtual dispatch does
    // not reach derived classes during construction.
    CommandBars::currentLocaleChanged();
}

void CommandBars::addMenu(const char* name, char mnemonic, std::initializer_list<Entry> entries)
{
    QMenu* menu = m_menuBar->addMenu(QString());
    menu->setToolTipsVisible(true);
    QAction* title = menu->menuAction();
    title->setObjectName(name);
    // Without a command, setState keeps the menu title enabled; it is listed so that it gets
    // translated.
    m_controls.push_back({title, std::nullopt, mnemonic});
    addEntries(*menu, entries);

    // The key opens the menu also in a language whose title lacks that letter.
    auto* shortcut = new QShortcut(QKeySequence(QString("Alt+") + mnemonic), m_menuBar,
                                   [this, title] { m_menuBar->setActiveAction(title); });
    // A title such as "&File" already makes Qt react to Alt+F. A second shortcut on the same key
    // would be ambiguous, so this one is switched off then and on again when a new title has no
    // mnemonic.
    connect(title, &QAction::changed, shortcut,
            [title, shortcut] { shortcut->setEnabled(QKeySequence::mnemonic(title->text()).isEmpty()); });
}

void CommandBars::addEntries(QWidget& container, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        QAction* action =
            container.addAction(entry.icon ? entry.icon->icon() : QIcon(), QString(), entry.shortcut);
        action->setSeparator(!entry.name);
        // Separators have no texts or state and stay out of m_controls.
        if (!entry.name)
            continue;
        action->setObjectName(entry.name);
        // Holding the shortcut down triggers the command once.
        action->setAutoRepeat(false);
        // The command is copied, since the entry does not outlive the constructor.
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { emit triggered(command); });
        m_controls.push_back({action, entry.command, entry.mnemonic});
    }
}

void CommandBars::currentLocaleChanged()
{
    for (const Control& control : m_controls) {
        const QString name = control.action->objectName();
        // The object name is the stem: "jButtonNew" leads to the keys "jButtonNew.text" and
        // "jButtonNew.tooltip".
        control.action->setText(withMnemonic(Localization::get(name + ".text"), control.mnemonic));
        control.action->setToolTip(Localization::get(name + ".tooltip"));
    }
}

void CommandBars::setState(const State& state)
{
    for (const Control& control : m_controls)
        control.action->setEnabled(!control.command || isOffered(*control.command, state));
}

// Text fields would take Ctrl+Z and Ctrl+Y for an undo of their own.
bool CommandBars::eventFilter(QObject* watched, QEvent* event)
{
    // Swallowing ShortcutOverride keeps a text field from claiming the key, so it goes on to the
    // Undo or Redo action. If that action is disabled, the key arrives as an ordinary KeyPress,
    // which has to be stopped as well.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Widgets in other windows, such as dialogs, keep their own undo.
    return (keys == undoKeys || keys == redoKeys) && widget && widget->window() == window();
}

} // namespace vendrel::ui
