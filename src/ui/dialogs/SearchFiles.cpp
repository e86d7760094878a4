/*
 * Searches a folder for theme files, previews the selected hit and can assign it to the selected
 * theme element. searchPressed() copies the criteria from the widgets into a request and starts a
 * worker, which runs FileSearch and posts folders, hits and the outcome back through the search's
 * mailbox. The posted calls fill the table and the status line, and a new selection there leads to
 * updatePreviewPanel(). The supported resources are kept outside the dialog, so they can be set
 * before it exists; they decide which kinds are offered and how a file is previewed.
 */
#include "ui/dialogs/SearchFiles.h"

#include "base/Debug.h"
#include "io/image/ImagePool.h"
#include "theme/elements/Resource.h"
#include "ui/dialogs/SearchResultTable.h"
#include "ui/previewers/PanelPreviewerSound.h"
#include "ui/previewers/PanelPreviwerImage.h"
#include "ui/selection/SelectionController.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/UIUtils.h"
#include "ui/widgets/WidgetTools.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace vendrel::ui {

using base::Localization;

namespace {

// Pairs the category that a resource reports with the text key of its check box. The order
// matters: m_kinds uses the same indexes and must not be longer.
constexpr struct {
    const char* category;
    const char* name;
} kinds[] = {{"animation", "animations"}, {"image", "images"}, {"icon", "icons"}, {"sound", "sounds"}};

// Several entries may share a category; their extensions are then searched together.
struct SupportedResource {
    QString category;
    QStringList extensions;
};

enum class FileType { Unknown, ImageOrAnimation, Sound };

QPointer<SearchFiles> instance;
std::vector<SupportedResource> resSupported;

bool isSuportedResouce(const QString& category)
{
    return std::ranges::count(resSupported, category, &SupportedResource::category) > 0;
}

QStringList getExtensionsToSearch(const QString& category)
{
    QStringList extensions;
    for (const SupportedResource& resource : resSupported) {
        if (resource.category == category)
            extensions << resource.extensions;
    }
    return extensions;
}

FileType getFileType(const QString& file)
{
    for (const SupportedResource& resource : resSupported) {
        for (const QString& extension : resource.extensions) {
            // The first extension that ends the name decides, in the order of resSupported, and
            // case does not matter.
            if (file.endsWith(extension, Qt::CaseInsensitive))
                return resource.category == "sound" ? FileType::Sound : FileType::ImageOrAnimation;
        }
    }
    return FileType::Unknown;
}

QString textOf(const char* name)
{
    // "title" becomes the key "SearchFile.title".
    return Localization::get("SearchFile." + QString(name));
}

/// Shown while there is nothing to preview: a small red mark in its corner and no text.
class BlankPreviewer : public PanelPreviewer {
public:
    BlankPreviewer() : PanelPreviewer(nullptr) {}

protected:
    void paintErrorMsg(QPainter& painter) const override { painter.fillRect(0, 0, 10, 10, Qt::red); }
};

} // namespace

SearchFiles* SearchFiles::getInstance(QWidget* owner)
{
    // The owner counts just when a dialog has to be made; an open one keeps the owner it has.
    if (!instance)
        instance = new SearchFiles(owner);
    return instance;
}

void SearchFiles::setResourceType(const std::vector<theme::Resource*>& resources)
{
    resSupported.clear();
    for (const theme::Resource* resource : resources) {
        // Null entries are skipped.
        if (resource)
            resSupported.push_back({resource->getCategory(), resource->getSupportedTypeExtensions()});
    }
    // An open dialog must follow the new list at once: other kinds may be on offer, and the
    // selected file may now have another type. A running search goes on with the extensions it was
    // started with.
    if (instance) {
        instance->offerKinds();
        instance->updatePreviewPanel();
    }
}

SearchFiles::SearchFiles(QWidget* owner) : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buildCriteria());
    column->addLayout(buildOptions());
    column->addLayout(buildResults(), 1);
    column->addLayout(buildFooter());

    // The build methods register the text setters and create the table and labels used here, so
    // they must all have run before.
    SearchFiles::currentLocaleChanged();
    offerKinds();
    setSearching(false);
    m_pattern->setFocus();
    resize(sizeHint().expandedTo({450, 480}));
}

