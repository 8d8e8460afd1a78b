/*
 * Takes a checkout from the chosen receipt kind to a stored sale and its printed papers.
 * confirmPayment() checks the state, hands the request to the sales service and waits; a failure
 * goes through reportFailure() and may run confirmPayment() again with the X kind, while a success
 * goes on to finishSale() on the sale screen. The dialog and the screen can be destroyed during a
 * wait or a nested dialog, so both are held in QPointers and tested again afterwards.
 */
#include "PaymentConfirmation.h"

#include "CheckoutDialog.h"
#include "FiscalErrorFallback.h"
#include "pos/cart/PosState.h"
#include "pos/checkout/CheckoutSale.h"
#include "pos/sales/SalesService.h"
#include "pos/screens/cart/PosScreen.h"

#include "catalog/LiveProducts.h"
#include "printing/screens/ReceiptPrinting.h"
#include "ui/SnackBar.h"

#include <QPointer>

namespace {

// The result, and the sales service's warning for the cashier on a line of its own.
QString successText(const Sale &sale, const QString &warning)
{
    // With letter B and number 42 the second line reads "Factura B Nº 42 autorizada."; a missing
    // letter becomes empty text and a missing number 0.
    QString text = QStringLiteral("¡Venta completada con éxito!");
    if (sale.isFiscal)
        text += QStringLiteral("\nFactura %1 Nº %2 autorizada.")
                    .arg(sale.invoiceLetter.value_or(QString()))
                    .arg(sale.invoiceNumber.value_or(0));
    else
        text += QStringLiteral("\nComprobante X interno registrado.");
    return warning.isEmpty() ? text : text + QLatin1Char('\n') + warning;
}

QList<qint64> soldProductIds(const QList<CartLine> &lines)
{
    // Keeps the order of first appearance: lines with products 7, 3, 7 give 7, 3, so a product
    // sold on two lines is listed once.
    QList<qint64> ids;
    for (const CartLine &line : lines) {
        if (!ids.contains(line.product.id))
            ids.append(line.product.id);
    }
    return ids;
}

// After the dialog closed: what happens on the sale screen, which may close meanwhile.
QCoro::Task<> finishSale(QPointer<PosScreen> screen, CheckoutState state, Sale sale, QString warning)
{
    showSnackBar(screen, successText(sale, warning), SnackKind::Success);
    // Awaited, so the gift ticket is done before the receipt starts. It does not depend on
    // printReceiptAfterSale, which is tested only below.
    if (state.giftTicket) {
        co_await printReceiptPdf(screen, state.settings, sale, {.askKind = false, .exchangeTicket = true});
        if (!screen)
            co_return;
    }
    if (!state.settings.printReceiptAfterSale)
        co_return;
    const PosHooks &hooks = screen->pos().hooks();
    if (hooks.showReceipt)
        hooks.showReceipt(screen, state.settings, sale);
    else
        printReceiptPdf(screen, state.settings, sale, {.askKind = true});
}

// The failure in the error dialog; true when the cashier chose to save the sale as X.
bool reportFailure(CheckoutDialog &dialog, const QString &receiptKind, const QString &error, SalesService &sales)
{
    QString message = error;
    // The prefix is 11 characters long: "Exception: sin conexión" becomes "sin conexión".
    if (message.startsWith(QLatin1String("Exception: ")))
        message.remove(0, 11);
    const QString report = sales.lastArcaReport();
    FiscalErrorNotice notice;
    notice.message = message;
    notice.report = report;
    // A failure counts as ARCA's only for an invoice kind, and then needs a sign of it: the name
    // in the message, in upper or lower case, or a report left by the attempt.
    notice.fiscal = receiptKind.contains(QLatin1String("Factura"))
                    && (message.toLower().contains(QLatin1String("arca")) || !report.isEmpty());
    // ARCA authorised the invoice (or may have: its answer was lost) and it waits on disk to be
    // stored, so the same sale must not become an X receipt as well.
    const SalesService::PendingState pending = sales.pendingStateOf(dialog.state().syncId);
    notice.title = pending == SalesService::PendingState::Authorised
                       ? QStringLiteral("No se pudo guardar la factura")
                   : notice.fiscal ? QStringLiteral("No se pudo emitir la factura")
                                   : QStringLiteral("Error");
    // Any pending state other than None withholds the offer, not only Authorised, and so does the
    // lack of the billing.blank permission.
    notice.offerSaveAsX = notice.fiscal && pending == SalesService::PendingState::None
                          && dialog.state().permissions.contains(QStringLiteral("billing.blank"));
    // Without a sale screen there are no hooks to ask, and the plain dialog is used.
    const PosHooks *hooks = dialog.screen() ? &dialog.screen()->pos().hooks() : nullptr;
    if (hooks && hooks->showFiscalError)
        return hooks->showFiscalError(&dialog, notice);
    return showPlainFiscalError(&dialog, notice);
}

} // namespace

QCoro::Task<> confirmPayment(CheckoutDialog *target, QString receiptKind)
{
    const QPointer<CheckoutDialog> dialog(target);
    CheckoutState &state = dialog->state();
    // A repeated press while the sale is being stored ends here and starts no second one.
    if (state.processing)
        co_return;
    if (receiptKind.contains(QLatin1String("Factura")) && !state.settings.enableArcaBilling) {
        showSnackBar(
            dialog,
            QStringLiteral("Para emitir Facturas A, B, C o M debés activar ARCA en los Ajustes."),
            SnackKind::Error);
        co_return;
    }
    // Holds either the request or the text that tells the cashier why the sale cannot be made.
    std::variant<SaleRequest, QString> request = checkoutSaleRequest(state, receiptKind);
    if (const QString *refusal = std::get_if<QString>(&request)) {
        showSnackBar(dialog, *refusal, SnackKind::Error);
        co_return;
    }
    SalesService &sales = *dialog->services().sales;
    dialog->setProcessing(true);
    const SaleOutcome outcome = co_await sales.completeSale(std::get<SaleRequest>(std::move(request)));
    // state refers into the dialog, so nothing of it may be read after the wait until the dialog
    // is known to exist.
    if (!dialog)
        co_return;
    if (!outcome.outcome.succeeded) {
        // Cleared before the error dialog, since the second confirmPayment() would otherwise end
        // at its own test of state.processing.
        dialog->setProcessing(false);
        // The order matters: a hidden dialog reports nothing, and the last test is needed because
        // the dialog can go away while the error is on show.
        if (dialog->isVisible() && reportFailure(*dialog, receiptKind, outcome.outcome.message, sales) && dialog)
            co_await confirmPayment(dialog, xReceiptKind());
        co_return;
    }
    const Sale sale = *outcome.sale;
    dialog->services().live->refreshProducts(soldProductIds(state.lines));
    // The screen and the state are copied before accept(), because the dialog that holds them may
    // not outlive its closing.
    const QPointer<PosScreen> screen = dialog->screen();
    const CheckoutState finished = state;
    dialog->accept();
    if (!screen)
        co_return;
    screen->pos().allClients().invalidate();
    screen->clearSale();
    co_await finishSale(screen, finished, sale, outcome.outcome.message);
}
