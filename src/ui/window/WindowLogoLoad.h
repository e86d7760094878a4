#pragma once

#include <QLabel>
#include <QMovie>

namespace vendrel::ui {

/// The borderless animation over the main window while a theme loads. That window takes no input for as
/// long as this one shows.
class WindowLogoLoad : public QLabel {
public:
    explicit WindowLogoLoad(QWidget& window);

    void setVisible(bool visible) override;

private:
    QWidget& m_window;
    std::unique_ptr<QMovie> m_animation;
};

} // namespace vendrel::ui
