/*
 * Runs two simulated shop computers against one fake cloud server and checks that what is sold,
 * paid, edited or returned on either of them ends up equal on both. Each test starts from a fresh
 * home, server and pair of computers, writes records into one or both local databases, calls the
 * sync passes by hand and then compares the databases. Nothing syncs on its own here, so the order
 * of the sync calls decides who hears of what first. Local ids belong to one database; records are
 * matched across computers by barcode, document number or syncId.
 */
#include "ShopServices.h"
#include "support/SyncSamples.h"

#include "data/BalanceAdjustmentRecording.h"
#include "data/DeliveryRouteStorage.h"
#include "data/LogisticsPaymentStorage.h"
#include "data/LogisticsProviderStorage.h"
#include "data/PaymentRecordStorage.h"
#include "data/VoucherStorage.h"
#include "sync/SyncLog.h"
#include "treasury/FinanceRepository.h"
#include "treasury/cash/ShiftTotalsComputation.h"
#include "webstore/CatalogRows.h"

#include <QTest>

using namespace samples;

namespace {

// Looks the product up by barcode because its local id may differ between the two databases. The
// result is empty when that computer has not pulled the product yet, so callers that dereference
// it rely on an earlier sync.
std::optional<Product> productOn(SyncComputer &computer, const QString &barcode)
{
    Query<Product> query = Collection<Product>(computer.db()).query();
    query.where(QueryCondition::equal(QStringLiteral("barcode"), barcode));
    return query.first();
}

// Same lookup for clients, keyed by document number; empty until the client has reached that
// computer.
std::optional<Client> clientOn(SyncComputer &computer, const QString &document)
{
    Query<Client> query = Collection<Client>(computer.db()).query();
    query.where(QueryCondition::equal(QStringLiteral("documentNumber"), document));
    return query.first();
}

// The finance repository's writes, heard by nobody.
class UnheardTreasury final : public TreasuryChangeListener
{
public:
    void expensesChanged() override {}
    void cardTransactionsChanged() override {}
    void chequesChanged() override {}
    void supplierPaid() override {}
    void clientPaid() override {}
};

// Adds up the signed quantity changes of one product, 0 when it has no movements. The productId
// must come from the same computer's database. Tests compare this sum with the stored stock to
// prove that the two never drift apart.
double movementSum(SyncComputer &computer, qint64 productId)
{
    double sum = 0;
    for (const StockMovement &movement : computer.all<StockMovement>()) {
        if (movement.productId == productId)
            sum += movement.quantityChange;
    }
    return sum;
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and again for
// each data row. A slot ending in _data supplies the rows for the test of the same name and is not
// a test itself.
class TwoComputersTest : public QObject
{
    Q_OBJECT

private:
    // The computers are built from references to home and cloud, so these two are declared first
    // and are destroyed last.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<FakeCloudSync> cloud;
    std::unique_ptr<SyncComputer> a;
    std::unique_ptr<SyncComputer> b;

    // A, B, then A again: each side has sent everything and taken the other's.
    void syncBoth()
    {
        // A's first pass cannot see what B sends after it, so A needs the third pass to take it.
        // The fourth lets B take whatever A sent in that third pass.
        a->sync();
        b->sync();
        a->sync();
        b->sync();
    }

    // 250 client rows on the server, as another computer sent them.
    void store250ClientRows()
    {
        QList<QJsonObject> rows;
        for (int i = 0; i < 250; ++i) {
            // The document numbers run from 27000000 to 27000249. All rows share one updated_at,
            // so the time alone cannot tell a pull where the previous page ended.
            rows.append(QJsonObject{
                {QStringLiteral("local_id"), newSyncId()},
                {QStringLiteral("document_number"),
                 QStringLiteral("27%1").arg(i, 6, 10, QLatin1Char('0'))},
                {QStringLiteral("name"), QStringLiteral("Cliente %1").arg(i)},
                {QStringLiteral("updated_at"), QStringLiteral("2026-03-01T10:00:00.000")}});
        }
        cloud->storeRows(QStringLiteral("clients"), rows);
    }

    // Also catches a merge that leaves a pulled record marked as unsent. A failed QCOMPARE returns
    // from this helper only, not from the calling test, so it belongs after the test's other
    // checks.
    void expectNothingPending()
    {
        QCOMPARE(countPendingRecords(a->db()).size(), 0);
        QCOMPARE(countPendingRecords(b->db()).size(), 0);
    }

private Q_SLOTS:
    void init()
    {
        home = std::make_unique<TempHome>();
        cloud = std::make_unique<FakeCloudSync>();
        // Both computers share the home and the server but have their own profile and machine id.
        // The profile prefixes the preference keys, as in caja_b:sync_last_server_timestamp, which
        // keeps their sync positions apart.
        a = std::make_unique<SyncComputer>(*home, *cloud, QStringLiteral("caja_a"),
                                           QStringLiteral("WIN-AAAA-0000-0001"));
        b = std::make_unique<SyncComputer>(*home, *cloud, QStringLiteral("caja_b"),
                                           QStringLiteral("WIN-BBBB-0000-0002"));
    }

    void cleanup()
    {
        // The computers go before the server and the home they refer to.
        a.reset();
        b.reset();
        cloud.reset();
        home.reset();
    }

    // Both computers sell the same product while the server is down, and neither sale may be lost
    // or counted twice.
    void offlineSalesReachBoth()
    {
        const Product made = a->store(product(QStringLiteral("779100"), 10));
        syncBoth();
        QCOMPARE(productOn(*b, QStringLiteral("779100"))->stock, 10.0);

        cloud->setDown(true);
        sell(*a, made.id, 2);
        sell(*b, productOn(*b, QStringLiteral("779100"))->id, 3);
        // These passes fail on purpose. They must leave the sales pending, so that the passes
        // after the server returns still send them.
        a->sync();
        b->sync();
        QCOMPARE(a->service().status().phase, SyncPhase::offline);
        cloud->setDown(false);
        syncBoth();

        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Product there = *productOn(*computer, QStringLiteral("779100"));
            // 10 - 2 - 3 = 5. If one computer's stock figure simply replaced the other's, the
            // result would be 8 or 7.
            QCOMPARE(there.stock, 5.0);
            QCOMPARE(movementSum(*computer, there.id), 5.0);
            QCOMPARE(computer->all<Sale>().size(), 2);
        }
        expectNothingPending();
    }

    // The server keeps the push but its answer is lost, so A cannot know that the sale arrived and
    // has to send it again. The repeat must land on the same records: 8 - 1 = 7 on B, not 6.
    void pushDroppedAfterStoringCountsOnce()
    {
        const Product made = a->store(product(QStringLiteral("779200"), 8));
        syncBoth();
        sell(*a, made.id, 1);
        cloud->dropNextPushAfterStoring();
        a->sync();
        QCOMPARE(a->service().status().phase, SyncPhase::offline);
        syncBoth();
        QCOMPARE(b->all<Sale>().size(), 1);
        QCOMPARE(productOn(*b, QStringLiteral("779200"))->stock, 7.0);
        expectNothingPending();
    }

    // The pull can break with an error answer or with no answer at all; both must leave the same
    // state behind.
    void pullCutMidChainTakesEveryRecordOnce_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("HTTP 500") << false;
        QTest::newRow("dropped connection") << true;
    }

