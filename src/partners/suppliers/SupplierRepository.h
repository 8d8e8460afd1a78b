#pragma once

#include "partners/purchases/PurchaseBooking.h"

#include "data/Product.h"
#include "data/PurchaseOrder.h"
#include "data/Supplier.h"
#include "data/SupplierPayment.h"
#include "treasury/AccountPayment.h"

#include <QList>
#include <QString>

#include <optional>

class Database;
class FinanceRepository;
class PermissionSet;
class SupplierChangeListener;

// Reads and writes suppliers, purchases and payments to suppliers. Each write is one write
// transaction, followed by the listener and one requestSync; refusals throw MessageError
// with the text for the user and write nothing. Booking, saving and deleting need
// "suppliers.manage"; payments go through the treasury's one writer of supplier accounts.
class SupplierRepository
{
public:
    SupplierRepository(Database &db, const PermissionSet &permissions, FinanceRepository &finance,
                       SupplierChangeListener &listener);

    // Each line receives the id of its product, also of one created for it.
    void registerPurchase(PurchaseRequest &request);
    // Stores a new or edited supplier; a stored one keeps its balance and deletion mark.
    void saveSupplier(Supplier &supplier);
    void deleteSupplier(qint64 id);
    // Nothing at all for an empty list.
    void deleteSuppliers(const QList<qint64> &ids);
    // An amount above the balance, or not above 0, is refused; a payment id already stored
    // writes nothing more.
    void paySupplier(qint64 supplierId, double amount, const std::optional<QString> &note,
                     const AccountPaymentDetails &details = {});

    // Not deleted, id order.
    QList<Supplier> liveSuppliers() const;
    // Purchases due before now + 7 days (overdue ones too) of suppliers owing more than
    // 0.01, earliest due first.
    QList<PurchaseOrder> duePurchases(DateTime now) const;
    QList<PurchaseOrder> purchasesOfSupplier(qint64 supplierId) const;  // newest first
    QList<SupplierPayment> supplierPaymentsOf(qint64 supplierId) const; // newest first
    // Live products of exactly that supplier name with a minimum stock and stock at or below
    // it, id order.
    QList<Product> lowStockProductsOfSupplier(const QString &supplierName) const;

private:
    Database &m_db;
    const PermissionSet &m_permissions;
    FinanceRepository &m_finance;
    SupplierChangeListener &m_listener;
};
