#pragma once

#include <QLabel>

namespace vendrel::ui {

/// The splash window. It is on the screen when its constructor returns, and goes with the object.
class LogoInitiatingSystem : public QLabel {
public:
    LogoInitiatingSystem();

    /// How long the picture is left to be seen before start-up goes on.
    static constexpr std::chrono::milliseconds pause{100};
};

} // namespace vendrel::ui
