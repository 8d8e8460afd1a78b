#pragma once

#include "pos/cart/CartLine.h"

#include "data/Sale.h"
#include "fiscal/ArcaClient.h"

#include <QList>

// The sale line of a cart line: name, variant, price, quantity, subtotal, bonus flag and
// the product's VAT rate, with a new syncId. Net, VAT and discount come from
// splitSaleAmounts once the sale's total is known.
SaleItem toSaleItem(const CartLine &line);

// Spreads the discount taken (the lines' subtotals less the sale's total, kept to the cent)
// over the lines with a subtotal, pro rata, as their discountAmount, and splits what each
// line pays into net and VAT by its rate (an exempt line, rate 0 or none, pays exempt).
// The cents that rounding leaves go to the largest line, so the sale's net + VAT + exempt
// equals its total exactly; totalDiscount is the discount taken, absent when none. Works
// on negative lines (a credit note) too. The caller keeps the total between 0 and the
// subtotal (for a credit note, between the subtotal and 0).
void splitSaleAmounts(Sale &sale);

// What a line pays: its subtotal less its discount, to the cent.
double linePaid(const SaleItem &item);

// The sale's VAT buckets for ARCA, in the order the rates first appear, in absolute amounts:
// each rate's net and VAT, and the exempt lines in the 0 % bucket with what they pay.
QList<VatBucket> saleVatBuckets(const Sale &sale);

// Puts the rounding residue of an imported sale into its exempt amount (absent amounts
// count 0): exempt becomes the total less net and VAT, unless that would be negative.
void balanceSaleAmounts(Sale &sale);

// The credit-note line of `quantity` units of a sold line, at the price paid: negative
// quantity and subtotal, the sold line's product, variant, price and rate, a new syncId.
// Net and VAT come from splitSaleAmounts over the note.
SaleItem negateSaleItem(const SaleItem &item, double quantity);
