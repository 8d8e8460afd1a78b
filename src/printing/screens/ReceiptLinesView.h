#pragma once

#include "printing/receipts/ReceiptData.h"

class QWidget;

// The receipt's lines, read only, in a box 150 high: each the description cut with an
// ellipsis, "Cant: " and the quantity below it, and the subtotal at the right edge.
QWidget *receiptLinesView(const QList<ReceiptLine> &lines, QWidget *parent);
