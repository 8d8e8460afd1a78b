#pragma once

#include "app/HolderFamily.h"
#include "SupplierChangeListener.h"
#include "SupplierRepository.h"

#include "app/StateHolder.h"

#include <QList>

class CatalogState;
class ShellState;
class TreasuryState;

// Live suppliers, id order.
using LiveSuppliers = StateHolder<QList<Supplier>>;
// SupplierRepository::duePurchases at the moment of loading.
using DuePurchases = StateHolder<QList<PurchaseOrder>>;
using SupplierPurchases = HolderFamily<QList<PurchaseOrder>>;  // by supplier id
using SupplierPayments = HolderFamily<QList<SupplierPayment>>; // by supplier id

// The suppliers' shared state over the shell's database: the repository and the holders the
// supplier screens watch. The repository's commits invalidate what they changed, here and in
// the treasury (its supplier lists, and the shift totals after a payment) and the catalogue
// (the products a purchase wrote).
class SupplierState final : private SupplierChangeListener
{
public:
    SupplierState(ShellState &shell, TreasuryState &treasury, CatalogState &catalog);
    SupplierState(const SupplierState &) = delete;
    SupplierState &operator=(const SupplierState &) = delete;

    // The installed state, else the process's own over the shell's, the treasury's and the
    // catalogue's, made on first use; throws DatabaseError while no profile is open.
    static SupplierState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(SupplierState *state);

    ShellState &shell() { return m_shell; }
    CatalogState &catalog() { return m_catalog; }
    SupplierRepository &repository() { return m_repository; }
    LiveSuppliers &liveSuppliers() { return m_liveSuppliers; }
    DuePurchases &duePurchases() { return m_duePurchases; }
    SupplierPurchases &purchases() { return m_purchases; }
    SupplierPayments &payments() { return m_payments; }

private:
    void suppliersChanged() override;
    void purchaseBooked(qint64 supplierId, const QList<qint64> &productIds) override;
    void supplierPaid(qint64 supplierId) override;

    ShellState &m_shell;
    TreasuryState &m_treasury;
    CatalogState &m_catalog;
    SupplierRepository m_repository;
    LiveSuppliers m_liveSuppliers;
    DuePurchases m_duePurchases;
    SupplierPurchases m_purchases;
    SupplierPayments m_payments;
};
