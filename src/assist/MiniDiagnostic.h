#pragma once

#include "data/BusinessProfile.h"
#include "sync/SyncStatus.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the help centre's mini-diagnostic reads of the settings: not loaded yet, failed, or
// the record.
struct DiagnosticSettings
{
    enum class State { Loading, Failed, Loaded };
    State state = State::Loading;
    std::optional<BusinessProfile> record;
};

struct DiagnosticInputs
{
    SyncStatus sync;
    DiagnosticSettings settings;
};
using DiagnosticSource = std::function<DiagnosticInputs()>;

// The label and value rows of the card.
QList<QPair<QString, QString>> miniDiagnosticRows(const SyncStatus &sync, const DiagnosticSettings &settings);
// The text copied for technical support.
QString miniDiagnosticText(const SyncStatus &sync, const DiagnosticSettings &settings);
