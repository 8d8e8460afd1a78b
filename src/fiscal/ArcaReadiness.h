#pragma once

#include "data/BusinessProfile.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

class ArcaClient;

enum class ArcaCheckStatus { Ok, Fail, Warning, Skipped };

// One step of the readiness check; the technical detail goes only into the diagnostic.
struct ArcaCheckResult
{
    QString title;
    ArcaCheckStatus status = ArcaCheckStatus::Ok;
    QString detail;
    std::optional<QString> fixHint;
    std::optional<QString> technicalDetail;
};

struct ArcaCheckReport
{
    QList<ArcaCheckResult> results;
    // Every result ok or skipped.
    bool allPassed() const;
};

// Whether invoicing with ARCA can work with the settings: switched on, both files present,
// the login, the point of sale and the next number of the business's own invoice type (B
// for a "Responsable Inscripto" business, else C). ARCA's and the network's failures
// become results; it only reads.
QCoro::Task<ArcaCheckReport> runArcaChecks(ArcaClient &client, BusinessProfile settings);

// The report as text for support, one line per result, its fix and technical detail
// indented beneath, and the overall state last.
QString arcaDiagnosticText(const ArcaCheckReport &report);
