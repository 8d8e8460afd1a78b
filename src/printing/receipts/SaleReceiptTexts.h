#pragma once

#include "data/Sale.h"

#include <QString>

#include <optional>

// Texts that the receipt dialog and the WhatsApp message write about a sale.

// The sale's invoice letter, or the fallback when it has none (or an empty one).
QString invoiceLetterOr(const Sale &sale, const QString &fallback);

// A VAT rate as it reads: "21%", "10.5%"; "21%" when the line has none.
QString vatRateText(const std::optional<double> &rate);

// The receipt dialog's heading: "NOTA DE CRÉDITO NC-B Nº 0001-00000042",
// "COMPROBANTE DE VENTA (X) #57", "FACTURA B #57" (no point of sale or number).
QString receiptDialogTitle(const Sale &sale);

// An item's quantity: "1" when it has none, else as quantityText writes it.
QString itemQuantityText(const SaleItem &item);
// An item's product name, "Ítem" when it has none.
QString itemNameText(const SaleItem &item);
