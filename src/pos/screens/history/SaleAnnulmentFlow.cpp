/*
 * Runs an annulment from the question to the result, for the sales history and for a client's
 * profile. Both entry points only fill in their texts and share annulSale(), which checks the
 * permission, asks for the kind of note, waits for the sales service behind a spinner, and then
 * shows success or hands the error to showFailure(). The screen may be closed at any dialog or
 * wait, so it is held in a QPointer and tested after each of them.
 */
#include "SaleAnnulmentFlow.h"

#include "AnnulmentDialogs.h"
#include "pos/history/SalesHistoryRules.h"
#include "pos/returns/SaleProducts.h"
#include "pos/sales/SalesService.h"
#include "pos/screens/returns/RefundSuccessDialog.h"

#include "catalog/LiveProducts.h"
#include "fiscal/screens/FiscalErrorDialog.h"
#include "printing/screens/ReceiptDialog.h"
#include "ui/SnackBar.h"

#include <QPointer>

namespace {

// Where the history's and the profile's annulments differ.
struct AnnulmentTexts
{
    // Passed on to the question about an internal sale; the one about an invoice has no such
    // paragraph.
    bool mentionEffects = true;
    QString internalDone;
    QString electronicDone;
    QString errorTitle; // of a failure that is not ARCA's
};

// Which note the user chose: nothing to stop, false for "NC-X", true for ARCA's.
std::optional<bool> askAnnulment(QWidget *screen, const AnnulmentScreen &on, const Sale &sale,
                                 bool mentionEffects)
{
    // An X receipt has no choice of note: a confirmed question gives false, the internal one.
    if (!sale.isFiscal) {
        if (!askAnnulInternalSale(screen, sale, mentionEffects))
            return std::nullopt;
        return false;
    }
    const bool electronicAllowed = on.hasPermission(QStringLiteral("billing.creditNote"));
    // The notice runs its own event loop, in which the screen can be destroyed; the guard keeps
    // the next dialog from getting a dangling parent.
    QPointer<QWidget> shown = screen;
    if (!electronicAllowed)
        showCreditNotePermissionNotice(screen);
    if (!shown)
        return std::nullopt;
    return askAnnulFiscalSale(screen, sale, electronicAllowed);
}

void showFailure(QWidget *screen, SalesService &sales, bool electronic, const QString &error,
                 const QString &plainTitle)
{
    const QString message = shownErrorMessage(error);
    const QString report = sales.lastArcaReport();
    const bool arca = isArcaFailure(electronic, message, report);
    FiscalErrorReport shown = FiscalErrorReport::read(arca, message);
    // The service's authoriser kept the short report of the attempt that failed.
    if (arca)
        shown.lastReport = report;
    // Opened without blocking, so the function returns at once and the dialog deletes itself when
    // closed.
    auto *dialog = new FiscalErrorDialog(
        screen, std::move(shown),
        arca ? QStringLiteral("No se pudo emitir la nota de crédito") : plainTitle);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

QCoro::Task<> annulSale(AnnulmentScreen on, Sale sale, AnnulmentTexts texts)
{
    QPointer<QWidget> screen = on.screen;
    // A credit note cannot itself be annulled, and the request ends without a message.
    if (sale.isCreditNote() || !screen)
        co_return;
    if (!on.hasPermission(QStringLiteral("pos.refund"))) {
        showRefundPermissionDialog(screen);
        co_return;
    }
    const std::optional<bool> electronic = askAnnulment(screen, on, sale, texts.mentionEffects);
    // No value means the user backed out. A value of false goes on, as it stands for the internal
    // note.
    if (!electronic || !screen)
        co_return;

    SalesService &sales = on.sales ? *on.sales : SalesService::instance();
    // The spinner is a child of the screen and is destroyed with it. The QPointer is null in that
    // case, and deleting null does nothing.
    QPointer<AnnulmentProgress> progress = new AnnulmentProgress(screen);
    progress->open();
    QCoro::Task<SaleOutcome> making =
        *electronic ? sales.createElectronicCreditNote(sale.id)
                    : sales.createInternalCreditNote(sale.id, annulmentReasons());
    const SaleOutcome outcome = co_await std::move(making);
    delete progress.data();

    // Done before the test of the screen, because the note exists and the stock has to be read
    // again even if the screen was closed during the wait.
    if (outcome.sale && on.products)
        on.products->refreshProducts(productIdsOf(*outcome.sale));
    if (!screen)
        co_return;
    // The presence of the note's sale decides between success and failure; on success the
    // outcome's message still goes to the success dialog.
    if (!outcome.sale) {
        showFailure(screen, sales, *electronic, outcome.outcome.message, texts.errorTitle);
        co_return;
    }
    if (on.annulled)
        on.annulled(*outcome.sale);
    showAnnulmentSuccess(screen, *electronic ? texts.electronicDone : texts.internalDone,
                         SnackKind::Success, outcome.voucher, outcome.outcome.message);
}

} // namespace

QCoro::Task<> annulSaleFromHistory(AnnulmentScreen on, Sale sale)
{
    AnnulmentTexts texts;
    texts.internalDone = QStringLiteral("Venta anulada internamente. Stock restaurado.");
    texts.electronicDone = QStringLiteral("Nota de Crédito Electrónica emitida con éxito.");
    texts.errorTitle = QStringLiteral("Error al Anular");
    return annulSale(std::move(on), std::move(sale), std::move(texts));
}

QCoro::Task<> annulSaleFromClientProfile(AnnulmentScreen on, Sale sale)
{
    AnnulmentTexts texts;
    // The profile's question leaves out the paragraph on stock, balance and cash, and its success
    // text is the same for both kinds of note.
    texts.mentionEffects = false;
    texts.internalDone = QStringLiteral("Venta anulada correctamente.");
    texts.electronicDone = texts.internalDone;
    texts.errorTitle = QStringLiteral("Error");
    return annulSale(std::move(on), std::move(sale), std::move(texts));
}

void openClientProfileReceipt(AnnulmentScreen on, const BusinessProfile &settings, const Sale &sale)
{
    // Stays empty when the sale cannot be annulled or the user lacks pos.refund, and the receipt
    // dialog then receives no annulment action.
    std::function<void()> onAnnul;
    // The lambda holds its own copies of the screen data and the sale, as it can run after this
    // function has returned.
    if (offersReturnAndAnnulment(sale, on.hasPermission(QStringLiteral("pos.refund"))))
        onAnnul = [shown = QPointer<QWidget>(on.screen), on, sale] {
            if (shown)
                annulSaleFromClientProfile(on, sale);
        };
    // The task runs to its end on its own; the dialog guards the screen.
    showReceiptDialog(on.screen, settings, sale, {}, std::move(onAnnul));
}
