#pragma once

#include <QColorDialog>

class QBoxLayout;

namespace vendrel::ui {

/// Qt's colour dialog as a plain widget that cannot be closed.
class ColorChooser : public QColorDialog {
    Q_OBJECT

public:
    explicit ColorChooser(QWidget* parent = nullptr);

    /// Puts the swatches beside the colour field where `width` is enough, else below it.
    void arrangeFor(int width);

    /// Whether a mouse button is held down in the chooser, as in a drag through the colour field.
    [[nodiscard]] bool isDragging() const { return m_dragging; }

    void done(int /*result*/) override {}

signals:
    void dragEnded();

    /// As after a change of language.
    void resized();

protected:
    void resizeEvent(QResizeEvent* /*event*/) override { emit resized(); }
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void yieldMenuMnemonics();
    QBoxLayout* m_halves = nullptr;
    bool m_dragging = false;
};

} // namespace vendrel::ui
