#pragma once

#include <QCoroTask>

// Lets the event loop run what is waiting (input, painting, timers) before going on.
QCoro::Task<> yieldToEventLoop();

// Batches of this many rows at most go into one write transaction.
inline constexpr qsizetype kRowsPerTransaction = 200;
