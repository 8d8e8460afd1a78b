/*
 * Ties the supplier repository to the cached lists that screens watch. The state is itself the
 * repository's listener: each commit comes back here and invalidates the holders it made stale,
 * including those of the treasury and the catalogue, which then load again through the repository.
 */
#include "SupplierState.h"

#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "data/ProcessInstance.h"
#include "treasury/TreasuryState.h"

namespace {

ProcessInstance<SupplierState> installedState;

} // namespace

// The repository keeps a reference to this object and the loaders capture its address, so it must
// stay where it was built. The repository is declared before the holders that read through it.
SupplierState::SupplierState(ShellState &shell, TreasuryState &treasury, CatalogState &catalog)
    : m_shell(shell),
      m_treasury(treasury),
      m_catalog(catalog),
      m_repository(shell.database(), shell.permissions(), treasury.financeRepository(), *this),
      m_liveSuppliers([this] { return m_repository.liveSuppliers(); }),
      m_duePurchases([this] { return m_repository.duePurchases(DateTime::now()); }),
      m_purchases([this](qint64 id) { return m_repository.purchasesOfSupplier(id); }),
      m_payments([this](qint64 id) { return m_repository.supplierPaymentsOf(id); })
{
}

void SupplierState::suppliersChanged()
{
    m_liveSuppliers.invalidate();
    // Due purchases depend on supplier balances, so they go stale with the suppliers.
    m_duePurchases.invalidate();
    m_treasury.supplierDebts().invalidate();
}

void SupplierState::purchaseBooked(qint64 supplierId, const QList<qint64> &productIds)
{
    m_catalog.liveProducts().refreshProducts(productIds);
    for (qint64 id : productIds)
        m_catalog.productPurchaseHistory().invalidate(id);
    m_purchases.invalidate(supplierId);
    m_treasury.duePurchaseOrders().invalidate();
    // A booking can also change the supplier's balance, so everything that follows from suppliers
    // is dropped too.
    suppliersChanged();
}

void SupplierState::supplierPaid(qint64 supplierId)
{
    // The treasury's own listener has already taken its supplier debts and shift totals.
    m_payments.invalidate(supplierId);
    m_liveSuppliers.invalidate();
    // A payment may settle the balance, which takes the supplier's purchases off the due list.
    m_duePurchases.invalidate();
}

SupplierState &SupplierState::instance()
{
    return installedState.installedOr([] {
        return SupplierState(ShellState::instance(), TreasuryState::instance(),
                             CatalogState::instance());
    });
}

void SupplierState::setInstance(SupplierState *state)
{
    installedState.setInstance(state);
}
