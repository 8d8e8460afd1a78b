#include "support/SyncSamples.h"

#include "support/ProfileDatabaseFixture.h"

#include "data/PaymentRecordQueries.h"
#include "data/QuoteQueries.h"
#include "sync/pull/PullCatalog.h"
#include "sync/pull/PullPartners.h"
#include "sync/pull/PullSales.h"

#include <QJsonDocument>
#include <QTest>

using namespace samples;

namespace {

const DateTime kStored = DateTime::fromLocal(2026, 4, 10, 12, 0, 0, 123456);

QString isoPlus(qint64 us)
{
    return kStored.addMicroseconds(us).toIsoLocal();
}

} // namespace

class PullMergeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProfileDatabaseFixture> fixture;
    PullChain chain;
    PullReport report;

    qint64 apply(const QString &collection, const QList<QJsonObject> &rows, RowApplier applier)
    {
        PullContext context{&fixture->db(), QStringLiteral("WIN-0000-0000-0001"), &chain, &report};
        return QCoro::waitFor(applyPulledRows(context, collection, rows, applier));
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<ProfileDatabaseFixture>();
        chain = PullChain();
        report = PullReport();
    }
    void cleanup() { fixture.reset(); }

    void whichCopyWins_data()
    {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<bool>("unsent");
        QTest::addColumn<QJsonValue>("updatedAt");
        QTest::addColumn<QJsonValue>("deleted");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("gone");

        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("equal to the microsecond")
            << "clients" << false << QJsonValue(isoPlus(0)) << QJsonValue(0) << false << false;
        QTest::newRow("one microsecond later")
            << "clients" << false << QJsonValue(isoPlus(1)) << QJsonValue(0) << true << false;
        QTest::newRow("no time, nothing unsent")
            << "clients" << false << none << QJsonValue(0) << true << false;
        QTest::newRow("ayer, nothing unsent")
            << "clients" << false << QJsonValue("ayer") << QJsonValue(0) << true << false;
        QTest::newRow("no time, unsent change")
            << "clients" << true << none << QJsonValue(0) << false << false;
        QTest::newRow("later, unsent client change")
            << "clients" << true << QJsonValue(isoPlus(1)) << QJsonValue(0) << true << false;
        QTest::newRow("later, unsent quote change")
            << "quotes" << true << QJsonValue(isoPlus(1)) << QJsonValue(0) << false << false;
        QTest::newRow("older deletion")
            << "clients" << false << QJsonValue(isoPlus(-1)) << QJsonValue(1) << false << false;
        QTest::newRow("is_deleted \"1\"")
            << "clients" << false << QJsonValue(isoPlus(1)) << QJsonValue("1") << true << true;
        QTest::newRow("is_deleted 1")
            << "quotes" << false << QJsonValue(isoPlus(1)) << QJsonValue(1) << true << true;
        QTest::newRow("is_deleted 1.0")
            << "clients" << false << QJsonValue(isoPlus(1)) << QJsonValue(1.0) << true << true;
        QTest::newRow("is_deleted true")
            << "clients" << false << QJsonValue(isoPlus(1)) << QJsonValue(true) << true << false;
        QTest::newRow("is_deleted \"true\"")
            << "quotes" << false << QJsonValue(isoPlus(1)) << QJsonValue("true") << true << false;
        QTest::newRow("is_deleted 2")
            << "clients" << false << QJsonValue(isoPlus(1)) << QJsonValue(2) << true << false;
    }

    void whichCopyWins()
    {
        QFETCH(QString, collection);
        QFETCH(bool, unsent);
        QFETCH(QJsonValue, updatedAt);
        QFETCH(QJsonValue, deleted);
        QFETCH(bool, written);
        QFETCH(bool, gone);

        const QString syncId = newSyncId();
        QJsonObject row{{QStringLiteral("local_id"), syncId},
                        {QStringLiteral("is_deleted"), deleted}};
        if (!updatedAt.isUndefined())
            row.insert(QStringLiteral("updated_at"), updatedAt);
        qint64 id = 0;
        if (collection == QLatin1String("clients")) {
            Client client = samples::client(QStringLiteral("20333333334"));
            client.syncId = syncId;
            client.isSynced = !unsent;
            client.lastUpdated = kStored;
            id = fixture->store(client).id;
            row.insert(QStringLiteral("document_number"), QStringLiteral("20333333334"));
            row.insert(QStringLiteral("name"), QStringLiteral("Nombre del otro"));
            apply(collection, {row}, applyPulledClient);
            const Client after = *clientCollection(fixture->db()).get(id);
            QCOMPARE(after.name == QLatin1String("Nombre del otro"), written && !gone);
            QCOMPARE(after.isDeleted, gone);
            QCOMPARE(after.lastUpdated,
                     written && readTime(updatedAt) ? *readTime(updatedAt) : kStored);
        } else {
            Quote quote = initQuote();
            quote.date = kStored;
            quote.total = 10;
            quote.notes = QStringLiteral("mía");
            quote.syncId = syncId;
            quote.isSynced = !unsent;
            quote.lastUpdated = kStored;
            id = fixture->store(quote).id;
            row.insert(QStringLiteral("notes"), QStringLiteral("del otro"));
            apply(collection, {row}, applyPulledQuote);
            const Quote after = *quoteCollection(fixture->db()).get(id);
            QCOMPARE(after.notes.value_or(QString()) == QLatin1String("del otro"),
                     written && !gone);
            QCOMPARE(after.isDeleted, gone);
        }
    }

    void unknownDeletedRowCreatesNothing()
    {
        const QJsonObject row{{QStringLiteral("local_id"), newSyncId()},
                              {QStringLiteral("document_number"), QStringLiteral("20444444445")},
                              {QStringLiteral("is_deleted"), 1}};
        QCOMPARE(apply(QStringLiteral("clients"), {row}, applyPulledClient), 0);
        QCOMPARE(clientCollection(fixture->db()).count(), 0);
    }

    void productReKeysOnlyToAFreeSyncId()
    {
        Product mine = product(QStringLiteral("7790001"), 3);
        mine.syncId = newSyncId();
        mine.isSynced = true;
        mine.lastUpdated = kStored;
        mine = fixture->store(mine);
        Product other = product(QStringLiteral("7790002"), 3);
        other.syncId = newSyncId();
        other = fixture->store(other);

        // Its sync id is taken by the other product: the barcode match keeps its own.
        QJsonObject taken{{QStringLiteral("local_id"), *other.syncId},
                          {QStringLiteral("barcode"), QStringLiteral("7790001")},
                          {QStringLiteral("updated_at"), isoPlus(1)}};
        apply(QStringLiteral("products"), {taken}, applyPulledProduct);
        QCOMPARE(productCollection(fixture->db()).get(other.id)->syncId, other.syncId);

        const QString fresh = newSyncId();
        QJsonObject free{{QStringLiteral("local_id"), fresh},
                         {QStringLiteral("barcode"), QStringLiteral("7790001")},
                         {QStringLiteral("name"), QStringLiteral("Renombrado")},
                         {QStringLiteral("updated_at"), isoPlus(2)}};
        apply(QStringLiteral("products"), {free}, applyPulledProduct);
        const Product after = *productCollection(fixture->db()).get(mine.id);
        QCOMPARE(after.syncId, std::optional<QString>(fresh));
        QCOMPARE(after.name, QStringLiteral("Renombrado"));
        QCOMPARE(after.stock, 3.0);
    }

    void badRowsSkipThemselves()
    {
        Product holder = product(QStringLiteral("7790100"), 1);
        holder.syncId = newSyncId();
        fixture->store(holder);
        const QString takenBarcode = newSyncId();
        const QList<QJsonObject> products{
            {{QStringLiteral("local_id"), takenBarcode},
             {QStringLiteral("barcode"), QStringLiteral("7790101")}},
            {{QStringLiteral("local_id"), newSyncId()},
             {QStringLiteral("barcode"), QStringLiteral("7790102")}},
        };
        apply(QStringLiteral("products"), products, applyPulledProduct);
        // A later row for the first product takes a barcode another product holds.
        const QJsonObject clash{
            {QStringLiteral("local_id"), takenBarcode},
            {QStringLiteral("barcode"), QStringLiteral("7790100")},
            {QStringLiteral("updated_at"), QStringLiteral("2030-01-01T00:00:00.000")}};
        const QString badQuote = newSyncId();
        const QList<QJsonObject> quotes{
            {{QStringLiteral("local_id"), badQuote},
             {QStringLiteral("date"), isoPlus(0)},
             {QStringLiteral("total"), 5},
             {QStringLiteral("items_json"),
              QStringLiteral("[{\"product_name\":\"x\",\"quantity\":\"dos\"}]")}},
            {{QStringLiteral("local_id"), newSyncId()},
             {QStringLiteral("date"), isoPlus(0)},
             {QStringLiteral("total"), 5},
             {QStringLiteral("items_json"),
              QStringLiteral("[{\"product_name\":\"x\",\"quantity\":2}]")}},
        };
        QCOMPARE(apply(QStringLiteral("quotes"), quotes, applyPulledQuote), 1);
        QCOMPARE(apply(QStringLiteral("products"), {clash}, applyPulledProduct), 0);
        QCOMPARE(report.skippedRows, 2);
        QCOMPARE(report.firstSkipped, QStringLiteral("quotes ") + badQuote);
        QCOMPARE(quoteCollection(fixture->db()).count(), 1);
        QCOMPARE(productCollection(fixture->db()).count(), 3);
    }

    void placeholderClientTakesPaymentsThenTheRealRow()
    {
        const QList<QJsonObject> payments{
            {{QStringLiteral("local_id"), newSyncId()},
             {QStringLiteral("client_document"), QStringLiteral("20555555556")},
             {QStringLiteral("amount"), 100}},
            {{QStringLiteral("local_id"), newSyncId()},
             {QStringLiteral("client_document"), QStringLiteral("20555555556")},
             {QStringLiteral("amount"), 50},
             {QStringLiteral("is_deleted"), 1}},
        };
        QCOMPARE(apply(QStringLiteral("payment_records"), payments, applyPulledPaymentRecord), 2);
        const QList<Client> clients = clientCollection(fixture->db()).query().all();
        QCOMPARE(clients.size(), 1);
        QCOMPARE(clients.first().name, QStringLiteral("Cliente (pendiente de sincronizar)"));
        QCOMPARE(clients.first().balance, -150.0);
        for (const PaymentRecord &payment : paymentRecordCollection(fixture->db()).query().all()) {
            QCOMPARE(payment.clientId, clients.first().id);
            QVERIFY(!payment.isDeleted);
        }

        const QJsonObject real{
            {QStringLiteral("local_id"), newSyncId()},
            {QStringLiteral("document_number"), QStringLiteral("20555555556")},
            {QStringLiteral("name"), QStringLiteral("Ana Pérez")},
            {QStringLiteral("account_type"), QStringLiteral("Responsable Inscripto")},
            {QStringLiteral("balance"), 9999},
            {QStringLiteral("updated_at"), QStringLiteral("2026-02-01T10:00:00.000")}};
        apply(QStringLiteral("clients"), {real}, applyPulledClient);
        const Client after = *clientCollection(fixture->db()).get(clients.first().id);
        QCOMPARE(after.name, QStringLiteral("Ana Pérez"));
        QCOMPARE(after.accountType, QStringLiteral("Responsable Inscripto"));
        QCOMPARE(after.syncId, clients.first().syncId);
        QCOMPARE(after.balance, -150.0); // never a copied total
    }

    void pulledSaleKeepsItsAuthorisationAndReturn()
    {
        Sale sale = initSale();
        sale.date = kStored;
        sale.total = 100;
        sale.paymentMethod = QStringLiteral("Efectivo");
        sale.syncId = newSyncId();
        sale.cae = QStringLiteral("75123456789012");
        sale.isFiscal = true;
        sale.invoiceNumber = 42;
        sale.isReturned = true;
        sale.sellerId = 7;
        sale.isSynced = true;
        sale.lastUpdated = kStored;
        sale = fixture->store(sale);
        const QJsonObject row{{QStringLiteral("local_id"), *sale.syncId},
                              {QStringLiteral("total_amount"), 100},
                              {QStringLiteral("seller_id"), 99},
                              {QStringLiteral("is_fiscal"), 0},
                              {QStringLiteral("is_returned"), 0},
                              {QStringLiteral("delivery_note"), QStringLiteral("Timbre 2")},
                              {QStringLiteral("updated_at"), isoPlus(10)}};
        apply(QStringLiteral("sales"), {row}, applyPulledSale);
        const Sale after = *saleCollection(fixture->db()).get(sale.id);
        QCOMPARE(after.cae, sale.cae);
        QVERIFY(after.isFiscal);
        QCOMPARE(after.invoiceNumber, std::optional<qint64>(42));
        QVERIFY(after.isReturned);
        QCOMPARE(after.sellerId, std::optional<qint64>(7));
        QCOMPARE(after.deliveryNote, std::optional<QString>(QStringLiteral("Timbre 2")));
        QVERIFY(!after.isSynced); // stamped now and sent again
        QVERIFY(after.lastUpdated > kStored.addMicroseconds(10));
    }
};

QTEST_GUILESS_MAIN(PullMergeTest)
#include "tst_pull_merge.moc"
