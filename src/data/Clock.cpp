/*
 * Holds the one clock the process asks for the time, and falls back to the system clock while none
 * is installed.
 */
#include "Clock.h"

#include "ProcessInstance.h"

#include <chrono>

namespace {

ProcessInstance<const Clock> installedClock;

} // namespace

const Clock &Clock::instance()
{
    return installedClock.installedOr([] { return SystemClock(); });
}

void Clock::setInstance(const Clock *clock)
{
    // Only the pointer is handed over, so an installed clock must live until it is replaced or
    // reset with nullptr.
    installedClock.setInstance(clock);
}

DateTime SystemClock::now() const
{
    using namespace std::chrono;
    // Anything finer than a microsecond is cut off, not rounded: 1,999 ns becomes 1 µs.
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::fromMicrosecondsSinceEpoch(us);
}
