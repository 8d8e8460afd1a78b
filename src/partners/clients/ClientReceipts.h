#pragma once

#include "data/Sale.h"

#include <QList>
#include <QString>

// The rules of a client's receipts tab.

enum class ClientReceiptKind { CreditNote, InternalReceipt, Invoice };
ClientReceiptKind clientReceiptKind(const Sale &sale);

// The chips' keys, in their order.
inline const QString kAllReceipts = QStringLiteral("Todos");
inline const QString kInvoiceReceipts = QStringLiteral("Facturas");
inline const QString kCreditNoteReceipts = QStringLiteral("Notas de Crédito");
inline const QString kFiscalReceipts = QStringLiteral("Fiscales");
inline const QString kInternalReceipts = QStringLiteral("Comprobantes X");
const QStringList &clientReceiptFilters();

// Whether the sale counts under the filter's chip (any other filter keeps every sale).
bool matchesReceiptFilter(const Sale &sale, const QString &filter);
// The lower-cased texts a search looks into: id, invoice number, CAE, payment method and the
// item names, separated by line breaks.
QString receiptSearchKey(const Sale &sale);
// How many of the sales each chip counts, in the chips' order.
QList<int> receiptFilterCounts(const QList<Sale> &sales);

// "NOTA DE CRÉDITO NC-B Nº 0003-00000127", "COMPROBANTE X #12", "FACTURA B #7".
QString clientReceiptHeading(const Sale &sale);
// "CAE AFIP" for an authorised fiscal sale, "INTERNO" for an X receipt, else empty.
QString clientReceiptBadge(const Sale &sale);
// "-$12.50" for a credit note, "+$12.50" otherwise.
QString clientReceiptAmount(const Sale &sale);
// The quantity of an item line: "1" when missing, whole numbers without decimals.
QString receiptItemQuantity(const SaleItem &item);
// Whether the sale may still be annulled: neither a credit note nor returned.
bool isOpenForClientAnnulment(const Sale &sale);
