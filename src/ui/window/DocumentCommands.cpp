/*
 * Creates, opens, saves, reverts and closes the theme, and asks or reports through message boxes.
 * Creating and opening share startLoading, which loads in a worker's job and posts the closing
 * steps to the frame. The functions that return bool tell the caller whether to go on: false means
 * that the user cancelled or something failed. Saving ends in write, which turns the outcome into
 * messages and such a result.
 */
#include "ui/window/DocumentCommands.h"

#include "base/Debug.h"
#include "base/Text.h"
#include "theme/Doc.h"
#include "theme/elements/Summary.h"
#include "ui/dialogs/DialogMobileModelChoose.h"
#include "ui/tabs/PanelThemeConfigurator.h"
#include "ui/widgets/UIUtils.h"
#include "ui/window/FrameVendrel.h"
#include "ui/window/PanelVendrel.h"
#include "ui/window/WindowGeometry.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace vendrel::ui {

using base::Debug::println;
using theme::Doc;
using theme::Theme;

namespace {

const FileChooser::Filter JQTFilter{"theme (.jqt, .jqw)", {"*.jqt", "*.jqw"}};

constexpr auto yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

} // namespace

DocumentCommands::DocumentCommands(FrameVendrel& frame)
    : m_frame(frame), m_groupChooser(new DialogMobileModelChoose(&frame)), m_loadingWindow(frame)
{
}

void DocumentCommands::createNewTheme()
{
    // Unsaved changes are settled before the model is chosen, which is why closeTheme is then
    // forced and does not ask again. Cancelling the choice leaves the old theme open.
    if (m_frame.getEditingTheme() && Doc::isThemeDirty() && !askSave())
        return;
    theme::MobileGroup* group = m_groupChooser->choose();
    if (!group || !closeTheme(true))
        return;

    // Runs in the worker after this function has returned, so it holds its own copy of the
    // pointer.
    const auto create = [group]() -> Theme& {
        const base::Stopwatch stopwatch;
        println("| Start Create new Theme in Doc");
        Theme& theme = Doc::create(*group);
        println("| Finish Create new Theme in Doc (" + stopwatch.seconds() + ')');
        return theme;
    };
    startLoading("Create", create, [this](const std::exception& failure) {
        base::printStackTrace(failure);
        UIUtils::showErrorMessage(nullptr, failure);
    });
}

void DocumentCommands::openTheme()
{
    if (const auto file = m_frame.fileChooser().choose(&m_frame, {.filter = JQTFilter, .purpose = "Open"}))
        actionDropTheme(*file);
}

void DocumentCommands::actionDropTheme(const QString& file)
{
    // The old theme is closed before the new file is read, so a file that cannot be opened leaves
    // no theme open.
    if (isLoading() || !closeTheme(false))
        return;
    startLoading(
        "Open", [file]() -> Theme& { return Doc::open(file); },
        [this](const std::exception& /*failure*/) {
            UIUtils::showWarnMessage(nullptr, "FrameVendrel.invalid_or_not_supported");
        });
}

void DocumentCommands::startLoading(const QString& verb, std::function<Theme&()> load,
                                    std::function<void(const std::exception&)> reportFailure)
{
    m_loadingWindow.show();
    m_frame.updateCommands();

    // The job outlives this call, so it owns the verb and both functions.
    auto job = [this, verb, load = std::move(load),
                reportFailure = std::move(reportFailure)](const std::stop_token& stop) {
        const base::Stopwatch stopwatch;
        println("xxxxxxx Start " + verb + " new Theme xxxxxxxx ");
        try {
            m_frame.linkView(load(), stop);
            // endLoading destroys the worker. Called directly, it would do so while the worker is
            // still running this job, so it is posted instead.
            base::post(&m_frame, [=, this] {
                endLoading();
                m_frame.openMobileModel();
                println("xxxxxxx Finish " + verb + " new Theme xxxxxxx (" + stopwatch.seconds() + ')');
            });
        } catch (const std::exception&) {
            // The posted function runs after this catch block has ended; the exception_ptr keeps
            // the failure alive until then.
            base::post(&m_frame, [this, reportFailure, failure = std::current_exception()] {
                endLoading();
                // The guard closes the theme after the failure has been reported, even if the
                // report itself throws.
                const auto letGo = qScopeGuard([this] { closeAfterFailure(); });
                base::visitFailure(failure, reportFailure);
            });
        }
    };
    m_loader = std::make_unique<base::Worker>(verb + " theme", std::move(job));
}

// The window must come back even when the half-loaded theme cannot be let go.
void DocumentCommands::closeAfterFailure()
{
    // Called from the destructor of a scope guard, where an escaping exception would end the
    // program, so a failure is only printed.
    try {
        Doc::close(true);
    } catch (const std::exception& failure) {
        base::printLine("Error while closing theme after open failure: ");
        base::printLine(base::messageOf(failure));
        base::printStackTrace(failure);
    }
}

void DocumentCommands::endLoading()
{
    m_loader.reset();
    m_loadingWindow.hide();
    m_frame.updateCommands();
}

