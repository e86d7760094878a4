#pragma once

#include "base/Localization.h"

#include <QWidget>

class QMenuBar;

namespace vendrel::ui {

enum class Command {
    New,
    Open,
    Close,
    Save,
    SaveAs,
    Revert,
    ImportColorScheme,
    ExportColorScheme,
    ExportQualcomm,
    Search,
    Exit,
    Undo,
    Redo,
    Preferences,
    UserManual,
    About,
    CheckContrast,
};

/// The menu bar and the toolbar. Each action is named by the stem of the keys of its texts.
class CommandBars : public QWidget, base::Localized {
    Q_OBJECT

public:
    /// What decides which commands are offered.
    struct State {
        bool loading = false;
        bool themeOpen = false;
        bool canUndo = false;
        bool canRedo = false;
        bool canExport = false;
    };

    explicit CommandBars(QWidget* parent = nullptr);

    void setState(const State& state);

signals:
    void triggered(Command command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;
    struct Control {
        QAction* action;
        std::optional<Command> command;
        QChar mnemonic;
    };

    void currentLocaleChanged() override;
    void addMenu(const char* name, char mnemonic, std::initializer_list<Entry> entries);
    void addEntries(QWidget& container, std::initializer_list<Entry> entries);

    QMenuBar* m_menuBar;
    std::vector<Control> m_controls;
};

} // namespace vendrel::ui
