#pragma once

#include "data/Clock.h"

#include <chrono>

// The moment a benchmark's data is dated from: an ordinary Wednesday evening, far from a
// midnight and from the turn of a year, so that "today", "this shift" and "this year" hold the
// same data whatever day the benchmark runs on.
inline DateTime benchNow()
{
    return DateTime::fromLocal(2026, 6, 10, 20, 0);
}

// The process clock while it lives: it starts at `start` and runs with the real time from
// there, so that what a benchmark writes keeps its order.
class BenchClock final : public Clock
{
public:
    explicit BenchClock(DateTime start = benchNow())
        : m_start(start), m_started(std::chrono::steady_clock::now())
    {
        Clock::setInstance(this);
    }
    ~BenchClock() override { Clock::setInstance(nullptr); }
    BenchClock(const BenchClock &) = delete;
    BenchClock &operator=(const BenchClock &) = delete;

    DateTime now() const override
    {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - m_started);
        return m_start.addMicroseconds(elapsed.count());
    }

private:
    DateTime m_start;
    std::chrono::steady_clock::time_point m_started;
};
