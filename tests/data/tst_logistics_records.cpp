// Drivers, delivery routes and driver payments as stored, with their sync steps.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"
#include "support/RecordProperties.h"

#include "data/DeliveryRouteQueries.h"
#include "data/LogisticsPaymentQueries.h"
#include "data/LogisticsProviderQueries.h"

#include <QTest>

namespace {

// Sets name and type, the two properties a provider can't be stored without. The rest are the
// defaults of initLogisticsProvider(), which takes lastUpdated from the clock, so a test that
// compares it must fix the clock first.
LogisticsProvider driver(const QString &name)
{
    LogisticsProvider p = initLogisticsProvider();
    p.name = name;
    p.type = QStringLiteral("Chofer Interno");
    return p;
}

// Sets the date, driver name and status that storing a route requires. driverId stays absent until
// a test sets it, so the name alone doesn't tie the route to a driver.
DeliveryRoute route(const QString &status)
{
    DeliveryRoute r = initDeliveryRoute();
    r.date = DateTime::fromLocal(2026, 3, 3, 8, 0);
    r.driverName = QStringLiteral("Carlos");
    r.status = status;
    return r;
}

// Complete enough to be stored: amount, date and payment method are the required ones. No provider
// with this id has to exist, as the tests store payments for 7 and 8 without one.
LogisticsPayment driverPayment(qint64 providerId)
{
    LogisticsPayment p = initLogisticsPayment();
    p.amount = 1500;
    p.date = DateTime::fromLocal(2026, 3, 4, 18, 0);
    p.logisticsProviderId = providerId;
    p.paymentMethod = QStringLiteral("Efectivo");
    return p;
}

// Takes the record by value, so the caller's sample stays as it was and can be stored again in
// another sync state.
template<typename R>
R withSync(R record, const QString &syncId, bool deleted, bool synced)
{
    record.syncId = syncId;
    record.isDeleted = deleted;
    record.isSynced = synced;
    return record;
}

// Sorted, so that a comparison depends on which records a query returns and not on their order.
// The tests use the syncId as a readable label for each record.
template<typename R>
QStringList syncIdsOf(const QList<R> &records)
{
    return sortedTextsOf(records, &R::syncId);
}

} // namespace

