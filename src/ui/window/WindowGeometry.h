#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

/// Keeps the main window's size, position and state in the preferences.
namespace vendrel::ui::WindowGeometry {

/// The stored size of the window's inside, and where the top-left corner of its frame goes. Fitted to the
/// screen with the frame around it, and centred where no position is stored or the stored one lies beyond
/// the screen.
[[nodiscard]] QRect storedBounds(const QRect& screen, const QMargins& frame = {});

/// Before the window is first shown. It is fitted again once the window manager has framed it.
void restore(QWidget& window);

/// A maximised window keeps its earlier bounds; an iconified one changes nothing.
void store(const QWidget& window);

} // namespace vendrel::ui::WindowGeometry
