/*
 * Keeps one process-wide table from finance hub tab to the function that builds its page, next to
 * the fixed tab labels. Registration writes the table, lookup hands out a pointer into it, and
 * clearing empties it.
 */
#include "FinanceHubTabs.h"

#include <QHash>

namespace {

// Built on the first call, so registering works even while other static objects are still being
// constructed.
QHash<FinanceHubTab, FinanceHubTabFactory> &factories()
{
    static QHash<FinanceHubTab, FinanceHubTabFactory> registered;
    return registered;
}

} // namespace

void registerFinanceHubTab(FinanceHubTab tab, FinanceHubTabFactory factory)
{
    factories().insert(tab, std::move(factory));
}

// The pointer aims into the hash itself, so it holds until the next registration or clear; don't
// keep it.
const FinanceHubTabFactory *financeHubTabFactory(FinanceHubTab tab)
{
    const auto found = factories().constFind(tab);
    return found == factories().constEnd() ? nullptr : &*found;
}

void clearFinanceHubTabs()
{
    factories().clear();
}

QString financeHubTabLabel(FinanceHubTab tab)
{
    // Agenda leaves the switch and takes the last return, as would a value outside the enum.
    switch (tab) {
    case FinanceHubTab::ClientAccounts:
        return QStringLiteral("Ctas. Ctes. Clientes");
    case FinanceHubTab::Payables:
        return QStringLiteral("Ctas. a Pagar");
    case FinanceHubTab::Cheques:
        return QStringLiteral("Cheques");
    case FinanceHubTab::CardCoupons:
        return QStringLiteral("Tarjetas & Cupones");
    case FinanceHubTab::SalesHistory:
        return QStringLiteral("Comprobantes y NC");
    case FinanceHubTab::VatReport:
        return QStringLiteral("Control Impositivo e IVA");
    case FinanceHubTab::Expenses:
        return QStringLiteral("Gastos Operativos");
    case FinanceHubTab::Agenda:
        break;
    }
    return QStringLiteral("Agenda de Pagos / Cobros");
}
