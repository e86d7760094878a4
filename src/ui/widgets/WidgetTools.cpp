/*
 * Helpers for building widgets, showing text literally, taking dropped files and placing windows.
 * Placement can take two rounds: placeByFrame calls the given function at once with the margins
 * from frameMarginsOf, and for a window not yet visible it leaves a PlacementOnceFramed behind,
 * which calls it again if the real frame differs. Both Center functions supply such a function and
 * compute the corner with positionIn.
 */
#include "ui/widgets/WidgetTools.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QWindow>

namespace vendrel::ui {

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainToolTip(const QString& text)
{
    // The paragraph tag makes Qt treat the tip as rich text, so that the escaped characters appear
    // as typed, and "pre" keeps the line breaks. Wrapping an empty text would give a tip that is
    // not empty, hence the null string.
    return text.isEmpty() ? QString() : "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

QString withoutMnemonic(QString text)
{
    return text.replace('&', "&&");
}

QScrollArea* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which switches the content's background filling on.
    content->setAutoFillBackground(false);
    return area;
}

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

void equalizeSizes(std::initializer_list<QWidget*> widgets)
{
    QSize largest;
    for (const QWidget* widget : widgets)
        largest = largest.expandedTo(widget->sizeHint());
    for (QWidget* widget : widgets)
        widget->setFixedSize(largest);
}

void handOver(QWidget& spent, QWidget& next)
{
    // A disabled widget cannot take the focus, so `next` is enabled first. `spent` is disabled
    // last, because disabling it would take its focus away before the test.
    next.setEnabled(true);
    if (spent.hasFocus())
        next.setFocus();
    spent.setEnabled(false);
}

void bringToFront(QWidget& widget)
{
    for (QWidget* page = &widget; !page->isWindow(); page = page->parentWidget()) {
        // A tab widget keeps its pages in a stack of its own.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

std::optional<QString> firstFileOf(const QMimeData& data)
{
    // Without URLs, value(0) is an empty QUrl, which is not a local file, so the result is
    // nullopt.
    const QUrl url = data.urls().value(0);
    return url.isLocalFile() ? std::optional(url.toLocalFile()) : std::nullopt;
}

void acceptAsCopy(QDropEvent& event)
{
    // A plain accept() keeps the action set here, whereas acceptProposedAction() would bring back
    // the one proposed by the source.
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

namespace {

constexpr char placementName[] = "placementOnceFramed";

[[nodiscard]] bool isUndecorated(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::SplashScreen
        || type == Qt::Popup || type == Qt::ToolTip;
}

[[nodiscard]] QMargins ownFrameOf(const QWidget& window)
{
    // geometry() leaves the frame out and frameGeometry() includes it: an inner left of 108 and an
    // outer left of 100 give a margin of 8. Without a frame the two are equal and the margins
    // null.
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// Gives a placement its second go once the window manager has framed the window, which it has done by
/// the time the window is first exposed.
class PlacementOnceFramed : public QObject {
public:
    PlacementOnceFramed(QWidget& window, const QMargins& guess, std::function<void(const QMargins&)> place)
        : QObject(&window), m_window(window), m_guess(guess), m_place(std::move(place))
    {
        // By this name placeByFrame finds a placement that is still waiting.
        setObjectName(placementName);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window may not exist at construction, so the widget is watched for Show
        // first, and then its QWindow for Expose.
        QWindow* const handle = m_window.windowHandle();
        if (watched == &m_window && event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        else if (watched == handle && event->type() == QEvent::Expose && handle->isExposed())
            placeOnce();
        return false;
    }

private:
    void placeOnce()
    {
        const QMargins frame = ownFrameOf(m_window);
        // A maximised or minimised window is the window manager's to place.
        if (frame != m_guess && m_window.windowState() == Qt::WindowNoState)
            m_place(frame);
        // Deferred, because this runs inside the object's own event filter.
        deleteLater();
    }

    QWidget& m_window;
    QMargins m_guess;
    std::function<void(const QMargins&)> m_place;
};

} // namespace

QMargins frameMarginsOf(const QWidget& window)
{
    const QMargins own = ownFrameOf(window);
    // For an undecorated window, null margins are already the right answer.
    if (!own.isNull() || isUndecorated(window))
        return own;
    QWidgetList others = QApplication::topLevelWidgets();
    if (const QWidget* parent = window.parentWidget())
        others.prepend(parent->window());
    for (const QWidget* other : std::as_const(others)) {
        if (other == &window || !other->isVisible() || isUndecorated(*other))
            continue;
        if (const QMargins frame = ownFrameOf(*other); !frame.isNull())
            return frame;
    }
    return {};
}

void placeByFrame(QWidget& window, std::function<void(const QMargins& frame)> place)
{
    // Otherwise the second round of an earlier call could undo this placement.
    delete window.findChild<QObject*>(placementName, Qt::FindDirectChildrenOnly);
    const QMargins guess = frameMarginsOf(window);
    place(guess);
    if (!window.isVisible())
        new PlacementOnceFramed(window, guess, std::move(place));
}

QPoint CenterWindow::positionIn(const QRect& area, QSize size)
{
    // Bounding the size keeps the spare room from going negative: 500x900 in an area of 1000x800
    // leaves 500x0, so the offset is (250, 0).
    const QSize spare = area.size() - size.boundedTo(area.size());
    return area.topLeft() + QPoint(spare.width() / 2, spare.height() / 2);
}

void CenterWindow::Center(QWidget& window)
{
    placeByFrame(window, [&window](const QMargins& frame) {
        // move() positions the frame's corner, so the frame has to count in the size.
        window.move(positionIn(window.screen()->geometry(), window.size().grownBy(frame)));
    });
}

void CenterWindow::Center(const QWidget& parent, QWidget& window)
{
    // The parent's area is copied, so a second round does not need the parent any more.
    placeByFrame(window, [&window, area = parent.frameGeometry()](const QMargins& frame) {
        window.move(positionIn(area, window.size().grownBy(frame)));
    });
}

} // namespace vendrel::ui
