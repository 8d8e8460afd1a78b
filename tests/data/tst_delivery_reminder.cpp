// Delivery reminders as stored: the due-reminder query and the dismissal, which writes the
// reminder alone over whatever else was written to the sale meanwhile.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"

#include "data/DeliveryReminder.h"
#include "data/SaleQueries.h"

#include <QTest>

namespace {

const DateTime kNow = DateTime::fromLocal(2026, 3, 10, 12, 0, 0);
// In microseconds, the unit of addMicroseconds: 3600 * 1000000 = 3600000000, more than a 32-bit
// int holds, hence the LL.
constexpr qint64 kHour = 3600LL * 1000000;

Sale reminderSale(std::optional<DateTime> reminder)
{
    Sale sale = initSale();
    sale.date = kNow.addMicroseconds(-48 * kHour);
    sale.total = 100;
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.items = {};
    sale.deliveryReminderDate = reminder;
    // Stored as synced, so that the dismissal test can see the flag being reset.
    sale.isSynced = true;
    return sale;
}

} // namespace

class TestDeliveryReminder : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    // With the limit at 24 hours ahead, reminders 72 hours past and 23 hours ahead are due. The
    // one exactly at the limit is left out, as is a sale without a reminder.
    void dueRemindersAreThoseBeforeTheLimitEarliestFirst()
    {
        const qint64 early = store(reminderSale(kNow.addMicroseconds(-72 * kHour))).id;
        const qint64 soon = store(reminderSale(kNow.addMicroseconds(23 * kHour))).id;
        store(reminderSale(kNow.addMicroseconds(24 * kHour)));
        store(reminderSale(std::nullopt));
        const QList<Sale> due =
            sortSalesByReminderDate(filterSalesWithReminderBefore(saleCollection(db()).query(),
                                                                  kNow.addMicroseconds(24 * kHour)))
                .all();
        QCOMPARE(due.size(), 2);
        QCOMPARE(due[0].id, early);
        QCOMPARE(due[1].id, soon);
    }

    void dismissalClearsTheReminderAloneOverLaterWrites()
    {
        FixedClock clock(kNow);
        Sale read = store(reminderSale(kNow.addMicroseconds(kHour)));
        // Written by another screen after the dashboard read the sale.
        Sale meanwhile = *saleCollection(db()).get(read.id);
        meanwhile.shippingStatus = QStringLiteral("Entregado");
        meanwhile.isDeleted = true;
        store(meanwhile);
        // The writes so far happened at kNow. Moving the clock on makes sure that the lastUpdated
        // checked below comes from the dismissal.
        clock.advanceMicroseconds(5);

        QVERIFY(clearDeliveryReminder(db(), read.id));
        const Sale back = *saleCollection(db()).get(read.id);
        QVERIFY(!back.deliveryReminderDate);
        QCOMPARE(back.shippingStatus, QStringLiteral("Entregado"));
        // The reminder is cleared on a soft-deleted sale too, without bringing the sale back.
        QVERIFY(back.isDeleted);
        QVERIFY(!back.isSynced);
        QCOMPARE(back.lastUpdated, clock.now());
    }

    void aSaleNoLongerStoredIsSkipped()
    {
        // An id with no row gives false, and the count shows that no sale is created for it.
        QVERIFY(!clearDeliveryReminder(db(), 4242));
        QCOMPARE(saleCollection(db()).count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDeliveryReminder)
#include "tst_delivery_reminder.moc"
