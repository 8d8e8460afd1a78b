#pragma once

#include "data/Sale.h"

class QWidget;
struct CashScreenContext;

// Opens the receipt's detail with the stored business profile (or a new one with its defaults,
// not stored), then the flow its chosen action leads to: invoicing, editing or annulling.
void openReceiptDetail(QWidget *screen, const CashScreenContext &context, const Sale &sale);
