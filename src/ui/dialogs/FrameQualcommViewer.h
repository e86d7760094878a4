#pragma once

#include "converter/Qualcomm.h"

#include <QDialog>

class QProgressBar;

namespace vendrel::ui {

class JListString;

/// Runs one export and shows how it goes, beside a main window that stays usable. Closing it stops the
/// converter and hides it at once; it deletes itself once the converter is gone. Destroying it waits for
/// that, as only leaving the editor should.
class FrameQualcommViewer : public QDialog, private converter::QualcommListener {
public:
    /// A new viewer. It takes over `source`, the temporary copy, and removes it however the export ends.
    /// An existing `target` is replaced only by an export that succeeds.
    static FrameQualcommViewer* getInstance(const QString& source, const QString& target, QWidget* owner);

    /// The newest viewer; null once that is closed.
    [[nodiscard]] static FrameQualcommViewer* getInstance();

    void process() { m_qualcomm.process(); }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FrameQualcommViewer(const QString& source, const QString& target, QWidget* owner);

    void setMessage(const QString& text, const converter::RowIcon& icon) override;
    void setProgress(int percentage) override;
    void processEnded() override;

    JListString* m_messages;
    QPushButton* m_ok;
    QPushButton* m_stop;
    QProgressBar* m_progressBar;
    converter::Qualcomm m_qualcomm;
    bool m_isLingering = false; ///< Closed, with the converter still going.
};

} // namespace vendrel::ui
