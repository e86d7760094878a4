#pragma once

#include <QStringList>

#include <optional>

class QWidget;

namespace vendrel::ui {

/// A widget beside a chooser's file list that follows the selection.
class FilePreviewerInterface {
public:
    virtual void reset() = 0;

    /// The path may be a folder's, or empty.
    virtual void selectedFileChanged(const QString& path) = 0;

protected:
    ~FilePreviewerInterface() = default;
};

/// Asks for a file with Qt's own dialog, each time in the folder of the last choice.
class FileChooser {
public:
    struct Filter {
        QString description;
        QStringList patterns;
    };

    struct Request {
        Filter filter;

        /// The ending of the keys of its name, title and button, such as "Open".
        std::optional<QString> purpose = {};
        bool forWriting = false;
        QString proposedName = {};

        /// A FilePreviewerInterface, which goes with the dialog.
        QWidget* accessory = nullptr;
    };

    /// An absolute path, which need not exist; nothing when the user cancels. It asks no question about
    /// overwriting.
    [[nodiscard]] std::optional<QString> choose(QWidget* parent, const Request& request);

    /// Appends `extension`, such as ".col", unless the file's name already holds it somewhere.
    [[nodiscard]] static QString withExtension(const QString& file, const QString& extension);

private:
    std::optional<QString> m_folder;
};

} // namespace vendrel::ui
