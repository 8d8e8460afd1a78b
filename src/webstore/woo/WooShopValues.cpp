/*
 * Holds the rules for reading a shop product's price, the Spanish texts for HTTP failures and the
 * local form of the brand attribute. The functions depend on their arguments alone and share no
 * state.
 */
#include "WooShopValues.h"

#include <QJsonValue>

namespace {

double priceField(const QJsonObject &product, const QString &name)
{
    const QJsonValue value = product.value(name);
    if (value.isUndefined() || value.isNull())
        return 0;
    // 17 significant digits are enough for a double to come back unchanged from its text, so
    // numbers and texts can share the parsing below.
    QString text = value.isDouble() ? QString::number(value.toDouble(), 'g', 17) : value.toVariant().toString();
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : 0;
}

} // namespace

QString wooExampleStoreUrl()
{
    return QStringLiteral("https://mitienda.com.ar");
}

// An empty "regular_price" with "price" at "150,5" gives 150.5. The regular price wins even when a
// lower sale price is present, and a price of 0 counts as missing.
double wooProductPrice(const QJsonObject &product, double fallback)
{
    for (const QString &name : {QStringLiteral("regular_price"), QStringLiteral("price"), QStringLiteral("sale_price")}) {
        const double price = priceField(product, name);
        if (price > 0)
            return price;
    }
    return fallback;
}

QString wooHttpErrorText(int status, int importedSoFar)
{
    QString text;
    if (status == 401 || status == 403)
        text = QStringLiteral("Credenciales rechazadas (HTTP %1): revisá el Consumer Key y Secret y que la clave "
                              "REST API tenga permisos de Lectura (Read).")
                   .arg(status);
    else if (status == 404)
        text = QStringLiteral("El servidor respondió HTTP 404: revisá la URL de la tienda (debe ser la raíz del "
                              "WordPress, ej: %1).")
                   .arg(wooExampleStoreUrl());
    else
        text = QStringLiteral("La API de WooCommerce respondió con error HTTP %1.").arg(status);
    // The count is added only when something was imported, so a failure on the first page does not
    // mention 0 products.
    if (importedSoFar >= 1)
        text += QStringLiteral(" Se importaron %1 productos antes del error.").arg(importedSoFar);
    return text;
}

WooProductAttribute brandAttributeFallback(const QString &brand)
{
    return WooProductAttribute{0, QStringLiteral("Marca"), {brand}, true, false};
}
