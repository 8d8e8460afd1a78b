/*
 * Runs long work as a coroutine that alternates a time-limited slice of work with a pass through
 * the event loop.
 */
#include "SteppedWork.h"

#include "WorkProgressDialog.h"

#include <QCoroTimer>

namespace {

std::chrono::milliseconds g_step = kWorkStep;

// Deletes the window when the work ends, however it ends.
struct OwnedWindow
{
    QPointer<WorkProgressDialog> window;
    // Also runs when a step throws. The pointer is null if the screen already took the window
    // along.
    ~OwnedWindow() { delete window.data(); }
};

} // namespace

std::chrono::milliseconds workStep()
{
    return g_step;
}

void setWorkStep(std::chrono::milliseconds step)
{
    g_step = step;
}

QCoro::Task<bool> runSteppedWork(QPointer<QWidget> screen, QString title, QString text,
                                 SteppedWork work)
{
    // Remembered because the pointer becomes null when the screen is destroyed; work started
    // without a screen must not mistake that for a cancellation.
    const bool windowed = screen;
    OwnedWindow owned;
    if (windowed) {
        owned.window = new WorkProgressDialog(screen, title, text, true);
        owned.window->setObjectName(QStringLiteral("steppedWorkProgress"));
        owned.window->setFraction(0);
        owned.window->appearAfter(kProgressDelay);
    }
    for (;;) {
        if (work.advance(std::chrono::steady_clock::now() + g_step))
            co_return true;
        if (owned.window)
            owned.window->setFraction(work.progress());
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // Checked right after the event loop ran, when either object may have gone; the pointers
        // are tested before wasCanceled() is called.
        if (windowed && (!screen || !owned.window || owned.window->wasCanceled()))
            co_return false;
    }
}

bool steppedWorkRunning(const QWidget *screen)
{
    // Relies on the object name set in runSteppedWork.
    return screen && screen->findChild<WorkProgressDialog *>(QStringLiteral("steppedWorkProgress"));
}
