#pragma once

#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"
#include "support/TempHome.h"

#include "reports/ReportPeriodState.h"
#include "reports/screens/ReportsState.h"

#include <memory>

// The reports of a profile for a screen test: the clock fixed at now, a temporary HOME, the
// shell's state over a profile database, the report period installed for the process and the
// reports' state over them. Dropped in the reverse order.
struct ReportsFixture
{
    explicit ReportsFixture(const DateTime &now) : clock(now)
    {
        ReportPeriodState::setInstance(&period);
        reports = std::make_unique<ReportsState>(shell.state());
    }
    ~ReportsFixture()
    {
        reports.reset();
        ReportPeriodState::setInstance(nullptr);
    }

    FixedClock clock;
    TempHome home;
    ShellStateFixture shell;
    ReportPeriodState period;
    std::unique_ptr<ReportsState> reports;
};
