#pragma once

#include "data/Client.h"
#include "data/Supplier.h"

#include <QWidget>

class HubCardList;
class HubHeaderCard;
class HubListPage;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TreasuryState;

// Whether the client is found by the search: its name in lower case, or its phone as stored
// (spaces and signs included), holds the text in lower case. An empty text finds every client.
bool matchesClientDebtSearch(const Client &client, const QString &search);

// "Ctas. Ctes. Clientes": the clients who owe, their total (whatever the search), a search over
// name and phone, and per client "Cobrar" and, with a phone, "WhatsApp".
class ClientDebtsTab final : public QWidget
{
    Q_OBJECT

public:
    ClientDebtsTab(TreasuryState &state, bool wide, QWidget *parent = nullptr);

    void setWideLayout(bool wide);
    // The clients the list shows now.
    const QList<Client> &shownClients() const { return m_shown; }

private:
    void reload();
    void showList();
    void act(int row, const QString &button);

    TreasuryState &m_state;
    QVBoxLayout *m_layout;
    HubListPage *m_page;
    HubHeaderCard *m_header;
    QLineEdit *m_search;
    QLabel *m_empty;
    HubCardList *m_list;
    QList<Client> m_clients;
    QList<Client> m_shown;
};

// "Ctas. a Pagar": the suppliers owed, their total, and per supplier "Registrar Pago".
class SupplierDebtsTab final : public QWidget
{
    Q_OBJECT

public:
    SupplierDebtsTab(TreasuryState &state, bool wide, QWidget *parent = nullptr);

    void setWideLayout(bool wide);

private:
    void reload();
    void pay(int row);

    TreasuryState &m_state;
    QVBoxLayout *m_layout;
    HubListPage *m_page;
    HubHeaderCard *m_header;
    QLabel *m_empty;
    HubCardList *m_list;
    QList<Supplier> m_suppliers;
};
