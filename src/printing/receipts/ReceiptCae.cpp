/*
 * Picks the CAE data out of a fiscal sale, taking caeVoidDate as the due date.
 */
#include "ReceiptCae.h"

#include "ReceiptStyle.h"

std::optional<ReceiptCae> receiptCaeOf(const Sale &sale)
{
    if (!sale.isFiscal || !hasText(sale.cae))
        return std::nullopt;
    return ReceiptCae{*sale.cae, sale.caeVoidDate, sale.qrDataUrl};
}
