#include "EventLoopYield.h"

#include <QCoroTimer>

QCoro::Task<> yieldToEventLoop()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}
