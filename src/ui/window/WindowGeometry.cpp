/*
 * Carries a window's size, position and maximised state from one run to the next through the view
 * preferences. Storing and restoring share the same five keys. Restoring picks a screen first,
 * then fits the stored bounds to it together with the frame, and only then applies the state.
 */
#include "ui/window/WindowGeometry.h"

#include "ui/ViewPreferences.h"
#include "ui/widgets/WidgetTools.h"

#include <QScreen>
#include <QWidget>

namespace vendrel::ui {

namespace {

// Lies outside real coordinates, so that negative positions, as on a screen to the left, still
// count as stored.
constexpr int unsetPosition = std::numeric_limits<int>::min();
constexpr int normalState = 0;
// Restoring tests for either bit, so a stored 2, 4 or 6 maximises the window.
constexpr int maximizedState = 2 | 4;

} // namespace

// On a screen at x 1920 that is 1280 wide, the limit is 3200: a stored x of 3300 gives way to the
// centred one.
QRect WindowGeometry::storedBounds(const QRect& screen, const QMargins& frame)
{
    const base::Preferences preferences = viewPreferences();
    // Negative sizes become 0 before the screen less its frame caps them.
    const QSize size = QSize(preferences.getInt("screenWidth", 800), preferences.getInt("screenHeight", 600))
                           .expandedTo({0, 0})
                           .boundedTo(screen.size().shrunkBy(frame));
    const QPoint centred = CenterWindow::positionIn(screen, size.grownBy(frame));
    const auto coordinate = [&](const QString& key, int limit, int fallback) {
        const int stored = preferences.getInt(key, unsetPosition);
        return stored == unsetPosition || stored > limit ? fallback : stored;
    };
    return {{coordinate("screenX", screen.x() + screen.width(), centred.x()),
             coordinate("screenY", screen.y() + screen.height(), centred.y())},
            size};
}

void WindowGeometry::restore(QWidget& window)
{
    // The window belongs on the screen that it was left on, if that is still there.
    const base::Preferences preferences = viewPreferences();
    const QScreen* left = window.screen()->virtualSiblingAt(
        {preferences.getInt("screenX", 0), preferences.getInt("screenY", 0)});
    const QRect screen = (left ? left : window.screen())->geometry();
    placeByFrame(window, [&window, screen](const QMargins& frame) {
        const QRect bounds = storedBounds(screen, frame);
        window.resize(bounds.size());
        window.move(bounds.topLeft());
    });
    if ((preferences.getInt("screenState", normalState) & maximizedState) != 0)
        window.setWindowState(Qt::WindowMaximized);
}

void WindowGeometry::store(const QWidget& window)
{
    if (window.isMinimized())
        return;
    base::Preferences preferences = viewPreferences();
    const bool maximized = window.isMaximized() || window.isFullScreen();
    preferences.put("screenState", maximized ? maximizedState : normalState);
    // Width, height and position of the maximised window must not overwrite the normal bounds
    // stored earlier.
    if (maximized)
        return;
    preferences.put("screenWidth", window.width());
    preferences.put("screenHeight", window.height());
    preferences.put("screenX", window.x());
    preferences.put("screenY", window.y());
}

} // namespace vendrel::ui
