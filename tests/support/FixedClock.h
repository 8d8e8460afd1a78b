#pragma once

#include "data/Clock.h"

// A clock that stands still until moved, installed as the process clock while it lives.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(DateTime at) : m_now(at) { Clock::setInstance(this); }
    ~FixedClock() override { Clock::setInstance(nullptr); }

    DateTime now() const override { return m_now; }
    void set(DateTime at) { m_now = at; }
    void advanceMicroseconds(qint64 us) { m_now = m_now.addMicroseconds(us); }

private:
    DateTime m_now;
};
