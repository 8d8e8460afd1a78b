#pragma once

#include "support/FakeGeocoder.h"
#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"

#include "app/Session.h"
#include "app/SyncRequests.h"
#include "data/ClientQueries.h"
#include "partners/clients/PartnersState.h"
#include "pos/cart/AllClients.h"
#include "treasury/TreasuryState.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QUuid>

#include <memory>

// A profile database with the shell's, the treasury's and the clients module's state over it,
// installed as the process's while it lives; the address search asks a local geocoder; a
// clock standing at 15:00 of 10 June 2026; the sync requests it makes are recorded (no
// debounce). The logged-in user holds the role given: an administrator by default, a
// "CAJERO" lacks "clients.manage", a "CONTADOR" also "pos.refund".
class PartnersFixture
{
public:
    explicit PartnersFixture(const QString &role = QStringLiteral("ADMIN"))
        : m_clock(at(15, 0)), m_clientList(m_shell.db())
    {
        m_shell.state().roles().seedDefaultRoles();
        loginAs(m_shell.state(),
                m_shell.addUser(QStringLiteral("Dueña"), role, quickHash(QStringLiteral("1111"))));
        m_treasury = std::make_unique<TreasuryState>(m_shell.state());
        TreasuryState::setInstance(m_treasury.get());
        m_partners = std::make_unique<PartnersState>(m_shell.state(), m_clientList, *m_treasury,
                                                     nullptr,
                                                     AddressSearchService(m_geocoder.searchUrl()));
        PartnersState::setInstance(m_partners.get());
        SyncRequests &sync = SyncRequests::instance();
        sync.setDebounceInterval(std::chrono::milliseconds(0));
        sync.setRunner([this](const QString &reason) { m_syncs << reason; });
        sync.start();
    }
    ~PartnersFixture()
    {
        SyncRequests::instance().stop();
        SyncRequests::instance().setRunner({});
        PartnersState::setInstance(nullptr);
        TreasuryState::setInstance(nullptr);
    }

    static DateTime at(int hour, int minute)
    {
        return DateTime::fromLocal(2026, 6, 10, hour, minute);
    }

    Database &db() { return m_shell.db(); }
    ShellState &shell() { return m_shell.state(); }
    TreasuryState &treasury() { return *m_treasury; }
    PartnersState &partners() { return *m_partners; }
    ClientRepository &repository() { return m_partners->clients(); }
    AllClients &clientList() { return m_clientList; }
    FakeGeocoder &geocoder() { return m_geocoder; }
    FixedClock &clock() { return m_clock; }
    qint64 totalChanges() { return m_shell.totalChanges(); }
    // The reasons of the sync runs asked for so far, once the requests have run.
    QStringList syncs()
    {
        QTest::qWait(20);
        return m_syncs;
    }

    template<typename R>
    R store(R record)
    {
        return m_shell.profile().store(std::move(record));
    }
    Client client(const QString &name, const QString &document, double balance = 0,
                  bool deleted = false)
    {
        Client c = initClient();
        c.name = name;
        c.documentNumber = document;
        c.accountType = QStringLiteral("Consumidor Final");
        c.defaultInvoiceType = QStringLiteral("Ticket");
        c.balance = balance;
        c.isDeleted = deleted;
        c.isSynced = true;
        c.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        return store(c);
    }
    Client stored(qint64 id) { return *clientCollection(db()).get(id); }

    // Deletes the windows a test left open (a window's own child windows go with it).
    static void deleteWindows()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
    }

private:
    ShellStateFixture m_shell;
    FixedClock m_clock;
    FakeGeocoder m_geocoder;
    AllClients m_clientList;
    std::unique_ptr<TreasuryState> m_treasury;
    std::unique_ptr<PartnersState> m_partners;
    QStringList m_syncs;
};
