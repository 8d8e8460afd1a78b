#include "SyncService.h"

#include "sync/pull/PullChainJournal.h"
#include "SyncClient.h"
#include "SyncLog.h"
#include "sync/pull/SyncPull.h"
#include "sync/push/SyncPush.h"
#include "SyncRunSteps.h"

#include "app/SyncRequests.h"
#include "data/BalanceAdjustmentStorage.h"
#include "data/ClientStorage.h"
#include "data/DeliveryRouteStorage.h"
#include "data/LogisticsPaymentStorage.h"
#include "data/LogisticsProviderStorage.h"
#include "data/PaymentRecordStorage.h"
#include "data/PreferenceStore.h"
#include "data/ProductStorage.h"
#include "data/ProfileKey.h"
#include "data/PromotionStorage.h"
#include "data/QuoteStorage.h"
#include "data/SaleStorage.h"
#include "data/StockMovementStorage.h"
#include "data/SupplierStorage.h"
#include "data/TaxonomyItemStorage.h"
#include "data/VoucherStorage.h"
#include "data/storage/Collection.h"
#include "data/storage/SyncQueries.h"

#include <QCoroTimer>

#include <chrono>

namespace {

QString serverTimestampKey(const QString &profileId)
{
    return profileKey(profileId, QStringLiteral("sync_last_server_timestamp"));
}

// Ids counted in one step of a recount in steps: a slice of the largest table reads in a
// few milliseconds.
constexpr qint64 kIdsPerCountStep = 20000;

template<typename R>
qint64 pendingCount(Query<R> query, std::optional<IdRange> ids)
{
    if (ids)
        query.where(QueryCondition::between(QStringLiteral("id"), ids->first, ids->last));
    return filterNotDeleted(filterNotSynced(std::move(query))).count();
}

// The highest id any collection has handed out (every table's id is AUTOINCREMENT).
qint64 lastRecordId(Database &db)
{
    StatementHandle last = db.statement(QStringLiteral("SELECT max(seq) FROM sqlite_sequence"));
    return last->step() ? last->intValue(0) : 0;
}

QList<QPair<QString, qint64>> nonZero(const QList<QPair<QString, qint64>> &counts)
{
    QList<QPair<QString, qint64>> pending;
    for (const auto &entry : counts) {
        if (entry.second > 0)
            pending.append(entry);
    }
    return pending;
}

} // namespace

QList<QPair<QString, qint64>> countPendingRecords(Database &db)
{
    return nonZero(countPendingRecordsOfEvery(db, std::nullopt));
}

QList<QPair<QString, qint64>> countPendingRecordsOfEvery(Database &db, std::optional<IdRange> ids)
{
    Query<TaxonomyItem> categories = Collection<TaxonomyItem>(db).query();
    categories.where(QueryCondition::equal(QStringLiteral("type"), QStringLiteral("category")));
    return {
        {QStringLiteral("categories"), pendingCount(std::move(categories), ids)},
        {QStringLiteral("suppliers"), pendingCount(Collection<Supplier>(db).query(), ids)},
        {QStringLiteral("products"), pendingCount(Collection<Product>(db).query(), ids)},
        {QStringLiteral("clients"), pendingCount(Collection<Client>(db).query(), ids)},
        {QStringLiteral("payment_records"),
         pendingCount(Collection<PaymentRecord>(db).query(), ids)},
        {QStringLiteral("sales"), pendingCount(Collection<Sale>(db).query(), ids)},
        {QStringLiteral("vouchers"), pendingCount(Collection<Voucher>(db).query(), ids)},
        {QStringLiteral("quotes"), pendingCount(Collection<Quote>(db).query(), ids)},
        {QStringLiteral("promotions"), pendingCount(Collection<Promotion>(db).query(), ids)},
        {QStringLiteral("stock_movements"),
         pendingCount(Collection<StockMovement>(db).query(), ids)},
        {QStringLiteral("logistics_providers"),
         pendingCount(Collection<LogisticsProvider>(db).query(), ids)},
        {QStringLiteral("delivery_routes"),
         pendingCount(Collection<DeliveryRoute>(db).query(), ids)},
        {QStringLiteral("logistics_payments"),
         pendingCount(Collection<LogisticsPayment>(db).query(), ids)},
        {QStringLiteral("balance_adjustments"),
         pendingCount(Collection<BalanceAdjustment>(db).query(), ids)},
    };
}

