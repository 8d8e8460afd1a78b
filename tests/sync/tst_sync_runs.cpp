#include "support/SyncSamples.h"

#include "sync/pull/PullChain.h"
#include "sync/pull/PullChainJournal.h"
#include "sync/SyncClient.h"
#include "sync/SyncHttp.h"
#include "sync/SyncLog.h"
#include "sync/pull/SyncPull.h"
#include "sync/push/SyncPush.h"
#include "sync/SyncRunSteps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace samples;

namespace {

ScriptedAnswer jsonAnswer(int status, const QByteArray &body)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, body);
    answer.contentType = QByteArrayLiteral("application/json");
    return answer;
}

QString resultOf(const PushResult &result, const QString &key)
{
    for (const auto &entry : result.results) {
        if (entry.first == key)
            return entry.second;
    }
    return QString();
}

} // namespace

class SyncRunsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> home;
    std::unique_ptr<FakeCloudSync> cloud;
    std::unique_ptr<SyncComputer> computer;

    SyncClient client()
    {
        return SyncClient{&computer->db(), cloud->serverUrl() + QStringLiteral("/api"),
                          computer->machineId(), cloud->accountKey(), SyncTimeLimits{}};
    }
    QList<SyncLogEntry> log() { return readSyncLog(home->preferences(), computer->profileId()); }
    int pushRequests()
    {
        int count = 0;
        for (const RecordedRequest &request : cloud->http().requests())
            count += request.path.endsWith(QLatin1String("/push")) ? 1 : 0;
        return count;
    }
    void storeClients(int count)
    {
        computer->db().write([&](WriteTxn &txn) {
            for (int i = 0; i < count; ++i) {
                Client made =
                    samples::client(QStringLiteral("23%1").arg(i, 8, 10, QLatin1Char('0')));
                Collection<Client>(computer->db()).put(txn, made);
            }
        });
    }

