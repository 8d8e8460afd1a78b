#pragma once

#include "printing/layout/LayoutDocument.h"

struct ReceiptData;

// The document of an edited receipt in its format: a 58 or 80 mm roll page as long as its
// content, an A4 invoice, or a digital voucher of 100 x 150 mm. A missing font or logo never
// stops it.
LayoutDocument buildEditedReceiptPdf(const ReceiptData &receipt);
