/*
 * Decides how a sale appears in the history: whether a filter or query keeps it, which texts
 * describe it, and which actions it offers. The functions work only on the values passed in and
 * change none of them. Most texts and actions turn on three facts of the sale: whether it is a
 * credit note, whether it is fiscal and whether it was returned. The chips and the filter share
 * one set of keys, which also gives the counts their order.
 */
#include "SalesHistoryRules.h"

#include "app/TextFormat.h"
#include "data/Money.h"

#include <cmath>

namespace {

// These are the filter keys, compared by value. The labels on the chips are separate texts, as
// "Facturas/Ventas" against "Facturas / Ventas" shows, so a label can change without touching the
// filter.
const QString kAll = QStringLiteral("Todos");
const QString kSales = QStringLiteral("Facturas/Ventas");
const QString kNotes = QStringLiteral("Notas de Crédito");
const QString kFiscal = QStringLiteral("Fiscales (AFIP)");
const QString kInternal = QStringLiteral("Comprobantes X");

// The receipt number needs both the point of sale and the invoice number. If either is missing the
// sale's own id is shown, as in " #57".
QString numberSuffix(const Sale &sale)
{
    if (sale.pointOfSale && sale.invoiceNumber)
        return QStringLiteral(" Nº ") + receiptNumberText(*sale.pointOfSale, *sale.invoiceNumber);
    return QStringLiteral(" #%1").arg(sale.id);
}

} // namespace

const QList<HistoryChip> &historyChips()
{
    static const QList<HistoryChip> chips = {
        {kAll, QStringLiteral("Todos")},
        {kSales, QStringLiteral("Facturas / Ventas")},
        {kNotes, QStringLiteral("Notas de Crédito")},
        {kFiscal, QStringLiteral("Fiscales AFIP / CAE")},
        {kInternal, QStringLiteral("Comprobantes X")},
    };
    return chips;
}

// The key for all and any unknown key keep every sale. Credit notes are sorted by isFiscal like
// other sales, so they also appear under the fiscal or X filter.
bool historyFilterKeeps(const QString &filter, const Sale &sale)
{
    if (filter == kSales)
        return !sale.isCreditNote();
    if (filter == kNotes)
        return sale.isCreditNote();
    if (filter == kFiscal)
        return sale.isFiscal;
    if (filter == kInternal)
        return !sale.isFiscal;
    return true;
}

// Counts follow the order of historyChips, and one sale counts under several chips. A single
// fiscal invoice gives 1, 1, 0, 1, 0.
QList<int> historyChipCounts(const QList<Sale> &sales)
{
    QList<int> counts(historyChips().size(), 0);
    for (const Sale &sale : sales)
        for (qsizetype i = 0; i < counts.size(); ++i)
            counts[i] += historyFilterKeeps(historyChips().at(i).filter, sale) ? 1 : 0;
    return counts;
}

// The query has to arrive in lower case: the searched text is lowered and the comparison respects
// case.
bool historyQueryKeeps(const QString &query, const Sale &sale)
{
    return query.isEmpty() || historySearchText(sale).contains(query);
}

QString historySearchText(const Sale &sale)
{
    // The line break keeps a match within one field. Without it, id 12 and invoice number 345
    // would run together and be found by "1234".
    const QChar next(u'\n');
    return sale.clientName.value_or(QString()).toLower() + next
           + sale.clientDocument.value_or(QString()).toLower() + next
           + sale.cae.value_or(QString()).toLower() + next
           + sale.invoiceLetter.value_or(QString()).toLower() + next + QString::number(sale.id)
           + next + (sale.invoiceNumber ? QString::number(*sale.invoiceNumber) : QString());
}

QString receiptHeading(const Sale &sale)
{
    // Tested before isFiscal, so an internal credit note is still headed as a credit note. Without
    // a letter a note shows "NC-X" and an invoice "B".
    if (sale.isCreditNote())
        return QStringLiteral("NOTA DE CRÉDITO ")
               + sale.invoiceLetter.value_or(QStringLiteral("NC-X")) + numberSuffix(sale);
    if (!sale.isFiscal)
        return QStringLiteral("COMPROBANTE X #%1").arg(sale.id);
    return QStringLiteral("FACTURA ") + sale.invoiceLetter.value_or(QStringLiteral("B"))
           + numberSuffix(sale);
}

