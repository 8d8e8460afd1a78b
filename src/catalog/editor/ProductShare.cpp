/*
 * Builds the share text by appending one part per enabled option, leaving out the code,
 * description or link when its source text is empty.
 */
#include "ProductShare.h"

#include <QRegularExpression>

QString productShareText(const ShareSource &source, const ShareOptions &options)
{
    QString text;
    if (options.name)
        text += QLatin1Char('*') + source.name.trimmed() + QStringLiteral("*\n");
    if (options.sku && !source.barcode.isEmpty())
        text += QStringLiteral("SKU: ") + source.barcode.trimmed() + QLatin1Char('\n');
    if (options.price)
        text += QStringLiteral("Precio: $") + source.salePrice.trimmed() + QLatin1Char('\n');
    if (options.shortDescription && !source.shortDescription.isEmpty()) {
        // Tags and entities are removed before the emptiness test, so "<p></p>" adds no blank
        // lines and "<p>Algodón</p>" gives "Algodón". The expression is static to be built once.
        static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[^;]+;"));
        const QString plain = QString(source.shortDescription).remove(markup).trimmed();
        if (!plain.isEmpty())
            text += QLatin1Char('\n') + plain + QLatin1Char('\n');
    }
    if (options.webLink && !source.wooCommerceId.isEmpty() && !source.shopUrl.isEmpty()) {
        const QString shop = source.shopUrl.startsWith(QLatin1String("http"))
                                 ? source.shopUrl
                                 : QStringLiteral("https://") + source.shopUrl;
        text += QStringLiteral("\nVer en la web: ") + shop + QStringLiteral("/?p=")
                + source.wooCommerceId + QLatin1Char('\n');
    }
    return text;
}
