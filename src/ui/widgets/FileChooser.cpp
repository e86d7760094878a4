#include "ui/widgets/FileChooser.h"

#include "base/Localization.h"
#include "io/Storage.h"

#include <QFileDialog>
#include <QGridLayout>

namespace vendrel::ui {

using base::Localization;

namespace {

void addAccessory(QFileDialog& dialog, QWidget* accessory)
{
    auto* grid = static_cast<QGridLayout*>(dialog.layout());
    grid->addWidget(accessory, 0, grid->columnCount(), -1, 1);
    dialog.resize(dialog.sizeHint().expandedTo({600 + accessory->sizeHint().width(), 400}));

    if (auto* previewer = dynamic_cast<FilePreviewerInterface*>(accessory)) {
        previewer->reset();
        QObject::connect(&dialog, &QFileDialog::currentChanged, accessory,
                         [previewer](const QString& path) { previewer->selectedFileChanged(path); });
        QObject::connect(&dialog, &QFileDialog::directoryEntered, accessory,
                         [previewer] { previewer->reset(); });
    }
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

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QFileInfo chosen(dialog.selectedFiles().first());
    m_folder = chosen.absolutePath();
    return chosen.absoluteFilePath();
}

} // namespace vendrel::ui
