/*
 * Carries out the commands that work beside the document: colour schemes, the Qualcomm export,
 * search, preferences, manual and about box. The file commands share a pattern: ask for a path,
 * stop quietly if there is none, let Doc do the work, then report success or failure to the user.
 * Import and export act on the open theme, which they reach through the frame and Doc.
 */
#include "ui/window/ToolCommands.h"

#include "base/Text.h"
#include "io/Storage.h"
#include "theme/Doc.h"
#include "theme/elements/Summary.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/dialogs/FrameQualcommViewer.h"
#include "ui/dialogs/MainFrame_AboutBox.h"
#include "ui/dialogs/SearchFiles.h"
#include "ui/tabs/PanelThemeConfigurator.h"
#include "ui/widgets/UIUtils.h"
#include "ui/widgets/WidgetTools.h"
#include "ui/window/FrameVendrel.h"
#include "ui/window/PanelVendrel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace vendrel::ui {

using theme::Doc;

namespace {

const FileChooser::Filter ColFilter{"color scheme (.col)", {"*.col"}};
const FileChooser::Filter qualcommFilter{"theme (.jqt)", {"*.jqt"}};

QString proposedExportName(const theme::Theme& theme)
{
    // A file name "Blue.v2.jqt" gives "Blue.v2_brw.jqt". Without a file name the title is used,
    // with slashes replaced because they would split the path: "A/B" gives "A_B_brw.jqt". If both
    // are empty, nothing is proposed.
    QString name = base::beforeLastDot(theme.getFileName());
    if (theme.getFileName().isEmpty())
        name = theme.getSummary().get(theme::Summary::titleIndex).replace('/', '_');
    return name.isEmpty() ? name : name + "_brw.jqt";
}

} // namespace

ToolCommands::ToolCommands(FrameVendrel& frame) : m_frame(frame) {}

std::optional<QString> ToolCommands::chooseColorSchemeFile(const QString& purpose, bool forWriting)
{
    auto chosen = m_frame.fileChooser().choose(
        &m_frame, {.filter = ColFilter, .purpose = purpose, .forWriting = forWriting});
    // The chooser also lists "A.COL", which must be read under that name.
    if (!chosen
        || (!forWriting && QFileInfo::exists(*chosen) && chosen->endsWith(".col", Qt::CaseInsensitive)))
        return chosen;
    // Reached when writing, or when the name typed for reading is not an existing .col file.
    return FileChooser::withExtension(*chosen, ".col");
}

void ToolCommands::reportFileFailure()
{
    // Must be called from within a catch block, as it picks up the exception being handled.
    UIUtils::showErrorMessage(&m_frame, "InvalidColorSchemeFile", {std::current_exception()});
}

void ToolCommands::importColorScheme()
{
    PanelVendrel& panel = m_frame.editingPanel();
    // Remembered because the tabs are linked again after the import, which can change the current
    // one.
    const int shownTab = panel.configurator().currentIndex();
    const auto file = chooseColorSchemeFile("ImportColorScheme", false);
    if (!file)
        return;
    try {
        panel.keepingPreview([&] { Doc::importColorScheme(*file); });
    } catch (const std::exception&) {
        return reportFileFailure();
    }
    UIUtils::showInfoMessage(&m_frame, "ColorSchemeImported");
    // The imported values are already in the theme; linking again makes the tabs show them.
    panel.keepingPreview([&] { panel.linkViewWithoutSetTab(*m_frame.getEditingTheme()); });
    panel.configurator().setCurrentIndex(shownTab);
}

void ToolCommands::exportColorScheme()
{
    const auto file = chooseColorSchemeFile("ExportColorScheme", true);
    if (!file)
        return;
    try {
        Doc::exportColorScheme(*file);
    } catch (const std::exception&) {
        return reportFileFailure();
    }
    UIUtils::showInfoMessage(&m_frame, "ColorSchemeExported");
}

std::optional<QString> ToolCommands::chooseExportTarget()
{
    auto target =
        m_frame.fileChooser().choose(&m_frame,
                                     {.filter = qualcommFilter,
                                      .purpose = "ExportQualcomm",
                                      .forWriting = true,
                                      .proposedName = proposedExportName(*m_frame.getEditingTheme())});
    if (!target)
        return std::nullopt;
    if (!target->endsWith(".jqt"))
        *target += ".jqt";
    // Asked here, after the extension was added, because the final name can differ from the one
    // chosen.
    if (QFileInfo::exists(*target)
        && UIUtils::ask(&m_frame, "ThemeSaveOverwrite", "ThemeSaveOverwriteTitle",
                        QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return std::nullopt;
    return target;
}

void ToolCommands::exportQualcomm()
{
    try {
        const auto target = chooseExportTarget();
        if (!target)
            return;
        // The export works on a temporary copy in the working directory. Its path is made
        // absolute, so it holds whatever the current directory is later.
        const QString copy = QDir::current().absoluteFilePath(io::Storage::createTempName("QVR") + ".jqt");
        try {
            Doc::saveTempFileAs(copy);
        } catch (const theme::IncompleteSaveException& warning) {
            // An incomplete save is only a warning, and the export goes on with the copy. Other
            // exceptions go to the outer handler.
            UIUtils::showWarnMessage(&m_frame, warning);
        }
        FrameQualcommViewer* viewer = FrameQualcommViewer::getInstance(copy, *target, &m_frame);
        viewer->show();
        viewer->process();
    } catch (const std::exception&) {
        reportFileFailure();
    }
}

void ToolCommands::searchFiles()
{
    SearchFiles* dialog = SearchFiles::getInstance(&m_frame);
    CenterWindow::Center(m_frame, *dialog);
    dialog->show();
    dialog->activateWindow();
}

void ToolCommands::editPreferences()
{
    // Built on first use and kept for later calls, with the main window as parent.
    if (!m_preferences)
        m_preferences = new DialogSettings(&m_frame);
    m_preferences->exec();
}

void ToolCommands::openUserManual()
{
    // A relative name, looked up in the current working directory.
    const QFileInfo manual("UserManual.pdf");
    if (!manual.exists())
        UIUtils::showErrorMessage(&m_frame, "cannot_find_user_manual");
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual.absoluteFilePath())))
        UIUtils::showErrorMessage(&m_frame, "cannot_open_user_manual", {manual.absoluteFilePath()});
}

void ToolCommands::showAbout()
{
    // A local object suffices, since exec returns only when the box is closed.
    MainFrame_AboutBox box(&m_frame);
    CenterWindow::Center(m_frame, box);
    box.exec();
}

} // namespace vendrel::ui
