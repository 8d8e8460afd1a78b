#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// How values of the WooCommerce shop are read, and the texts its failures are told with.

// The example shop root shown in the settings tab and in the HTTP 404 text.
QString wooExampleStoreUrl();

// The price of a shop product: the first of "regular_price", "price" and "sale_price" above 0
// (each text trimmed, "," read as "."; absent, empty or not a number counts as 0), else the
// fallback.
double wooProductPrice(const QJsonObject &product, double fallback = 0);

// The text of a product page that failed with the status, after that many products imported.
QString wooHttpErrorText(int status, int importedSoFar);

// A product attribute of the shop's body.
struct WooProductAttribute
{
    qint64 id = 0;
    QString name;
    QStringList options;
    bool visible = true;
    bool variation = false;
};

// The brand as the local attribute "Marca" (id 0), when the shop's global one is not there.
WooProductAttribute brandAttributeFallback(const QString &brand);