private Q_SLOTS:
    void init()
    {
        home = std::make_unique<TempHome>();
        cloud = std::make_unique<FakeCloudSync>();
        computer = std::make_unique<SyncComputer>(*home, *cloud, QStringLiteral("caja"),
                                                  QStringLiteral("WIN-1234-5678-9ABC"));
    }
    void cleanup()
    {
        computer.reset();
        cloud.reset();
        home.reset();
    }

    void withoutAKeyNothingIsSentOrScheduled()
    {
        storeClients(1);
        computer->setAccountKey(QString());
        computer->sync();
        QVERIFY(cloud->http().requests().isEmpty());
        QCOMPARE(computer->service().status().phase, SyncPhase::offline);
        QCOMPARE(computer->service().status().lastError,
                 std::optional<QString>(QStringLiteral("sin clave de cuenta")));
        QVERIFY(!computer->service().status().nextRetry);
    }

    void nothingPendingSendsNoPush()
    {
        computer->sync();
        QCOMPARE(pushRequests(), 0);
        QCOMPARE(cloud->pullCount(), 1);
        QVERIFY(log().isEmpty());
        QVERIFY(computer->service().status().lastSync);
    }

    void refusedRecordsAreNotRunAgainAtOnce()
    {
        storeClients(450);
        cloud->refuseCollection(QStringLiteral("clients"), QStringLiteral("cuota excedida"));
        computer->service().start();
        QTRY_COMPARE(computer->service().status().phase, SyncPhase::idle);
        QTest::qWait(300);
        computer->service().stop();
        QCOMPARE(pushRequests(), 1);
        QCOMPARE(computer->service().status().lastError,
                 std::optional<QString>(QStringLiteral("error: cuota excedida")));
        QCOMPARE(
            log().first().message,
            QStringLiteral("OK · enviados 200 · recibidos 0 · errores: error: cuota excedida"));
        QVERIFY(log().first().isError);
        QCOMPARE(computer->service().status().pendingCount, 450);
    }

    // The recount after login returns to the event loop between slices of ids, then shows what
    // a recount at once finds: records far apart in id count, synced and deleted ones do not.
    void startRecountsInSteps()
    {
        computer->setAccountKey(QString());
        computer->db().write([&](WriteTxn &txn) {
            const Collection<Client> clients(computer->db());
            for (const qint64 id : {qint64(3), qint64(45000), qint64(45001), qint64(90000)}) {
                Client made =
                    samples::client(QStringLiteral("23%1").arg(id, 8, 10, QLatin1Char('0')));
                made.id = id;
                made.isSynced = id == 45001;
                made.isDeleted = id == 90000;
                clients.put(txn, made);
            }
        });
        computer->service().start();
        QCOMPARE(computer->service().status().pendingCount, 0);
        QTRY_COMPARE(computer->service().status().pendingCount, 2);
        QCOMPARE(computer->service().status().pendingByCollection,
                 countPendingRecords(computer->db()));
        computer->service().stop();
    }

    void acceptedRecordsGoInBackToBackRuns()
    {
        storeClients(450);
        computer->service().start();
        QTRY_COMPARE(countPendingRecords(computer->db()).size(), 0);
        QTRY_COMPARE(computer->service().status().phase, SyncPhase::idle);
        QTest::qWait(300);
        computer->service().stop();
        QCOMPARE(pushRequests(), 3);
        QCOMPARE(cloud->rowCount(QStringLiteral("clients")), 450);
        QCOMPARE(computer->service().status().message,
                 std::optional<QString>(QStringLiteral("continuación")));
    }

    void aRequestDuringARunGivesOneMore()
    {
        computer->service().start(); // its first run is out
        computer->service().runSync(QStringLiteral("venta"));
        computer->service().runSync(QStringLiteral("cliente"));
        QTRY_COMPARE(cloud->pullCount(), 2);
        QTRY_COMPARE(computer->service().status().phase, SyncPhase::idle);
        QTest::qWait(300);
        computer->service().stop();
        QCOMPARE(cloud->pullCount(), 2);
        QCOMPARE(computer->service().status().message,
                 std::optional<QString>(QStringLiteral("continuación")));
    }

    void failuresWaitLongerEachTime()
    {
        cloud->setDown(true);
        storeClients(1);
        const QList<int> seconds{5, 10, 30, 60, 60};
        for (int wait : seconds) {
            computer->sync();
            QCOMPARE(
                log().first().message,
                QStringLiteral("Sin conexión (error de conexión). Reintento en %1s").arg(wait));
            QVERIFY(log().first().isError);
        }
        QCOMPARE(computer->service().status().phase, SyncPhase::offline);
        QVERIFY(computer->service().status().nextRetry);
        cloud->setDown(false);
        computer->sync();
        QCOMPARE(computer->service().status().phase, SyncPhase::idle);
        QVERIFY(!computer->service().status().lastError);
        cloud->setDown(true);
        computer->sync();
        QCOMPARE(log().first().message,
                 QStringLiteral("Sin conexión (error de conexión). Reintento en 5s"));
    }

    void aRefusedPullShowsTheServersReason_data()
    {
        QTest::addColumn<bool>("wrongKey");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("key refused") << true << 0 << QByteArray() << "licencia inválida";
        QTest::newRow("403 with an error")
            << false << 403 << QByteArray("{\"error\":\"cuenta vencida\"}") << "cuenta vencida";
        QTest::newRow("500 not JSON") << false << 500 << QByteArray("<html>") << "HTTP 500";
        QTest::newRow("page refused")
            << false << 200 << QByteArray("{\"status\":\"error\",\"error\":\"cupo agotado\"}")
            << "cupo agotado";
        QTest::newRow("page refused without a reason")
            << false << 200 << QByteArray("{\"status\":\"error\"}") << "rechazado por el servidor";
        QTest::newRow("the key repeated")
            << false << 403 << QByteArray("{\"error\":\"clave clave-de-prueba inválida\"}")
            << "clave … inválida";
    }

    void aRefusedPullShowsTheServersReason()
    {
        QFETCH(bool, wrongKey);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        if (wrongKey)
            computer->setAccountKey(QStringLiteral("clave-vieja"));
        else
            cloud->failPullPage(1, jsonAnswer(status, body));
        computer->sync();
        const SyncStatus shown = computer->service().status();
        QCOMPARE(shown.phase, SyncPhase::offline);
        QCOMPARE(shown.lastError, std::optional<QString>(reason));
        QCOMPARE(log().first().message,
                 QStringLiteral("Sin conexión (%1). Reintento en 5s").arg(reason));
    }

    void pushAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("salesResult");
        QTest::addColumn<QString>("linesResult");
        QTest::addColumn<bool>("marked");

        QTest::newRow("success true, no status nor results")
            << 200 << QByteArray("{\"success\":true}") << "ok"
            << "ok" << true;
        QTest::newRow("lines refused")
            << 200
            << QByteArray(
                   "{\"status\":\"success\",\"results\":{\"sales\":\"ok\",\"sale_items\":\"línea rota\"}}")
            << "ok"
            << "error: línea rota" << false;
        QTest::newRow("refused") << 200 << QByteArray("{\"status\":\"error\"}")
                                 << "error: rechazado por el servidor"
                                 << "error: rechazado por el servidor" << false;
        QTest::newRow("403 with an error")
            << 403 << QByteArray("{\"error\":\"cuenta vencida\"}") << "error: cuenta vencida"
            << "error: cuenta vencida" << false;
        QTest::newRow("403 not JSON") << 403 << QByteArray("<html>") << "error: HTTP 403"
                                      << "error: HTTP 403" << false;
        QTest::newRow("the key repeated")
            << 403 << QByteArray("{\"error\":\"clave clave-de-prueba inválida\"}")
            << "error: clave … inválida"
            << "error: clave … inválida" << false;
    }

    void pushAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, salesResult);
        QFETCH(QString, linesResult);
        QFETCH(bool, marked);

        const Product made = computer->store(product(QStringLiteral("7790300"), 5));
        sell(*computer, made.id, 1);
        cloud->http().enqueue(jsonAnswer(status, body));
        const PushResult result = QCoro::waitFor(pushChanges(client()));
        QCOMPARE(resultOf(result, QStringLiteral("sales")), salesResult);
        QCOMPARE(resultOf(result, QStringLiteral("sale_items")), linesResult);
        QCOMPARE(computer->all<Sale>().first().isSynced, marked);
        QCOMPARE(result.marked, status == 200 && salesResult == QLatin1String("ok"));
        const QJsonObject sent =
            QJsonDocument::fromJson(cloud->http().requests().first().body).object();
        QCOMPARE(sent.keys(), QStringList({"data", "license_key", "machine_id"}));
        QCOMPARE(sent.value(QLatin1String("data")).toObject().keys(),
                 QStringList({"products", "sale_items", "sales", "stock_movements"}));
    }

    void productWaitsForItsMovements()
    {
        Product made = computer->store(product(QStringLiteral("7790400"), 0));
        computer->db().write([&](WriteTxn &txn) {
            for (int i = 0; i < 250; ++i) {
                made.stock += 1;
                recordStockMovement(txn, 1, QStringLiteral("Ajuste Manual"), made);
            }
        });
        cloud->http().enqueue(
            jsonAnswer(200, "{\"status\":\"success\",\"results\":{\"stock_movements\":\"no\"}}"));
        PushResult result = QCoro::waitFor(pushChanges(client()));
        QVERIFY(!computer->all<Product>().first().isSynced);
        QVERIFY(!result.morePending);
        const QJsonObject data = QJsonDocument::fromJson(cloud->http().requests().first().body)
                                     .object()
                                     .value(QLatin1String("data"))
                                     .toObject();
        QCOMPARE(data.value(QLatin1String("stock_movements")).toArray().size(), 250);

        result = QCoro::waitFor(pushChanges(client()));
        QVERIFY(computer->all<Product>().first().isSynced);
        QCOMPARE(countPendingRecords(computer->db()).size(), 0);
    }

    void twoHundredAndOneProducts()
    {
        computer->db().write([&](WriteTxn &txn) {
            for (int i = 0; i < 201; ++i) {
                Product made = product(QStringLiteral("p%1").arg(i), 0);
                Collection<Product>(computer->db()).put(txn, made);
            }
        });
        const PushResult result = QCoro::waitFor(pushChanges(client()));
        QVERIFY(result.morePending);
        QCOMPARE(result.counts, (QList<QPair<QString, qint64>>{{QStringLiteral("products"), 200}}));
        QCOMPARE(countPendingRecords(computer->db()),
                 (QList<QPair<QString, qint64>>{{QStringLiteral("products"), 1}}));
        // Every product got its sync id before the request, the one left out too.
        for (const Product &product : computer->all<Product>())
            QVERIFY(product.syncId && !product.syncId->isEmpty());
    }

    void pullPaging_data()
    {
        QTest::addColumn<QList<QByteArray>>("pages");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("requests");
        QTest::addColumn<qint64>("clients");

        const QByteArray row = "{\"local_id\":\"c-%1\",\"document_number\":\"3%1\",\"name\":\"X\"}";
        auto page = [&](int n, const QByteArray &tail) {
            return "{\"status\":\"success\",\"server_timestamp\":\"2026-05-01T10:00:00.000Z\",\"data\":{\"clients\":["
                   + QByteArray(row).replace("%1", QByteArray::number(n)) + "]}" + tail + "}";
        };
        QTest::newRow("has_more with empty cursors ends")
            << QList<QByteArray>{page(1, ",\"has_more\":true,\"cursors\":{}")} << true << 1
            << qint64(1);
        QTest::newRow("has_more 1 ends")
            << QList<QByteArray>{page(1, ",\"has_more\":1,\"cursors\":{\"c\":1}")} << true << 1
            << qint64(1);
        QTest::newRow("rows under changes")
            << QList<QByteArray>{"{\"success\":true,\"changes\":{\"clients\":["
                                 + QByteArray(row).replace("%1", "7") + "]}}"}
            << true << 1 << qint64(1);
        QTest::newRow("status error")
            << QList<QByteArray>{"{\"status\":\"error\"}"} << false << 1 << qint64(0);
        QTest::newRow("page 2 refused: not ok, page 1 kept")
            << QList<QByteArray>{page(1, ",\"has_more\":true,\"cursors\":{\"c\":1}"),
                                 "{\"status\":\"error\"}"}
            << false << 2 << qint64(1);
    }

    void pullPaging()
    {
        QFETCH(QList<QByteArray>, pages);
        QFETCH(bool, ok);
        QFETCH(int, requests);
        QFETCH(qint64, clients);
        for (const QByteArray &page : pages)
            cloud->http().enqueue(jsonAnswer(200, page));
        PullChain chain;
        chain.lastSync = QStringLiteral("2000-01-01T00:00:00.000");
        PullReport report;
        const PullResult result = QCoro::waitFor(pullChanges(client(), chain, report));
        QCOMPARE(result.ok, ok);
        QCOMPARE(int(cloud->http().requests().size()), requests);
        QCOMPARE(Collection<Client>(computer->db()).count(), clients);
        const QJsonObject first =
            QJsonDocument::fromJson(cloud->http().requests().first().body).object();
        QCOMPARE(first.value(QLatin1String("limit")).toInt(), 500);
        QCOMPARE(first.value(QLatin1String("cursors")).toObject(), QJsonObject());
        QCOMPARE(first.value(QLatin1String("last_sync")).toString(),
                 QStringLiteral("2000-01-01T00:00:00.000"));
    }

    void keptChainKeepsItsLimitedCreditNotes()
    {
        PullChain chain;
        chain.lastSync = QStringLiteral("2000-01-01T00:00:00.000");
        chain.cursors = QJsonObject{{QStringLiteral("sales"), QStringLiteral("c1")}};
        chain.limitedNotes.insert(QStringLiteral("nota-a"), 0.5);
        PullChainJournal journal(home->preferences(), computer->profileId());
        journal.save(chain);
        chain.limitedNotes.insert(QStringLiteral("nota-b"), 0);
        journal.save(chain);
        const std::optional<PullChain> kept =
            PullChainJournal(home->preferences(), computer->profileId()).load();
        QVERIFY(kept);
        QCOMPARE(kept->limitedNotes, chain.limitedNotes);
    }

    void firstPageFailingFailsThePull()
    {
        cloud->http().enqueue(ScriptedAnswer::withStatus(500));
        PullChain chain;
        PullReport report;
        QVERIFY(!QCoro::waitFor(pullChanges(client(), chain, report)).ok);
    }

    void pullStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("since");
        QTest::newRow("none") << QString() << QStringLiteral("2000-01-01T00:00:00.000");
        QTest::newRow("local time") << QStringLiteral("2026-03-04T12:00:00.000")
                                    << QStringLiteral("2026-03-04T11:58:00.000");
        QTest::newRow("UTC") << QStringLiteral("2026-03-04T12:00:00Z")
                             << QStringLiteral("2026-03-04T11:58:00.000Z");
        QTest::newRow("microseconds") << QStringLiteral("2026-03-04T12:00:00.000250")
                                      << QStringLiteral("2026-03-04T11:58:00.000250");
        QTest::newRow("not a time") << QStringLiteral("ayer") << QStringLiteral("ayer");
    }

    void pullStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, since);
        QCOMPARE(pullSinceTimestamp(stored), since);
    }

    void baseUrl_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("base");
        const QString fallback = QStringLiteral("https://nube.invalid/api");
        QTest::newRow("plain") << "https://sync.tienda.ar"
                               << "https://sync.tienda.ar/api";
        QTest::newRow("/api/") << "https://sync.tienda.ar/api/"
                               << "https://sync.tienda.ar/api";
        QTest::newRow("/api") << "https://sync.tienda.ar/api"
                              << "https://sync.tienda.ar/api";
        QTest::newRow("/") << "https://sync.tienda.ar/"
                           << "https://sync.tienda.ar/api";
        QTest::newRow("empty") << "" << fallback;
        QTest::newRow("placeholder") << "https://tu-servidor.ejemplo.com/api" << fallback;
    }

    void baseUrl()
    {
        QFETCH(QString, setting);
        QFETCH(QString, base);
        QCOMPARE(syncBaseUrl(CloudAccountSettings{setting, QStringLiteral("k"),
                                                  QStringLiteral("https://nube.invalid/api"),
                                                  QStringLiteral("tu-servidor.ejemplo.com")}),
                 base);
    }

    void statusLabel()
    {
        SyncStatus status;
        status.phase = SyncPhase::offline;
        status.pendingCount = 4;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("Sin conexión"));
        status.phase = SyncPhase::idle;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("4 pendientes"));
        status.pendingCount = 0;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("Sincronizado"));
        status.phase = SyncPhase::syncing;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("Sincronizando…"));
        status.chainPage = 101;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("Sincronizando (página 101)"));
        status.phase = SyncPhase::idle;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("Sincronizando (página 101)"));
        status.phase = SyncPhase::offline;
        QCOMPARE(syncStatusLabel(status), QStringLiteral("Sin conexión"));
    }

    void errorReasons()
    {
        QCOMPARE(describeSyncError(SyncNetworkError(QStringLiteral("sin red"))),
                 QStringLiteral("sin red"));
        QCOMPARE(describeSyncError(std::runtime_error("primera\nsegunda")),
                 QStringLiteral("primera"));
    }
};

QTEST_GUILESS_MAIN(SyncRunsTest)
#include "tst_sync_runs.moc"
