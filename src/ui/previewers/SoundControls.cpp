/*
 * Drives two buttons and a progress bar from one sound player. Clicks go to the player, and its
 * callbacks return through setSoundEnable, which offers the button for the next step. Both buttons
 * start disabled; loadSound then hands over to play, or disables both again if the file fails.
 */
#include "ui/previewers/SoundControls.h"

#include "base/Worker.h"
#include "ui/widgets/UIUtils.h"
#include "ui/widgets/WidgetTools.h"

#include <QProgressBar>
#include <QPushButton>

namespace vendrel::ui {

SoundControls::SoundControls(QWidget* host)
    : m_play(new QPushButton(host)),
      m_stop(new QPushButton(host)),
      m_progressBar(new QProgressBar(host)),
      m_host(host),
      m_sound(this)
{
    // In a dialog, Enter stays with the dialog's own button.
    m_play->setAutoDefault(false);
    m_stop->setAutoDefault(false);
    m_progressBar->setTextVisible(false);
    setSoundToDisable();

    m_sound.addSoundListener(this);
    m_sound.addControl(m_progressBar);
    // The host is the context object, so Qt drops both connections when it is destroyed.
    QObject::connect(m_play, &QPushButton::clicked, host, [this] { m_sound.play(); });
    QObject::connect(m_stop, &QPushButton::clicked, host, [this] { m_sound.stop(); });
}

bool SoundControls::loadSound(const QString& file)
{
    try {
        m_sound.setFile(file);
    } catch (const base::Exception&) {
        setSoundToDisable();
        return false;
    }
    setSoundEnable(false);
    return true;
}

void SoundControls::setSoundEnable(bool playing)
{
    // With playing true, stop takes over from play; with false, the reverse.
    QPushButton* next = playing ? m_stop : m_play;
    QPushButton* spent = playing ? m_play : m_stop;
    handOver(*spent, *next);
    m_progressBar->setValue(0);
}

void SoundControls::setSoundToDisable()
{
    m_play->setEnabled(false);
    m_stop->setEnabled(false);
    m_progressBar->setValue(0);
}

void SoundControls::showNotice(const sound::Notice& notice)
{
    // The task holds its own copy of the notice, since the reference may end with the player's
    // call.
    base::post(m_host, [host = m_host, notice] {
        if (notice.kind == sound::Notice::Warning)
            UIUtils::showMessage(host, QMessageBox::Warning, "Warning", notice.text);
        else
            UIUtils::showMessage(host, QMessageBox::Information,
                                 notice.kind == sound::Notice::Info ? "Info" : "Message", notice.text);
    });
}

} // namespace vendrel::ui