SyncService::SyncService(SyncContext context, SyncRequests &requests, QObject *parent)
    : QObject(parent), m_context(std::move(context)), m_requests(requests)
{
    m_requests.setRunner([this](const QString &reason) { runSync(reason); });
    m_requests.setDebounceInterval(m_context.limits.debounce);
    m_periodic.setInterval(m_context.limits.periodic);
    connect(&m_periodic, &QTimer::timeout, this,
            [this] { m_requests.request(QStringLiteral("timer")); });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_enabled)
            runSync(QStringLiteral("reintento"));
    });
}

SyncService &SyncService::instance()
{
    static SyncService service(SyncContext::forProcess(), SyncRequests::instance());
    return service;
}

void SyncService::start()
{
    if (m_enabled)
        return;
    m_enabled = true;
    m_requests.start();
    m_periodic.start();
    m_requests.request(QStringLiteral("inicio"), true);
    static_cast<void>(refreshPendingCountsInSteps());
}

void SyncService::stop()
{
    m_periodic.stop();
    m_retry.stop();
    m_requests.stop();
    m_enabled = false;
}

QCoro::Task<> SyncService::syncNow()
{
    m_requests.stop(); // drops a pending request
    if (m_enabled)
        m_requests.start();
    co_await runSync(QStringLiteral("manual"));
}

QCoro::Task<> SyncService::runSync(QString reason)
{
    if (m_running) {
        m_rerunRequested = true;
        co_return;
    }
    m_running = true;
    co_await runOnce(reason);
    m_running = false;
}

void SyncService::refreshPendingCounts()
{
    ++m_recount;
    try {
        showPendingCounts(countPendingRecords(*m_context.database));
    } catch (...) {
        // The counts are shown only; a failure leaves the last ones.
    }
}

QCoro::Task<> SyncService::refreshPendingCountsInSteps()
{
    const quint64 recount = ++m_recount;
    try {
        const qint64 last = lastRecordId(*m_context.database);
        QList<QPair<QString, qint64>> counts;
        for (qint64 from = 0; from <= last; from += kIdsPerCountStep) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (recount != m_recount || !m_enabled)
                co_return;
            const QList<QPair<QString, qint64>> slice = countPendingRecordsOfEvery(
                *m_context.database, IdRange{from, from + kIdsPerCountStep - 1});
            if (counts.isEmpty()) {
                counts = slice;
            } else {
                for (qsizetype i = 0; i < counts.size(); ++i)
                    counts[i].second += slice[i].second;
            }
        }
        showPendingCounts(nonZero(counts));
    } catch (...) {
        // As refreshPendingCounts.
    }
}

void SyncService::showPendingCounts(const QList<QPair<QString, qint64>> &pending)
{
    qint64 total = 0;
    for (const auto &entry : pending)
        total += entry.second;
    m_status.updateSyncStatus([&](SyncStatus status) {
        status.pendingCount = total;
        status.pendingByCollection = pending;
        return status;
    });
}

void SyncService::log(const QString &message, bool isError, bool isWarning)
{
    appendSyncLog(*m_context.preferences, m_context.profileId, message, isError, isWarning);
}

void SyncService::showChainPage(const PullChain &chain)
{
    m_status.updateSyncStatus([&](SyncStatus status) {
        status.chainPage = chain.pages > 0 ? std::optional<int>(chain.pages + 1) : std::nullopt;
        return status;
    });
}

