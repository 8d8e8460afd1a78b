#pragma once

#include "data/Sale.h"

#include <QList>
#include <QString>

#include <optional>

// The kinds of the shift's receipts and the rules of the receipts list.

enum class ShiftReceiptKind { Internal, Invoice, Annulment };

// "REFUND" for a total below 0, "FISCAL" for a fiscal sale, "X" for any other; nothing for
// a total that is not a number.
std::optional<ShiftReceiptKind> classifyShiftReceipt(const Sale &sale);
// The filter keys: "TODOS", "X", "FISCAL", "REFUND".
QString shiftReceiptKey(ShiftReceiptKind kind);

// "FACTURA B 0001-00000042": the letter (B when unset), the point of sale (1) and the number
// (the sale id when unset), for the badge and, with prefix "Factura Fiscal ", the detail.
QString invoiceNumberLabel(const Sale &sale, const QString &prefix);
// The card's badge text of the kind.
QString shiftReceiptBadge(const Sale &sale, ShiftReceiptKind kind);
// The client's name, or "Consumidor Final" when unset or empty.
QString receiptClientName(const Sale &sale);
// "1 producto", "2 productos".
QString productCountText(int lines);
// A quantity without a fraction as a whole number, any other as a plain decimal ("2.5").
QString receiptQuantityText(double quantity);

// Whether the sale passes the kind filter and the search text (trimmed and lower-cased).
bool matchesShiftReceiptSearch(const Sale &sale, const QString &filter, const QString &searchText);

struct ShiftReceiptCounts
{
    int all = 0;
    int internal = 0;
    int invoices = 0;
    int annulments = 0;
};
ShiftReceiptCounts countShiftReceipts(const QList<Sale> &sales);

// A sale that may still be annulled or invoiced: not a credit note and not already returned.
bool isOpenForAnnulment(const Sale &sale);
