#pragma once

#include "theme/Theme.h"
#include "theme/UndoManager.h"
#include "ui/widgets/FileChooser.h"
#include "ui/window/CommandBars.h"
#include "ui/window/QtTranslations.h"

#include <QWidget>

class QSplitter;

namespace vendrel::ui {

class BrandBar;
class DocumentCommands;
class PanelContrastCheck;
class PanelStatusBar;
class PanelVendrel;
class ToolCommands;

/// The main window. It lays out the views, links them to the open theme and offers the commands that
/// fit; DocumentCommands and ToolCommands carry those out. There is one at a time.
class FrameVendrel : public QWidget,
                     theme::ThemeEventListener,
                     theme::ThemeMessageListener,
                     theme::UndoListener {
    Q_OBJECT

public:
    FrameVendrel();

    /// Closes the theme without asking.
    ~FrameVendrel() override;

    /// Null while there is none.
    [[nodiscard]] static FrameVendrel* getFrameVendrel();

    /// Null while no theme is linked.
    [[nodiscard]] theme::Theme* getEditingTheme() const { return m_theme; }

    /// For the loading worker: has the GUI thread link the views, and runs the first contrast check in
    /// between. They are unlinked when the theme closes.
    void linkView(theme::Theme& theme, const std::stop_token& stop);

    /// Shows the linked theme and offers its commands.
    void openMobileModel();

    /// Shows the theme's file, or only the product's name, in the title bar.
    void showFileInTitle();

    /// Offers the commands that fit the present state.
    void updateCommands();

    [[nodiscard]] PanelVendrel& editingPanel() const { return *m_editingPanel; }
    [[nodiscard]] PanelContrastCheck& contrastPanel() const { return *m_contrastPanel; }
    [[nodiscard]] FileChooser& fileChooser() { return m_fileChooser; }

signals:
    /// The user has left the editor, and no theme is open any more.
    void exited();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void themeClosed(theme::Theme& theme) override;
    void themeMessageAdded(theme::Theme& /*theme*/, const theme::ThemeMessagePtr& /*message*/) override
    {
        updateCommands();
    }
    void themeMessageRemoved(theme::Theme& /*theme*/, const theme::ThemeMessagePtr& /*message*/) override
    {
        updateCommands();
    }
    void undoEvent(theme::UndoManager& manager) override;

    void layOut();
    void run(Command command);
    void linkEditingViews(theme::Theme& theme);
    void unlinkView();
    void setViewMode(bool shown);
    void placeDivider();

    QtTranslations m_qtTranslations;
    FileChooser m_fileChooser;
    BrandBar* m_brandBar;
    CommandBars* m_commandBars;
    QSplitter* m_splitter;
    PanelVendrel* m_editingPanel;
    PanelContrastCheck* m_contrastPanel;
    PanelStatusBar* m_statusBar;
    int m_wantedDivider = 0;
    theme::Theme* m_theme = nullptr;
    std::unique_ptr<ToolCommands> m_tools;
    std::unique_ptr<DocumentCommands> m_documents;
};

} // namespace vendrel::ui