bool DocumentCommands::closeTheme(bool force)
{
    // With nothing open there is nothing to lose, and the caller may go on.
    if (!m_frame.getEditingTheme())
        return true;
    // `force` skips only the question about unsaved changes. A cancelled or failed save keeps the
    // theme open.
    if (!force && Doc::isThemeDirty() && !askSave())
        return false;
    try {
        Doc::close(true);
        return true;
    } catch (const std::exception& failure) {
        base::printStackTrace(failure);
        UIUtils::showErrorMessage(&m_frame, "FrameVendrel.cannotClose", {std::current_exception()});
        return false;
    }
}

bool DocumentCommands::askSave()
{
    const auto answer =
        UIUtils::ask(&m_frame, "saveConfirmation.text", "saveConfirmation.title", yesNoCancel);
    // Yes counts only if the save succeeds, No lets the changes go, and Cancel or closing the box
    // stops the caller.
    return answer == QMessageBox::Yes ? saveTheme() : answer == QMessageBox::No;
}

bool DocumentCommands::saveTheme()
{
    const Theme* theme = Doc::getCurrentTheme();
    if (!theme) {
        UIUtils::showErrorMessage(&m_frame, base::Exception("No theme in use. Create or Open one first!"));
        return false;
    }
    // A theme that has no file yet needs a name first. Here an incomplete save brings a warning
    // without the "ThemeSaved" message after it.
    return theme->getThemeFile() ? write(Doc::save, Incomplete::OnlyWarn) : saveasTheme();
}

bool DocumentCommands::saveasTheme()
{
    // An open theme is a precondition; saveTheme has checked for one before it comes here.
    const Theme& theme = *m_frame.getEditingTheme();
    // Checked before the file chooser opens, so that nobody picks a name in vain.
    if (!theme.getSummary().isCorrect()) {
        UIUtils::showErrorMessage(&m_frame, base::VRIOException("FrameVendrel.SummaryErrors"));
        return false;
    }
    const auto chosen =
        m_frame.fileChooser().choose(&m_frame, {.filter = JQTFilter, .purpose = "Save", .forWriting = true});
    if (!chosen)
        return false;

    // The extension is settled first, so that the test for an existing file looks at the name that
    // is really written.
    const QString target =
        FileChooser::withExtension(*chosen, '.' + theme.getMobileGroup().getDefaultThemeFileExtension());
    const bool exists = QFileInfo::exists(target);
    if (exists
        && UIUtils::ask(&m_frame, "ThemeSaveOverwrite", "ThemeSaveOverwriteTitle", yesNoCancel)
            != QMessageBox::Yes)
        return false;
    // Replace is passed only after the user has agreed to overwrite. For a name that was free at
    // the test it is Refuse, which covers a file that turns up in between.
    return write([&] { Doc::saveAs(target, exists ? Doc::Existing::Replace : Doc::Existing::Refuse); },
                 Incomplete::WarnAndConfirm);
}

bool DocumentCommands::write(const std::function<void()>& save, Incomplete incomplete)
{
    try {
        save();
        // Saving may have given the theme a new file, so the title is refreshed, after an
        // incomplete save too.
        m_frame.showFileInTitle();
    } catch (const theme::IncompleteSaveException& warning) {
        if (incomplete == Incomplete::WarnAndConfirm)
            base::printStackTrace(warning);
        UIUtils::showWarnMessage(&m_frame, warning);
        m_frame.showFileInTitle();
        // Incomplete still counts as saved. With WarnAndConfirm, control passes on to the
        // "ThemeSaved" message below.
        if (incomplete == Incomplete::OnlyWarn)
            return true;
    } catch (const std::exception& failure) {
        UIUtils::showErrorMessage(&m_frame, failure);
        return false;
    }
    UIUtils::showInfoMessage(&m_frame, "ThemeSaved");
    return true;
}

void DocumentCommands::revertTheme()
{
    QTabWidget& tabs = m_frame.editingPanel().configurator();
    // Remembered before the revert and selected again after it, so the user stays on the same tab.
    const int shownTab = tabs.currentIndex();
    if (UIUtils::ask(&m_frame, "RevertThemeQuestion", "RevertThemeTitle", QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        const base::Stopwatch stopwatch;
        println("xxxxxxx Start Revert Theme xxxxxxxx ");
        m_frame.editingPanel().keepingPreview([this] { m_frame.getEditingTheme()->revert(); });
        tabs.setCurrentIndex(shownTab);
        println("xxxxxxx Finish Revert Theme xxxxxxx (" + stopwatch.seconds() + ')');
    } catch (const std::exception&) {
        // Returning here skips the message of success.
        return UIUtils::showErrorMessage(&m_frame, "RevertThemeCannotRevert", {std::current_exception()});
    }
    UIUtils::showInfoMessage(&m_frame, "RevertThemeComplete");
}

void DocumentCommands::closeVendrel()
{
    m_frame.editingPanel().stop();
    WindowGeometry::store(m_frame);
    // The geometry is stored before the question about unsaved changes, so it is kept even if the
    // user cancels. In that case exited is not emitted.
    if (closeTheme(false))
        emit m_frame.exited();
}

} // namespace vendrel::ui
