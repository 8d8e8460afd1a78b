/*
 * Builds the clients module's shared state and creates each client's sales and payments holders on
 * first request. A holder carries a loader that queries the database for its client, and a commit
 * reported by the sales service invalidates the holders created so far. The state refers to the
 * shell, client list and treasury without owning them, so they must outlive it.
 */
#include "PartnersState.h"

#include "app/ShellState.h"
#include "data/PaymentRecordQueries.h"
#include "data/ProcessInstance.h"
#include "data/SaleQueries.h"
#include "pos/cart/PosState.h"
#include "pos/sales/SalesService.h"
#include "treasury/TreasuryState.h"

namespace {

ProcessInstance<PartnersState> installedState;

} // namespace

QList<Sale> loadClientSales(Database &db, qint64 clientId)
{
    return sortSalesByDateDesc(
               filterSalesNotDeleted(filterSalesByClient(saleCollection(db).query(), clientId)))
        .all();
}

QList<PaymentRecord> loadClientPayments(Database &db, qint64 clientId)
{
    return sortPaymentRecordsByDateDesc(filterPaymentRecordsNotDeleted(filterPaymentRecordsByClient(
                                            paymentRecordCollection(db).query(), clientId)))
        .all();
}

PartnersState::PartnersState(ShellState &shell, AllClients &clientList, TreasuryState &treasury,
                             SalesService *sales, AddressSearchService addressSearch,
                             QObject *parent)
    : QObject(parent),
      m_shell(shell),
      m_clientList(clientList),
      m_treasury(treasury),
      m_clients(shell.database(), treasury.financeRepository(),
                [&shell](const QString &key) { return shell.permissions().hasPermission(key); }),
      m_addressSearch(std::move(addressSearch))
{
    // Without a sales service the state still works, but no commit invalidates its holders.
    if (sales)
        connect(sales, &SalesService::salesChanged, this, &PartnersState::salesChanged);
}

PartnersState::~PartnersState() = default;

PartnersState &PartnersState::instance()
{
    return installedState.installedOr([] {
        // Returned as a temporary built in place, since a QObject can be neither copied nor moved.
        return PartnersState(ShellState::instance(), PosState::instance().allClients(),
                             TreasuryState::instance(), &SalesService::instance());
    });
}

void PartnersState::setInstance(PartnersState *state)
{
    installedState.setInstance(state);
}

ClientSales &PartnersState::clientSales(qint64 clientId)
{
    // operator[] adds an empty pointer for a new id, which is filled below. Entries are not
    // erased, so the returned reference stays valid as long as this state.
    std::unique_ptr<ClientSales> &holder = m_sales[clientId];
    if (!holder) {
        Database &db = m_shell.database();
        // The loader copies the id but keeps a reference to the database, which must outlive the
        // holder.
        holder = std::make_unique<ClientSales>(
            [&db, clientId] { return loadClientSales(db, clientId); });
    }
    return *holder;
}

ClientPayments &PartnersState::clientPayments(qint64 clientId)
{
    std::unique_ptr<ClientPayments> &holder = m_payments[clientId];
    if (!holder) {
        Database &db = m_shell.database();
        holder = std::make_unique<ClientPayments>(
            [&db, clientId] { return loadClientPayments(db, clientId); });
    }
    return *holder;
}

void PartnersState::salesChanged()
{
    // A sale on the account, an annulment or a return may touch any client's lists.
    for (auto &[id, holder] : m_sales)
        holder->invalidate();
    // Holders are invalidated rather than erased, because callers may still keep references to
    // them.
    for (auto &[id, holder] : m_payments)
        holder->invalidate();
}
