/*
 * Shows the messages and progress that one export sends through the listener methods, with buttons
 * to stop it and to confirm its end. Closing goes through done(), which asks the converter to stop
 * and either lets the dialog be deleted or keeps it hidden. In the second case processEnded()
 * deletes it later. A file-wide pointer tracks the newest viewer.
 */
#include "ui/dialogs/FrameQualcommViewer.h"

#include "ui/widgets/JListString.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace vendrel::ui {

namespace {

// Becomes null by itself when the viewer is destroyed.
QPointer<FrameQualcommViewer> instance;

} // namespace

FrameQualcommViewer* FrameQualcommViewer::getInstance(const QString& source, const QString& target,
                                                      QWidget* owner)
{
    instance = new FrameQualcommViewer(source, target, owner);
    return instance;
}

FrameQualcommViewer* FrameQualcommViewer::getInstance()
{
    return instance;
}

FrameQualcommViewer::FrameQualcommViewer(const QString& source, const QString& target, QWidget* owner)
    : QDialog(owner),
      m_messages(new JListString(this)),
      m_ok(new QPushButton("OK", this)),
      m_stop(new QPushButton("Stop", this)),
      m_progressBar(new QProgressBar(this)),
      m_qualcomm(source, target, *this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Qualcomm Export " + source + " to " + target);
    setFixedSize(400, 260);
    // This puts the viewer's top left corner, not its middle, at the centre of the owner's window.
    if (owner)
        move(owner->window()->frameGeometry().center());

    m_messages->setGeometry(28, 31, 325, 99);
    m_progressBar->setGeometry(30, 145, 321, 21);
    m_progressBar->setValue(0);
    m_ok->setGeometry(165, 185, 70, 30);
    m_ok->setEnabled(false);
    m_stop->setGeometry(270, 185, 77, 30);
    // Otherwise Enter could press Stop while OK is still disabled.
    m_stop->setAutoDefault(false);

    // The outcome is in the last row.
    QScrollBar* rows = m_messages->verticalScrollBar();
    // The range changes as rows are added, and each change scrolls to the new end.
    connect(rows, &QScrollBar::rangeChanged, rows, [rows] { rows->setValue(rows->maximum()); });

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_stop->setEnabled(false);
        m_qualcomm.stop();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_qualcomm.stop(); });
}

void FrameQualcommViewer::done(int result)
{
    m_qualcomm.stop();
    // An older viewer may close after a newer one was made, and must not clear the newer one's
    // entry.
    if (instance == this)
        instance.clear();
    // A converter may take its grace time to go, and the export is in order only after that: until then
    // the viewer keeps it, out of sight.
    m_isLingering = m_qualcomm.isRunning();
    // QDialog::done() acts on this attribute, so it has to be settled first.
    setAttribute(Qt::WA_DeleteOnClose, !m_isLingering);
    QDialog::done(result);
}

void FrameQualcommViewer::keyPressEvent(QKeyEvent* event)
{
    // A stray Esc must not end a running export.
    if (m_ok->isEnabled() || !event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

void FrameQualcommViewer::setMessage(const QString& text, const converter::RowIcon& icon)
{
    m_messages->listModel().addString(text, false, icon ? icon->icon() : QIcon());
}

void FrameQualcommViewer::setProgress(int percentage)
{
    m_progressBar->setValue(std::clamp(percentage, 0, 100));
}

void FrameQualcommViewer::processEnded()
{
    m_ok->setEnabled(true);
    m_ok->setFocus();
    m_stop->setEnabled(false);
    // The dialog was closed with deletion switched off, so it has to go here. deleteLater() lets
    // the calling converter code return first.
    if (m_isLingering)
        deleteLater();
}

} // namespace vendrel::ui
