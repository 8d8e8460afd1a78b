/*
 * Checks both directions of the sync row format against a new profile database for each test. On
 * the way out, records pass through pushRow() with a PushLookups, which turns local ids into
 * values another computer can match, such as a document number, a barcode or a sync id, and the
 * resulting JSON text is parsed again to inspect its fields. On the way in, small readers turn
 * JSON values of uncertain type into text, numbers, flags, lists and times. They report an absent
 * result when a value does not fit.
 */
#include "support/SyncSamples.h"

#include "support/ProfileDatabaseFixture.h"

#include "data/PaymentRecordStorage.h"
#include "data/PromotionQueries.h"
#include "data/QuoteQueries.h"
#include "data/TaxonomyItemQueries.h"
#include "data/VoucherQueries.h"
#include "sync/pull/PullValues.h"
#include "sync/push/PushRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace samples;

namespace {

// Text that is not a JSON object gives an empty object here. A missing key reads as undefined,
// which isNull() does not accept, so the null checks below also require the key to be present.
QJsonObject parsed(const QString &row)
{
    return QJsonDocument::fromJson(row.toUtf8()).object();
}

} // namespace

class SyncRowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProfileDatabaseFixture> fixture;

    // Stores a category and returns its sync id, which is what product rows carry. The normalized
    // name is in lower case, so "QUESOS" is stored with "quesos" beside it.
    QString category(const QString &name)
    {
        TaxonomyItem item = initTaxonomyItem();
        item.type = QStringLiteral("category");
        item.name = name;
        item.normalized = name.toLower();
        item.companyId = companyIdValue();
        item.syncId = newSyncId();
        return *fixture->store(item).syncId;
    }