    // Page 3 fails, so B keeps what pages 1 and 2 brought and ends up offline. The next pass must
    // bring the rest without doubling what is already there.
    void pullCutMidChainTakesEveryRecordOnce()
    {
        QFETCH(bool, dropped);
        // The product first, so that it comes on page 1.
        a->store(product(QStringLiteral("779300"), 7));
        a->sync();
        for (int i = 0; i < 20; ++i)
            a->store(client(QStringLiteral("2030%1").arg(i, 4, 10, QLatin1Char('0'))));
        a->sync();
        cloud->setPageSize(5);
        cloud->failPullPage(3, dropped ? ScriptedAnswer::dropConnection()
                                       : ScriptedAnswer::withStatus(500));
        b->sync();
        QCOMPARE(b->service().status().phase, SyncPhase::offline);
        QVERIFY(productOn(*b, QStringLiteral("779300")));
        // The product is here but its stock is still 0, because the 7 units come with its base
        // movement, which has not arrived yet.
        QCOMPARE(productOn(*b, QStringLiteral("779300"))->stock, 0.0);
        // The timestamp must stay unset while the chain is unfinished. Saved now, it would mark
        // records as taken that B has not seen.
        QVERIFY(
            !home->preferences().stringValue(QStringLiteral("caja_b:sync_last_server_timestamp")));

        b->sync();
        QCOMPARE(b->service().status().phase, SyncPhase::idle);
        const Product pulled = *productOn(*b, QStringLiteral("779300"));
        QCOMPARE(pulled.stock, 7.0);
        QCOMPARE(b->all<StockMovement>().size(), 1);
        // The id of the base movement is derived from the product's syncId, so it can be worked
        // out again from the product alone and a repeated base is recognised as the same movement.
        QCOMPARE(b->all<StockMovement>().first().syncId, stockBaseSyncId(*pulled.syncId));
        QCOMPARE(b->all<Client>().size(), 20);
        QVERIFY(
            home->preferences().stringValue(QStringLiteral("caja_b:sync_last_server_timestamp")));
    }

