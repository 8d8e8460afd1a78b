/*
 * Holds the current report period and hands out one shared holder, an installed one taking
 * precedence over the process's own.
 */
#include "ReportPeriodState.h"

namespace {

ReportPeriodState *installedState = nullptr;

} // namespace

ReportPeriodState &ReportPeriodState::instance()
{
    if (installedState)
        return *installedState;
    static ReportPeriodState processState;
    return processState;
}

void ReportPeriodState::setInstance(ReportPeriodState *state)
{
    installedState = state;
}

void ReportPeriodState::set(const ReportPeriod &period)
{
    if (period == m_period)
        return;
    // Stored before the signal, so a directly connected slot already reads the new period.
    m_period = period;
    Q_EMIT changed();
}
