/*
 * Plays the sync server over rows held in memory, answering pushes and pulls as JSON. Each stored
 * row gets a stamp from a simulated clock and a rising order number: the stamp decides which pulls
 * see it, the order decides its place in the pages. Pushes and direct stores both move the clock
 * before they write, so new rows fall after any window already given out. Scripted failures cut in
 * at fixed points of this path.
 */
#include "FakeCloudSync.h"

#include "data/storage/DateTime.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// The server's clock starts here and moves an hour per push, well beyond the pull's overlap.
const qint64 kServerEpoch = DateTime::fromLocal(2026, 1, 1).microsecondsSinceEpoch();
constexpr qint64 kHourUs = 3600LL * 1000000;

ScriptedAnswer json(int status, const QJsonObject &body)
{
    ScriptedAnswer answer =
        ScriptedAnswer::withStatus(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
    answer.contentType = QByteArrayLiteral("application/json");
    return answer;
}

QString timeText(qint64 us)
{
    return DateTime::fromMicrosecondsSinceEpoch(us).toIsoUtc();
}

// Callers pass 0 as the fallback, so a missing or unreadable time counts as the oldest possible
// one.
qint64 timeOf(const QString &text, qint64 fallback)
{
    const std::optional<DateTime> time = DateTime::parseIso(text);
    return time ? time->microsecondsSinceEpoch() : fallback;
}

} // namespace

FakeCloudSync::FakeCloudSync(QString accountKey)
    : m_accountKey(std::move(accountKey)), m_clock(kServerEpoch)
{
    // The handler captures this, so the object must stay at the same address while the server can
    // call it.
    m_http.setHandler([this](const RecordedRequest &request) { return answer(request); });
}

QString FakeCloudSync::serverUrl() const
{
    return m_http.url().toString(QUrl::StripTrailingSlash);
}

void FakeCloudSync::refuseCollection(const QString &collection, const QString &error)
{
    m_refused.insert(collection, error);
}

void FakeCloudSync::failPullPage(int page, ScriptedAnswer answer)
{
    // Read before the answer is moved from. A dropped connection is replayed kClientAttempts
    // times, so that repeated requests for the page fail too; any other answer is given once.
    const bool dropped = answer.kind == ScriptedAnswer::Kind::DropConnection;
    m_pageFailuresLeft.insert(page, dropped ? kClientAttempts : 1);
    m_pageFailures.insert(page, std::move(answer));
}

void FakeCloudSync::storeRows(const QString &collection, const QList<QJsonObject> &rows)
{
    // The clock moves first because a pull takes only rows stamped strictly after its start;
    // without the step, a client already synced up to the present would miss these.
    m_clock += kHourUs;
    for (const QJsonObject &row : rows)
        upsert(collection, row);
}

std::optional<QJsonObject> FakeCloudSync::row(const QString &collection,
                                              const QString &localId) const
{
    const auto rows = m_store.constFind(collection);
    if (rows == m_store.constEnd() || !rows->contains(localId))
        return std::nullopt;
    return rows->value(localId).row;
}

qsizetype FakeCloudSync::rowCount(const QString &collection) const
{
    return m_store.value(collection).size();
}

ScriptedAnswer FakeCloudSync::answer(const RecordedRequest &request)
{
    if (m_down)
        return ScriptedAnswer::dropConnection();
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // The key is checked before the path, so a wrong key gets 403 even for an unknown route and
    // counts as neither a push nor a pull.
    if (body.value(QLatin1String("license_key")).toString() != m_accountKey)
        return json(403, {{QStringLiteral("status"), QStringLiteral("error")},
                          {QStringLiteral("error"), QStringLiteral("licencia inválida")}});
    if (request.path == QLatin1String("/api/sync/push"))
        return push(body);
    if (request.path == QLatin1String("/api/sync/pull"))
        return pull(body);
    return json(404, {{QStringLiteral("error"), QStringLiteral("no existe")}});
}

void FakeCloudSync::upsert(const QString &collection, const QJsonObject &row)
{
    const QString localId = row.value(QLatin1String("local_id")).toString();
    QHash<QString, StoredRow> &rows = m_store[collection];
    const auto existing = rows.constFind(localId);
    if (existing != rows.constEnd()) {
        // The newer "updated_at" wins and a tie goes to the incoming row: against a stored 10:00,
        // a row of 09:59 is dropped and one of 10:00 replaces it. A row without a time loses to
        // one with a later time than 1970.
        const qint64 stored = timeOf(existing->row.value(QLatin1String("updated_at")).toString(),
                                     0);
        if (timeOf(row.value(QLatin1String("updated_at")).toString(), 0) < stored)
            return;
    }
    // A replaced row also gets a new stamp and order, so it is sent again after the rows written
    // before it.
    rows.insert(localId, {row, m_clock, ++m_order});
}

