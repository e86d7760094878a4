#pragma once

#include "ui/widgets/FileChooser.h"

#include <QFrame>

class QLabel;

namespace vendrel::ui {

class PanelPreviwerImage;

/// A chooser's accessory that shows the selected picture with its name and size.
class FilePreviewer : public QFrame, public FilePreviewerInterface {
public:
    explicit FilePreviewer(QWidget* parent = nullptr);

    /// The empty path stands for no file.
    void loadImage(const QString& file);

    void reset() override { loadImage({}); }
    void selectedFileChanged(const QString& path) override;

    [[nodiscard]] QSize sizeHint() const override { return {200, 50}; }

private:
    PanelPreviwerImage* m_picture;
    QWidget* m_caption;
    QLabel* m_name;
    QLabel* m_size;
};

} // namespace vendrel::ui
