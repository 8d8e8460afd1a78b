/*
 * Translates one page of shop products into catalogue changes and then stores them.
 * readWooImportPage parses each product into a ShopProduct, matches it to a stored one, and
 * collects new products, edits, stock differences and taxonomy in a WooImportPage. It writes
 * nothing to the database, because image downloads are awaited along the way. storeWooImport then
 * applies the page in a single write and reads each known product afresh, so local edits made in
 * between are kept wherever the shop gives no value. Barcodes are checked against both the page
 * and the database, since the page is not stored yet.
 */
#include "WooImportPage.h"

#include "WooShopValues.h"
#include "webstore/HtmlText.h"

#include "catalog/ProductCategories.h"
#include "catalog/editor/ProductImages.h"
#include "data/Clock.h"
#include "data/NewSyncId.h"
#include "data/NormalizeName.h"
#include "data/ProductQueries.h"
#include "data/StockMovementRecording.h"
#include "data/TaxonomyItemQueries.h"
#include "data/storage/Database.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

const QString kCompanyId = QStringLiteral("EMPRESA_A");
const QString kStockReason = QStringLiteral("Stock desde WooCommerce");

// A JSON value as text: numbers in plain digits, texts as they are, others empty.
QString valueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Whole numbers below 1e15 fit a double exactly, so 15.0 becomes "15", without a decimal
        // point or exponent. Others take up to 17 significant digits: 12.5 becomes "12.5".
        return number == std::floor(number) && std::abs(number) < 1e15 ? QString::number(qint64(number))
                                                                         : QString::number(number, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

std::optional<double> parsedNumber(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// The shop's stock when the shop manages it: "manage_stock" not false and "stock_quantity"
// present and not null.
std::optional<double> managedStock(const QJsonObject &shopProduct)
{
    // None means the shop gives no figure, and the local stock then stays as it is; that differs
    // from a quantity of 0. A missing "manage_stock" does not rule the quantity out.
    const QJsonValue quantity = shopProduct.value(QStringLiteral("stock_quantity"));
    if (shopProduct.value(QStringLiteral("manage_stock")) == QJsonValue(false) || quantity.isUndefined()
        || quantity.isNull())
        return std::nullopt;
    return parsedNumber(valueText(quantity));
}

QString uuidPart()
{
    // Suffix for a code that is already taken.
    return newSyncId().left(12);
}

// What one shop product holds, read before it is matched.
struct ShopProduct
{
    QString id;
    QString sku;
    // None when the first image is absent or could not be saved; a known product then keeps its
    // own.
    std::optional<QString> mainImage;
    QStringList gallery;
    QStringList categories;
    QStringList tags;
    // One text per attribute, name and values together, such as "Color: Rojo, Azul".
    QStringList attributes;
    std::optional<QString> brand;
    std::optional<double> weight;
    std::optional<QString> dimensions;
};

QString trimmedText(const QJsonValue &value)
{
    return valueText(value).trimmed();
}

void readCategories(const QJsonObject &object, ShopProduct &shop, WooImportPage &page)
{
    for (const QJsonValue &element : object.value(QStringLiteral("categories")).toArray()) {
        // An entry may be an object with a name or the name itself. Entities are decoded before
        // the comparison, so "A &amp; B" and "A & B" count as one category.
        const QString name = decodeHtmlEntities(trimmedText(
            element.isObject() ? element.toObject().value(QStringLiteral("name")) : element));
        if (name.isEmpty())
            continue;
        const bool known = std::any_of(shop.categories.cbegin(), shop.categories.cend(), [&](const QString &other) {
            return other.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            shop.categories.append(name);
        // Called for repeats as well; addTaxonomy merges them by normalized name.
        page.addTaxonomy(QStringLiteral("category"), name);
    }
}

void readTagsAndBrand(const QJsonObject &object, ShopProduct &shop, WooImportPage &page)
{
    for (const QJsonValue &element : object.value(QStringLiteral("tags")).toArray()) {
        const QString name = trimmedText(element.toObject().value(QStringLiteral("name")));
        if (name.isEmpty())
            continue;
        shop.tags.append(name);
        page.addTaxonomy(QStringLiteral("tag"), name);
    }
    // The "brands" list has precedence over the "brand" text, and its first entry is the one used.
    // The brand is not added to the page's taxonomy here: readAttributes does that, so it has to
    // run after this function.
    const QJsonArray brands = object.value(QStringLiteral("brands")).toArray();
    if (!brands.isEmpty()) {
        const QJsonValue name = brands.first().toObject().value(QStringLiteral("name"));
        if (name.isString() && !name.toString().trimmed().isEmpty())
            shop.brand = name.toString().trimmed();
    } else if (object.value(QStringLiteral("brand")).isString() && !object.value(QStringLiteral("brand")).toString().trimmed().isEmpty()) {
        shop.brand = object.value(QStringLiteral("brand")).toString().trimmed();
    }
}

bool isBrandAttribute(const QString &name)
{
    static const QStringList names{QStringLiteral("marca"), QStringLiteral("marcas"), QStringLiteral("brand"),
                                   QStringLiteral("pwb-brand"), QStringLiteral("product_brand")};
    // Attributes with these names, in either case, state the brand and are not kept as ordinary
    // attributes.
    return names.contains(name.toLower());
}

void readAttributes(const QJsonObject &object, ShopProduct &shop, WooImportPage &page)
{
    for (const QJsonValue &element : object.value(QStringLiteral("attributes")).toArray()) {
        const QJsonObject attribute = element.toObject();
        const QString name = trimmedText(attribute.value(QStringLiteral("name")));
        const QJsonValue options = attribute.value(QStringLiteral("options"));
        if (isBrandAttribute(name)) {
            QStringList brands;
            if (options.isArray()) {
                for (const QJsonValue &option : options.toArray())
                    brands.append(trimmedText(option));
            } else if (options.isString()) {
                brands.append(options.toString().trimmed());
            }
            for (const QString &brand : brands) {
                if (brand.isEmpty())
                    continue;
                // A brand found by readTagsAndBrand wins. Otherwise the first option that is not
                // blank is taken: ["", "Norte", "Sur"] gives "Norte", while both names enter the
                // taxonomy.
                if (!shop.brand)
                    shop.brand = brand;
                page.addTaxonomy(QStringLiteral("brand"), brand);
            }
            continue;
        }
        if (name.isEmpty())
            continue;
        QStringList values;
        if (options.isArray()) {
            for (const QJsonValue &option : options.toArray())
                values.append(valueText(option));
        } else {
            values.append(valueText(options));
        }
        // The product keeps name and values in one text, while the taxonomy receives the name
        // alone.
        shop.attributes.append(name + QStringLiteral(": ") + values.join(QStringLiteral(", ")));
        page.addTaxonomy(QStringLiteral("attribute"), name);
    }
    // Covers a brand that came from outside the attributes. If it was added above, the entry is
    // only replaced by an equal one.
    if (shop.brand)
        page.addTaxonomy(QStringLiteral("brand"), *shop.brand);
}

void readMeasures(const QJsonObject &object, ShopProduct &shop)
{
    const QString weight = trimmedText(object.value(QStringLiteral("weight")));
    // A decimal comma is accepted: "1,5" is read as 1.5. Text that is no number leaves the weight
    // unset.
    if (!weight.isEmpty())
        shop.weight = parsedNumber(QString(weight).replace(QLatin1Char(','), QLatin1Char('.')));
    const QJsonValue dimensions = object.value(QStringLiteral("dimensions"));
    if (dimensions.isObject()) {
        QStringList parts;
        bool any = false;
        // The order length, width, height is fixed by the stored text, and a blank measure becomes
        // 0: "10", "" and "5" give "10x0x5 cm". If all three are blank, no dimensions are set.
        for (const QString &name : {QStringLiteral("length"), QStringLiteral("width"), QStringLiteral("height")}) {
            const QString part = trimmedText(dimensions.toObject().value(name));
            any = any || !part.isEmpty();
            parts.append(part.isEmpty() ? QStringLiteral("0") : part);
        }
        if (any)
            shop.dimensions = parts.join(QLatin1Char('x')) + QStringLiteral(" cm");
    } else if (dimensions.isString() && !dimensions.toString().trimmed().isEmpty()) {
        shop.dimensions = dimensions.toString().trimmed();
    }
}

QCoro::Task<> readImages(const QJsonObject &object, ShopProduct &shop)
{
    const QJsonArray images = object.value(QStringLiteral("images")).toArray();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QJsonValue src = images.at(i).toObject().value(QStringLiteral("src"));
        if (!src.isString() || src.toString().isEmpty())
            continue;
        // The picture is fetched and saved on this computer, and the product stores the value
        // returned here, not the shop's address.
        const std::optional<QString> path = co_await saveImageLocally(src.toString(), QStringLiteral("woo"));
        // The position in the shop's list decides, not the number saved so far. If the first image
        // fails, the second still goes to the gallery and is not promoted to main image.
        if (i == 0)
            shop.mainImage = path;
        else if (path)
            shop.gallery.append(*path);
    }
}

std::optional<QStringList> listOrNone(const QStringList &list)
{
    // The product fields use none for "no entries", so an empty list must not be compared or
    // stored as a different value.
    return list.isEmpty() ? std::nullopt : std::optional<QStringList>(list);
}

// Sets the field and tells whether it changed.
template<typename T>
bool assign(T &field, const T &value)
{
    // Equal values are reported as unchanged, which keeps an import that brings nothing new from
    // rewriting the product.
    if (field == value)
        return false;
    field = value;
    return true;
}

// The categories as the product keeps them; whether they changed.
bool assignCategories(Product &product, const QStringList &names)
{
    const QStringList kept = normalizeNameList(names);
    bool changed = assign(product.categories, listOrNone(kept));
    // The single category mirrors the first name of the list. assign stands to the left of "||" so
    // that it runs even when the list has already changed; with the operands swapped the field
    // would be skipped.
    changed = assign(product.category, kept.isEmpty() ? std::nullopt : std::optional<QString>(kept.first())) || changed;
    return changed;
}

// Which products the page already knows, on top of the stored ones.
struct PageCodes
{
    // Codes given to new products of this page, which a database query cannot find yet.
    QSet<QString> newCodes;
    QHash<QString, qint64> barcodes; // barcode set on the page → local id (kAutoId for new)
};

bool barcodeHeldElsewhere(Database &db, const PageCodes &codes, const QString &barcode, qint64 id)
{
    // The page is asked first because its barcodes are not stored yet. A barcode held by the same
    // product is no conflict, so product 7 may receive again the code it already has.
    const auto onPage = codes.barcodes.constFind(barcode);
    if (onPage != codes.barcodes.cend() && *onPage != id)
        return true;
    // Only the holder's id matters, so a single property is loaded.
    const std::optional<Product> holder =
        filterProductsByBarcode(productCollection(db).query(), barcode).onlyProperties({QStringLiteral("barcode")}).first();
    return holder && holder->id != id;
}

bool barcodeStored(Database &db, const QString &barcode)
{
    return filterProductsByBarcode(productCollection(db).query(), barcode).count() > 0;
}

Product newShopProduct(Database &db, const QJsonObject &object, const ShopProduct &shop, double defaultVatRate,
                       PageCodes &codes)
{
    // A shop product without a sku gets a code from its shop id: id 15 becomes "WOO-15".
    QString code = shop.sku.isEmpty() ? QStringLiteral("WOO-") + shop.id : shop.sku;
    // Two new products on one page can share a sku, as neither is stored yet. The second "A1"
    // becomes "A1-dup-" and 12 characters.
    if (codes.newCodes.contains(code))
        code += QStringLiteral("-dup-") + uuidPart();
    codes.newCodes.insert(code);
    // Covers a code that a stored product already holds, for instance a "WOO-15" typed by hand on
    // a product not linked to shop id 15.
    if (barcodeStored(db, code)) {
        code += QStringLiteral("-db-") + uuidPart();
        codes.newCodes.insert(code);
    }
    Product product = initProduct();
    product.companyId = kCompanyId;
    product.syncId = newSyncId();
    product.wooCommerceId = shop.id;
    product.barcode = code;
    const QString name = valueText(object.value(QStringLiteral("name")));
    product.name = name.isEmpty() ? QStringLiteral("Producto importado") : decodeHtmlEntities(name);
    // Zero is the fallback price for a new product; a known product falls back to its present
    // price instead.
    product.price = wooProductPrice(object, 0);
    if (object.value(QStringLiteral("description")).isString())
        product.description = object.value(QStringLiteral("description")).toString();
    if (object.value(QStringLiteral("short_description")).isString())
        product.shortDescription = object.value(QStringLiteral("short_description")).toString();
    // The opening stock is part of the new product itself and adds no entry to stockChanges, so
    // storeWooImport records no movement for it.
    product.stock = managedStock(object).value_or(0);
    // A rate that is not a finite number leaves the one from initProduct in place.
    if (std::isfinite(defaultVatRate))
        product.vatRate = defaultVatRate;
    product.unitOfMeasure = QStringLiteral("Unidad");
    product.isFractional = false;
    product.hasVariants = false;
    product.syncWithNativeStore = true;
    product.syncWithWooCommerce = true;
    product.isSynced = false;
    product.mainImage = shop.mainImage;
    product.galleryImages = listOrNone(shop.gallery);
    product.tags = listOrNone(shop.tags);
    product.attributes = listOrNone(shop.attributes);
    product.brand = shop.brand;
    product.weight = shop.weight;
    product.dimensions = shop.dimensions;
    assignCategories(product, shop.categories);
    return product;
}

// Writes the shop's values (other than the stock) onto a known product; whether anything
// changed. takesBarcode: the shop's sku becomes its barcode.
bool applyShopValues(Product &product, const QJsonObject &object, const ShopProduct &shop,
                     bool takesBarcode)
{
    // Runs twice for a changed product: on the page's copy to see whether there is a change, and
    // inside the write on the record as it then stands. It must therefore depend on its arguments
    // alone. In each line assign comes before "||", so no field is skipped once something has
    // changed.
    bool changed = false;
    const QString name = valueText(object.value(QStringLiteral("name")));
    if (!name.isEmpty())
        changed = assign(product.name, decodeHtmlEntities(name)) || changed;
    changed = assign(product.price, wooProductPrice(object, product.price)) || changed;
    if (object.value(QStringLiteral("description")).isString())
        changed = assign(product.description, std::optional<QString>(object.value(QStringLiteral("description")).toString())) || changed;
    if (object.value(QStringLiteral("short_description")).isString())
        changed = assign(product.shortDescription,
                         std::optional<QString>(object.value(QStringLiteral("short_description")).toString()))
                  || changed;
    // The caller decides this, since it takes the database and the page's codes to know whether
    // the sku is free.
    if (takesBarcode)
        changed = assign(product.barcode, shop.sku) || changed;
    // Links a product that was matched by sku to its shop id, so the next import finds it by id.
    changed = assign(product.wooCommerceId, std::optional<QString>(shop.id)) || changed;
    // From here on, an absent or empty shop value keeps the local one. A failed download, for
    // instance, does not erase the picture.
    if (shop.mainImage)
        changed = assign(product.mainImage, shop.mainImage) || changed;
    if (!shop.gallery.isEmpty())
        changed = assign(product.galleryImages, listOrNone(shop.gallery)) || changed;
    if (!shop.tags.isEmpty())
        changed = assign(product.tags, listOrNone(shop.tags)) || changed;
    if (!shop.attributes.isEmpty())
        changed = assign(product.attributes, listOrNone(shop.attributes)) || changed;
    if (shop.brand)
        changed = assign(product.brand, shop.brand) || changed;
    if (shop.weight)
        changed = assign(product.weight, shop.weight) || changed;
    if (shop.dimensions)
        changed = assign(product.dimensions, shop.dimensions) || changed;
    if (!shop.categories.isEmpty())
        changed = assignCategories(product, shop.categories) || changed;
    return changed;
}

// The stored product the shop product is, by shop id (deleted ones included), then by sku.
std::optional<Product> matchProduct(Database &db, const ShopProduct &shop)
{
    // The shop id is tried first because a sku can be edited in the shop. Since a deleted product
    // is found too, the import does not create a second copy of it.
    std::optional<Product> found = filterProductsByWooCommerceId(productCollection(db).query(), shop.id).first();
    if (!found && !shop.sku.isEmpty())
        found = filterProductsByBarcode(productCollection(db).query(), shop.sku).first();
    return found;
}

} // namespace

void WooImportPage::addTaxonomy(const QString &type, const QString &name)
{
    static const QHash<QString, QString> prefixes{{QStringLiteral("category"), QStringLiteral("cat_")},
                                                  {QStringLiteral("tag"), QStringLiteral("tag_")},
                                                  {QStringLiteral("attribute"), QStringLiteral("attr_")},
                                                  {QStringLiteral("brand"), QStringLiteral("brand_")}};
    TaxonomyItem item = initTaxonomyItem();
    item.companyId = kCompanyId;
    item.type = type;
    item.name = name;
    item.normalized = normalizeName(name);
    // The prefix keeps types apart, so a tag and a category with the same name remain two entries.
    const QString key = prefixes.value(type) + item.normalized;
    const auto found = taxonomyIndex.constFind(key);
    if (found != taxonomyIndex.cend()) {
        // The latest spelling replaces the earlier one in place. Entries are appended or
        // overwritten but not removed here, so the positions in taxonomyIndex stay valid.
        taxonomy[*found] = item;
        return;
    }
    taxonomyIndex.insert(key, taxonomy.size());
    taxonomy.append(item);
}

QCoro::Task<WooImportPage> readWooImportPage(Database &db, QJsonArray shopProducts, double defaultVatRate)
{
    WooImportPage page;
    QSet<QString> seenIds;
    PageCodes codes;
    // The known products as the page leaves them, to tell what changes and the barcodes taken.
    QHash<qint64, Product> known;
    for (const QJsonValue &value : shopProducts) {
        const QJsonObject object = value.toObject();
        ShopProduct shop;
        shop.id = valueText(object.value(QStringLiteral("id")));
        // A repeated shop id is skipped before it is counted, so it adds nothing to the number of
        // products reported.
        if (seenIds.contains(shop.id))
            continue;
        seenIds.insert(shop.id);
        ++page.handled;
        shop.sku = valueText(object.value(QStringLiteral("sku")));
        // The one step that waits on the network. It comes before the match, so the database is
        // asked after the wait and not before it.
        co_await readImages(object, shop);
        // The order of the readers matters for the brand: readAttributes completes and registers
        // what readTagsAndBrand found.
        readCategories(object, shop, page);
        readTagsAndBrand(object, shop, page);
        readAttributes(object, shop, page);
        readMeasures(object, shop);

        std::optional<Product> stored = matchProduct(db, shop);
        if (!stored) {
            Product product = newShopProduct(db, object, shop, defaultVatRate, codes);
            // Makes the new code visible to barcodeHeldElsewhere, so a known product later on the
            // page does not take it.
            codes.barcodes.insert(product.barcode, kAutoId);
            page.products.append(std::move(product));
            continue;
        }
        // Two shop products can match one stored product, one by id and the other by sku. The
        // second then has to be compared with the result of the first, not with the stored record.
        // The reference stays valid because nothing else is inserted into the hash during this
        // pass.
        Product &product = known.contains(stored->id) ? known[stored->id]
                                                      : known.insert(stored->id, *stored).value();
        const bool takesBarcode = !shop.sku.isEmpty()
                                  && !barcodeHeldElsewhere(db, codes, shop.sku, product.id);
        const bool changed = applyShopValues(product, object, shop, takesBarcode);
        const std::optional<double> stock = managedStock(object);
        const bool stockChanged = stock && *stock != product.stock;
        if (stockChanged) {
            // Differences add up: with a stock of 10 and a shop figure of 7 the entry is -3, and
            // if another shop product on the page matches the same product with 9, +2 makes it -1.
            page.stockChanges[product.id] += *stock - product.stock;
            product.stock = *stock;
        }
        // An untouched product needs no entry, because the database already shows its barcode
        // correctly.
        if (changed || stockChanged)
            codes.barcodes.insert(product.barcode, product.id);
        // The edit is kept as a function and not as a finished product, so storing it does not
        // overwrite fields changed locally in the meantime. It captures copies, since the page
        // outlives these local variables.
        if (changed)
            page.changes.append({product.id, [object, shop, takesBarcode](Product &current) {
                                     return applyShopValues(current, object, shop, takesBarcode);
                                 }});
    }
    co_return page;
}

void storeWooImport(Database &db, WooImportPage &page)
{
    // All four steps share one transaction, so a failure does not leave a page half stored.
    db.write([&](WriteTxn &txn) {
        const Collection<TaxonomyItem> taxonomy = taxonomyItemCollection(db);
        for (TaxonomyItem &item : page.taxonomy) {
            // An item already known by type and normalized name is left alone, with its local
            // spelling.
            const bool known =
                filterTaxonomyByNormalized(filterTaxonomyByType(taxonomy.query(), item.type), item.normalized).count() > 0;
            if (known)
                continue;
            item.syncId = newSyncId();
            item.lastUpdated = Clock::instance().now();
            taxonomy.put(txn, item);
        }
        const Collection<Product> products = productCollection(db);
        products.putAll(txn, page.products);
        const DateTime now = Clock::instance().now();
        for (const WooImportPage::KnownChange &change : std::as_const(page.changes)) {
            std::optional<Product> product = products.get(change.productId);
            // The product may have been removed since the page was read, or may already hold the
            // shop's values. In both cases nothing is written and its date does not move.
            if (!product || !change.apply(*product))
                continue;
            product->isSynced = false;
            product->lastUpdated = now;
            products.put(txn, *product);
        }
        ProductsWithMovements withMovements(db);
        // Comes after the edits and reads the product again, so the stock is applied on top of the
        // values just written.
        for (auto it = page.stockChanges.cbegin(); it != page.stockChanges.cend(); ++it) {
            // Differences on one page can cancel out, -3 and then +3, and a movement of zero is
            // not recorded.
            if (it.value() == 0)
                continue;
            std::optional<Product> product = products.get(it.key());
            if (!product)
                continue;
            // The difference is added instead of setting the shop's figure, so local movements
            // made during the downloads survive: read at 10 with 7 in the shop, then one unit sold
            // locally, 9 - 3 leaves 6.
            product->stock += it.value();
            recordStockMovement(txn, it.value(), kStockReason, *product, {}, &withMovements);
        }
    });
}
