#pragma once

#include <QBoxLayout>

#include <functional>

class QDropEvent;
class QLabel;
class QMimeData;
class QScrollArea;

namespace vendrel::ui {

/// A layout without margins and spacing.
template <typename Layout>
Layout* tightLayout(QWidget* parent = nullptr)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

/// A label that never takes its text for HTML.
[[nodiscard]] QLabel* plainLabel(const QString& text = {});

/// A tool tip that shows `text` as it is; none for the empty text.
[[nodiscard]] QString plainToolTip(const QString& text);

/// A text for a button or menu item in which "&" marks no mnemonic.
[[nodiscard]] QString withoutMnemonic(QString text);

/// A frameless, see-through scroll area that gives `content` all its room.
[[nodiscard]] QScrollArea* scrolling(QWidget* content);

[[nodiscard]] QFont boldOf(QFont font);

/// Gives the widgets the largest of their size hints.
void equalizeSizes(std::initializer_list<QWidget*> widgets);

/// Enables `next` in place of `spent`, and passes the focus on if `spent` had it.
void handOver(QWidget& spent, QWidget& next);

/// Selects every tab on the way from the window to `widget`.
void bringToFront(QWidget& widget);

/// The first local file that a drag carries.
[[nodiscard]] std::optional<QString> firstFileOf(const QMimeData& data);

/// Answering "move" would have the source of the drag delete its file.
void acceptAsCopy(QDropEvent& event);

/// What the window manager puts around `window`: its own frame once it has one, otherwise that of a
/// framed window on the screen, as a desktop decorates its windows alike. None for a window that is not
/// decorated, nor while no window has been framed yet.
[[nodiscard]] QMargins frameMarginsOf(const QWidget& window);

/// Calls `place` with the frame that `window` is likely to get. Until its frame is known (before the
/// window is first on the screen), `place` is called once more when the window manager has framed it, if
/// the frame differs then and the window is still in its normal state. A later call takes over from it.
void placeByFrame(QWidget& window, std::function<void(const QMargins& frame)> place);

/// Places a window without resizing it, by its whole size, frame included. One that is too large goes to
/// the corner.
namespace CenterWindow {

/// Where the top-left corner of something of that `size` goes.
[[nodiscard]] QPoint positionIn(const QRect& area, QSize size);

/// In the middle of the screen.
void Center(QWidget& window);
void Center(const QWidget& parent, QWidget& window);

} // namespace CenterWindow

} // namespace vendrel::ui
