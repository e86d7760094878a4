#pragma once

#include "base/Localization.h"
#include "base/Worker.h"
#include "ui/dialogs/FileSearch.h"

#include <QDialog>

#include <array>
#include <atomic>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace vendrel::theme {
class Resource;
}

namespace vendrel::ui {

class PanelPreviewerSound;
class PanelPreviwerImage;
class SearchResultTable;

/// Looks through a folder for files that can fill the open theme's resources, previews them and applies
/// one to the selected resource. There is one at a time; it deletes itself when it is closed.
class SearchFiles : public QDialog, public base::Localized {
public:
    /// The open dialog, or a new one of its preferred size that is not shown yet.
    static SearchFiles* getInstance(QWidget* owner);

    /// Offers the kinds and extensions of these resources, of which it keeps none. Entries may be null.
    static void setResourceType(const std::vector<theme::Resource*>& resources);

    void currentLocaleChanged() override;
    void done(int result) override;

private:
    /// A running search. What it has posted and is not handled yet goes with it.
    struct Search {
        QObject mailbox;
        std::atomic_bool isFolderPending = false;
        std::optional<base::Worker> worker;
    };

    explicit SearchFiles(QWidget* owner);

    /// Makes a widget that shows the message "SearchFile.`name`" and has that name.
    template <typename Widget>
    Widget* labelled(const char* name);
    QPushButton* button(const char* name, void (SearchFiles::*action)());
    QLayout* buildCriteria();
    QLayout* buildOptions();
    QLayout* buildResults();
    QLayout* buildFooter();

    void offerKinds();
    [[nodiscard]] QStringList getSelectedExtensionsFiles() const;

    void searchPressed();
    void runSearch(const FileSearch::Request& request, Search& search, const std::stop_token& stop);
    void JButtonStopPressed();
    void showCount(bool isStopped);
    void searchEnded(FileSearch::Outcome outcome, qint64 milliseconds);
    void setSearching(bool isSearching);

    void valueChanged();
    void updatePreviewPanel();
    void previewPicture(const QString& file);
    void previewSound(const QString& file);

    void browse();
    void apply();

    std::vector<std::function<void()>> m_textSetters;
    QLineEdit* m_pattern = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QCheckBox* m_subFolders = nullptr;
    std::array<QCheckBox*, 4> m_kinds{};
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    SearchResultTable* m_table = nullptr;
    QStackedWidget* m_previewers = nullptr;
    PanelPreviwerImage* m_picture = nullptr;
    PanelPreviewerSound* m_sound = nullptr;
    QLabel* m_dimension = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_time = nullptr;

    std::optional<QString> m_lastSelectedFile;
    std::unique_ptr<Search> m_search;
};

} // namespace vendrel::ui
