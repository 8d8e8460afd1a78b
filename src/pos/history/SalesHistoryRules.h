#pragma once

#include "data/Sale.h"

#include <QList>
#include <QString>

// The history's filter chips, in their order: what each puts into the filter and its label.
struct HistoryChip
{
    QString
        filter; // "Todos", "Facturas/Ventas", "Notas de Crédito", "Fiscales (AFIP)", "Comprobantes X"
    QString label; // without the count
};
const QList<HistoryChip> &historyChips();

// Whether the chip's filter keeps the sale ("Todos" keeps all).
bool historyFilterKeeps(const QString &filter, const Sale &sale);
// The number of sales each chip keeps, in chip order.
QList<int> historyChipCounts(const QList<Sale> &sales);
// Whether the query (trimmed, lower case; empty keeps all) is in the client's name or
// document, the CAE, the letter, or the decimal text of the id or of the invoice number.
bool historyQueryKeeps(const QString &query, const Sale &sale);
// Those fields lower-cased in one text, one to a line, for searching many sales again.
QString historySearchText(const Sale &sale);

// The texts of a receipt's card.
QString receiptHeading(const Sale &sale);
// "AFIP" for a fiscal sale with CAE, "INT" for an X receipt, else empty.
QString receiptBadge(const Sale &sale);
QString receiptSubtitle(const Sale &sale);
QString receiptPaymentLine(const Sale &sale);
// "+$…" or, for a credit note, "-$…" of the absolute value.
QString receiptAmount(const Sale &sale);
// "Anulada" for a sale whose every unit was given back (annulled by a credit note, or returned
// whole), else empty: its card in the history and in the shift's list is tagged and its amount
// struck out, since it no longer counts.
QString annulledTag(const Sale &sale);
// The expanded card's item row: "2 x Yerba" and "$10.00".
QString receiptItemLabel(const SaleItem &item);
QString receiptItemAmount(const SaleItem &item);

// One action of a card: its menu or button text and its key.
struct HistoryAction
{
    QString label;
    QString key;
    bool asButton = false; // a button on the wide card, else a menu entry

    bool operator==(const HistoryAction &) const = default;
};
// Whether a sale may be exchanged or annulled: "pos.refund" held, and neither a credit note nor
// returned already.
bool offersReturnAndAnnulment(const Sale &sale, bool mayRefund);
// What the card offers: in the wide layout four buttons and a menu, in the compact one a menu.
// Exchange and annulment need "pos.refund" and a sale that is neither a credit note nor
// returned; the WhatsApp entry needs its dialog installed.
QList<HistoryAction> historyActions(const Sale &sale, bool wide, bool mayRefund, bool whatsApp);