    // The client's row already carries a balance of 1000 that includes the sale. The client comes
    // on page 1, the sale on page 2 fails, and when the sale arrives in the next pass it must not
    // raise the balance to 2000.
    void clientTakenFromItsRowBeforeACutCountsItsSaleOnce()
    {
        cloud->storeRows(QStringLiteral("clients"), {{{"local_id", newSyncId()},
                                                      {"document_number", "20999999990"},
                                                      {"name", "Rita"},
                                                      {"balance", 1000},
                                                      {"updated_at", "2026-03-01T10:00:00.000"}}});
        // The sale is dated one minute before the client row's updated_at, which places it inside
        // the balance that the row states.
        cloud->storeRows(QStringLiteral("sales"), {{{"local_id", newSyncId()},
                                                    {"sale_date", "2026-03-01T09:59:00.000"},
                                                    {"total_amount", 1000},
                                                    {"payment_method", "Cuenta Corriente"},
                                                    {"client_document", "20999999990"}}});
        cloud->setPageSize(1);
        // With one record per page, this cuts the pull exactly between the client and its sale.
        cloud->failPullPage(2, ScriptedAnswer::withStatus(500));
        b->sync();
        QCOMPARE(clientOn(*b, QStringLiteral("20999999990"))->balance, 1000.0);
        QCOMPARE(b->all<Sale>().size(), 0);
        b->sync();
        QCOMPARE(b->all<Sale>().size(), 1);
        QCOMPARE(clientOn(*b, QStringLiteral("20999999990"))->balance, 1000.0);
    }

    // One row per page makes 250 pages, while one pass stops after 100. The three passes therefore
    // end at 100, 200 and 250 clients.
    void twoHundredFiftyPagesGoOnFromTheCursors()
    {
        store250ClientRows();
        cloud->setPageSize(1);
        b->sync();
        QCOMPARE(b->all<Client>().size(), 100);
        // Stopping at the page limit is not the end of the chain, so the timestamp is not saved
        // yet.
        QVERIFY(
            !home->preferences().stringValue(QStringLiteral("caja_b:sync_last_server_timestamp")));
        b->sync();
        b->sync();
        QCOMPARE(b->all<Client>().size(), 250);
        // Exactly one request per page: a pass that started over from the first page would push
        // the count above 250.
        QCOMPARE(cloud->pullCount(), 250);
        QVERIFY(
            home->preferences().stringValue(QStringLiteral("caja_b:sync_last_server_timestamp")));
    }

