#pragma once

#include "data/Sale.h"

class QWidget;

// The parts of the receipt dialog's body, as the sale reads: a credit note in red tones,
// any other receipt with a green totals box.

// Date and payment, client, document and VAT condition.
QWidget *receiptDetailsBox(const Sale &sale, QWidget *parent);
// The authorisation box of a fiscal sale with a CAE; nullptr for any other.
QWidget *receiptAuthorisationBox(const Sale &sale, QWidget *parent);
// "Detalle de Ítems:" and one row per item, all of them.
QWidget *receiptItemsTable(const Sale &sale, QWidget *parent);
// Net, VAT and exempt amounts when they apply, and the total.
QWidget *receiptTotalsBox(const Sale &sale, QWidget *parent);
