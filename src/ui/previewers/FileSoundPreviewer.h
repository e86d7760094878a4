#pragma once

#include "ui/previewers/SoundControls.h"

#include <QWidget>

namespace vendrel::ui {

/// A narrow accessory for a chooser that plays the selected sound.
class FileSoundPreviewer : public QWidget, public SoundControls {
public:
    explicit FileSoundPreviewer(QWidget* parent = nullptr);

    void reset() override;
    void selectedFileChanged(const QString& path) override;
    void controllerUpdate(const sound::ControllerError& error) override;
};

} // namespace vendrel::ui