// Records go in through store(), which hands back the record with its id; the tests compare those
// ids with what the queries return. The counts in the checks below rely on a collection that is
// empty when the slot begins.
class TestLogisticsRecords : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    // A second record with the syncId of a stored one, even a soft-deleted one, is refused.
    template<typename R>
    void checkSyncIdIsUnique(const R &sample, const QString &index)
    {
        // The deleted record goes in first, so the refusal of the live one shows that soft
        // deletion doesn't free a syncId.
        store(withSync(sample, QStringLiteral("dup"), true, false));
        // Written as try and catch because the exception is needed afterwards: its index() tells
        // which unique index refused the record. An exception of another type is not caught here
        // and fails the test.
        try {
            store(withSync(sample, QStringLiteral("dup"), false, false));
            QFAIL("duplicate syncId stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), index);
        }
        // The one record left is the soft-deleted one: a plain count includes it, and the refused
        // store added nothing.
        QCOMPARE(Collection<R>(db()).count(), 1);
    }

    // Not deleted hides soft-deleted records; not synced finds pending ones, deleted included.
    template<typename R>
    void checkSyncSteps(const R &sample, Query<R> (*notDeleted)(Query<R>), Query<R> (*notSynced)(Query<R>))
    {
        // The three records tell the two filters apart. "live-sent" passes only the first,
        // "deleted-pending" only the second and "live-pending" both, so a filter that tested the
        // wrong flag, or both flags, would give another list.
        store(withSync(sample, QStringLiteral("live-pending"), false, false));
        store(withSync(sample, QStringLiteral("live-sent"), false, true));
        store(withSync(sample, QStringLiteral("deleted-pending"), true, false));
        const Collection<R> collection(db());
        QCOMPARE(syncIdsOf(notDeleted(collection.query()).all()),
                 (QStringList{QStringLiteral("live-pending"), QStringLiteral("live-sent")}));
        // A deletion that was not sent yet still has to reach the other side, so the pending
        // filter must not hide it.
        QCOMPARE(syncIdsOf(notSynced(collection.query()).all()),
                 (QStringList{QStringLiteral("deleted-pending"), QStringLiteral("live-pending")}));
    }

private Q_SLOTS:
    void routesAndPaymentsOfOneDriverNewestFirst()
    {
        DeliveryRoute first = route(QStringLiteral("COMPLETADO"));
        first.driverId = 7;
        DeliveryRoute second = withSync(route(QStringLiteral("PENDIENTE")), QStringLiteral("r-2"), false, false);
        second.driverId = 7;
        // One microsecond is the smallest step. If the stored date lost precision, both routes
        // would have the same date and their order would be undecided.
        second.date = first.date.addMicroseconds(1);
        DeliveryRoute other = route(QStringLiteral("PENDIENTE"));
        other.driverId = 8;
        first = store(first);
        second = store(second);
        // Neither this route nor the first has a syncId, and both are stored: absent values don't
        // collide in the unique index.
        store(other);
        // The older route was stored first, so the expected order is the reverse of insertion and
        // can only come from the sort by date. The route of driver 8 must be missing.
        QCOMPARE(ids(sortDeliveryRoutesByDateDesc(filterDeliveryRoutesByDriver(deliveryRouteCollection(db()).query(), 7)).all()),
                 (QList<qint64>{second.id, first.id}));
        QCOMPARE(filterDeliveryRoutesBySyncId(deliveryRouteCollection(db()).query(), QStringLiteral("r-2")).first()->id,
                 second.id);

        LogisticsPayment early = store(driverPayment(7));
        LogisticsPayment late = driverPayment(7);
        // Built from the stored date of the early payment, again one microsecond later, so
        // payments need the same precision as routes.
        late.date = early.date.addMicroseconds(1);
        late.syncId = QStringLiteral("p-2");
        late = store(late);
        store(driverPayment(8));
        QCOMPARE(ids(sortLogisticsPaymentsByDateDesc(filterLogisticsPaymentsByProvider(logisticsPaymentCollection(db()).query(), 7)).all()),
                 (QList<qint64>{late.id, early.id}));
        QCOMPARE(filterLogisticsPaymentsBySyncId(logisticsPaymentCollection(db()).query(), QStringLiteral("p-2")).first()->id,
                 late.id);

        const LogisticsProvider carlos = store(withSync(driver(QStringLiteral("Carlos")), QStringLiteral("d-1"), false, false));
        QCOMPARE(filterLogisticsProvidersBySyncId(logisticsProviderCollection(db()).query(), QStringLiteral("d-1")).first()->id,
                 carlos.id);
    }

    void newRecordsReadBackWithTheirCreationDefaults()
    {
        // Has to exist before the records are made, since their lastUpdated is compared with
        // clock.now() for equality.
        FixedClock clock(DateTime::fromLocal(2026, 3, 1, 7, 0, 0, 3));

        const LogisticsProvider p = driver(QStringLiteral("Carlos"));
        QCOMPARE(p.paymentType, QStringLiteral("FIXED_AMOUNT"));
        QCOMPARE(p.paymentRate, 0.0);
        QCOMPARE(p.balance, 0.0);
        QVERIFY(!p.isDeleted && !p.isSynced);
        QCOMPARE(p.lastUpdated, clock.now());
        const LogisticsProvider providerBack = storedAndReadBack(db(), p);
        // An empty string means that no property differs; otherwise the failure shows the name of
        // the first one that does.
        QCOMPARE(firstDifferentProperty(p, providerBack), QString());
        // Compared apart from the defaults: an optional property that was never set has to come
        // back absent, not as an empty text or a zero.
        QVERIFY(!providerBack.createdAt && !providerBack.phone && !providerBack.syncId
                && !providerBack.vehicleDetails);

        const DeliveryRoute r = route(QStringLiteral("PENDIENTE"));
        QVERIFY(r.saleIds.isEmpty());
        QCOMPARE(r.calculatedCost, 0.0);
        QCOMPARE(r.totalFiscal, 0.0);
        QCOMPARE(r.totalNonFiscal, 0.0);
        QVERIFY(!r.isDeleted && !r.isSynced);
        QCOMPARE(r.lastUpdated, clock.now());
        const DeliveryRoute routeBack = storedAndReadBack(db(), r);
        QCOMPARE(firstDifferentProperty(r, routeBack), QString());
        QVERIFY(!routeBack.driverId && !routeBack.startedAt && !routeBack.completedAt && !routeBack.syncId
                && !routeBack.zone);

        const LogisticsPayment pay = driverPayment(1);
        // amount, date and method come from the helper, so the creation defaults left to check are
        // the two flags and lastUpdated.
        QVERIFY(!pay.isDeleted && !pay.isSynced);
        QCOMPARE(pay.lastUpdated, clock.now());
        const LogisticsPayment paymentBack = storedAndReadBack(db(), pay);
        QCOMPARE(firstDifferentProperty(pay, paymentBack), QString());
        QVERIFY(!paymentBack.description && !paymentBack.syncId);
    }

    void everyPropertyReadsBack()
    {
        // Both flags are true and paymentType is not FIXED_AMOUNT, so a property that was not
        // saved and came back as its creation default would show as a difference.
        LogisticsProvider p
            = withSync(driver(QStringLiteral("Flete Sur")), QStringLiteral("p-1"), true, true);
        p.balance = 2500.5;
        p.createdAt = DateTime::fromLocal(2026, 1, 2, 3, 4, 5, 6);
        p.paymentRate = 600;
        p.paymentType = QStringLiteral("PER_HOUR");
        p.phone = QStringLiteral("11 5555 0000");
        p.type = QStringLiteral("Flete Externo");
        p.vehicleDetails = QStringLiteral("Kangoo AB123CD");
        QCOMPARE(firstDifferentProperty(p, storedAndReadBack(db(), p)), QString());

        DeliveryRoute r = withSync(route(QStringLiteral("COMPLETADO")), QStringLiteral("r-1"), true, true);
        r.calculatedCost = 2000;
        r.completedAt = DateTime::fromLocal(2026, 3, 3, 11, 30, 59);
        r.driverId = 4;
        // A list in one property, read back below with its elements in the same order.
        r.saleIds = {5, 9, 12};
        r.startedAt = DateTime::fromLocal(2026, 3, 3, 10, 0);
        r.totalFiscal = 1500;
        r.totalNonFiscal = 700.25;
        r.zone = QStringLiteral("Centro");
        const DeliveryRoute routeBack = storedAndReadBack(db(), r);
        QCOMPARE(firstDifferentProperty(r, routeBack), QString());
        // Compared with the literal list as well, so the check on the ids doesn't rest on
        // firstDifferentProperty() alone.
        QCOMPARE(routeBack.saleIds, (QList<qint64>{5, 9, 12}));

        LogisticsPayment pay = withSync(driverPayment(4), QStringLiteral("l-1"), true, true);
        pay.description = QStringLiteral("Pago por servicios logísticos");
        QCOMPARE(firstDifferentProperty(pay, storedAndReadBack(db(), pay)), QString());
    }

    // A record without a status can't be stored, so the route is stored complete and its columns
    // are emptied afterwards. Reading must accept what storing refuses.
    void routeStoredBeforeItsPropertiesReadsAbsentValues()
    {
        DeliveryRoute r = route(QStringLiteral("EN_CURSO"));
        r.saleIds = {1, 2};
        // Zero is a value here, not a missing driver. It must come back as an optional that holds
        // 0, which is what the last check on the route compares.
        r.driverId = 0;
        r = store(r);
        for (const char *column : {"saleIds", "status", "calculatedCost"})
            setStoredColumn(db(), QStringLiteral("DeliveryRoute"), QString::fromLatin1(column), r.id,
                            QVariant());
        const DeliveryRoute back = *deliveryRouteCollection(db()).get(r.id);
        QVERIFY(back.saleIds.isEmpty());
        QCOMPARE(back.status, QString());
        // An absent number reads as NaN, which keeps it apart from a cost of 0. NaN is not equal
        // to itself, hence isnan() and not a comparison.
        QVERIFY(std::isnan(back.calculatedCost));
        QCOMPARE(back.driverId, std::optional<qint64>(0));

        const LogisticsProvider p = store(driver(QStringLiteral("Sin tipo")));
        setStoredColumn(db(), QStringLiteral("LogisticsProvider"), QStringLiteral("paymentType"), p.id,
                        QVariant());
        // The text is empty and not FIXED_AMOUNT: the default is given when a record is created,
        // and is not filled in when one is read.
        QCOMPARE(logisticsProviderCollection(db()).get(p.id)->paymentType, QString());
    }

    void storeWithoutARequiredPropertyFails_data()
    {
        QTest::addColumn<QString>("property");
        // Holding the attempt as a value lets records of three types share one table and one test
        // body.
        QTest::addColumn<StoreAttempt>("attempt");
        using P = LogisticsProvider;
        const P p = driver(QStringLiteral("Carlos"));
        // The sample is const, so the lambda clears the property on a copy. Each row thus begins
        // with a complete record and lacks just the property it names.
        QTest::newRow("driver name") << QStringLiteral("name")
                                     << storeWithout<P>(p, [](P &p) { p.name.clear(); });
        QTest::newRow("driver type") << QStringLiteral("type")
                                     << storeWithout<P>(p, [](P &p) { p.type.clear(); });
        using R = DeliveryRoute;
        const R r = route(QStringLiteral("PENDIENTE"));
        // A default-constructed DateTime counts as no date.
        QTest::newRow("route date") << QStringLiteral("date")
                                    << storeWithout<R>(r, [](R &r) { r.date = DateTime(); });
        QTest::newRow("route driverName") << QStringLiteral("driverName")
                                          << storeWithout<R>(r, [](R &r) { r.driverName.clear(); });
        QTest::newRow("route status")
            << QStringLiteral("status") << storeWithout<R>(r, [](R &r) { r.status.clear(); });
        using L = LogisticsPayment;
        const L l = driverPayment(1);
        // A double has no empty state, so absence needs a marker value; an amount of 0 would not
        // stand for a missing one.
        QTest::newRow("payment amount") << QStringLiteral("amount")
                                        << storeWithout<L>(l, [](L &l) { l.amount = kAbsentReal; });
        QTest::newRow("payment date")
            << QStringLiteral("date") << storeWithout<L>(l, [](L &l) { l.date = DateTime(); });
        QTest::newRow("payment paymentMethod") << QStringLiteral("paymentMethod")
                                               << storeWithout<L>(l, [](L &l) { l.paymentMethod.clear(); });
    }

    void storeWithoutARequiredPropertyFails()
    {
        QFETCH(QString, property);
        QFETCH(StoreAttempt, attempt);
        verifyStoreRefused(db(), property, attempt);
    }

    void syncIdIsUniqueEvenAgainstDeletedRecords()
    {
        // The index is named after the collection and the property. All three collections use the
        // same "dup", which works because each has its own index.
        checkSyncIdIsUnique(driver(QStringLiteral("Carlos")), QStringLiteral("LogisticsProvider.syncId"));
        checkSyncIdIsUnique(route(QStringLiteral("PENDIENTE")), QStringLiteral("DeliveryRoute.syncId"));
        checkSyncIdIsUnique(driverPayment(1), QStringLiteral("LogisticsPayment.syncId"));
    }

    void syncStepsOfEachCollection()
    {
        checkSyncSteps(driver(QStringLiteral("Carlos")), &filterLogisticsProvidersNotDeleted,
                       &filterLogisticsProvidersNotSynced);
        checkSyncSteps(route(QStringLiteral("PENDIENTE")), &filterDeliveryRoutesNotDeleted,
                       &filterDeliveryRoutesNotSynced);
        // Payments use the generic filters. The explicit template argument picks the one
        // instantiation whose address is passed.
        checkSyncSteps(driverPayment(1), &filterNotDeleted<LogisticsPayment>,
                       &filterNotSynced<LogisticsPayment>);
    }

    void routesByStatus()
    {
        store(withSync(route(QStringLiteral("PENDIENTE")), QStringLiteral("pendiente"), false, false));
        store(withSync(route(QStringLiteral("EN_CURSO")), QStringLiteral("en-curso"), false, false));
        store(withSync(route(QStringLiteral("COMPLETADO")), QStringLiteral("completado"), false, false));
        store(withSync(route(QStringLiteral("PENDIENTE")), QStringLiteral("pendiente-borrada"), true, false));
        // The status filter looks at the status alone, so the soft-deleted route is found too;
        // hiding it takes the not-deleted step, as in the open routes below.
        QCOMPARE(syncIdsOf(filterDeliveryRoutesByStatus(deliveryRouteCollection(db()).query(),
                                                        QStringLiteral("PENDIENTE")).all()),
                 (QStringList{QStringLiteral("pendiente"), QStringLiteral("pendiente-borrada")}));
        // The match is case-sensitive: two stored routes are PENDIENTE, yet the lower-case text
        // finds none.
        QCOMPARE(
            filterDeliveryRoutesByStatus(deliveryRouteCollection(db()).query(), QStringLiteral("pendiente"))
                .count(),
            0);

        // The open routes: live ones that are pending or on the road.
        Query<DeliveryRoute> open = filterDeliveryRoutesNotDeleted(deliveryRouteCollection(db()).query());
        // The group puts brackets around the alternatives: not deleted, and (PENDIENTE or
        // EN_CURSO). Without them "and" would bind tighter than "or", and a deleted route that is
        // EN_CURSO would count as open.
        open.group([](Query<DeliveryRoute> &g) {
            // The filter takes the query by value and returns it extended, so g is moved in and
            // assigned again; dropping the result would lose the condition.
            g = filterDeliveryRoutesByStatus(std::move(g), QStringLiteral("PENDIENTE"));
            g.orElse();
            g = filterDeliveryRoutesByStatus(std::move(g), QStringLiteral("EN_CURSO"));
        });
        QCOMPARE(syncIdsOf(open.all()),
                 (QStringList{QStringLiteral("en-curso"), QStringLiteral("pendiente")}));
    }
};

QTEST_GUILESS_MAIN(TestLogisticsRecords)
#include "tst_logistics_records.moc"
