#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// Whether the typed secret matches each stored value (verifySecret), in the order given. The
// derivations run in parallel on a pool of worker threads while the caller's thread goes on
// with its events; they touch nothing but the texts handed over.
QCoro::Task<QList<bool>> verifySecretsInParallel(QString typed, QList<std::optional<QString>> stored);
