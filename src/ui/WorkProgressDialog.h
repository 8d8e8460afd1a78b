#pragma once

#include <QProgressDialog>
#include <QTimer>

#include <chrono>

// The progress window of long work that runs in steps on the event loop, window-modal over its
// screen and deleted with it: a text, a bar and, when cancellable, "Cancelar". It appears when
// show() is called or, after appearAfter(), once the work has run that long, so short work
// shows nothing; it never shows itself otherwise, and setting its progress never runs the
// event loop. "Cancelar", Escape or closing the window hide it, and wasCanceled() tells.
class WorkProgressDialog final : public QProgressDialog
{
    Q_OBJECT

public:
    WorkProgressDialog(QWidget *screen, const QString &title, const QString &text,
                       bool cancellable);

    // Shows the window once delay has passed, unless it was cancelled or deleted before.
    void appearAfter(std::chrono::milliseconds delay);
    // The bar at done of total; a total of 0 makes it a busy bar.
    void setProgress(int done, int total);
    // The bar at a share of the work, 0 to 1.
    void setFraction(double fraction);

    // The steps of the bar that setFraction() uses.
    static constexpr int kFractionSteps = 1000;

private:
    QTimer m_appear;
};
