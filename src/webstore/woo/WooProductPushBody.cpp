/*
 * Builds the JSON text that a product push sends, from the stored product and the ids, brand
 * attribute and images already found on the shop. wooProductBody drives one OrderedJsonWriter from
 * start to end, and the helpers add their piece to whatever object or array is open, so the order
 * of the calls is the order of the members. The parsing of attribute texts, dimensions and stock
 * sits in separate functions that keep no state. Nothing here talks to the shop.
 */
#include "WooProductPushBody.h"

#include "app/OrderedJsonWriter.h"
#include "data/Product.h"
#include "data/ProductStock.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Trims before testing for emptiness, so "a, ,b," split at the commas gives {"a", "b"}; order and
// repeats are kept.
QStringList trimmedParts(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept;
}

// JSON has no NaN or infinity, so such a value becomes 0. The callers send the result as a JSON
// string, not as a number.
QString decimalText(double value)
{
    return OrderedJsonWriter::numberText(std::isfinite(value) ? value : 0.0);
}

// Wraps each id in an object of its own: 3 and 7 under "tags" give "tags":[{"id":3},{"id":7}]. An
// empty list would still write an empty array, so wooProductBody tests for content first.
void writeIds(OrderedJsonWriter &json, const QString &key, const QList<qint64> &ids)
{
    json.key(key);
    json.beginArray();
    for (const qint64 id : ids) {
        json.beginObject();
        json.key(QStringLiteral("id"));
        json.integer(id);
        json.endObject();
    }
    json.endArray();
}

// Writes a bare object without a key, so the caller must have an array open.
void writeAttribute(OrderedJsonWriter &json, const WooProductAttribute &attribute)
{
    json.beginObject();
    json.key(QStringLiteral("id"));
    json.integer(attribute.id);
    json.key(QStringLiteral("name"));
    json.string(attribute.name);
    json.key(QStringLiteral("options"));
    json.beginArray();
    for (const QString &option : attribute.options)
        json.string(option);
    json.endArray();
    json.key(QStringLiteral("visible"));
    json.boolean(attribute.visible);
    json.key(QStringLiteral("variation"));
    json.boolean(attribute.variation);
    json.endObject();
}

void writeImage(OrderedJsonWriter &json, const WooImage &image)
{
    json.beginObject();
    json.key(QStringLiteral("src"));
    json.string(image.src);
    // A missing id or name leaves its member out instead of writing null.
    if (image.id) {
        json.key(QStringLiteral("id"));
        json.integer(*image.id);
    }
    if (image.name) {
        json.key(QStringLiteral("name"));
        json.string(*image.name);
    }
    json.endObject();
}

void writeText(OrderedJsonWriter &json, const QString &key, const QString &text)
{
    json.key(key);
    json.string(text);
}

} // namespace

// Cuts at the first colon only: "Medida: 10:20, 30" gives the name "Medida" with the values
// "10:20" and "30".
QList<WooProductAttribute> wooAttributesOf(const QStringList &texts)
{
    QList<WooProductAttribute> attributes;
    for (const QString &text : texts) {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString name = text.left(colon).trimmed();
        const QString lower = name.toLower();
        const QStringList values = trimmedParts(text.mid(colon + 1).split(QLatin1Char(',')));
        if (name.isEmpty() || lower == QLatin1String("marca") || lower == QLatin1String("brand") ||
            values.isEmpty())
            continue;
        // Id 0 ties the attribute to this product and not to a global attribute of the shop; it is
        // shown on the page and makes no variations.
        attributes.append({0, name, values, true, false});
    }
    return attributes;
}

