/*
 * Copies the ARCA client's last texts at the moment a failure is shown and then chooses from that
 * copy, so a later exchange cannot change a report already on screen.
 */
#include "FiscalErrorReport.h"

#include "ArcaClient.h"

#include <QStringList>

FiscalErrorReport FiscalErrorReport::read(bool arcaFailure, const QString &message)
{
    FiscalErrorReport report;
    report.arcaFailure = arcaFailure;
    report.message = message;
    if (arcaFailure) {
        report.lastReport = ArcaClient::lastArcaReport();
        report.attemptText = ArcaClient::lastArcaAttemptText();
    }
    return report;
}

QString FiscalErrorReport::panelText() const
{
    return lastReport.isEmpty() ? attemptText : lastReport;
}

QString FiscalErrorReport::diagnosticText() const
{
    QStringList parts;
    const QString exchange = attemptText.isEmpty() ? lastReport : attemptText;
    if (!exchange.isEmpty())
        parts.append(exchange);
    parts.append(QStringLiteral("--- MENSAJE MOSTRADO ---\n") + message);
    return parts.join(QStringLiteral("\n\n"));
}

QString shownErrorMessage(const QString &error)
{
    QString message = error;
    // "Exception: " is 11 characters long. Only one leading prefix goes, and its case must match.
    return message.startsWith(QLatin1String("Exception: ")) ? message.remove(0, 11) : message;
}

bool isArcaFailure(bool electronic, const QString &message, const QString &lastReport)
{
    // The match ignores case and accepts the letters anywhere in the message. For a receipt that
    // is not electronic, neither text counts.
    return electronic && (message.toLower().contains(QLatin1String("arca")) || !lastReport.isEmpty());
}
