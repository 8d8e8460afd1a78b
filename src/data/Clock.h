#pragma once

#include "data/storage/DateTime.h"

// Source of the present time. The process uses the system clock; tests install a fixed one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;

    static const Clock &instance();
    // Replaces the process clock (nullptr restores the system clock). The caller keeps ownership.
    static void setInstance(const Clock *clock);
};

class SystemClock final : public Clock
{
public:
    DateTime now() const override;
};
