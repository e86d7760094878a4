/*
 * Stacks the two buttons above a vertical progress bar and loads the selected file for playing. A
 * new selection and a playback error both go through reset(), so the earlier sound is stopped
 * before anything else happens.
 */
#include "ui/previewers/FileSoundPreviewer.h"

#include "base/Worker.h"
#include "sound/SoundHeader.h"
#include "ui/widgets/UIUtils.h"
#include "ui/widgets/WidgetTools.h"

#include <QProgressBar>
#include <QPushButton>

namespace vendrel::ui {

FileSoundPreviewer::FileSoundPreviewer(QWidget* parent) : QWidget(parent), SoundControls(this)
{
    m_play->setText("Play");
    m_stop->setText("Stop");
    m_progressBar->setOrientation(Qt::Vertical);
    m_progressBar->setFixedSize(15, 110);

    auto* column = tightLayout<QVBoxLayout>(this);
    for (QPushButton* button : {m_play, m_stop}) {
        button->setFixedSize(56, 56);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addWidget(m_progressBar, 0, Qt::AlignHCenter);
    column->addStretch();
    setMinimumWidth(60);
}

void FileSoundPreviewer::reset()
{
    stop();
    setSoundToDisable();
}

void FileSoundPreviewer::selectedFileChanged(const QString& path)
{
    reset();
    // When the view is hidden or the extension is not a playable one, the controls stay as reset()
    // left them.
    if (isVisible() && sound::hasPlayableExtension(path))
        loadSound(path);
}

void FileSoundPreviewer::controllerUpdate(const sound::ControllerError& /*error*/)
{
    reset();
    // Posted instead of called directly, so that the message does not open in the middle of the
    // controller's callback.
    base::post(this, [this] { UIUtils::showErrorMessage(this, cannotPlayKey); });
}

} // namespace vendrel::ui