template <typename Widget>
Widget* SearchFiles::labelled(const char* name)
{
    auto* widget = new Widget(this);
    widget->setObjectName(name);
    // The setter keeps the bare pointer `name`, so callers must pass text that lives as long as
    // the dialog, such as a literal.
    m_textSetters.emplace_back([widget, name] { widget->setText(textOf(name)); });
    return widget;
}

QPushButton* SearchFiles::button(const char* name, void (SearchFiles::*action)())
{
    auto* button = labelled<QPushButton>(name);
    // Otherwise Enter in a text field could press this button as well as start the search.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

QLayout* SearchFiles::buildCriteria()
{
    auto* heading = labelled<QLabel>("StringWhatAreYouLookingFor");
    heading->setFont(boldOf(font()));
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName("JTextFieldSearch");
    m_folder = new QLineEdit(QDir::currentPath(), this);
    m_folder->setObjectName("dirField");
    // The search button is made later, in buildOptions(), so the member is read when Enter is
    // pressed. click() does nothing while the button is disabled, which then holds for Enter too.
    for (QLineEdit* field : {m_pattern, m_folder})
        connect(field, &QLineEdit::returnPressed, this, [this] { m_searchButton->click(); });
    m_browse = button("jButtonBrowse", &SearchFiles::browse);
    m_subFolders = labelled<QCheckBox>("CheckBoxSubDir");
    m_subFolders->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(labelled<QLabel>("jLabelSearchType.text"), 1, 0, 1, 2);
    grid->addWidget(m_pattern, 2, 0, 1, 2);
    grid->addWidget(labelled<QLabel>("jLabelSearchAt"), 3, 0, 1, 2);
    grid->addWidget(m_folder, 4, 0);
    grid->addWidget(m_browse, 4, 1);
    grid->addWidget(m_subFolders, 5, 0, 1, 2);
    return grid;
}

QLayout* SearchFiles::buildOptions()
{
    auto* boxes = tightLayout<QVBoxLayout>();
    boxes->setSpacing(2);
    boxes->addWidget(labelled<QLabel>("jLabelTypeFile"));
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        m_kinds[i] = labelled<QCheckBox>(kinds[i].name);
        boxes->addWidget(m_kinds[i]);
    }
    m_stopButton = button("button_stop", &SearchFiles::JButtonStopPressed);
    m_searchButton = button("JButtonSearch", &SearchFiles::searchPressed);

    auto* row = new QHBoxLayout;
    row->addLayout(boxes, 1);
    row->addWidget(m_stopButton, 0, Qt::AlignBottom);
    row->addWidget(m_searchButton, 0, Qt::AlignBottom);
    return row;
}

QLayout* SearchFiles::buildResults()
{
    m_table = new SearchResultTable(this);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &SearchFiles::valueChanged);

    m_previewers = new QStackedWidget(this);
    m_picture = new PanelPreviwerImage;
    m_sound = new PanelPreviewerSound;
    // The blank page must be added first, because updatePreviewPanel() selects it by index 0.
    m_previewers->addWidget(new BlankPreviewer);
    m_previewers->addWidget(m_picture);
    m_previewers->addWidget(m_sound);
    m_previewers->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_dimension = labelled<ElidedLabel>("Preview");

    auto* grid = new QGridLayout;
    grid->addWidget(labelled<QLabel>("jLabelSearchResults"), 0, 0);
    grid->addWidget(m_dimension, 0, 1);
    grid->addWidget(m_table, 1, 0);
    grid->addWidget(m_previewers, 1, 1);
    grid->setColumnStretch(0, 1);
    return grid;
}

QLayout* SearchFiles::buildFooter()
{
    m_status = labelled<ElidedLabel>("JLabelStatus");
    m_time = plainLabel();
    m_time->setObjectName("JLabelSecounds");

    auto* row = new QHBoxLayout;
    row->addWidget(m_status, 1);
    row->addWidget(m_time);
    row->addWidget(button("jButtonClose", &SearchFiles::reject));
    row->addWidget(button("jButtonApply", &SearchFiles::apply));
    return row;
}

