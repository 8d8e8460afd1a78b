// Sales and quotes as stored: creation and read-back defaults, absent versus empty lists,
// required properties, unique sync ids, properties by id and the named sale queries.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"

#include "data/QuoteQueries.h"
#include "data/SaleQueries.h"

#include <QTest>

#include <cmath>

namespace {

// Stores sales and quotes in a test database and checks what comes back through the collections,
// through property ids and through query filters that can be chained. newSale and newQuote fill in
// what a put insists on, so that a test sets just the fields it is about. Rows that lack
// properties are inserted with plain SQL, since the collections would refuse some of them.
// Refusals are checked by catching the error around a whole write and then counting rows, which
// also shows that the transaction was undone.
const DateTime kBound = DateTime::fromLocal(2026, 3, 10, 9, 0, 0, 123456);
// One hour later: 3600 * 1,000,000 µs, a product too large for a 32-bit int, hence the LL. Both
// bounds end in 123456 µs, so a date cut to milliseconds on its way through the database would
// fail the tests that step by one microsecond.
const DateTime kUpper = kBound.addMicroseconds(3600LL * 1000000);

// Sets date, total and payment method, the three properties without which a sale is refused;
// requiredPropertiesMustBeSet takes them away one at a time. Everything else keeps what initSale
// gave it.
Sale newSale(DateTime date, double total = 100)
{
    Sale sale = initSale();
    sale.date = date;
    sale.total = total;
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.items = {};
    return sale;
}

// Sets date and total, the two properties a quote cannot be stored without. The total of 242 is
// read back by other tests, so changing it here breaks them.
Quote newQuote()
{
    Quote quote = initQuote();
    quote.date = kBound;
    quote.total = 242;
    quote.items = {};
    return quote;
}

} // namespace