QString receiptBadge(const Sale &sale)
{
    // Three outcomes: "INT" for an internal receipt, "AFIP" for a fiscal one with a CAE, and no
    // badge for a fiscal one still without it.
    if (!sale.isFiscal)
        return QStringLiteral("INT");
    return sale.cae ? QStringLiteral("AFIP") : QString();
}

QString receiptSubtitle(const Sale &sale)
{
    return dateTimeText(sale.date) + QStringLiteral(" • ")
           + sale.clientName.value_or(QStringLiteral("Consumidor Final"));
}

QString receiptPaymentLine(const Sale &sale)
{
    QString line = QStringLiteral("Pago: ") + sale.paymentMethod;
    if (sale.isFiscal && sale.cae)
        line += QStringLiteral(" • CAE: ") + *sale.cae;
    return line;
}

QString receiptAmount(const Sale &sale)
{
    // The sign comes from the kind of receipt, so a note stored as -1500 or 1500 reads "-$1500.00"
    // either way, never with two minus signs.
    if (sale.isCreditNote())
        return QStringLiteral("-$") + formatFixed(std::abs(sale.total));
    return QStringLiteral("+$") + formatFixed(sale.total);
}

QString annulledTag(const Sale &sale)
{
    return sale.isReturned && !sale.isCreditNote() ? QStringLiteral("Anulada") : QString();
}

QString receiptItemLabel(const SaleItem &item)
{
    // An item without a quantity counts as one unit.
    const double quantity = item.quantity.value_or(1);
    return quantityText(quantity) + QStringLiteral(" x ") + item.productName.value_or(QString());
}

QString receiptItemAmount(const SaleItem &item)
{
    return QStringLiteral("$") + formatFixed(std::abs(item.subtotal.value_or(0)));
}

// Return and annulment share this condition, so historyActions offers both or neither, in the wide
// and the narrow layout alike.
bool offersReturnAndAnnulment(const Sale &sale, bool mayRefund)
{
    return mayRefund && !sale.isCreditNote() && !sale.isReturned;
}

// Actions are listed in display order, and the second text is the key, which is the same in both
// layouts for the same action. A wide credit note with WhatsApp gets print, whatsapp and detail
// only.
QList<HistoryAction> historyActions(const Sale &sale, bool wide, bool mayRefund, bool whatsApp)
{
    const bool canReturn = offersReturnAndAnnulment(sale, mayRefund);
    QList<HistoryAction> actions;
    if (wide) {
        actions.append({QStringLiteral("Imprimir / PDF"), QStringLiteral("print"), true});
        if (whatsApp)
            actions.append(
                {QStringLiteral("Enviar por WhatsApp"), QStringLiteral("whatsapp"), true});
        actions.append({QStringLiteral("Ver Detalle Completo"), QStringLiteral("detail"), true});
        if (canReturn)
            actions.append({QStringLiteral("Cambio / Devolución"), QStringLiteral("cambio"), true});
        // The A4 invoice needs no refund right and stays available for a returned sale; only
        // credit notes lack it.
        if (!sale.isCreditNote())
            actions.append({QStringLiteral("Imprimir Factura A4"), QStringLiteral("print_a4")});
        if (canReturn)
            actions.append({QStringLiteral("Anular / Nota de Crédito"), QStringLiteral("anular")});
        return actions;
    }
    actions.append({QStringLiteral("Ver Detalle"), QStringLiteral("detail")});
    actions.append({QStringLiteral("Imprimir Ticket"), QStringLiteral("print")});
    if (whatsApp)
        actions.append({QStringLiteral("WhatsApp"), QStringLiteral("whatsapp")});
    if (canReturn) {
        actions.append({QStringLiteral("Cambio / Devolución"), QStringLiteral("cambio")});
        actions.append({QStringLiteral("Anular"), QStringLiteral("anular")});
    }
    return actions;
}