void SearchFiles::currentLocaleChanged()
{
    setWindowTitle(textOf("title"));
    // This also puts the status line and the preview heading back to their idle texts.
    for (const auto& setText : m_textSetters)
        setText();
    m_time->clear();
    m_table->resetColumns();
}

void SearchFiles::done(int result)
{
    // The worker and the calls it posts refer to this dialog and to the search by address, so the
    // search is dropped before the dialog closes.
    m_search.reset();
    m_sound->stop();
    // Cleared at once, so that getInstance() makes a new dialog even if this one is not yet
    // deleted.
    if (instance == this)
        instance.clear();
    QDialog::done(result);
}

void SearchFiles::offerKinds()
{
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        m_kinds[i]->setEnabled(isSuportedResouce(kinds[i].category));
        // A disabled box that stayed checked would still be counted by
        // getSelectedExtensionsFiles(). A box that is enabled again later starts unchecked.
        if (!m_kinds[i]->isEnabled())
            m_kinds[i]->setChecked(false);
    }
}

QStringList SearchFiles::getSelectedExtensionsFiles() const
{
    // The list stays empty when no kind is checked, and FileSearch then accepts every extension.
    QStringList extensions;
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds[i]->isChecked())
            extensions << getExtensionsToSearch(kinds[i].category);
    }
    return extensions;
}

void SearchFiles::searchPressed()
{
    FileSearch::Request request{m_folder->text(), m_pattern->text(), getSelectedExtensionsFiles(),
                                m_subFolders->isChecked()};
    // An empty name is enough if a kind is checked: with just "sounds" it becomes "*" and finds
    // all sound files. With neither name nor kind nothing starts, and the former results stay.
    if (request.namePattern.isEmpty()) {
        if (request.extensions.isEmpty())
            return;
        request.namePattern = "*";
    }

    // This destroys the former search before the table is cleared for the new one.
    m_search = std::make_unique<Search>();
    setSearching(true);
    m_table->clearResults();
    updatePreviewPanel();
    m_time->clear();
    // Started last, when the widgets are reset. The request is copied for the worker, but the
    // Search is held by reference and must outlive it.
    m_search->worker.emplace("File search",
                             [this, request, &search = *m_search](const std::stop_token& stop) {
                                 runSearch(request, search, stop);
                             });
}

// On the worker.
void SearchFiles::runSearch(const FileSearch::Request& request, Search& search, const std::stop_token& stop)
{
    // The listeners run on the worker, so they leave the widgets alone and post calls that update
    // them.
    const auto folderEntered = [&](const QString& folder) {
        // Folders can come faster than they are shown.
        if (search.isFolderPending.exchange(true))
            return;
        // The path is shown relative to the start: for "/a", the folder "/a/b" shows as "/b", and
        // "/a" itself as nothing.
        base::post(&search.mailbox, [this, &search, below = folder.mid(request.folder.size())] {
            search.isFolderPending = false;
            m_status->setText(textOf("StringSearching") + ' ' + below);
        });
    };
    const auto fileFound = [&](const QString& file) {
        // The stop token is copied along, so hits that arrive after a stop request are counted
        // under the stopped text.
        base::post(&search.mailbox, [this, file, stop] {
            m_table->addFile(file);
            showCount(stop.stop_requested());
        });
    };

    const base::Stopwatch watch;
    const FileSearch::Outcome outcome = FileSearch(request, folderEntered, fileFound).run(stop);
    // Posted after the last hit and to the same mailbox. The time is taken here, so it covers the
    // walk and not the wait for the call to run.
    base::post(&search.mailbox, [this, outcome, time = watch.milliseconds()] { searchEnded(outcome, time); });
}

void SearchFiles::JButtonStopPressed()
{
    // The buttons switch at once, though the worker is merely asked to stop and may run a little
    // longer.
    setSearching(false);
    // setSearching(false) has just enabled this button; it stays off until searchEnded() enables
    // it again.
    m_browse->setEnabled(false);
    if (!m_search)
        return;
    if (std::optional<base::Worker>& worker = m_search->worker; worker)
        worker->requestStop();
}

