#pragma once

#include "base/Worker.h"
#include "ui/window/WindowLogoLoad.h"

namespace vendrel::theme {
class Theme;
}

namespace vendrel::ui {

class DialogMobileModelChoose;
class FrameVendrel;

/// The main window's commands on the theme as a whole. Those that answer say whether a command that
/// depends on them may go on: no unsaved work is dropped unless the user said so.
class DocumentCommands {
public:
    explicit DocumentCommands(FrameVendrel& frame);

    // These three return while a worker is still loading the theme.
    void createNewTheme();
    void openTheme();
    void actionDropTheme(const QString& file);

    bool closeTheme(bool force);

    // True when a package was written, even an incomplete one.
    bool saveTheme();
    bool saveasTheme();

    void revertTheme();
    void closeVendrel();

    [[nodiscard]] bool isLoading() const { return m_loadingWindow.isVisible(); }

    /// Waits for the worker, without finishing what it has begun.
    void stopLoading() { m_loader.reset(); }

private:
    /// `load` runs on the worker; `reportFailure` on the GUI thread when anything goes wrong.
    void startLoading(const QString& verb, std::function<theme::Theme&()> load,
                      std::function<void(const std::exception&)> reportFailure);
    void closeAfterFailure();
    void endLoading();
    bool askSave();

    enum class Incomplete { OnlyWarn, WarnAndConfirm };
    bool write(const std::function<void()>& save, Incomplete incomplete);

    FrameVendrel& m_frame;
    DialogMobileModelChoose* m_groupChooser;
    WindowLogoLoad m_loadingWindow;
    std::unique_ptr<base::Worker> m_loader;
};

} // namespace vendrel::ui
