#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QString>

// Settings and sales that receipt tests start from and change as each case needs.

// A new settings record of a named business, without logo.
BusinessProfile sampleSettings();
// A line of the sale.
SaleItem sampleItem(const QString &name, double quantity, double unitPrice);
// Invoice B 0001-00000042 with CAE, its due date and QR data, dated 5 March 2024 09:07, of
// the given number of lines.
Sale fiscalSale(int lines = 2);
// Internal receipt "X" number 7 of one line of 121.
Sale internalSale();

inline const QString kQrDataUrl = QStringLiteral(
    "https://www.afip.gob.ar/fe/qr/?p=eyJ2ZXIiOjEsImZlY2hhIjoiMjAyNC0wMy0wNSIsImN1aXQiOjMwNzEyMzQ1Njc4LCJwdG9W"
    "dGEiOjEsInRpcG9DbXAiOjYsIm5yb0NtcCI6NDIsImltcG9ydGUiOjI0MiwibW9uZWRhIjoiUEVTIiwiY3R6IjoxLCJ0aXBvRG9jUmVjIjo5"
    "OSwibnJvRG9jUmVjIjowLCJ0aXBvQ29kQXV0IjoiRSIsImNvZEF1dCI6NzQxMjM0NTY3ODkwMTJ9");
