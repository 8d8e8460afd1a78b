/*
 * Sets up treasury and supplier state over a catalogue profile and offers helpers that store
 * suppliers and read back suppliers, orders and payments. Both states work on the one shell state,
 * and the supplier state also takes the treasury, so what one writes the other can read.
 */
#pragma once

#include "support/CatalogFixture.h"

#include "partners/suppliers/SupplierState.h"
#include "treasury/TreasuryState.h"

#include "data/PurchaseOrderQueries.h"
#include "data/SupplierPaymentQueries.h"
#include "data/SupplierQueries.h"

#include <memory>

// The catalogue's fixture with the treasury's and the suppliers' state over the same
// profile, both installed as the process's while it lives.
class SupplierFixture : public CatalogFixture
{
public:
    explicit SupplierFixture(const QString &role = QStringLiteral("ADMIN"))
        : CatalogFixture(role),
          m_treasury(shell().state()),
          m_suppliers(shell().state(), m_treasury, catalog())
    {
        shell().state().roles().seedDefaultRoles();
        // The base constructor has already run with the role, so permissions resolved before the
        // seeding are dropped.
        shell().state().permissions().invalidate();
        CatalogState::setInstance(&catalog());
        TreasuryState::setInstance(&m_treasury);
        SupplierState::setInstance(&m_suppliers);
    }
    ~SupplierFixture()
    {
        // This body runs before the members are destroyed, so the instances are cleared while the
        // objects still exist.
        SupplierState::setInstance(nullptr);
        TreasuryState::setInstance(nullptr);
        CatalogState::setInstance(nullptr);
    }

    TreasuryState &treasury() { return m_treasury; }
    SupplierState &suppliers() { return m_suppliers; }
    SupplierRepository &repository() { return m_suppliers.repository(); }

    Supplier storeSupplier(const QString &name, double balance = 0,
                           const QString &document = QString())
    {
        Supplier supplier = initSupplier();
        supplier.name = name;
        // Name "Sol" gives "DOC-Sol" and "sync-Sol"; the sync id follows the name even when a
        // document is given.
        supplier.documentNumber = document.isEmpty() ? QStringLiteral("DOC-") + name : document;
        supplier.balance = balance;
        supplier.syncId = QStringLiteral("sync-") + name;
        return shell().profile().store(supplier);
    }
    std::optional<Supplier> supplier(qint64 id) { return supplierCollection(db()).get(id); }
    QList<PurchaseOrder> orders() { return purchaseOrderCollection(db()).query().all(); }
    QList<SupplierPayment> payments() { return supplierPaymentCollection(db()).query().all(); }

private:
    // Declared before m_suppliers, whose constructor takes it.
    TreasuryState m_treasury;
    SupplierState m_suppliers;
};

// A purchase line as the entry screen makes it.
inline PurchaseItem line(std::optional<qint64> productId, const QString &name, double cost,
                         double quantity)
{
    PurchaseItem item;
    item.productId = productId;
    item.productName = name;
    item.costPrice = cost;
    item.quantity = quantity;
    // Not rounded: 3 at 1250 gives 3750.
    item.subtotal = cost * quantity;
    return item;
}
