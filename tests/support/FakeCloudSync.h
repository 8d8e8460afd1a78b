#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The cloud sync server on 127.0.0.1, with a store of its own. "/api/sync/push" upserts the
// rows per collection and local_id (an older "updated_at" is answered "ok" and not stored);
// "/api/sync/pull" pages the rows stored since "last_sync" (fixed at a chain's first page)
// with opaque cursors and its own "server_timestamp". A request with another account key is
// answered 403 {"status": "error", "error": "licencia inválida"}. Every answer can be scripted.
class FakeCloudSync
{
public:
    explicit FakeCloudSync(QString accountKey = QStringLiteral("clave-de-prueba"));

    // The server URL setting that points at the fake.
    QString serverUrl() const;
    const QString &accountKey() const { return m_accountKey; }
    FakeHttpServer &http() { return m_http; }

    // Rows per pull page, over all collections (500 by default).
    void setPageSize(int rows) { m_pageSize = rows; }
    // Down: every request loses its connection.
    void setDown(bool down) { m_down = down; }
    // The next push is stored, then its connection dropped before the answer (three times:
    // the HTTP client sends a request again, twice, when its connection drops).
    void dropNextPushAfterStoring() { m_droppedPushes = kClientAttempts; }
    // The collection's rows are refused with that text (not stored).
    void refuseCollection(const QString &collection, const QString &error);
    // The collection's rows are stored again.
    void acceptCollection(const QString &collection) { m_refused.remove(collection); }
    // The pull's page number (1 for a chain's first) gets this answer instead, once (a dropped
    // connection three times: the HTTP client sends the request again, twice).
    void failPullPage(int page, ScriptedAnswer answer);
    // Every pull page says "has_more" with new cursors.
    void setEndlessPages(bool endless) { m_endless = endless; }
    // Pull pages carry their rows under "changes" instead of "data".
    void setChangesKey(bool changes) { m_changesKey = changes; }
    // Rows put in the store as if another computer had pushed them.
    void storeRows(const QString &collection, const QList<QJsonObject> &rows);

    // The stored row of that collection and local_id.
    std::optional<QJsonObject> row(const QString &collection, const QString &localId) const;
    qsizetype rowCount(const QString &collection) const;
    int pushCount() const { return m_pushes; }
    int pullCount() const { return m_pulls; }

private:
    struct StoredRow
    {
        QJsonObject row;
        qint64 stamp = 0; // server time in microseconds
        qint64 order = 0; // storing order, breaks ties of stamp
    };

    ScriptedAnswer answer(const RecordedRequest &request);
    ScriptedAnswer push(const QJsonObject &body);
    ScriptedAnswer pull(const QJsonObject &body);
    void upsert(const QString &collection, const QJsonObject &row);

    FakeHttpServer m_http;
    QString m_accountKey;
    // collection → local_id → row
    QHash<QString, QHash<QString, StoredRow>> m_store;
    QHash<QString, QString> m_refused;
    QHash<int, ScriptedAnswer> m_pageFailures;
    qint64 m_clock = 0;
    qint64 m_order = 0;
    int m_pageSize = 500;
    int m_pushes = 0;
    int m_pulls = 0;
    bool m_down = false;
    static constexpr int kClientAttempts = 3;
    int m_droppedPushes = 0;
    QHash<int, int> m_pageFailuresLeft;
    bool m_endless = false;
    bool m_changesKey = false;
};