QCoro::Task<> SyncService::runOnce(QString reason)
{
    m_status.updateSyncStatus([&](SyncStatus status) {
        status.phase = SyncPhase::syncing;
        status.message = reason;
        status.nextRetry.reset();
        return status;
    });
    bool follow = false;
    std::optional<QString> failure;
    PullChainJournal journal(*m_context.preferences, m_context.profileId);
    PullChain chain;
    bool pulling = false;
    try {
        const CloudAccountSettings settings = m_context.cloudSettings();
        if (settings.accountKey.trimmed().isEmpty()) {
            // Without a key the server would refuse everything: nothing is sent or retried.
            m_status.updateSyncStatus([](SyncStatus status) {
                status.phase = SyncPhase::offline;
                status.lastError = QStringLiteral("sin clave de cuenta");
                return status;
            });
            co_return;
        }
        const QString machineId = co_await m_context.machineIdentifier();
        const SyncClient client{m_context.database, syncBaseUrl(settings), machineId,
                                settings.accountKey, m_context.limits};
        const PushResult push = co_await pushChanges(client);

        PreferenceStore &preferences = *m_context.preferences;
        if (std::optional<PullChain> kept = journal.load()) {
            chain = std::move(*kept);
        } else {
            chain.lastSync =
                pullSinceTimestamp(preferences.stringValue(serverTimestampKey(m_context.profileId))
                                       .value_or(QString()));
        }
        showChainPage(chain);
        PullReport report;
        pulling = true;
        // After every page the chain's position is kept, so a later run goes on from there.
        std::function<void()> pageApplied = [&] {
            journal.save(chain);
            showChainPage(chain);
        };
        const PullResult pull = co_await pullChanges(client, chain, report, pageApplied);
        if (!pull.ok) {
            journal.save(chain);
            scheduleRetry(pull.refusal.value_or(QStringLiteral("pull sin respuesta")));
            co_return;
        }
        if (pull.chainEnded) {
            if (pull.serverTimestamp)
                preferences.setString(serverTimestampKey(m_context.profileId),
                                      *pull.serverTimestamp);
            journal.clear();
            showChainPage(PullChain());
        }
        m_retryCount = 0;
        m_retry.stop();
        refreshPendingCounts();

        qint64 sent = 0;
        for (const auto &entry : push.counts)
            sent += entry.second;
        qint64 received = 0;
        for (const auto &entry : pull.counts)
            received += entry.second;
        QStringList errors;
        for (const auto &entry : push.results) {
            if (entry.second != QLatin1String("ok"))
                errors.append(entry.second);
        }
        m_status.updateSyncStatus([&](SyncStatus status) {
            status.phase = SyncPhase::idle;
            status.lastSync = DateTime::now();
            status.nextRetry.reset();
            status.lastError = errors.isEmpty()
                                   ? std::nullopt
                                   : std::optional<QString>(errors.join(QStringLiteral("; ")));
            return status;
        });
        if (sent > 0 || received > 0 || !errors.isEmpty()) {
            QString line = QStringLiteral("OK · enviados ") + QString::number(sent)
                           + QStringLiteral(" · recibidos ") + QString::number(received);
            if (!errors.isEmpty())
                line += QStringLiteral(" · errores: ") + errors.join(QStringLiteral(", "));
            log(line, !errors.isEmpty());
        }
        if (report.skippedRows > 0) {
            log(QStringLiteral("Filas omitidas: ") + QString::number(report.skippedRows)
                    + QStringLiteral(" (") + report.firstSkipped + QLatin1Char(')'),
                true);
        }
        for (const QString &warning : report.warnings)
            log(warning, false, true);
        // Go on at once only when it moves something: more records were accepted or the pull
        // stopped at its page limit.
        follow = (push.morePending && push.marked) || pull.pageLimit;
    } catch (const std::exception &error) {
        failure = describeSyncError(error);
    } catch (...) {
        failure = QStringLiteral("error desconocido");
    }
    if (failure) {
        // What the chain applied before the failure stays known to the next run.
        if (pulling) {
            try {
                journal.save(chain);
            } catch (...) {
                // The run goes on from the position kept last.
            }
        }
        scheduleRetry(*failure);
        co_return;
    }
    if (follow || m_rerunRequested) {
        m_rerunRequested = false;
        // Started once this run has cleared its flag.
        QTimer::singleShot(0, this,
                           [this] { m_requests.request(QStringLiteral("continuación"), true); });
    }
}

void SyncService::scheduleRetry(const QString &reason)
{
    m_rerunRequested = false;
    const auto &delays = m_context.limits.retryDelays;
    const std::chrono::milliseconds delay =
        delays[size_t(std::min<qint64>(m_retryCount, qint64(delays.size()) - 1))];
    ++m_retryCount;
    m_status.updateSyncStatus([&](SyncStatus status) {
        status.phase = SyncPhase::offline;
        status.nextRetry = DateTime::now().addMicroseconds(delay.count() * 1000);
        status.lastError = reason;
        return status;
    });
    log(QStringLiteral("Sin conexión (") + reason + QStringLiteral("). Reintento en ")
            + QString::number(delay.count() / 1000) + QLatin1Char('s'),
        true);
    m_retry.start(delay);
}