// The sizes stay text and are not checked as numbers. "10 x 20 x 5 cm" loses its unit, splits at
// each "x" and gives "10", "20" and "5"; parts after the third are ignored.
std::optional<WooDimensions> wooDimensionsOf(const QString &text)
{
    QString sizes = text.trimmed().toLower();
    if (sizes.isEmpty())
        return std::nullopt;
    // "cm" has to go before the lone "m"; the other way round, a "c" would stay stuck to the last
    // size.
    sizes.remove(QStringLiteral("cm")).remove(QLatin1Char('m'));
    static const QRegularExpression separator(QStringLiteral("[xX*]"));
    const QStringList parts = trimmedParts(sizes.trimmed().split(separator));
    // Empty pieces are already gone, so "10 x" counts as one size and gives none.
    if (parts.size() < 2)
        return std::nullopt;
    return WooDimensions{parts[0], parts[1], parts.size() >= 3 ? parts[2] : QStringLiteral("0")};
}

// 7.9 counts as 7 and -2.5 as -2. The finite test must come before the cast, since turning NaN or
// infinity into an integer is undefined in C++.
qint64 wooStockQuantity(const Product &product)
{
    const double stock = effectiveStock(product);
    return std::isfinite(stock) ? qint64(std::trunc(stock)) : 0;
}

// Name, type, price, both descriptions, sku, stock and status are written for every product, with
// an empty text for a missing description. The rest follows only when there is something to send,
// so that an update does not touch those members on the shop.
QByteArray wooProductBody(const Product &product, const WooProductLinks &links)
{
    OrderedJsonWriter json(0);
    json.beginObject();
    writeText(json, QStringLiteral("name"), product.name);
    writeText(json, QStringLiteral("type"), QStringLiteral("simple"));
    writeText(json, QStringLiteral("regular_price"), decimalText(product.price));
    writeText(json, QStringLiteral("description"), product.description.value_or(QString()));
    writeText(json, QStringLiteral("short_description"), product.shortDescription.value_or(QString()));
    writeText(json, QStringLiteral("sku"), product.barcode);
    // WooCommerce keeps count of "stock_quantity" only for products with "manage_stock" on, so the
    // two go together.
    json.key(QStringLiteral("manage_stock"));
    json.boolean(true);
    json.key(QStringLiteral("stock_quantity"));
    json.integer(wooStockQuantity(product));
    writeText(json, QStringLiteral("status"), QStringLiteral("publish"));
    if (!links.categoryIds.isEmpty())
        writeIds(json, QStringLiteral("categories"), links.categoryIds);
    if (!links.tagIds.isEmpty())
        writeIds(json, QStringLiteral("tags"), links.tagIds);
    if (links.brandId)
        writeIds(json, QStringLiteral("brands"), {*links.brandId});

    QList<WooProductAttribute> attributes = wooAttributesOf(product.attributes.value_or(QStringList()));
    // The brand comes first in the list. wooAttributesOf drops texts named "marca" or "brand", so
    // they cannot repeat it.
    if (links.brandAttribute)
        attributes.prepend(*links.brandAttribute);
    if (!attributes.isEmpty()) {
        json.key(QStringLiteral("attributes"));
        json.beginArray();
        for (const WooProductAttribute &attribute : attributes)
            writeAttribute(json, attribute);
        json.endArray();
    }
    if (!links.images.isEmpty()) {
        json.key(QStringLiteral("images"));
        json.beginArray();
        for (const WooImage &image : links.images)
            writeImage(json, image);
        json.endArray();
    }
    // Tested here as well because decimalText would turn a non-finite weight into 0 and send it as
    // a real one.
    if (product.weight && std::isfinite(*product.weight))
        writeText(json, QStringLiteral("weight"), decimalText(*product.weight));
    if (const std::optional<WooDimensions> dimensions = wooDimensionsOf(product.dimensions.value_or(QString()))) {
        json.key(QStringLiteral("dimensions"));
        json.beginObject();
        writeText(json, QStringLiteral("length"), dimensions->length);
        writeText(json, QStringLiteral("width"), dimensions->width);
        writeText(json, QStringLiteral("height"), dimensions->height);
        json.endObject();
    }
    json.endObject();
    return json.toUtf8();
}
