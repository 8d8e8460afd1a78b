/*
 * Turns the counted cash typed by the cashier into a closed session, or into an outcome that says
 * why it was not closed. Permission, empty text and amount are checked in that order, before any
 * dialog opens. The service then receives the very expected figure the user confirmed. A result
 * that is not closed brings another expected figure, which feeds the next confirmation.
 */
#include "CloseCashFlow.h"

#include "CashPermissionNotice.h"
#include "treasury/TreasuryAmounts.h"
#include "treasury/TreasuryFailure.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"
#include "treasury/cash/ShiftTotalsMap.h"

#include "data/Money.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

QString closeConfirmationText(double expectedCash, double countedCash)
{
    const double difference = countedCash - expectedCash;
    // The sign is read after rounding, so a tiny negative that rounds to 0 counts as "Sobrante /
    // Exacto". Expected 1000 and counted 950 give -50, hence "Faltante".
    const bool shortage = roundHalfAwayFromZero(difference) < 0;
    return QStringLiteral("Dinero esperado en gaveta: ") + moneyText(expectedCash)
        + QStringLiteral("\nDinero real contado: ") + moneyText(countedCash) + QStringLiteral("\n\nDiferencia: ")
        + moneyText(difference) + QStringLiteral(" (")
        + (shortage ? QStringLiteral("Faltante") : QStringLiteral("Sobrante / Exacto"))
        + QStringLiteral(")\n\n¿Estás seguro de cerrar la caja?");
}

CloseCashOutcome closeCash(QWidget *screen, const CashScreenContext &context, const QString &countedText,
                           const QString &notes)
{
    if (!requireCashPermission(screen, context.shell))
        return CloseCashOutcome::NotStarted;
    if (countedText.isEmpty())
        return CloseCashOutcome::NotStarted;
    const std::optional<double> counted = readOpeningFloat(countedText);
    if (!counted) {
        showSnackBar(screen, kInvalidAmountMessage, SnackKind::Error);
        return CloseCashOutcome::Refused;
    }
    CashSessionService &cash = context.treasury.cashSession();
    try {
        double expected = cash.getActiveSessionSales().amount(kShiftExpectedCash);
        // Ends only by a cancel, a close or an exception. The dialog is built anew on each pass
        // because its text depends on the current expected figure.
        for (;;) {
            ModalDialog<ConfirmDialog> confirm(screen, QStringLiteral("Confirmar Cierre de Caja"),
                                               QStringLiteral("Cancelar"), QStringLiteral("Cerrar Caja"));
            confirm->setObjectName(QStringLiteral("closeCashConfirm"));
            confirm->addText(closeConfirmationText(expected, *counted));
            if (!confirm.exec())
                return CloseCashOutcome::Cancelled;
            const CashCloseResult result
                = cash.closeCashSession(context.userName(QStringLiteral("Cajero")), notes, *counted, expected);
            if (result.closed)
                break;
            expected = result.expectedCash;
        }
    } catch (const std::exception &error) {
        showSnackBar(screen, failureText(QStringLiteral("cerrar la caja"), error), SnackKind::Error);
        return CloseCashOutcome::Failed;
    }
    // Reached only after a successful close, so the other outcomes leave the held list of closed
    // shifts untouched.
    context.treasury.closedShifts().invalidate();
    return CloseCashOutcome::Closed;
}
