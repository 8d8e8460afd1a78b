#pragma once

#include "data/Product.h"

#include <QHash>
#include <QList>
#include <QString>

// The quantity first suggested for a product at or below its minimum: twice the minimum less
// the stock, or 5 when that is not above 0.
double suggestedRestockQuantity(const Product &product);
// Whole quantities as digits ("10"), others with two decimals ("2.50").
QString restockQuantityText(double quantity);
// "PEDIDO DE REPOSICIÓN: " + the supplier, a rule of 35 "-", then "• " + name + ": " +
// quantity + " " + unit for each product (a product missing from the map counts 1), each
// line ended by a line feed.
QString restockOrderText(const QString &supplierName, const QList<Product> &products,
                         const QHash<qint64, double> &quantities);
