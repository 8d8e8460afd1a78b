#pragma once

#include "data/storage/DateTime.h"

#include <QList>
#include <QPair>
#include <QString>

#include <QCoroTask>

struct SyncClient;

// The syncId and lastUpdated of one record exactly as it was sent.
struct PushedStamp
{
    QString syncId;
    DateTime lastUpdated;
};

struct PushResult
{
    // Per key of the request's "data": "ok" or a text beginning "error: ".
    QList<QPair<QString, QString>> results;
    // Per collection: the rows sent ("sale_items" has no entry).
    QList<QPair<QString, qint64>> counts;
    bool morePending = false; // a collection had more than 200 pending records
    bool marked = false;      // at least one record was marked synced
};

// Sends every pending record (at most 200 per collection; a sent product's pending movements
// all go with it) to "/sync/push" and marks synced the accepted ones nobody changed since.
// Nothing pending: no request. Throws on network failure, time-out, an undecodable 200
// answer and database errors; a refusal or an HTTP error gives "error: " results.
QCoro::Task<PushResult> pushChanges(const SyncClient &client);