private Q_SLOTS:
    void init() { fixture = std::make_unique<ProfileDatabaseFixture>(); }
    void cleanup() { fixture.reset(); }

    void productCategories_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<int>("firstIndex"); // index into known, -1 for null
        QTest::addColumn<QList<int>>("arrayIndexes");
        // " Lácteos " matches "lácteos" once spaces and case are ignored. "Quesos" is not stored,
        // so it adds nothing to the list.
        QTest::newRow("first known")
            << QStringList{" Lácteos ", "Quesos"} << QStringList{"lácteos"} << 0 << QList<int>{0};
        // The single id follows the first name only: "Lácteos" is unknown, so it is null, although
        // the list still carries the id found for "Quesos".
        QTest::newRow("second known")
            << QStringList{"Lácteos", "Quesos"} << QStringList{"QUESOS"} << -1 << QList<int>{0};
        QTest::newRow("none") << QStringList() << QStringList{"Quesos"} << -1 << QList<int>{};
    }

    void productCategories()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, known);
        QFETCH(int, firstIndex);
        QFETCH(QList<int>, arrayIndexes);
        QStringList ids;
        for (const QString &name : known)
            ids.append(category(name));
        Product made = product(QStringLiteral("7791"), 1);
        made.syncId = newSyncId();
        if (!names.isEmpty())
            made.categories = names;
        PushLookups lookups(fixture->db(), QStringLiteral("WIN-1"));
        const QJsonObject row = parsed(pushRow(made, lookups));
        QCOMPARE(row.value(QLatin1String("category_local_id")),
                 firstIndex < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(ids[firstIndex]));
        QJsonArray expected;
        for (int index : arrayIndexes)
            expected.append(ids[index]);
        QCOMPARE(row.value(QLatin1String("category_local_ids")).toArray(), expected);
        QCOMPARE(row.value(QLatin1String("tags")).toArray(), QJsonArray());
        // Pins the number of columns, so a field added to or dropped from the product row fails
        // here.
        QCOMPARE(row.keys().size(), 14);
    }

    void linksGoByDocumentBarcodeAndSyncId()
    {
        const Client buyer = fixture->store(client(QStringLiteral("20666666667")));
        Product first = product(QStringLiteral("A1"), 1);
        first = fixture->store(first);
        Product second = fixture->store(product(QStringLiteral("A2"), 1));
        PushLookups lookups(fixture->db(), QStringLiteral("WIN-AAAA-BBBB-CCCC"));

        Sale sale = initSale();
        sale.syncId = newSyncId();
        // The local id means nothing on another computer, so the row carries the client's document
        // number instead.
        sale.clientId = buyer.id;
        QCOMPARE(parsed(pushRow(sale, lookups)).value(QLatin1String("client_document")).toString(),
                 buyer.documentNumber);
        sale.clientId.reset();
        QVERIFY(parsed(pushRow(sale, lookups)).value(QLatin1String("client_document")).isNull());

        Promotion promotion = initPromotion();
        // No product has the id 99999. It is left out without an error, and the other two keep
        // their order.
        promotion.comboProductIds = QList<qint64>{first.id, 99999, second.id};
        QCOMPARE(parsed(pushRow(promotion, lookups))
                     .value(QLatin1String("combo_product_barcodes"))
                     .toString(),
                 QStringLiteral("[\"A1\",\"A2\"]"));
        // A product list that was never set goes out as null, not as the text "[]".
        QVERIFY(parsed(pushRow(promotion, lookups))
                    .value(QLatin1String("applicable_product_barcodes"))
                    .isNull());

        Voucher voucher = initVoucher();
        // The local deletion mark of a voucher does not reach its row, which still says 0.
        voucher.isDeleted = true;
        QCOMPARE(parsed(pushRow(voucher, lookups)).value(QLatin1String("is_deleted")).toInt(), 0);

        // Unlike the promotion's unset list, a quote without items sends the text of an empty
        // list.
        Quote quote = initQuote();
        QCOMPARE(parsed(pushRow(quote, lookups)).value(QLatin1String("items_json")).toString(),
                 QStringLiteral("[]"));

        StockMovement movement = initStockMovement();
        movement.productId = first.id;
        const QJsonObject movementRow = parsed(pushRow(movement, lookups));
        // The machine id comes from the lookups, exactly as it was given to them, and not from the
        // movement.
        QCOMPARE(movementRow.value(QLatin1String("source_machine_id")).toString(),
                 QStringLiteral("WIN-AAAA-BBBB-CCCC"));
        QCOMPARE(movementRow.value(QLatin1String("product_barcode")).toString(),
                 QStringLiteral("A1"));
    }

    void paymentRowCarriesItsMethod_data()
    {
        QTest::addColumn<QString>("method"); // empty: stored before payments had one
        QTest::newRow("transfer") << "Transferencia";
        QTest::newRow("cash") << "Efectivo";
        QTest::newRow("none") << QString();
    }

    void paymentRowCarriesItsMethod()
    {
        QFETCH(QString, method);
        const Client payer = fixture->store(client(QStringLiteral("20777777778")));
        PushLookups lookups(fixture->db(), QStringLiteral("WIN-AAAA-BBBB-CCCC"));
        PaymentRecord payment = initPaymentRecord();
        payment.syncId = newSyncId();
        payment.clientId = payer.id;
        payment.amount = 120;
        // For the empty case the field stays unset, which has to be sent as null and not as empty
        // text.
        if (!method.isEmpty())
            payment.paymentMethod = method;
        const QJsonValue sent =
            parsed(pushRow(payment, lookups)).value(QLatin1String("payment_method"));
        if (method.isEmpty())
            QVERIFY(sent.isNull());
        else
            QCOMPARE(sent.toString(), method);
    }

    void rowTimesAreLocalIsoText()
    {
        Client stored = client(QStringLiteral("20777777778"));
        // The fraction is written with all six digits, so 120450 microseconds become ".120450",
        // and no time zone follows.
        stored.lastUpdated = DateTime::fromLocal(2026, 7, 9, 8, 5, 3, 120450);
        PushLookups lookups(fixture->db(), QStringLiteral("WIN-1"));
        const QJsonObject row = parsed(pushRow(stored, lookups));
        QCOMPARE(row.value(QLatin1String("updated_at")).toString(),
                 QStringLiteral("2026-07-09T08:05:03.120450"));
        QCOMPARE(row.value(QLatin1String("is_deleted")).toInt(), 0);
        QVERIFY(row.value(QLatin1String("address")).isNull());
    }

    void valueReaders_data()
    {
        // The expected numbers are kept as text so that an empty string can stand for "no value".
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("integer"); // "" for none
        QTest::addColumn<QString>("real");
        QTest::addColumn<bool>("flag");
        QTest::newRow("number 12") << QJsonValue(12) << "12"
                                   << "12"
                                   << "12" << false;
        QTest::newRow("number 1") << QJsonValue(1) << "1"
                                  << "1"
                                  << "1" << true;
        QTest::newRow("number 1.0") << QJsonValue(1.0) << "1"
                                    << "1"
                                    << "1" << true;
        // The integer reader cuts the fraction off a JSON number, so 0.1 gives 0 and not "no
        // value".
        QTest::newRow("number 0.1") << QJsonValue(0.1) << "0.1"
                                    << "0"
                                    << "0.1" << false;
        QTest::newRow("text \"1\"") << QJsonValue("1") << "1"
                                    << "1"
                                    << "1" << true;
        // Text is stricter than a number: "1.0" is no integer and does not set the flag, though it
        // still reads as the real number 1.
        QTest::newRow("text \"1.0\"") << QJsonValue("1.0") << "1.0"
                                      << ""
                                      << "1" << false;
        // The text keeps its outer spaces, while the real number is read without them.
        QTest::newRow("text \" 2.5 \"") << QJsonValue(" 2.5 ") << " 2.5 "
                                        << ""
                                        << "2.5" << false;
        // A JSON boolean reads as text only. The flag stays false, because it accepts just the
        // number 1 or the text "1".
        QTest::newRow("true") << QJsonValue(true) << "true"
                              << ""
                              << "" << false;
        QTest::newRow("text \"true\"") << QJsonValue("true") << "true"
                                       << ""
                                       << "" << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "<none>"
                              << ""
                              << "" << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "<none>"
                                 << ""
                                 << "" << false;
        QTest::newRow("number 2") << QJsonValue(2) << "2"
                                  << "2"
                                  << "2" << false;
    }

    void valueReaders()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QFETCH(QString, integer);
        QFETCH(QString, real);
        QFETCH(bool, flag);
        QCOMPARE(pulledText(value).value_or(QStringLiteral("<none>")), text);
        QCOMPARE(readInt(value) ? QString::number(*readInt(value)) : QString(), integer);
        QCOMPARE(readDouble(value) ? QString::number(*readDouble(value)) : QString(), real);
        QCOMPARE(readFlag(value), flag);
    }

    void listsAndTimes()
    {
        // A list may arrive as JSON text or as a real array. Anything else, including an object or
        // broken text, gives an empty list.
        QCOMPARE(readJsonList(QJsonValue("[1,\"x\"]")).size(), 2);
        QCOMPARE(readJsonList(QJsonValue(QJsonArray{1})).size(), 1);
        QVERIFY(readJsonList(QJsonValue("{\"a\":1}")).isEmpty());
        QVERIFY(readJsonList(QJsonValue("no es json")).isEmpty());
        QVERIFY(readJsonList(QJsonValue(3)).isEmpty());
        // Outer spaces are ignored, and the fraction ".000006" is 6 microseconds.
        QCOMPARE(readTime(QJsonValue(" 2026-01-02T03:04:05.000006 ")),
                 std::optional<DateTime>(DateTime::fromLocal(2026, 1, 2, 3, 4, 5, 6)));
        QVERIFY(!readTime(QJsonValue("ayer")));
        QVERIFY(!readTime(QJsonValue("")));
        // The "Z" makes this UTC: one second after the epoch is 1000000 microseconds, whatever the
        // computer's time zone.
        QCOMPARE(readMicros(QJsonValue("1970-01-01T00:00:01Z")), std::optional<qint64>(1000000));
    }
};

QTEST_GUILESS_MAIN(SyncRowsTest)
#include "tst_sync_rows.moc"
