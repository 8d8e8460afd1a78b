#include "Clock.h"

#include <chrono>

namespace {

const Clock *installedClock = nullptr;

} // namespace

const Clock &Clock::instance()
{
    static const SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void Clock::setInstance(const Clock *clock)
{
    installedClock = clock;
}

DateTime SystemClock::now() const
{
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::fromMicrosecondsSinceEpoch(us);
}
