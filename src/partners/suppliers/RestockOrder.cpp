/*
 * Works out restock quantities and writes them into a plain-text order, without reading or storing
 * anything itself.
 */
#include "RestockOrder.h"

#include "data/Money.h"

#include <cmath>

double suggestedRestockQuantity(const Product &product)
{
    // Minimum 10 and stock 4 suggest 16; without a minimum, stock 3 gives -3 and so 5.
    const double suggested = 2 * product.minStock.value_or(0) - product.stock;
    return suggested > 0 ? suggested : 5;
}

QString restockQuantityText(double quantity)
{
    // The bound keeps the cast within qint64 and sends infinity to formatFixed.
    if (quantity == std::trunc(quantity) && std::abs(quantity) < 1e15)
        return QString::number(qint64(quantity));
    return formatFixed(quantity);
}

QString restockOrderText(const QString &supplierName, const QList<Product> &products,
                         const QHash<qint64, double> &quantities)
{
    QString text = QStringLiteral("PEDIDO DE REPOSICIÓN: ") + supplierName + QLatin1Char('\n')
                   + QString(35, QLatin1Char('-')) + QLatin1Char('\n');
    for (const Product &product : products) {
        text += QStringLiteral("• ") + product.name + QStringLiteral(": ")
                + restockQuantityText(quantities.value(product.id, 1)) + QLatin1Char(' ')
                + product.unitOfMeasure + QLatin1Char('\n');
    }
    return text;
}
