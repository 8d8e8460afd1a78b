#pragma once

#include "ClientRepository.h"
#include "partners/AddressSearchService.h"

#include "app/StateHolder.h"
#include "data/PaymentRecord.h"
#include "data/Sale.h"

#include <QList>
#include <QObject>

#include <map>
#include <memory>

class AllClients;
class SalesService;
class ShellState;
class TreasuryState;

// A client's live sales and live payments, newest first.
using ClientSales = StateHolder<QList<Sale>>;
using ClientPayments = StateHolder<QList<PaymentRecord>>;

// The clients module's shared state for one open profile: the client repository, the address
// search, the point of sale's client list (clientList) and, per client id, the holders of
// its sales and payments, which follow the sales service's commits.
class PartnersState final : public QObject
{
    Q_OBJECT

public:
    PartnersState(ShellState &shell, AllClients &clientList, TreasuryState &treasury,
                  SalesService *sales,
                  AddressSearchService addressSearch = AddressSearchService::fromInstallation(),
                  QObject *parent = nullptr);
    ~PartnersState() override;

    // The installed state, else the process's own over the shell, point of sale, treasury and
    // sales states of the process, made on first use; throws DatabaseError while the
    // profile's database is not open.
    static PartnersState &instance();
    // Replaces the process state (nullptr restores the process's own). The caller keeps ownership.
    static void setInstance(PartnersState *state);

    ShellState &shell() { return m_shell; }
    TreasuryState &treasury() { return m_treasury; }
    ClientRepository &clients() { return m_clients; }
    AllClients &clientList() { return m_clientList; }
    const AddressSearchService &addressSearch() const { return m_addressSearch; }
    ClientSales &clientSales(qint64 clientId);
    ClientPayments &clientPayments(qint64 clientId);

private:
    void salesChanged();

    ShellState &m_shell;
    AllClients &m_clientList;
    TreasuryState &m_treasury;
    ClientRepository m_clients;
    AddressSearchService m_addressSearch;
    std::map<qint64, std::unique_ptr<ClientSales>> m_sales;
    std::map<qint64, std::unique_ptr<ClientPayments>> m_payments;
};

// The queries behind the holders: the client's sales and payments not marked deleted, newest first.
QList<Sale> loadClientSales(Database &db, qint64 clientId);
QList<PaymentRecord> loadClientPayments(Database &db, qint64 clientId);