ScriptedAnswer FakeCloudSync::push(const QJsonObject &body)
{
    ++m_pushes;
    m_clock += kHourUs;
    const QJsonObject data = body.value(QLatin1String("data")).toObject();
    QJsonObject results;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        // A refused collection stores nothing and reports its own error, while the others go on
        // and the overall status remains "success".
        if (m_refused.contains(it.key())) {
            results.insert(it.key(), m_refused.value(it.key()));
            continue;
        }
        for (const QJsonValue &row : it.value().toArray())
            upsert(it.key(), row.toObject());
        results.insert(it.key(), QStringLiteral("ok"));
    }
    // The drop comes after the rows are stored, so the client sees a failure although its data
    // arrived, and a repeat of the push meets its own rows.
    if (m_droppedPushes > 0) {
        --m_droppedPushes;
        return ScriptedAnswer::dropConnection();
    }
    return json(200, {{QStringLiteral("status"), QStringLiteral("success")},
                      {QStringLiteral("results"), results}});
}

// A cursor names the chain's window (rows stamped after "since", up to "until") and the last
// row given; the client sends it back unread.
ScriptedAnswer FakeCloudSync::pull(const QJsonObject &body)
{
    ++m_pulls;
    const QJsonObject cursors = body.value(QLatin1String("cursors")).toObject();
    const bool first = cursors.isEmpty();
    const qint64 since = first ? timeOf(body.value(QLatin1String("last_sync")).toString(), 0)
                               : qint64(cursors.value(QLatin1String("since")).toDouble());
    // The end of the window is fixed on the first page. Rows pushed while the client is paging get
    // a later stamp and wait for the next sync instead of shifting the pages.
    const qint64 until = first ? m_clock : qint64(cursors.value(QLatin1String("until")).toDouble());
    const qint64 afterOrder = first ? 0 : qint64(cursors.value(QLatin1String("after")).toDouble());
    const int page = first ? 1 : cursors.value(QLatin1String("page")).toInt() + 1;

    // A failure returns before any cursor is made, so asking again with the same cursor reaches
    // the same page number.
    if (m_pageFailures.contains(page)) {
        const ScriptedAnswer failure = m_pageFailures.value(page);
        if (--m_pageFailuresLeft[page] == 0)
            m_pageFailures.remove(page);
        return failure;
    }

    struct Entry
    {
        QString collection;
        // Points into the store, which holds because nothing changes it during a pull.
        const StoredRow *stored;
    };
    QList<Entry> entries;
    for (auto collection = m_store.constBegin(); collection != m_store.constEnd(); ++collection) {
        for (const StoredRow &stored : collection.value()) {
            if (stored.stamp > since && stored.stamp <= until && stored.order > afterOrder)
                entries.append({collection.key(), &stored});
        }
    }
    // The hash yields rows in no useful order, and cutting a page before sorting would let the
    // "after" cursor skip rows.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.stored->order < b.stored->order; });
    // Must be worked out before the resize below hides the surplus.
    const bool more = m_endless || entries.size() > m_pageSize;
    if (entries.size() > m_pageSize)
        entries.resize(m_pageSize);

    QJsonObject data;
    for (const Entry &entry : entries) {
        QJsonArray rows = data.value(entry.collection).toArray();
        rows.append(entry.stored->row);
        data.insert(entry.collection, rows);
    }
    // The timestamp is the end of the window, not the present clock, so a sync starting from it
    // still finds rows pushed during the paging.
    QJsonObject reply{{QStringLiteral("status"), QStringLiteral("success")},
                      {QStringLiteral("server_timestamp"), timeText(first ? m_clock : until)},
                      {m_changesKey ? QStringLiteral("changes") : QStringLiteral("data"), data},
                      {QStringLiteral("has_more"), more}};
    if (more) {
        // With a page size of 2 and orders 1 to 5, the pages end at "after" 2 and 4, and the third
        // holds row 5 without cursors. An empty page, possible when m_endless is set, keeps the
        // old position.
        const qint64 last = entries.isEmpty() ? afterOrder : entries.last().stored->order;
        // JSON numbers are doubles, exact up to about 9.0e15; microseconds in 2026 are near
        // 1.8e15, so the values come back unchanged.
        reply.insert(QStringLiteral("cursors"),
                     QJsonObject{{QStringLiteral("since"), double(since)},
                                 {QStringLiteral("until"), double(until)},
                                 {QStringLiteral("after"), double(last)},
                                 {QStringLiteral("page"), page}});
    }
    return json(200, reply);
}
