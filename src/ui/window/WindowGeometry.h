#pragma once

#include <QRect>

class QWidget;

/// Keeps the main window's size, position and state in the preferences.
namespace vendrel::ui::WindowGeometry {

/// Fitted to the screen, and centred where no position is stored or the stored one lies beyond it.
[[nodiscard]] QRect storedBounds(const QRect& screen);

void restore(QWidget& window);

/// A maximised window keeps its earlier bounds; an iconified one changes nothing.
void store(const QWidget& window);

} // namespace vendrel::ui::WindowGeometry
