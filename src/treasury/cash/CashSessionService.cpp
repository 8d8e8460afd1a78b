/*
 * Opens and closes the daily cash session, records the drawer's movements and computes the shift's
 * totals. Opening and closing look up the open session inside the write transaction and, once it
 * has committed, run checkCurrentStatus, which reloads the held session and emits changed. Drawer
 * movements leave the session alone and emit drawerMovementsChanged instead. Errors of these
 * operations reach the caller as exceptions, while checkCurrentStatus turns its own into the
 * Failed phase.
 */
#include "CashSessionService.h"

#include "ShiftTotalsComputation.h"
#include "ShiftTotalsRules.h"
#include "ShiftWindow.h"
#include "treasury/TreasuryAmounts.h"

#include "app/ShellState.h"

#include "data/CashRegisterQueries.h"
#include "data/MessageError.h"
#include "data/OperatingExpenseQueries.h"

#include <QDebug>
#include <QTimer>

namespace {

const QString kOpen = QStringLiteral("OPEN");
const QString kClosed = QStringLiteral("CLOSED");

// With an open session the window begins where sessionWindowStart puts it, otherwise at
// shiftFloor. The caller passes now, so a close dates its record and its window from the same
// instant.
ShiftTotalsMap shiftTotals(Database &db, DateTime now)
{
    try {
        const std::optional<CashRegister> session = findOpenSession(db);
        const DateTime start
            = session ? sessionWindowStart(db, *session, now) : shiftFloor(db, now);
        return computeShiftTotals(db, session, start);
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("Error en getActiveSessionSales: ")
                + QString::fromUtf8(e.what());
        // Rethrown after logging, so closeCashSession stops before it changes the record and a
        // holder's load does not pass off a failure as empty totals.
        throw;
    }
}

// The breakdown a closed session keeps: each income and outflow figure of the summary.
QList<CashShiftFigure> closingFigures(const ShiftTotalsMap &totals)
{
    // The amounts are copied under their keys, income first and then outflows, so the closed
    // record carries its own breakdown.
    QList<CashShiftFigure> figures;
    for (const QList<ShiftFigure> *group : {&shiftIncomeFigures(), &shiftOutflowFigures()})
        for (const ShiftFigure &figure : *group)
            figures << CashShiftFigure{figure.key, totals.amount(figure.key)};
    return figures;
}

} // namespace

CashSessionService::CashSessionService(Database &db, ShellState &shell, QObject *parent)
    : StateHolderBase(parent), m_db(db), m_shell(shell)
{
    // If someone has already run a check before the event loop turns, the phase is no longer
    // Loading and the delayed one is skipped. Passing this as the context cancels the call if the
    // service is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_phase == Phase::Loading)
            checkCurrentStatus();
    });
}

void CashSessionService::checkCurrentStatus()
{
    try {
        QList<CashRegister> open
            = sortCashRegistersByOpenedDesc(
                  filterCashRegistersByStatus(cashRegisterCollection(m_db).query(), kOpen))
                  .all();
        if (open.size() > 1) {
            const DateTime now = DateTime::now();
            m_db.write([&](WriteTxn &txn) {
                // The list is sorted latest opened first, so index 0 is the session that stays
                // open. With three open, indexes 1 and 2 are closed; their expected and counted
                // amounts are left untouched.
                for (qsizetype i = 1; i < open.size(); ++i) {
                    CashRegister &extra = open[i];
                    extra.status = kClosed;
                    if (!extra.closedAt)
                        extra.closedAt = now;
                    if (!extra.closedBy)
                        extra.closedBy = QStringLiteral("Sistema");
                    cashRegisterCollection(m_db).put(txn, extra);
                }
            });
        }
        // Reached only after the repair has been written; if that throws, the catch below leaves
        // no session held.
        m_session = open.isEmpty() ? std::nullopt : std::optional<CashRegister>(open.first());
        m_error.clear();
        m_phase = Phase::Ready;
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
        qWarning().noquote() << QStringLiteral("Error en checkCurrentStatus: ") + m_error;
        m_session.reset();
        m_phase = Phase::Failed;
    }
    // Emitted on success and failure alike, after phase, session and error are set, so watchers
    // read a consistent state.
    Q_EMIT changed();
}

void CashSessionService::openCashSession(const QString &openedBy, double initialAmount,
                                         const std::optional<QString> &notes)
{
    // The flag admits zero, since a drawer may open empty; drawer movements pass false and must be
    // above zero.
    requireValidAmount(initialAmount, true);
    m_db.write([&](WriteTxn &txn) {
        // Checked in the same transaction as the put, against the database and not the held
        // session, which may be out of date.
        if (findOpenSession(m_db))
            throw MessageError(QStringLiteral("Ya hay una caja abierta."));
        CashRegister session = initCashRegister();
        session.openedAt = openingMoment(m_db, DateTime::now());
        session.initialAmount = initialAmount;
        session.openedBy = openedBy;
        session.notes = notes;
        session.status = kOpen;
        cashRegisterCollection(m_db).put(txn, session);
    });
    // Runs after the transaction so that the check reads the stored session.
    checkCurrentStatus();
}

