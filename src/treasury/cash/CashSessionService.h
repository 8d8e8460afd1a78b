#pragma once

#include "ShiftTotalsMap.h"

#include "app/StateHolder.h"

#include "data/CashRegister.h"
#include "data/OperatingExpense.h"
#include "data/storage/DateTime.h"

#include <optional>

class Database;
class ShellState;

// The refusal of the cash operations that "cash.manage" guards.
inline const QString kCashPermissionRefusal
    = QStringLiteral("Tu usuario no tiene permiso para abrir, cerrar y retirar fondos de la caja.");
// The refusal of the closed sessions to a user without "cash.manage".
inline const QString kClosedShiftsRefusal =
    QStringLiteral("Tu usuario no tiene permiso para ver las cajas anteriores.");

// What closing the cash did: closed, or not stored because the expected cash the cashier
// confirmed is no longer the one computed now (expectedCash holds the new figure).
struct CashCloseResult
{
    bool closed = false;
    double expectedCash = 0;
};

// The daily cash session: the one holder of the open CashRegister (loading until the first
// check, then the open session or none, or the check's error), and the only writer of
// CashRegister records and of the drawer's withdrawals and expenses. Every operation reads
// the database afresh; each write is one write transaction.
class CashSessionService final : public StateHolderBase
{
    Q_OBJECT

public:
    enum class Phase { Loading, Ready, Failed };

    // The first check runs once the event loop turns, so watchers see the loading state.
    CashSessionService(Database &db, ShellState &shell, QObject *parent = nullptr);

    Phase phase() const { return m_phase; }
    // The open session while Ready; none when the cash is closed.
    const std::optional<CashRegister> &session() const { return m_session; }
    const QString &error() const { return m_error; }

    // Reads the open session, closing all but the latest opened when there are several
    // ("Sistema", keeping a closedBy or closedAt they already had), and tells the watchers.
    // Failures become the Failed state and are logged, never thrown.
    void checkCurrentStatus();
    void invalidate() override { checkCurrentStatus(); }

    // Opens the cash with the float (finite, at least 0). Refused while a session is open.
    void openCashSession(const QString &openedBy, double initialAmount,
                         const std::optional<QString> &notes = std::nullopt);
    // Closes the open session with the counted cash, when the expected cash computed in the
    // write transaction equals the confirmed one to the cent. Needs "cash.manage".
    CashCloseResult closeCashSession(const QString &closedBy, const QString &notes,
                                     double countedCash, double confirmedExpectedCash);
    DateTime sessionWindowStart(const CashRegister &session) const;
    // The shift totals of the open session, or of today's sales before the opening.
    ShiftTotalsMap getActiveSessionSales() const;

    // A withdrawal or expense paid in cash from the drawer. Needs "cash.manage"; the amount
    // must be above 0.
    OperatingExpense recordDrawerMovement(const QString &category, const QString &description,
                                          bool isWithdrawal, const QString &userName, double amount,
                                          const std::optional<QString> &receiptNumber
                                          = std::nullopt);
    // Whether a movement with the id existed. Needs "cash.manage".
    bool deleteDrawerMovement(qint64 expenseId);
    // Every CLOSED session with its amounts, latest opened first. Needs "cash.manage"
    // (else a MessageError with kClosedShiftsRefusal).
    QList<CashRegister> closedSessions() const;

Q_SIGNALS:
    // After the commit of a drawer movement stored or deleted.
    void drawerMovementsChanged();

private:
    void requireCashManage() const;

    Database &m_db;
    ShellState &m_shell;
    Phase m_phase = Phase::Loading;
    std::optional<CashRegister> m_session;
    QString m_error;
};
