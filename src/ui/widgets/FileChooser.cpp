#include "ui/widgets/FileChooser.h"

#include "base/Localization.h"
#include "io/Storage.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>

namespace vendrel::ui {

using base::Localization;

namespace {

/// Qt's detail view gives its size, type and date columns fixed widths that cut their texts short.
void fitDetailColumns(QFileDialog& dialog)
{
    for (auto* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

/// Room for the names beside the columns, as far as the screen has it.
void fitToScreen(QFileDialog& dialog, int extraWidth)
{
    QSize size = dialog.sizeHint().expandedTo({780 + extraWidth, 460});
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    dialog.resize(size);
}

void addAccessory(QFileDialog& dialog, QWidget* accessory)
{
    auto* grid = static_cast<QGridLayout*>(dialog.layout());
    grid->addWidget(accessory, 0, grid->columnCount(), -1, 1);

    if (auto* previewer = dynamic_cast<FilePreviewerInterface*>(accessory)) {
        previewer->reset();
        QObject::connect(&dialog, &QFileDialog::currentChanged, accessory,
                         [previewer](const QString& path) { previewer->selectedFileChanged(path); });
        QObject::connect(&dialog, &QFileDialog::directoryEntered, accessory,
                         [previewer] { previewer->reset(); });
    }
}

/// The dialog reads double quotes in the typed name as a list of names. Only one file is ever chosen
/// here, so a name with quotes is taken as it stands.
std::optional<QString> typedName(const QFileDialog& dialog)
{
    const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!field || !field->text().contains('"'))
        return std::nullopt;
    return dialog.directory().absoluteFilePath(field->text());
}

} // namespace

QString FileChooser::withExtension(const QString& file, const QString& extension)
{
    return QFileInfo(file).fileName().contains(extension) ? file : file + extension;
}

std::optional<QString> FileChooser::choose(QWidget* parent, const Request& request)
{
    QFileDialog dialog(parent);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                      | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.forWriting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({request.filter.description + " (" + request.filter.patterns.join(' ') + ')'});
    dialog.setDirectory(m_folder.value_or(io::Storage::hostDirectory(io::Storage::USER)));
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (request.purpose) {
        dialog.setAccessibleName(Localization::get("FileChooserName." + *request.purpose));
        dialog.setWindowTitle(Localization::get("FileChooserTitle." + *request.purpose));
        dialog.setLabelText(QFileDialog::Accept, Localization::get("FileChooserButton." + *request.purpose));
    }
    if (request.accessory)
        addAccessory(dialog, request.accessory);
    fitDetailColumns(dialog);
    fitToScreen(dialog, request.accessory ? request.accessory->sizeHint().width() : 0);

    // A folder that finishes loading after the choice would open the completion list over the main window,
    // where it would take the next keys.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
            completer->popup()->hide();
            completer->setWidget(nullptr);
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QFileInfo chosen(typedName(dialog).value_or(dialog.selectedFiles().first()));
    m_folder = chosen.absolutePath();
    return chosen.absoluteFilePath();
}

} // namespace vendrel::ui