CashCloseResult CashSessionService::closeCashSession(const QString &closedBy, const QString &notes,
                                                     double countedCash,
                                                     double confirmedExpectedCash)
{
    requireCashManage();
    requireValidAmount(countedCash, true);
    const CashCloseResult result = m_db.write([&](WriteTxn &txn) {
        std::optional<CashRegister> session = findOpenSession(m_db);
        if (!session)
            throw MessageError(QStringLiteral("La caja ya estaba cerrada."));
        const DateTime now = DateTime::now();
        // Recomputed here and not taken from a holder, so the stored figures match the database at
        // the moment of closing.
        const ShiftTotalsMap totals = shiftTotals(m_db, now);
        const std::optional<double> expected = totals.find(kShiftExpectedCash);
        // Compared in whole cents to keep rounding noise in doubles from blocking a close. Without
        // an expected figure the session's float stands in. If 1500.00 is computed and 1450.00 was
        // confirmed, nothing is stored and 1500.00 is returned for a new confirmation.
        const qint64 expectedCents = amountCents(expected.value_or(session->initialAmount));
        if (expectedCents != amountCents(confirmedExpectedCash))
            return CashCloseResult{false, centsAmount(expectedCents)};
        session->closedAt = now;
        session->closedBy = closedBy;
        session->finalExpectedAmount = centsAmount(expectedCents);
        session->finalRealAmount = countedCash;
        // Counted less expected: 1480.00 counted against 1500.00 gives -20.00, a shortage; a
        // surplus is positive.
        session->difference = centsAmount(amountCents(countedCash) - expectedCents);
        session->status = kClosed;
        session->notes = notes;
        session->closingFigures = closingFigures(totals);
        cashRegisterCollection(m_db).put(txn, *session);
        return CashCloseResult{true, centsAmount(expectedCents)};
    });
    // A refused confirmation changed nothing, so the session stays open and the watchers are not
    // told.
    if (result.closed)
        checkCurrentStatus();
    return result;
}

DateTime CashSessionService::sessionWindowStart(const CashRegister &session) const
{
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which takes other arguments.
    return ::sessionWindowStart(m_db, session, DateTime::now());
}

ShiftTotalsMap CashSessionService::getActiveSessionSales() const
{
    return shiftTotals(m_db, DateTime::now());
}

OperatingExpense CashSessionService::recordDrawerMovement(
    const QString &category, const QString &description, bool isWithdrawal, const QString &userName,
    double amount, const std::optional<QString> &receiptNumber)
{
    requireCashManage();
    requireValidAmount(amount, false);
    OperatingExpense expense = initOperatingExpense();
    expense.category = category;
    expense.description = description;
    expense.amount = amount;
    expense.date = DateTime::now();
    expense.paymentMethod = QStringLiteral("Efectivo");
    expense.paidFromCashRegister = true;
    expense.receiptNumber = receiptNumber;
    // Withdrawals and expenses are stored alike, both with a positive amount; apart from the
    // caller's category and description, only this wording tells them apart.
    expense.notes
        = (isWithdrawal ? QStringLiteral("Retiro de efectivo de gaveta (")
                        : QStringLiteral("Gasto operativo pagado con efectivo de gaveta ("))
        + userName + QLatin1Char(')');
    m_db.write([&](WriteTxn &txn) { operatingExpenseCollection(m_db).put(txn, expense); });
    // Emitted once the write has returned, so followers that reread the expenses find the new
    // record.
    Q_EMIT drawerMovementsChanged();
    return expense;
}

bool CashSessionService::deleteDrawerMovement(qint64 expenseId)
{
    requireCashManage();
    const bool deleted = m_db.write(
        [&](WriteTxn &txn) { return operatingExpenseCollection(m_db).remove(txn, expenseId); });
    // When no record had the id nothing changed, so no signal is sent.
    if (deleted)
        Q_EMIT drawerMovementsChanged();
    return deleted;
}

QList<CashRegister> CashSessionService::closedSessions() const
{
    // Checked at each read, which is why TreasuryState invalidates the closed shifts when the
    // permissions change.
    if (!m_shell.permissions().hasPermission(QStringLiteral("cash.manage")))
        throw MessageError(kClosedShiftsRefusal);
    return sortCashRegistersByOpenedDesc(
               filterCashRegistersByStatus(cashRegisterCollection(m_db).query(),
                                           QStringLiteral("CLOSED")))
        .all();
}

// Callers run this before validating or writing, so a refusal leaves the database as it was.
void CashSessionService::requireCashManage() const
{
    if (!m_shell.permissions().hasPermission(QStringLiteral("cash.manage")))
        throw MessageError(kCashPermissionRefusal);
}