void SearchFiles::showCount(bool isStopped)
{
    // The number comes from the table, so it covers the hits shown so far.
    m_status->setText(textOf(isStopped ? "StringStopped" : "StringFinished") + ' '
                      + QString::number(m_table->getFileCount()) + ' ' + textOf("JLabelFiles"));
}

void SearchFiles::searchEnded(FileSearch::Outcome outcome, qint64 milliseconds)
{
    showCount(outcome.isStopped);
    m_time->setText(QString::number(milliseconds) + ' ' + textOf("StringMs"));
    setSearching(false);
    // True from 1001 hits on; exactly 1000 give no warning. The message is posted to the dialog,
    // so this call from the search's mailbox returns before it opens.
    if (outcome.countResults > FileSearch::maximumToSearch)
        base::post(this, [this] { UIUtils::showWarnMessage(this, "SearchFile.searchAboveLimit"); });
}

void SearchFiles::setSearching(bool isSearching)
{
    // The button for the step that is possible now takes over from the one just used.
    QPushButton* next = isSearching ? m_stopButton : m_searchButton;
    QPushButton* spent = isSearching ? m_searchButton : m_stopButton;
    handOver(*spent, *next);
    m_browse->setEnabled(!isSearching);
}

void SearchFiles::valueChanged()
{
    const auto file = m_table->getSelectedFile();
    // An emptied selection keeps the last preview, and selecting the same file again does not
    // restart it.
    if (file && file != m_lastSelectedFile)
        updatePreviewPanel();
}

void SearchFiles::updatePreviewPanel()
{
    const auto file = m_table->getSelectedFile();
    m_lastSelectedFile = file;
    // Everything goes back to blank first, so a file of unknown type or no selection leaves no old
    // sound, picture or size behind.
    m_sound->reset();
    m_previewers->setCurrentIndex(0);
    m_dimension->setText(textOf("Preview"));
    if (!file)
        return;

    const FileType type = getFileType(*file);
    if (type == FileType::Sound)
        previewSound(*file);
    else if (type == FileType::ImageOrAnimation)
        previewPicture(*file);
}

void SearchFiles::previewPicture(const QString& file)
{
    m_picture->setIcon(io::ImagePool::urlOf(file));
    m_previewers->setCurrentWidget(m_picture);
    // A picture that could not be read keeps the plain heading, with no resolution.
    if (const QImage& image = m_picture->getImage(); !image.isNull())
        m_dimension->setText(textOf("Resolution") + QString(" %1x%2").arg(image.width()).arg(image.height()));
}

void SearchFiles::previewSound(const QString& file)
{
    m_sound->setFile(file);
    m_previewers->setCurrentWidget(m_sound);
    // Whole kilobytes, rounded down: 1535 bytes show as 1 kb and 1000 bytes as 0 kb.
    m_dimension->setText(Localization::get("PanelResource.file_size_label")
                         + QString(" %1 kb").arg(QFileInfo(file).size() / 1024));
}

void SearchFiles::browse()
{
    auto* chooser = new QFileDialog(this, {}, m_folder->text());
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    // Cancelling the chooser sends no fileSelected, so the folder field keeps its text.
    connect(chooser, &QFileDialog::fileSelected, m_folder, &QLineEdit::setText);
    // open() returns at once, so the chooser has to live on the heap and delete itself when
    // closed.
    chooser->open();
}

void SearchFiles::apply()
{
    const auto file = m_table->getSelectedFile();
    if (!file || resSupported.empty())
        return;
    // The cast gives null when nothing is selected or the element is not a resource; that is
    // logged and nothing is assigned.
    auto* resource =
        dynamic_cast<theme::Resource*>(SelectionController::getInstance().getSelectedThemeElement());
    if (!resource)
        return base::printStackTrace(base::IllegalArgumentException("No resource is selected"));
    // The resource may refuse the file by throwing. The user is told, and the dialog stays open
    // for another choice.
    try {
        resource->setValue(*file);
    } catch (const std::exception& failure) {
        UIUtils::showErrorMessage(this, failure);
    }
}

} // namespace vendrel::ui
