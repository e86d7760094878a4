#pragma once

#include <QLabel>

namespace vendrel::ui {

/// One line of plain text that takes the width it is given. What does not fit shows in a tool tip.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString shownText() const;
};

} // namespace vendrel::ui
