/*
 * Sets up what the treasury tests stand on: a database with its shell state, seeded roles, a
 * logged-in user and one treasury state that the whole process sees. The constructor does this in
 * a fixed order, and the destructor withdraws the process-wide pointer before the state goes. The
 * record helpers fill a fresh record with the few fields a test cares about and pass it to
 * store(), which returns the stored record. They write directly to the database, without the cash
 * service, so state that has already been read must be refreshed to show them.
 */
#pragma once

#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"

#include "app/Session.h"
#include "treasury/TreasuryState.h"

#include "data/CashRegisterQueries.h"
#include "data/OperatingExpense.h"
#include "data/PaymentRecord.h"
#include "data/Sale.h"
#include "data/SupplierPayment.h"

#include <memory>

// A profile database with the shell's and the treasury's state over it, installed as the
// process's while it lives, a clock standing at 15:00 of 10 June 2026 (local time) and a
// logged-in user: an administrator by default, or a "Cajero", who lacks "cash.manage".
class TreasuryFixture
{
public:
    // One flag picks name and role together: "Caja" with CAJERO, or "Dueña" with ADMIN. The roles
    // are seeded before the user who refers to one is added, and the login comes before the
    // treasury state is built.
    explicit TreasuryFixture(bool cashier = false) : m_clock(at(15, 0))
    {
        m_shell.state().roles().seedDefaultRoles();
        const User user
            = m_shell.addUser(cashier ? QStringLiteral("Caja") : QStringLiteral("Dueña"),
                              cashier ? QStringLiteral("CAJERO") : QStringLiteral("ADMIN"),
                              quickHash(QStringLiteral("1111")));
        loginAs(m_shell.state(), user);
        m_treasury = std::make_unique<TreasuryState>(m_shell.state());
        TreasuryState::setInstance(m_treasury.get());
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // state it points to still exists.
    ~TreasuryFixture() { TreasuryState::setInstance(nullptr); }

    // A moment of the fixture's day (10 June 2026), or of the day before.
    static DateTime at(int hour, int minute, int second = 0)
    {
        // The same day as the fixture's clock, so at(15, 0) is exactly its "now".
        return DateTime::fromLocal(2026, 6, 10, hour, minute, second);
    }
    static DateTime yesterday(int hour, int minute)
    {
        return DateTime::fromLocal(2026, 6, 9, hour, minute);
    }

    Database &db() { return m_shell.db(); }
    ShellState &shell() { return m_shell.state(); }
    TreasuryState &treasury() { return *m_treasury; }
    CashSessionService &cash() { return m_treasury->cashSession(); }
    FixedClock &clock() { return m_clock; }
    qint64 totalChanges() { return m_shell.totalChanges(); }

    template<typename R>
    R store(R record)
    {
        // Use the returned record from here on, not the one passed in, which has been moved from.
        // Tests take the id from it.
        return m_shell.profile().store(std::move(record));
    }

    // Cash is the default method, so a plain sale(date, total) counts towards the drawer; a
    // negative total is stored as given.
    Sale sale(DateTime date, double total, const QString &method = QStringLiteral("Efectivo"))
    {
        Sale s = initSale();
        s.date = date;
        s.total = total;
        s.paymentMethod = method;
        return store(s);
    }
    // Inserts a register row as given, without asking the service whether another one is open.
    // This lets a test set up past or closed shifts; openCashSession() is the way to open one by
    // the rules.
    CashRegister session(DateTime openedAt, double initialAmount,
                         const QString &status = QStringLiteral("OPEN"),
                         std::optional<DateTime> closedAt = std::nullopt)
    {
        CashRegister r = initCashRegister();
        r.openedAt = openedAt;
        r.openedBy = QStringLiteral("Caja");
        r.initialAmount = initialAmount;
        r.status = status;
        r.closedAt = closedAt;
        return store(r);
    }
    OperatingExpense expense(DateTime date, double amount, const QString &category,
                             const QString &method = QStringLiteral("Efectivo"),
                             bool fromDrawer = true)
    {
        OperatingExpense e = initOperatingExpense();
        e.date = date;
        e.amount = amount;
        e.category = category;
        // The category doubles as the description, so the two fields cannot be told apart in rows
        // made here.
        e.description = category;
        e.paymentMethod = method;
        e.paidFromCashRegister = fromDrawer;
        return store(e);
    }
    PaymentRecord clientPayment(DateTime date, double amount, bool deleted = false)
    {
        PaymentRecord p = initPaymentRecord();
        p.date = date;
        p.amount = amount;
        // The client id is fixed at 1, and no client is stored here; a test that needs the
        // client's data stores one itself. supplierPayment() does the same with its supplier.
        p.clientId = 1;
        p.isDeleted = deleted;
        return store(p);
    }
    SupplierPayment supplierPayment(DateTime date, double amount)
    {
        SupplierPayment p;
        p.date = date;
        p.amount = amount;
        p.supplierId = 1;
        return store(p);
    }
    // Queries the table on each call, so it shows what was really written and not what the cash
    // service holds in memory.
    QList<CashRegister> sessions() { return cashRegisterCollection(db()).query().all(); }

private:
    // The shell owns the database and the state that the treasury refers to, so it is declared
    // first and destroyed last.
    ShellStateFixture m_shell;
    FixedClock m_clock;
    std::unique_ptr<TreasuryState> m_treasury;
};
