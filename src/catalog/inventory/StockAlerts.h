#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Product;

// One row of "Alertas de Reposición".
struct StockAlertRow
{
    qint64 productId = 0;
    QString title;            // the name
    qsizetype variantBadge = 0; // the variants' count, 0 for no badge
    QString subtitle;         // "SKU: … | Proveedor: …"
    QStringList lowVariants;  // "M: 1.0 u. (mín 2.0)", one per low variant in order
    QString stock;            // "Stock: …" (the total of the variants where they count)
    QString minimum;          // "Mínimo: …", empty without a minimum of its own
};

// The rows of the live products that need reordering, in list order.
QList<StockAlertRow> stockAlertRows(const QList<Product> &products);
// "Tenés n productos que necesitan reposición urgente."
QString stockAlertBanner(qsizetype count);