    // In the rows, a failedPage of 0 means that no page fails.
    void aLongPullGoesOnAfterARestartOrAFailure_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("failedPage");
        QTest::newRow("restart after the page limit") << true << 0;
        QTest::newRow("page 150 fails") << false << 150;
    }

    // The position in a long pull must outlive both a restart of the program and a failed page, so
    // that pages already taken are not asked for again.
    void aLongPullGoesOnAfterARestartOrAFailure()
    {
        QFETCH(bool, restart);
        QFETCH(int, failedPage);
        store250ClientRows();
        cloud->setPageSize(1);
        if (failedPage > 0)
            cloud->failPullPage(failedPage, ScriptedAnswer::withStatus(500));

        b->sync();
        QCOMPARE(b->all<Client>().size(), 100);
        // The label names the next page to ask for, not the last one taken.
        QCOMPARE(syncStatusLabel(b->service().status()),
                 QStringLiteral("Sincronizando (página 101)"));
        // The new object has the same profile and home but none of the old one's memory, so it can
        // go on from page 101 only by what was saved in the preferences.
        if (restart) {
            b.reset();
            b = std::make_unique<SyncComputer>(*home, *cloud, QStringLiteral("caja_b"),
                                               QStringLiteral("WIN-BBBB-0000-0002"));
        }
        // After a restart two passes are enough, ending at 200 and 250. When page 150 fails the
        // passes end at 149, 249 and 250, so three are needed. The limit of four keeps a pull that
        // makes no progress from looping forever.
        for (int run = 0; run < 4 && b->all<Client>().size() < 250; ++run)
            b->sync();
        QCOMPARE(b->all<Client>().size(), 250);
        // Every page asked once, the failed one twice: the chain never started over.
        QCOMPARE(cloud->pullCount(), failedPage > 0 ? 251 : 250);
        QCOMPARE(syncStatusLabel(b->service().status()), QStringLiteral("Sincronizado"));
        QVERIFY(
            home->preferences().stringValue(QStringLiteral("caja_b:sync_last_server_timestamp")));
        // The saved position must go once the chain is complete, or the next pull would try to
        // resume a finished chain.
        QVERIFY(!home->preferences().stringValue(QStringLiteral("caja_b:sync_pull_chain")));
    }

    // Both computers change the same product before hearing of each other. The name is in conflict
    // and B's edit is later, so B's name and price must win on both.
    void productEditedOnBothTakesTheLaterEdit()
    {
        a->store(product(QStringLiteral("779400"), 1));
        syncBoth();
        Product onA = *productOn(*a, QStringLiteral("779400"));
        Product onB = *productOn(*b, QStringLiteral("779400"));
        onA.name = QStringLiteral("Nombre de A");
        // Storing a record directly does not stand for an edit by itself here: the test clears
        // isSynced to have it sent and sets lastUpdated to date the edit.
        onA.isSynced = false;
        onA.lastUpdated = DateTime::now();
        a->store(onA);
        onB.price = 250;
        onB.name = QStringLiteral("Nombre de B");
        onB.isSynced = false;
        // One microsecond is the smallest possible lead. Times cut to milliseconds on the way
        // could make the two edits look simultaneous.
        onB.lastUpdated = onA.lastUpdated.addMicroseconds(1);
        b->store(onB);
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Product there = *productOn(*computer, QStringLiteral("779400"));
            QCOMPARE(there.name, QStringLiteral("Nombre de B"));
            QCOMPARE(there.price, 250.0);
            // The winner's time must arrive unchanged to the microsecond on both computers.
            QCOMPARE(there.lastUpdated, onB.lastUpdated);
        }
        expectNothingPending();
    }

    // Covers the ways a product can come by its first stock: one initial movement, a bare stock
    // figure without any movement, or a long run of small movements.
    void stockStartsEqualAndEndsAsTheSumOfMovements_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("Carga Inicial") << QStringLiteral("carga");
        QTest::newRow("no movement") << QStringLiteral("ninguno");
        QTest::newRow("250 pending movements") << QStringLiteral("muchos");
    }

    // However the stock began, both computers must first agree on it and then, after selling 4 and
    // 6 units apart, both be 10 lower.
    void stockStartsEqualAndEndsAsTheSumOfMovements()
    {
        QFETCH(QString, start);
        // Only the row without movements stores the 40 directly. The other two start from 0 and
        // build the stock up with movements.
        Product made =
            a->store(product(QStringLiteral("779500"), start == QLatin1String("ninguno") ? 40 : 0));
        if (start == QLatin1String("carga")) {
            a->db().write([&](WriteTxn &txn) {
                // The stock is raised together with the movement of the same size, which keeps the
                // figure equal to the sum of the movements.
                made.stock = 40;
                recordStockMovement(txn, 40, QStringLiteral("Carga Inicial"), made);
            });
        } else if (start == QLatin1String("muchos")) {
            a->db().write([&](WriteTxn &txn) {
                // The stock counts up 1, 2, 3 to 250, with one movement for each step, all written
                // in one transaction and waiting to be sent together.
                for (int i = 0; i < 250; ++i) {
                    made.stock += 1;
                    recordStockMovement(txn, 1, QStringLiteral("Ajuste Manual"), made);
                }
            });
        }
        // Read back from the database because the starting figure depends on the row.
        const double initial = productOn(*a, QStringLiteral("779500"))->stock;
        syncBoth();
        QCOMPARE(productOn(*b, QStringLiteral("779500"))->stock, initial);

        cloud->setDown(true);
        // No sync runs between the two sales, so each computer sells from the same initial stock
        // without knowing of the other's sale.
        sell(*a, made.id, 4);
        sell(*b, productOn(*b, QStringLiteral("779500"))->id, 6);
        cloud->setDown(false);
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Product there = *productOn(*computer, QStringLiteral("779500"));
            QCOMPARE(there.stock, initial - 10);
            // In the row without movements this is 40 - 10 = 30, which the sum can reach only if
            // the bare starting 40 was turned into a movement too.
            QCOMPARE(movementSum(*computer, there.id), initial - 10);
        }
        expectNothingPending();
    }

    // A product left out of A's first send travels later than the others. Its movements must still
    // find it and count once on each computer, whatever order they arrive in.
    void movementsWaitForTheirHeldBackProduct()
    {
        ShopServices shopA(*a);
        // These 200 products have no stock and only fill the first send, so that the product
        // created after them is the one left over.
        QList<Product> first;
        for (int i = 0; i < 200; ++i)
            first.append(product(QStringLiteral("7781%1").arg(i, 3, 10, QLatin1Char('0')), 0));
        shopA.products().saveProducts(first);
        const Product held = shopA.newProduct(QStringLiteral("7782000"), 9);
        a->sync(); // the cap holds the last product back
        b->sync();
        // B's own change goes up after A's first request and B pulls past it.
        ShopServices shopB(*b);
        shopB.newProduct(QStringLiteral("7783000"), 1);
        b->sync();
        // 9 - 1 = 8 is expected everywhere. The sale is made before B has been shown the product.
        shopA.sell(held.id, 1);
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Product there = *productOn(*computer, QStringLiteral("7782000"));
            QCOMPARE(there.stock, 8.0);
            QCOMPARE(movementSum(*computer, there.id), 8.0);
        }
        expectNothingPending();
    }

    // soldLater is the quantity A sells after B has already set its own base for the stock, 0 for
    // no sale.
    void initialLoadPulledAfterItsProduct_data()
    {
        QTest::addColumn<double>("soldLater");
        QTest::newRow("initial load alone") << 0.0;
        QTest::newRow("with a sale made after the stock base") << 2.0;
    }

    // B first gets the product without movements and takes its stock of 10 as the base. When A's
    // real initial load of 10 arrives later it must take the place of that base, since adding it
    // would give 20.
    void initialLoadPulledAfterItsProduct()
    {
        QFETCH(double, soldLater);
        ShopServices shopA(*a);
        // Only the movements are refused; the product itself still reaches the server.
        cloud->refuseCollection(QStringLiteral("stock_movements"), QStringLiteral("cupo agotado"));
        const Product made = shopA.newProduct(QStringLiteral("779950"), 10);
        a->sync();
        b->sync(); // the product without its movements: the server's stock as its base
        QCOMPARE(productOn(*b, QStringLiteral("779950"))->stock, 10.0);
        if (soldLater > 0)
            shopA.sell(made.id, soldLater);
        cloud->acceptCollection(QStringLiteral("stock_movements"));
        a->sync();
        b->sync();
        // 10 without a later sale and 10 - 2 = 8 with one.
        QCOMPARE(productOn(*b, QStringLiteral("779950"))->stock, 10.0 - soldLater);

        ShopServices shopB(*b);
        // A sale on B checks that the corrected base also holds for new movements: 10 - 3 = 7, or
        // 5 with A's earlier sale of 2.
        shopB.sell(productOn(*b, QStringLiteral("779950"))->id, 3);
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Product there = *productOn(*computer, QStringLiteral("779950"));
            QCOMPARE(there.stock, 7.0 - soldLater);
            QCOMPARE(movementSum(*computer, there.id), 7.0 - soldLater);
        }
        expectNothingPending();
    }

    // A stock change that reaches B as a movement must also make B's product look changed to the
    // web store. Otherwise the store would go on showing the old stock of 10.
    void pulledStockChangeMovesTheStoreSignature()
    {
        ShopServices shopA(*a);
        ShopServices shopB(*b);
        const Product made = shopA.newProduct(QStringLiteral("779960"), 10);
        syncBoth();
        shopA.sell(made.id, 4);
        // B edits the product after A's sale, before it hears of it.
        Product edited = *productOn(*b, QStringLiteral("779960"));
        edited.price = 180;
        shopB.products().saveProduct(edited);
        b->sync();
        const Product published = *productOn(*b, QStringLiteral("779960"));
        // Stands for the store's state after B published the product, with the signature of the
        // price 180 and the stock known at that moment.
        const CatalogState state{{*published.syncId, productSyncSignature(published)}};

        a->sync();
        b->sync();
        const Product pulled = *productOn(*b, QStringLiteral("779960"));
        QCOMPARE(pulled.stock, 6.0);
        QCOMPARE(pulled.price, 180.0);
        // B's own edit is later than A's sale, so the sale's time alone would not move the product
        // forward. Taking in the movement has to give it a newer time than the published one.
        QVERIFY(pulled.lastUpdated > published.lastUpdated);
        QVERIFY(productNeedsPush(pulled, state));
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Product there = *productOn(*computer, QStringLiteral("779960"));
            QCOMPARE(there.stock, 6.0);
            QCOMPARE(there.price, 180.0);
        }
        expectNothingPending();
    }

    // A records a return and B, a few microseconds later, adds a delivery note to the same sale.
    // Letting the later copy win as a whole would undo the return, so both changes must survive.
    void returnOnOneEditedLaterOnTheOther()
    {
        const Product made = a->store(product(QStringLiteral("779600"), 5));
        const Sale sold = sell(*a, made.id, 2);
        syncBoth();

        Sale onA = *a->bySyncId<Sale>(*sold.syncId);
        onA.isReturned = true;
        onA.items[0].returnedQuantity = 2;
        // The sale's line has its own lastUpdated, set apart from the one of the sale.
        onA.items[0].lastUpdated = DateTime::now();
        onA.isSynced = false;
        onA.lastUpdated = DateTime::now();
        a->store(onA);
        Sale onB = *b->bySyncId<Sale>(*sold.syncId);
        onB.deliveryNote = QStringLiteral("Entregar por la tarde");
        onB.isSynced = false;
        // B's copy is the later one although it knows nothing of the return.
        onB.lastUpdated = onA.lastUpdated.addMicroseconds(5);
        b->store(onB);

        // A sends first, so B meets the return while its own later edit is still waiting to go up.
        a->sync();
        b->sync();
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            const Sale there = *computer->bySyncId<Sale>(*sold.syncId);
            QVERIFY(there.isReturned);
            QCOMPARE(there.deliveryNote.value_or(QString()),
                     QStringLiteral("Entregar por la tarde"));
            QCOMPARE(there.items.size(), 1);
            QCOMPARE(there.items[0].returnedQuantity, 2.0);
        }
        expectNothingPending();
    }

    // A delivery route on A adds 500 to the driver's balance and a payment on B takes 200 off.
    // Each must count once on both computers: 0 + 500 - 200 = 300.
    void routeAndDriverPaymentMoveTheDriverOnce()
    {
        LogisticsProvider driver = initLogisticsProvider();
        driver.name = QStringLiteral("Juan");
        driver.type = QStringLiteral("Chofer Interno");
        driver.syncId = newSyncId();
        // Keeps the stored copy, whose local id the route needs below.
        driver = a->store(driver);
        const Product made = a->store(product(QStringLiteral("779700"), 5));
        const Sale sold = sell(*a, made.id, 1);
        syncBoth();

        DeliveryRoute route = initDeliveryRoute();
        route.date = DateTime::now();
        route.driverName = driver.name;
        route.driverId = driver.id;
        route.saleIds = {sold.id};
        route.status = QStringLiteral("COMPLETADO");
        route.calculatedCost = 500;
        route.syncId = newSyncId();
        a->store(route);
        // Read again after the sync, so that storing the driver does not write back an outdated
        // copy.
        driver = *a->bySyncId<LogisticsProvider>(*driver.syncId);
        driver.balance += 500;
        driver.isSynced = false;
        driver.lastUpdated = DateTime::now();
        a->store(driver);

        // B has not heard of the route yet, so it pays from a balance of 0 and goes to -200 until
        // the next sync.
        LogisticsProvider driverOnB = *b->bySyncId<LogisticsProvider>(*driver.syncId);
        LogisticsPayment paid = initLogisticsPayment();
        paid.amount = 200;
        paid.date = DateTime::now();
        paid.logisticsProviderId = driverOnB.id;
        paid.paymentMethod = QStringLiteral("Efectivo");
        paid.syncId = newSyncId();
        b->store(paid);
        driverOnB.balance -= 200;
        driverOnB.isSynced = false;
        driverOnB.lastUpdated = DateTime::now();
        b->store(driverOnB);

        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()})
            QCOMPARE(computer->bySyncId<LogisticsProvider>(*driver.syncId)->balance, 300.0);
        const DeliveryRoute routeOnB = *b->bySyncId<DeliveryRoute>(*route.syncId);
        // Driver and sale are linked by local ids, which must be translated on arrival: the route
        // on B has to point at B's own driver and sale.
        QCOMPARE(routeOnB.driverId, std::optional<qint64>(driverOnB.id));
        QCOMPARE(routeOnB.saleIds, QList<qint64>{b->bySyncId<Sale>(*sold.syncId)->id});
        QCOMPARE(a->bySyncId<LogisticsPayment>(*paid.syncId)->logisticsProviderId, driver.id);
        expectNothingPending();
    }

    // A charges 1000 to the account and B collects 400, both offline. The two balances must meet
    // at 600.
    void accountSaleAndPaymentOfflineAddUp()
    {
        a->store(client(QStringLiteral("20111111112")));
        const Product made = a->store(product(QStringLiteral("779800"), 50));
        syncBoth();
        cloud->setDown(true);
        const Client onA = *clientOn(*a, QStringLiteral("20111111112"));
        a->db().write([&](WriteTxn &txn) {
            // The test raises the balance itself, next to the account sale it makes afterwards,
            // and marks the client as unsent.
            Client owing = onA;
            owing.balance += 1000;
            owing.isSynced = false;
            owing.lastUpdated = DateTime::now();
            Collection<Client>(a->db()).put(txn, owing);
        });
        sell(*a, made.id, 10, QStringLiteral("Cuenta Corriente"), onA.id);
        Client onB = *clientOn(*b, QStringLiteral("20111111112"));
        PaymentRecord payment = initPaymentRecord();
        payment.amount = 400;
        payment.clientId = onB.id;
        payment.date = DateTime::now();
        payment.syncId = newSyncId();
        b->store(payment);
        // B sends both the payment and the lowered balance. Counting the two as separate changes
        // would take off 400 twice and leave 200 instead of 600.
        onB.balance -= 400;
        onB.isSynced = false;
        onB.lastUpdated = DateTime::now();
        b->store(onB);
        cloud->setDown(false);
        syncBoth();
        QCOMPARE(clientOn(*a, QStringLiteral("20111111112"))->balance, 600.0);
        QCOMPARE(clientOn(*b, QStringLiteral("20111111112"))->balance, 600.0);
        expectNothingPending();
    }

    // Each computer spends 300 from the same voucher of 500 while offline. Both sales stand, so
    // the balance becomes 500 - 300 - 300 = -100 and each computer must warn about it.
    void voucherSpentOnBothGoesNegativeWithAWarning()
    {
        Voucher voucher = initVoucher();
        voucher.code = QStringLiteral("VCH-0000ABCD");
        voucher.amount = 500;
        voucher.remainingAmount = 500;
        voucher.issueDate = DateTime::now();
        // Thirty days in microseconds. The LL suffix makes the product 64 bits wide;
        // 2,592,000,000,000 does not fit in 32.
        voucher.expiryDate = DateTime::now().addMicroseconds(86400LL * 1000000 * 30);
        voucher.syncId = newSyncId();
        a->store(voucher);
        const Product made = a->store(product(QStringLiteral("779900"), 50));
        syncBoth();

        cloud->setDown(true);
        for (SyncComputer *computer : {a.get(), b.get()}) {
            Sale sale = sell(*computer, productOn(*computer, QStringLiteral("779900"))->id, 3);
            sale.appliedVoucherCodes = QStringList{voucher.code};
            sale.appliedVouchersAmount = 300;
            computer->store(sale);
            Voucher spent = *computer->bySyncId<Voucher>(*voucher.syncId);
            // Each computer still sees 500 here and keeps 200, unaware of the other's spending.
            spent.remainingAmount -= 300;
            spent.isSynced = false;
            spent.lastUpdated = DateTime::now();
            computer->store(spent);
        }
        cloud->setDown(false);
        syncBoth();
        for (SyncComputer *computer : {a.get(), b.get()}) {
            QCOMPARE(computer->bySyncId<Voucher>(*voucher.syncId)->remainingAmount, -100.0);
            // The log is read by profile, so the warning has to be in each computer's own log.
            const QList<SyncLogEntry> log = readSyncLog(home->preferences(), computer->profileId());
            const auto warning =
                std::find_if(log.cbegin(), log.cend(),
                             [](const SyncLogEntry &entry) { return entry.isWarning; });
            QVERIFY(warning != log.cend());
            QCOMPARE(warning->message,
                     QStringLiteral("El vale VCH-0000ABCD quedó con saldo negativo: -$100.00"));
        }
        expectNothingPending();
        Q_UNUSED(made);
    }

    // Payments collected on B must reach A with their payment method, because the shift totals
    // count only cash as money in the drawer.
    void accountPaymentsTravelWithTheirMethod()
    {
        a->store(client(QStringLiteral("20333333334")));
        syncBoth();
        a->db().write([&](WriteTxn &txn) {
            Client owing = *clientOn(*a, QStringLiteral("20333333334"));
            setBalanceByHand(txn, owing, 1000);
        });
        syncBoth();
        UnheardTreasury listener;
        FinanceRepository onB(b->db(), listener);
        // The repository works on B's database and therefore needs B's local id of the client.
        const qint64 idOnB = clientOn(*b, QStringLiteral("20333333334"))->id;
        QVERIFY(onB.collectClientAccount(idOnB, 300, {QStringLiteral("Transferencia"), {}}));
        // No method is given here, and the payment is expected to be stored as Efectivo.
        QVERIFY(onB.collectClientAccount(idOnB, 200, {}));
        syncBoth();
        CashRegister session = initCashRegister();
        session.initialAmount = 0;
        for (SyncComputer *computer : {a.get(), b.get()}) {
            QCOMPARE(clientOn(*computer, QStringLiteral("20333333334"))->balance, 500.0);
            // The amount can serve as the key because the two payments differ, 300 and 200.
            QMap<double, std::optional<QString>> methods;
            for (const PaymentRecord &payment : computer->all<PaymentRecord>())
                methods.insert(payment.amount, payment.paymentMethod);
            QCOMPARE(methods.value(300), QStringLiteral("Transferencia"));
            QCOMPARE(methods.value(200), QStringLiteral("Efectivo"));
            // Only the cash reaches either drawer.
            const ShiftTotalsMap totals = computeShiftTotals(
                computer->db(), session, DateTime::now().addMicroseconds(-3600000000LL));
            // The totals cover the last hour, 3,600,000,000 microseconds. The transfer of 300 must
            // not appear in them, even though both payments lowered the balance from 1000 to 500.
            QCOMPARE(totals.amount(kShiftDebtCollections), 200.0);
        }
        expectNothingPending();
    }

    // A balance set by hand on A must arrive on B as 250 and stay there.
    void handAdjustmentCountsOnce()
    {
        a->store(client(QStringLiteral("20222222223")));
        syncBoth();
        a->db().write([&](WriteTxn &txn) {
            Client changed = *clientOn(*a, QStringLiteral("20222222223"));
            setBalanceByHand(txn, changed, 250);
        });
        syncBoth();
        // The second round has nothing new to bring. If the adjustment were applied again in it,
        // the balance would go to 500.
        syncBoth();
        QCOMPARE(clientOn(*a, QStringLiteral("20222222223"))->balance, 250.0);
        QCOMPARE(clientOn(*b, QStringLiteral("20222222223"))->balance, 250.0);
        expectNothingPending();
    }
};

// Creates a core application only, so the tests run without a display. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TwoComputersTest)
#include "tst_two_computers.moc"
