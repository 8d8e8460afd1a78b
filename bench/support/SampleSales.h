/*
 * Builds a sale in memory for benchmarks, adding each line to its total, and gives a minute and a
 * day in microseconds. Nothing is stored here; that is left to the caller.
 */
#pragma once

#include "data/Sale.h"
#include "data/storage/DateTime.h"

#include <QUuid>

constexpr qint64 kMinuteUs = 60LL * 1000000;
// 86,400,000,000, too large for 32 bits, hence the 64-bit type.
constexpr qint64 kDayUs = 24LL * 60 * kMinuteUs;

// A sale of three lines (products 1 to 3, 150.50, 151.50 and 152.50 at 21 %) on date, paid by
// method, with fresh sync ids.
inline Sale threeLineSale(DateTime date, const QString &method)
{
    Sale sale = initSale();
    sale.date = date;
    sale.paymentMethod = method;
    sale.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The loop adds to this, ending at 454.50.
    sale.total = 0;
    for (int line = 0; line < 3; ++line) {
        SaleItem item = initSaleItem();
        item.productId = 1 + line;
        item.productName = QStringLiteral("Producto de prueba %1").arg(line);
        item.quantity = 1;
        item.unitPrice = 150.5 + line;
        item.subtotal = item.unitPrice;
        item.vatRate = 21;
        item.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        sale.total += *item.subtotal;
        sale.items.append(item);
    }
    return sale;
}
