/*
 * Keeps windows within their screen through one application-wide event filter that reacts to show
 * events. For a window of a fitted kind it picks a screen, estimates the frame, computes the
 * client geometry in a function free of widgets, then resizes and possibly moves the window. The
 * frame has to be counted separately because a window's geometry() excludes it while move()
 * positions it.
 */
#include "ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame assumed for a decorated window before any window's frame is known.
constexpr QMargins kAssumedFrame(4, 32, 4, 4);

// Child widgets, popups and tooltips are left alone, and so are maximised and full-screen windows,
// whose size is not theirs to choose.
bool isFittedKind(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    default:
        return false;
    }
}

QMargins knownFrame(const QWidget *window)
{
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    // Null margins stand for "not known": no window, no native handle yet, or not visible.
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

QMargins frameOf(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QWidget *active = QApplication::activeWindow();
    // Nearest source first: a dialog being opened often has no frame yet and borrows its parent's.
    // A missing parent or active window is simply skipped, as knownFrame accepts null.
    for (const QWidget *source : {window, parent, active}) {
        const QMargins frame = knownFrame(source);
        if (!frame.isNull())
            return frame;
    }
    return kAssumedFrame;
}

QScreen *screenOf(const QWidget *window)
{
    // The window's centre decides; when it lies off every screen, the parent's screen is used,
    // then the window's own.
    if (QScreen *screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    if (window->parentWidget())
        return window->parentWidget()->screen();
    return window->screen();
}

class ScreenFitFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (isFittedKind(widget))
                fitWindowToScreen(widget);
        }
        // The base filter returns false, so the show event still reaches the widget, already
        // fitted.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// For example, 800×900 at (100, 50), frame 4, 32, 4, 4, available 1280×720 at the origin and a
// small minimum: the room is 1272×684, the size becomes 800×684, and recentring puts the top at
// 158, which is then pulled up to 32, just under the title bar.
QRect fittedWindowGeometry(QRect geometry, QMargins frame, QRect available, QSize minimum)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    QRect fitted = geometry;
    // The minimum is applied last, so it wins over the room when both cannot be met.
    fitted.setSize(geometry.size().boundedTo(room).expandedTo(minimum));
    fitted.moveCenter(geometry.center());
    // Inside the area where it fits; against its top-left edge where it cannot.
    const QRect inner = available - frame;
    // QRect::right() is left + width - 1, hence the + 1. The outer max makes the left edge win
    // when the window is too wide; the top works the same way.
    fitted.moveLeft(
        std::max(inner.left(), std::min(fitted.left(), inner.right() - fitted.width() + 1)));
    fitted.moveTop(
        std::max(inner.top(), std::min(fitted.top(), inner.bottom() - fitted.height() + 1)));
    return fitted;
}

void fitWindowToScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    const QRect fitted = fittedWindowGeometry(window->geometry(), frame,
                                              screen->availableGeometry(), window->minimumSize());
    if (fitted.size() != window->size())
        window->resize(fitted.size());
    // A window nobody placed is placed by the window system, and a dialog centres itself over
    // its parent within the screen once it is shown.
    if (window->testAttribute(Qt::WA_Moved) && fitted.topLeft() != window->geometry().topLeft())
        window->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}

void installScreenFit()
{
    // Repeated calls still leave one filter. The application must already exist, as it owns the
    // filter.
    static ScreenFitFilter *filter = nullptr;
    if (!filter) {
        filter = new ScreenFitFilter(qApp);
        qApp->installEventFilter(filter);
    }
}
