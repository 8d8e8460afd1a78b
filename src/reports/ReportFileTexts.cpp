/*
 * Puts a report's period and time of issue into the texts its files show or are named by.
 */
#include "ReportFileTexts.h"

#include "app/TextFormat.h"

QString reportPeriodText(const ReportPeriod &period)
{
    return unpaddedDateText(reportPeriodStart(period)) + QStringLiteral(" al ")
           + unpaddedDateText(reportPeriodEnd(period));
}

QString reportStampText(const DateTime &at)
{
    return at.toIsoLocal().replace(u'T', u' ');
}

QString reportFileName(const QString &prefix, const ReportPeriod &period)
{
    // The local date, since the UTC one may be a neighbouring day.
    const QDate start = reportPeriodStart(period).toLocalQDateTime().date();
    return QStringLiteral("%1_%2_%3_%4.csv")
        .arg(prefix)
        .arg(start.year())
        .arg(start.month())
        .arg(start.day());
}