class TestSaleRecords : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void newSaleReadsBackWithItsCreationDefaults()
    {
        // Has to exist before the sale is built and stored, because lastUpdated is later compared
        // with this exact instant. The 999999 µs reveal lost precision: rounded to milliseconds,
        // the time would become 23:59:59.
        FixedClock clock(DateTime::fromLocal(2026, 12, 31, 23, 59, 58, 999999));
        Sale sale = newSale(clock.now());
        sale.syncId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        // Absent markers held in optional numbers read back absent, not as numbers.
        sale.sellerId = kAbsentInteger;
        sale.shippingCost = kAbsentReal;
        // get() returns an optional. It is dereferenced without a check because store() has just
        // handed back the id of an existing row.
        const Sale back = *saleCollection(db()).get(store(sale).id);
        QVERIFY(!back.hasPartialReturn && !back.isCashOnDelivery && !back.isDeleted && !back.isFiscal
                && !back.isReturned && !back.isSynced);
        QCOMPARE(back.lastUpdated, clock.now());
        QCOMPARE(back.date, clock.now());
        QVERIFY(back.items.isEmpty());
        // syncId is not in this list because the sale sets one. sellerId and shippingCost are in
        // it although they were assigned: the markers they were given must come back as no value.
        QVERIFY(!back.appliedPromoNames && !back.appliedVoucherCodes && !back.appliedVouchersAmount
                && !back.cae && !back.caeVoidDate && !back.clientDocument && !back.clientId
                && !back.clientName && !back.clientVatCondition && !back.deliveryNote
                && !back.deliveryReminderDate && !back.deliveryReminderNotes && !back.exemptAmount
                && !back.invoiceLetter && !back.invoiceNumber && !back.invoiceType
                && !back.marketplaceCommission && !back.marketplaceOrderId && !back.netAmount
                && !back.pointOfSale && !back.qrDataUrl && !back.sellerId && !back.sellerName
                && !back.shippingCost && !back.shippingProvider && !back.shippingStatus
                && !back.totalDiscount && !back.trackingNumber && !back.vatAmount);
    }

    void linesKeepEveryProperty()
    {
        FixedClock clock(DateTime::fromLocal(2026, 5, 1, 10, 0));
        SaleItem line = initSaleItem();
        QCOMPARE(line.returnedQuantity, 0.0);
        QVERIFY(!line.isBonus && !line.isDeleted);
        // Exact equality works because the fixed clock was set up before initSaleItem stamped the
        // line.
        QCOMPARE(line.lastUpdated, clock.now());
        // The figures fit together: 2 * 121 = 242, and 242 splits into 200 net and 42 VAT, which
        // is 21 % of 200.
        line.productId = 7;
        line.productName = QStringLiteral("Yerba (1 kg)");
        line.quantity = 2;
        line.unitPrice = 121;
        line.subtotal = 242;
        line.vatRate = 21;
        line.netAmount = 200;
        line.vatAmount = 42;
        SaleItem bonus = initSaleItem();
        bonus.isBonus = true;
        // An explicit zero next to a quantity and product that stay unset. The zero must read back
        // as a value and the other two as absent, so storage may not treat 0 as missing.
        bonus.subtotal = 0;
        Sale sale = newSale(clock.now(), 242);
        sale.items = {line, bonus};
        const QList<SaleItem> back = saleCollection(db()).get(store(sale).id)->items;
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].productName, line.productName);
        QCOMPARE(back[0].productId, std::optional<qint64>(7));
        QCOMPARE(back[0].netAmount, std::optional<double>(200));
        QCOMPARE(back[0].returnedQuantity, 0.0);
        QCOMPARE(back[0].lastUpdated, clock.now());
        QVERIFY(back[1].isBonus);
        QCOMPARE(back[1].subtotal, std::optional<double>(0));
        QVERIFY(!back[1].quantity && !back[1].productId && !back[1].syncId);
    }

    void textListsKeepAbsentAndEmptyApart_data()
    {
        QTest::addColumn<std::optional<QStringList>>("names");
        QTest::newRow("absent") << std::optional<QStringList>();
        QTest::newRow("empty") << std::optional(QStringList());
        // The second entry is a null string. Qt compares null and empty strings as equal, so the
        // row passes whichever of the two comes back, but the entry itself may not be dropped from
        // the list.
        QTest::newRow("listed") << std::optional(QStringList{QStringLiteral("2x1 Yerba"), QString()});
    }

    void textListsKeepAbsentAndEmptyApart()
    {
        QFETCH(std::optional<QStringList>, names);
        Sale sale = newSale(kBound);
        // Both list properties get the same input, so each of them is checked for all three
        // states.
        sale.appliedPromoNames = names;
        sale.appliedVoucherCodes = names;
        const Sale back = *saleCollection(db()).get(store(sale).id);
        QCOMPARE(back.appliedPromoNames, names);
        QCOMPARE(back.appliedVoucherCodes, names);
    }

    void rowsWithoutItemsReadAnEmptyList_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("sale") << QStringLiteral("Sale");
        QTest::newRow("quote") << QStringLiteral("Quote");
    }

    void rowsWithoutItemsReadAnEmptyList()
    {
        QFETCH(QString, table);
        // Plain SQL is needed, as the collection would refuse a record without a date or total.
        // The table name can be pasted into the statement because it comes from the fixed rows
        // above.
        db().exec(QStringLiteral("INSERT INTO \"%1\" (\"id\") VALUES (5)").arg(table));
        if (table == QLatin1String("Sale")) {
            const Sale back = *saleCollection(db()).get(5);
            QVERIFY(back.items.isEmpty());
            // Property 26 gives the items as JSON text, and a row without items must read there as
            // an empty list too, in line with the object form.
            QCOMPARE(saleCollection(db()).description().readProperty(back, 26).toString(),
                     QStringLiteral("[]"));
        } else {
            QVERIFY(quoteCollection(db()).get(5)->items.isEmpty());
        }
    }

    void rowMissingPropertiesReadsAbsentValues()
    {
        // The line mixes three cases: quantity has a value, subtotal is an explicit JSON null, and
        // the remaining properties are not in the text at all.
        db().exec(QStringLiteral("INSERT INTO \"Sale\" (\"id\", \"items\") "
                                 "VALUES (9, '[{\"quantity\": 3, \"subtotal\": null}]')"));
        const Sale sale = *saleCollection(db()).get(9);
        QCOMPARE(sale.paymentMethod, QString());
        // total is a plain double with no absent state, so NaN stands for a missing value. Code
        // that uses it must test with isnan, since NaN == NaN is false.
        QVERIFY(std::isnan(sale.total));
        QCOMPARE(sale.date, DateTime());
        QCOMPARE(sale.lastUpdated, DateTime());
        QVERIFY(!sale.isFiscal && !sale.isSynced && !sale.isDeleted);
        QVERIFY(!sale.appliedPromoNames && !sale.syncId && !sale.pointOfSale);
        // value(0) gives a default line if the list is empty, so a lost line fails at the quantity
        // check and does not index out of range.
        const SaleItem line = sale.items.value(0);
        QCOMPARE(line.quantity, std::optional<double>(3));
        // A null in the JSON reads the same as a property that is not there.
        QVERIFY(!line.subtotal);
        QVERIFY(std::isnan(line.returnedQuantity)); // stored before the property existed
        QVERIFY(!line.isBonus && !line.isDeleted);

        db().exec(QStringLiteral("INSERT INTO \"Quote\" (\"id\", \"items\") "
                                 "VALUES (4, '[{\"productName\": \"Mate\", \"quantity\": null}]')"));
        const Quote quote = *quoteCollection(db()).get(4);
        QVERIFY(std::isnan(quote.total));
        QVERIFY(!quote.isConvertedToSale && !quote.clientName && !quote.notes);
        QCOMPARE(quote.items.value(0).productName, std::optional<QString>(QStringLiteral("Mate")));
        QVERIFY(!quote.items.value(0).quantity);
    }

    void requiredPropertiesMustBeSet_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("property");
        QTest::newRow("sale date") << QStringLiteral("sale date") << QStringLiteral("date");
        QTest::newRow("sale total") << QStringLiteral("sale total") << QStringLiteral("total");
        QTest::newRow("sale payment method")
            << QStringLiteral("sale payment method") << QStringLiteral("paymentMethod");
        QTest::newRow("quote date") << QStringLiteral("quote date") << QStringLiteral("date");
        QTest::newRow("quote total") << QStringLiteral("quote total") << QStringLiteral("total");
    }

    void requiredPropertiesMustBeSet()
    {
        QFETCH(QString, missing);
        QFETCH(QString, property);
        Sale sale = newSale(kBound);
        Quote quote = newQuote();
        // The chosen property goes back to what initSale or initQuote leaves in it. This also pins
        // down that the init functions give required properties a state that put refuses, so
        // forgetting to set one cannot go unnoticed.
        if (missing == QLatin1String("sale date"))
            sale.date = initSale().date;
        else if (missing == QLatin1String("sale total"))
            sale.total = initSale().total;
        else if (missing == QLatin1String("sale payment method"))
            sale.paymentMethod = initSale().paymentMethod;
        else if (missing == QLatin1String("quote date"))
            quote.date = initQuote().date;
        else
            quote.total = initQuote().total;
        // A valid sale that goes first in the same transaction. It would have been stored on its
        // own, so a count of 0 at the end shows that the refusal took it back too. In the quote
        // rows both sales are valid and must vanish likewise.
        Sale other = newSale(kBound);
        try {
            db().write([&](WriteTxn &txn) {
                saleCollection(db()).put(txn, other);
                saleCollection(db()).put(txn, sale);
                quoteCollection(db()).put(txn, quote);
            });
            QFAIL("stored");
        } catch (const DatabaseError &e) {
            // The message names the property as stored, not the record, so the sale and quote rows
            // for date expect the same text.
            QCOMPARE(e.message(), QStringLiteral("No se puede guardar el registro: falta el dato "
                                                 "obligatorio «%1».").arg(property));
        }
        QCOMPARE(saleCollection(db()).count(), 0);
        QCOMPARE(quoteCollection(db()).count(), 0);
    }

    void quoteWithEmptyItemsStores()
    {
        const Quote back = *quoteCollection(db()).get(store(newQuote()).id);
        QVERIFY(back.items.isEmpty());
        QCOMPARE(back.total, 242.0);
        QCOMPARE(back.date, kBound);
    }

    void syncIdIsUniqueAlsoAgainstDeletedSales_data()
    {
        QTest::addColumn<bool>("firstDeleted");
        QTest::newRow("live") << false;
        QTest::newRow("soft-deleted") << true;
    }

    void syncIdIsUniqueAlsoAgainstDeletedSales()
    {
        QFETCH(bool, firstDeleted);
        Sale first = newSale(kBound);
        first.syncId = QStringLiteral("6f1c2a3e-0000-4000-8000-000000000001");
        // A soft-deleted sale keeps its row and its sync id, so the id stays taken.
        first.isDeleted = firstDeleted;
        store(first);
        Sale other = newSale(kBound);
        Sale twin = newSale(kBound);
        twin.syncId = first.syncId;
        try {
            db().write([&](WriteTxn &txn) {
                // Put ahead of the twin so that there is something to undo: the final count of 1
                // is the first sale alone.
                saleCollection(db()).put(txn, other);
                saleCollection(db()).put(txn, twin);
            });
            QFAIL("duplicate syncId stored");
        } catch (const UniqueViolation &e) {
            // The index is named by table and property, which lets a caller tell which value
            // collided.
            QCOMPARE(e.index(), QStringLiteral("Sale.syncId"));
        }
        QCOMPARE(saleCollection(db()).count(), 1);
    }

    void emptySyncIdsDoNotCollide()
    {
        Sale a = newSale(kBound);
        // The optional holds a null string here and is not absent. The copy carries the same
        // value, yet both sales must be stored.
        a.syncId = QString();
        // Copied before the first store, so it carries no id from it and goes in as a second row.
        Sale b = a;
        store(a);
        store(b);
        QCOMPARE(saleCollection(db()).count(), 2);
    }

    void propertiesByIdRefuseUnknownIds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("propertyId");
        // Apart from -1, each id is one past the last known one: 43 for sales, 16 for their items,
        // 10 for quotes and 8 for quote items, as lastPropertiesByIdAreKnown checks. A new
        // property at the end of a record shifts the numbers in both tests.
        QTest::newRow("sale 44") << QStringLiteral("sale") << 44;
        QTest::newRow("sale -1") << QStringLiteral("sale") << -1;
        QTest::newRow("sale item 17") << QStringLiteral("sale item") << 17;
        QTest::newRow("quote 11") << QStringLiteral("quote") << 11;
        QTest::newRow("quote item 9") << QStringLiteral("quote item") << 9;
    }

    void propertiesByIdRefuseUnknownIds()
    {
        QFETCH(QString, record);
        QFETCH(int, propertyId);
        // Sales and quotes are read from a stored row with a valid id, so the error can come only
        // from the property id. Items are embedded in their record and are read from an object in
        // memory through their description.
        const auto read = [&] {
            if (record == QLatin1String("sale"))
                saleCollection(db()).readStoredProperty(store(newSale(kBound)).id, propertyId);
            else if (record == QLatin1String("sale item"))
                embeddedDescription<SaleItem>().readProperty(initSaleItem(), propertyId);
            else if (record == QLatin1String("quote"))
                quoteCollection(db()).readStoredProperty(store(newQuote()).id, propertyId);
            else
                embeddedDescription<QuoteItem>().readProperty(initQuoteItem(), propertyId);
        };
        try {
            read();
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id %1").arg(propertyId));
        }
    }

    void lastPropertiesByIdAreKnown()
    {
        Sale sale = newSale(kBound);
        sale.vatAmount = 42;
        // Takes over the stored copy, since the id is needed for the read that follows.
        sale = store(sale);
        QCOMPARE(saleCollection(db()).readStoredProperty(sale.id, 43).toDouble(), 42.0);
        SaleItem line = initSaleItem();
        line.vatRate = 10.5;
        QCOMPARE(embeddedDescription<SaleItem>().readProperty(line, 16).toDouble(), 10.5);
        QCOMPARE(quoteCollection(db()).readStoredProperty(store(newQuote()).id, 10).toDouble(),
                 242.0);
        QuoteItem item;
        item.unitPrice = 121;
        QCOMPARE(embeddedDescription<QuoteItem>().readProperty(item, 8).toDouble(), 121.0);
    }

    void dateStepsHonourTheirBounds_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<int>>("expected"); // indexes into the dates below
        // dates: bound - 1 µs, bound, bound + 1 µs, upper, upper + 1 µs
        QTest::newRow("after, bound excluded") << QStringLiteral("after") << QList<int>{2, 3, 4};
        QTest::newRow("after, bound included") << QStringLiteral("after included") << QList<int>{1, 2, 3, 4};
        // Index 3 is the upper bound itself, so "before" includes its bound, while "after" leaves
        // its own out unless the third argument is true. "between" includes both.
        QTest::newRow("before the upper bound") << QStringLiteral("before") << QList<int>{0, 1, 2, 3};
        QTest::newRow("between both bounds") << QStringLiteral("between") << QList<int>{1, 2, 3};
    }

    void dateStepsHonourTheirBounds()
    {
        QFETCH(QString, step);
        QFETCH(QList<int>, expected);
        const QList<DateTime> dates{kBound.addMicroseconds(-1), kBound, kBound.addMicroseconds(1),
                                    kUpper, kUpper.addMicroseconds(1)};
        QList<qint64> stored;
        // Stored from latest to earliest, so ids run against the dates and a result in id order
        // would fail. Prepending keeps stored[i] the id of dates[i].
        for (int i = int(dates.size()) - 1; i >= 0; --i)
            stored.prepend(store(newSale(dates[i])).id);
        Query<Sale> query = saleCollection(db()).query();
        if (step == QLatin1String("after"))
            query = filterSalesAfter(std::move(query), kBound);
        else if (step == QLatin1String("after included"))
            query = filterSalesAfter(std::move(query), kBound, true);
        else if (step == QLatin1String("before"))
            query = filterSalesBefore(std::move(query), kUpper);
        else
            query = filterSalesBetween(std::move(query), kBound, kUpper);
        QList<qint64> wanted;
        for (int i : expected)
            wanted << stored[i];
        QCOMPARE(ids(sortSalesByDateAsc(std::move(query)).all()), wanted);
    }

    void sortAfterFiltersOrdersOnlyTheFilteredSales()
    {
        // Lies inside the span, 5 µs after its start, so only the filter on deleted sales can keep
        // it out. The sale at one microsecond past the upper bound tests the span in the same way.
        Sale deleted = newSale(kBound.addMicroseconds(5));
        deleted.isDeleted = true;
        // The latest sale is stored first and the middle one last, so neither insertion order nor
        // its reverse matches the expected order.
        const qint64 late = store(newSale(kUpper)).id;
        store(deleted);
        const qint64 early = store(newSale(kBound)).id;
        store(newSale(kUpper.addMicroseconds(1)));
        const qint64 middle = store(newSale(kBound.addMicroseconds(10))).id;

        Query<Sale> span = filterSalesBetween(filterSalesNotDeleted(saleCollection(db()).query()),
                                              kBound, kUpper);
        QCOMPARE(ids(sortSalesByDateAsc(span).all()), (QList<qint64>{early, middle, late}));
        // The earliest sale of a span: after (bound included), before, oldest first.
        const std::optional<Sale> first = sortSalesByDateAsc(
            filterSalesBefore(filterSalesAfter(saleCollection(db()).query(), kBound, true), kUpper)).first();
        // This chain does not filter deleted sales, so the deleted one takes part; it is 5 µs
        // later than the expected sale and cannot come first.
        QCOMPARE(first->id, early);
    }

    void marketplaceOrderIdMatchesExactly()
    {
        Sale ml = newSale(kBound);
        ml.marketplaceOrderId = QStringLiteral("ML:2000001");
        Sale empty = newSale(kBound);
        empty.marketplaceOrderId = QString(QLatin1String(""));
        const qint64 mlId = store(ml).id;
        const qint64 emptyId = store(empty).id;
        store(newSale(kBound)); // counter sale: absent
        const auto find = [&](const QString &orderId) {
            return ids(filterSalesByMarketplaceOrderId(saleCollection(db()).query(), orderId).all());
        };
        QCOMPARE(find(QStringLiteral("ML:2000001")), QList<qint64>{mlId});
        // This differs from the stored id in case alone, and the next one is that id without its
        // last digit, so the filter may neither fold case nor match prefixes.
        QVERIFY(find(QStringLiteral("ml:2000001")).isEmpty());
        QVERIFY(find(QStringLiteral("ML:200000")).isEmpty());
        QCOMPARE(find(QString(QLatin1String(""))), QList<qint64>{emptyId});
    }

    void syncStepsSkipDeletedButSendThem()
    {
        // One sale is deleted and not synced, the other live and synced, so each filter must
        // return exactly the one that the other leaves out. If the filter for unsynced sales
        // skipped deleted ones, the deletion would never be picked up for sending.
        Sale deletedPending = newSale(kBound);
        deletedPending.isDeleted = true;
        Sale synced = newSale(kBound);
        synced.isSynced = true;
        const qint64 deletedId = store(deletedPending).id;
        const qint64 syncedId = store(synced).id;
        QCOMPARE(ids(filterSalesNotDeleted(saleCollection(db()).query()).all()), QList<qint64>{syncedId});
        QCOMPARE(ids(filterSalesNotSynced(saleCollection(db()).query()).all()), QList<qint64>{deletedId});

        Quote quote = newQuote();
        quote.isDeleted = true;
        store(quote);
        QCOMPARE(filterQuotesNotDeleted(quoteCollection(db()).query()).count(), 0);
        QCOMPARE(filterQuotesNotSynced(quoteCollection(db()).query()).count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSaleRecords)
#include "tst_sale_records.moc"
