#pragma once

#include <QString>

#include <optional>

namespace vendrel::ui {

class DialogSettings;
class FrameVendrel;

/// The main window's commands beside those on the theme as a whole. Each tells the user when it fails.
class ToolCommands {
public:
    explicit ToolCommands(FrameVendrel& frame);

    void importColorScheme();
    void exportColorScheme();

    /// Returns while the converter is still running.
    void exportQualcomm();

    void searchFiles();
    void editPreferences();
    void openUserManual();
    void showAbout();

private:
    [[nodiscard]] std::optional<QString> chooseColorSchemeFile(const QString& purpose, bool forWriting);
    [[nodiscard]] std::optional<QString> chooseExportTarget();

    /// For a catch block.
    void reportFileFailure();

    FrameVendrel& m_frame;
    DialogSettings* m_preferences = nullptr;
};

} // namespace vendrel::ui
