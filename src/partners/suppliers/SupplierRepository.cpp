/*
 * Carries out the supplier writes and the queries behind the supplier screens. A write made here
 * checks the right first, changes records inside one transaction, and only after that returns
 * tells the listener and asks for a sync, so holders reload committed data. Payments are handed to
 * the finance repository instead. The reads go straight to the collections and cache nothing.
 */
#include "SupplierRepository.h"

#include "SupplierChangeListener.h"
#include "SupplierRights.h"

#include "app/SyncRequests.h"
#include "data/NewSyncId.h"
#include "data/ProductQueries.h"
#include "data/PurchaseOrderQueries.h"
#include "data/SupplierPaymentQueries.h"
#include "data/SupplierQueries.h"
#include "treasury/FinanceRepository.h"
#include "treasury/cash/ShiftTotalsRules.h"

#include <QSet>

namespace {

// Seven days in microseconds, the unit that addMicroseconds takes.
constexpr qint64 kDueWindowUs = 7LL * 24 * 60 * 60 * 1000 * 1000;

// Must precede the put, so that the stored record itself is flagged as not yet synced.
void markChanged(Supplier &supplier, DateTime now)
{
    supplier.isSynced = false;
    supplier.lastUpdated = now;
}

} // namespace

SupplierRepository::SupplierRepository(Database &db, const PermissionSet &permissions,
                                       FinanceRepository &finance, SupplierChangeListener &listener)
    : m_db(db), m_permissions(permissions), m_finance(finance), m_listener(listener)
{
}

void SupplierRepository::registerPurchase(PurchaseRequest &request)
{
    requireSuppliersManage(m_permissions);
    // Booking works on a copy: if the transaction throws, the caller's request is unchanged and
    // can be submitted again. On success only the lines are copied back, with their product ids.
    PurchaseRequest booked = request;
    const QList<qint64> written =
        m_db.write([&](WriteTxn &txn) { return bookPurchase(txn, booked); });
    request.lines = booked.lines;
    m_listener.purchaseBooked(request.supplier.id, written);
    requestSync(QStringLiteral("compra a proveedor"));
}

void SupplierRepository::saveSupplier(Supplier &supplier)
{
    requireSuppliersManage(m_permissions);
    // The same pattern as for purchases: the caller's supplier receives its id and sync id only
    // once the write has succeeded.
    Supplier saved = supplier;
    m_db.write([&](WriteTxn &txn) {
        const Collection<Supplier> suppliers = supplierCollection(m_db);
        if (saved.id != kAutoId) {
            // Balance and deletion mark are read again inside the transaction, because the
            // caller's copy may be old. A form opened at balance 500 and saved after a purchase
            // raised it to 800 keeps 800.
            if (const std::optional<Supplier> stored = suppliers.get(saved.id)) {
                saved.balance = stored->balance;
                saved.isDeleted = stored->isDeleted;
            }
        }
        // An existing sync id is kept, so an edit does not give the record a new identity.
        if (!saved.syncId || saved.syncId->isEmpty())
            saved.syncId = newSyncId();
        markChanged(saved, DateTime::now());
        suppliers.put(txn, saved);
    });
    supplier = saved;
    m_listener.suppliersChanged();
    requestSync(QStringLiteral("proveedor"));
}

void SupplierRepository::deleteSupplier(qint64 id)
{
    requireSuppliersManage(m_permissions);
    m_db.write([&](WriteTxn &txn) {
        const Collection<Supplier> suppliers = supplierCollection(m_db);
        std::optional<Supplier> supplier = suppliers.get(id);
        // An unknown id writes nothing, yet the listener and the sync request below still run.
        if (!supplier)
            return;
        supplier->isDeleted = true;
        markChanged(*supplier, DateTime::now());
        suppliers.put(txn, *supplier);
    });
    m_listener.suppliersChanged();
    requestSync(QStringLiteral("proveedor eliminado"));
}

void SupplierRepository::deleteSuppliers(const QList<qint64> &ids)
{
    requireSuppliersManage(m_permissions);
    // Comes after the rights check, so a user without the right is refused even for an empty list.
    if (ids.isEmpty())
        return;
    // One time for the whole batch, so all its records bear the same lastUpdated.
    const DateTime now = DateTime::now();
    m_db.write([&](WriteTxn &txn) {
        const Collection<Supplier> suppliers = supplierCollection(m_db);
        for (qint64 id : ids) {
            std::optional<Supplier> supplier = suppliers.get(id);
            // Suppliers already deleted are passed over and keep their earlier change time.
            if (!supplier || supplier->isDeleted)
                continue;
            supplier->isDeleted = true;
            markChanged(*supplier, now);
            suppliers.put(txn, *supplier);
        }
    });
    m_listener.suppliersChanged();
    requestSync(QStringLiteral("proveedores eliminados"));
}

void SupplierRepository::paySupplier(qint64 supplierId, double amount,
                                     const std::optional<QString> &note,
                                     const AccountPaymentDetails &details)
{
    // The listener hears only of a payment that the treasury reports as stored; a false result
    // leaves the holders as they are.
    if (m_finance.paySupplierAccount(supplierId, amount, note, details))
        m_listener.supplierPaid(supplierId);
}

QList<Supplier> SupplierRepository::liveSuppliers() const
{
    return filterSuppliersNotDeleted(supplierCollection(m_db).query()).all();
}

QList<PurchaseOrder> SupplierRepository::duePurchases(DateTime now) const
{
    QSet<qint64> owing;
    // Deleted suppliers are read too, so their unpaid purchases still count as due. The comparison
    // is in cents: a balance of 0.01 is not owing, 0.02 is.
    for (const Supplier &supplier : supplierCollection(m_db).query().all()) {
        if (amountCents(supplier.balance) > 1)
            owing.insert(supplier.id);
    }
    const DateTime limit = now.addMicroseconds(kDueWindowUs);
    QList<PurchaseOrder> due =
        sortPurchaseOrdersByDueDate(
            filterPurchaseOrdersWithDueDate(purchaseOrderCollection(m_db).query()))
            .all();
    // The limit itself is excluded: asked on the 1st at 10:00, a purchase due on the 8th at 09:59
    // stays and one due at 10:00 goes. There is no lower bound, which keeps overdue ones, and
    // removing entries preserves the query's order.
    due.removeIf([&](const PurchaseOrder &order) {
        return !order.dueDate || !(*order.dueDate < limit) || !owing.contains(order.supplierId);
    });
    return due;
}

QList<PurchaseOrder> SupplierRepository::purchasesOfSupplier(qint64 supplierId) const
{
    return sortPurchasesByDateDesc(
               filterBySupplierId(purchaseOrderCollection(m_db).query(), supplierId))
        .all();
}

QList<SupplierPayment> SupplierRepository::supplierPaymentsOf(qint64 supplierId) const
{
    return sortSupplierPaymentsByDateDesc(
               filterBySupplierId(supplierPaymentCollection(m_db).query(), supplierId))
        .all();
}

QList<Product> SupplierRepository::lowStockProductsOfSupplier(const QString &supplierName) const
{
    QList<Product> products =
        filterProductsNotDeleted(
            filterProductsBySupplierName(productCollection(m_db).query(), supplierName))
            .all();
    // A product without a minimum is never low. With minimum 5, stock 5 is kept and stock 6
    // dropped.
    products.removeIf([](const Product &product) {
        return !product.minStock || product.stock > *product.minStock;
    });
    return products;
}
