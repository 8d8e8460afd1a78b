#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

// Long work run on the event loop in steps, under a progress window over its screen.
struct SteppedWork
{
    // Works until the time given and says whether the work is done; it may throw.
    std::function<bool(std::chrono::steady_clock::time_point)> advance;
    // How far the work has come, 0 to 1.
    std::function<double()> progress;
};

// How long one step runs before the event loop runs again: kWorkStep, unless a test set a
// shorter one, so that small work takes several steps.
inline constexpr std::chrono::milliseconds kWorkStep{25};
std::chrono::milliseconds workStep();
void setWorkStep(std::chrono::milliseconds step);
// How long work runs before its progress window appears: shorter work shows none.
inline constexpr std::chrono::milliseconds kProgressDelay{500};

// Runs the work to its end, the window painting and answering between the steps. The progress
// window over the screen (title, text, a bar that follows the work and "Cancelar") appears
// once the work has run kProgressDelay; without a screen the work runs without one. True when
// the work is done; false when "Cancelar" was pressed or the screen went, and the work then
// stops where it is. A failure of a step closes the window and reaches the caller.
QCoro::Task<bool> runSteppedWork(QPointer<QWidget> screen, QString title, QString text,
                                 SteppedWork work);

// Whether a stepped work is running over the screen now.
bool steppedWorkRunning(const QWidget *screen);
