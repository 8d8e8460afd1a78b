/*
 * Finds the sales whose delivery reminder is due and keeps that list current for the dashboard.
 * The holder runs the query through the function given to its base, and both a sales change and a
 * dismissal invalidate it.
 */
#include "DeliveryReminders.h"

#include "app/SyncRequests.h"
#include "data/Clock.h"
#include "data/DeliveryReminder.h"
#include "data/SaleQueries.h"
#include "reports/SalesChanges.h"

namespace {
// In microseconds: 86,400,000,000, beyond 32 bits, hence the LL.
constexpr qint64 kReminderHorizon = 24LL * 3600 * 1000000;
}

QList<Sale> pendingDeliveryReminders(Database &db)
{
    const DateTime limit = Clock::instance().now().addMicroseconds(kReminderHorizon);
    // Read through the reminder date's index alone: with "not deleted" in the query the
    // reading may walk every sale instead.
    QList<Sale> due =
        sortSalesByReminderDate(filterSalesWithReminderBefore(saleCollection(db).query(), limit))
            .all();
    due.removeIf([](const Sale &sale) { return sale.isDeleted; });
    return due;
}

PendingReminders::PendingReminders(Database &db, QObject *parent)
    : StateHolder([&db] { return pendingDeliveryReminders(db); }, parent), m_db(db)
{
    connect(&SalesChanges::instance(), &SalesChanges::changed, this, &PendingReminders::invalidate);
}

void PendingReminders::dismiss(qint64 saleId)
{
    if (clearDeliveryReminder(m_db, saleId))
        requestSync(QStringLiteral("envío externo"));
    // Runs even when nothing was cleared, so an outdated list is read again too.
    invalidate();
}
