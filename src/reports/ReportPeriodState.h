#pragma once

#include "ReportPeriod.h"

#include "app/StateHolder.h"

// The period every report and the sales history show: thisMonth when the program starts,
// never stored. Setting another period tells every watcher.
class ReportPeriodState final : public StateHolderBase
{
    Q_OBJECT

public:
    using StateHolderBase::StateHolderBase;

    // The process's holder, made on first use, unless one is installed.
    static ReportPeriodState &instance();
    // Replaces the process holder (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(ReportPeriodState *state);

    const ReportPeriod &value() const { return m_period; }
    // A period equal to the held one changes nothing.
    void set(const ReportPeriod &period);
    // The period is held, not read: watchers are told to look again.
    void invalidate() override { Q_EMIT changed(); }

private:
    ReportPeriod m_period;
};
