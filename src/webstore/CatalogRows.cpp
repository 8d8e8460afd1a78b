/*
 * Builds the JSON rows of the catalogue push and keeps the record that tells which products still
 * have to go. builderCategoryRows() comes first, since its name-to-id map is what
 * builderProductPayload() needs to point a product at its categories; the variant rows from
 * builderVariantPayload() are nested in the same product row. productNeedsPush() compares a
 * product's signature with the one stored under its syncId. That state and the image cache are
 * both text maps, saved as JSON objects in the preferences.
 */
#include "CatalogRows.h"

#include "HtmlText.h"

#include "app/OrderedJsonWriter.h"
#include "catalog/ProductCategories.h"
#include "cloud/CloudHttp.h"
#include "cloud/CloudReplies.h"
#include "data/Money.h"
#include "data/PreferenceStore.h"
#include "data/Product.h"
#include "data/ProfileKey.h"
#include "data/TaxonomyItem.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxCategoryIds = 20;
constexpr int kMaxTags = 30;

QStringList lowered(const QStringList &names)
{
    QStringList out;
    out.reserve(names.size());
    for (const QString &name : names)
        out << name.toLower();
    return out;
}

// NaN and infinity become 0 before the clamp, because converting them to an integer is undefined.
// A count of -4 gives 0, and 1200000 with a maximum of 999999 gives 999999.
QJsonValue clampedCount(double value, double max)
{
    const double rounded = std::isfinite(value) ? roundHalfAwayFromZero(value, 0) : 0.0;
    return qint64(std::clamp(rounded, 0.0, max));
}

// NaN stands for a missing number, and JSON cannot express it, so it is written as null.
QJsonValue optionalReal(double value)
{
    return std::isnan(value) ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

QJsonArray productCategoryIds(const Product &product, const QHash<QString, QString> &ids)
{
    QJsonArray out;
    QSet<QString> taken;
    for (const QString &name : productCategories(product)) {
        // Names without a known id are dropped. Repeats are judged by id, so two names that lead
        // to the same category count once.
        const QString id = ids.value(name.toLower());
        if (id.isEmpty() || taken.contains(id))
            continue;
        taken.insert(id);
        out.append(id);
        if (out.size() == kMaxCategoryIds)
            break;
    }
    return out;
}

QJsonArray productTags(const Product &product)
{
    QJsonArray out;
    QSet<QString> taken;
    for (const QString &tag : product.tags.value_or(QStringList())) {
        // Cut before the comparison, so long tags that differ only after 40 characters count as
        // one. Of "Verano" and "verano " the first spelling stays.
        const QString cut = tag.trimmed().left(40);
        if (cut.isEmpty() || taken.contains(cut.toLower()))
            continue;
        taken.insert(cut.toLower());
        out.append(cut);
        if (out.size() == kMaxTags)
            break;
    }
    return out;
}

QJsonArray variantAttributes(const ProductVariant &variant)
{
    QJsonArray out;
    for (const QString &pair : variant.attributePairs.value_or(QStringList())) {
        // Only the first colon splits: "Medida:10:20" gives "Medida" and "10:20". A pair with no
        // colon, or starting with one, is skipped.
        const qsizetype colon = pair.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString name = pair.left(colon).trimmed().left(40);
        const QString value = pair.mid(colon + 1).trimmed().left(40);
        if (!name.isEmpty() && !value.isEmpty())
            out.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    }
    return out;
}

// A row's members in order, then its variant rows when it has any.
QString rowText(const JsonFields &fields, const QStringList &variantRows = {})
{
    OrderedJsonWriter json(0);
    json.beginObject();
    writeJsonFields(json, fields);
    if (!variantRows.isEmpty()) {
        json.key(QStringLiteral("variants"));
        json.beginArray();
        // The rows are already JSON text, so they are written as they are instead of being quoted
        // as strings.
        for (const QString &row : variantRows)
            json.encoded(row);
        json.endArray();
    }
    json.endObject();
    return json.text();
}

QString categoryRow(const QString &id, const QString &name, bool deleted, const DateTime &updated)
{
    return rowText({{QStringLiteral("local_id"), id},
                    {QStringLiteral("name"), name},
                    {QStringLiteral("color"), QJsonValue::Null},
                    {QStringLiteral("icon"), QJsonValue::Null},
                    {QStringLiteral("is_deleted"), deleted ? 1 : 0},
                    {QStringLiteral("updated_at"), lastUpdatedIso(updated)}});
}

} // namespace

// Signatures contain this text, so a change of format would make every linked product look
// modified and be pushed again.
QString lastUpdatedIso(const DateTime &instant)
{
    return instant.toIsoUtc();
}

// The time, the categories and the tags are joined with bars, in lower case and in their given
// order, so reordering the tags also counts as a change. An edit to another field, such as the
// price, is noticed only if it moves lastUpdated.
QString productSyncSignature(const Product &product)
{
    QStringList tags;
    for (const QString &tag : product.tags.value_or(QStringList())) {
        const QString trimmed = tag.trimmed().toLower();
        if (!trimmed.isEmpty())
            tags << trimmed;
    }
    return lastUpdatedIso(product.lastUpdated) + QLatin1Char('|')
           + lowered(productCategories(product)).join(QLatin1Char('|')) + QLatin1Char('|')
           + tags.join(QLatin1Char('|'));
}

bool productNeedsPush(const Product &product, const CatalogState &state)
{
    const QString syncId = product.syncId.value_or(QString());
    if (syncId.isEmpty())
        return false;
    const auto entry = state.constFind(syncId);
    // A linked product goes when it has no entry or its signature differs.
    if (product.syncWithNativeStore)
        return entry == state.cend() || *entry != productSyncSignature(product);
    // An unlinked one goes only if the state holds an entry other than kUnlinked, so that the
    // store hears of the withdrawal; products never recorded stay quiet.
    return entry != state.cend() && *entry != kUnlinked;
}

// Oldest first; equal times order neither way, as sorting requires.
bool compareByLastUpdated(const Product &a, const Product &b)
{
    return a.lastUpdated < b.lastUpdated;
}

// Needs the full product list: the entry of a product left out of it is erased, and an empty list
// erases them all.
void pruneCatalogState(CatalogState &state, const QList<Product> &allProducts)
{
    QSet<QString> known;
    for (const Product &product : allProducts)
        if (product.syncId)
            known.insert(*product.syncId);
    state.removeIf([&known](const auto &entry) { return !known.contains(entry.key()); });
}

QString catalogStateKey()
{
    return profileKey(QStringLiteral("site_sync_catalog_state"));
}

QString siteSyncImageCacheKey()
{
    return profileKey(QStringLiteral("site_sync_image_cache"));
}

QMap<QString, QString> readTextMap(const QString &key)
{
    const QString text = PreferenceStore::instance().stringValue(key).value_or(QString());
    QMap<QString, QString> out;
    // Missing or malformed text yields an empty object and so an empty map. For the catalogue
    // state that means every linked product is due again.
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        out.insert(it.key(), it.value().toVariant().toString());
    }
    return out;
}

void saveTextMap(const QString &key, const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    PreferenceStore::instance().setString(key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

CatalogState readCatalogState()
{
    return readTextMap(catalogStateKey());
}

void saveCatalogState(const CatalogState &state)
{
    saveTextMap(catalogStateKey(), state);
}

QString builderProductPayload(const Product &product, const QHash<QString, QString> &categoryIds,
                              const QStringList &galleryUrls, const std::optional<QString> &mainUrl,
                              const QStringList &variantRows)
{
    const QString shortDescription = product.shortDescription.value_or(QString());
    const QJsonArray ids = productCategoryIds(product, categoryIds);
    // The description falls back to the short one only when it is absent; an empty description
    // stays empty. The first category id doubles as the main one. A product unlinked from the
    // store is sent as deleted, which is how productNeedsPush()'s withdrawal is carried out.
    JsonFields row{
        {QStringLiteral("local_id"), product.syncId.value_or(QString())},
        {QStringLiteral("barcode"), truncateText(product.barcode, 64)},
        {QStringLiteral("name"), truncateText(product.name, 120)},
        {QStringLiteral("short_description"), truncateText(htmlToPlainText(shortDescription), 400)},
        {QStringLiteral("description"),
         truncateText(htmlToPlainText(product.description.value_or(shortDescription)), 1000)},
        {QStringLiteral("brand"), truncateText(product.brand.value_or(QString()), 60)},
        {QStringLiteral("cost_price"), product.costPrice.value_or(0.0)},
        {QStringLiteral("sale_price"), optionalReal(product.price)},
        {QStringLiteral("stock_quantity"), clampedCount(product.stock, 999999)},
        {QStringLiteral("min_stock"), clampedCount(product.minStock.value_or(0.0), 999999)},
        {QStringLiteral("category_local_id"), ids.isEmpty() ? QString() : ids.first().toString()},
        {QStringLiteral("category_local_ids"), ids},
        {QStringLiteral("tags"), productTags(product)},
        {QStringLiteral("supplier_local_id"), QJsonValue::Null},
        {QStringLiteral("is_deleted"), product.isDeleted || !product.syncWithNativeStore ? 1 : 0},
        {QStringLiteral("updated_at"), lastUpdatedIso(product.lastUpdated)},
    };
    // Without an address the key is left out altogether, not sent empty.
    if (mainUrl && !mainUrl->isEmpty())
        row.append({QStringLiteral("image_url"), *mainUrl});
    if (!galleryUrls.isEmpty())
        row.append({QStringLiteral("gallery_urls"), QJsonArray::fromStringList(galleryUrls)});
    return rowText(row, variantRows);
}

// Each element is a complete JSON object as text, ready to be passed to builderProductPayload() as
// a variant row.
QStringList builderVariantPayload(const Product &product,
                                  const std::optional<ProductImageUrls> &urls)
{
    QStringList out;
    if (!product.hasVariants || !product.variants)
        return out;
    for (const ProductVariant &variant : *product.variants) {
        const QString name = variant.name.trimmed().left(80);
        if (name.isEmpty())
            continue;
        JsonFields row{
            {QStringLiteral("sku"), variant.sku.trimmed().left(64)},
            {QStringLiteral("name"), name},
            {QStringLiteral("attributes"), variantAttributes(variant)},
            {QStringLiteral("price"),
             variant.price ? QJsonValue(*variant.price) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("stock"), clampedCount(variant.stock, 99999)},
        };
        if (urls) {
            // Looked up by the sku exactly as stored, as uploadBatchImages() inserts it, although
            // the row carries it trimmed and cut. Trimming on one side only would lose the images.
            const auto found = urls->variants.constFind(variant.sku);
            if (found != urls->variants.cend()) {
                if (!found->imageUrl.isEmpty())
                    row.append({QStringLiteral("image_url"), found->imageUrl});
                if (!found->imageUrls.isEmpty())
                    row.append({QStringLiteral("image_urls"),
                                QJsonArray::fromStringList(found->imageUrls)});
            }
        }
        out.append(rowText(row));
    }
    return out;
}

// The id depends only on the lowercased name, so "Ropa" and "ropa" share it and it is the same on
// every run. Changing the recipe would give new ids to the categories that have no syncId.
QString categoryLocalId(const QString &name)
{
    const QByteArray digest = QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha256);
    quint32 value = 0;
    // The first four digest bytes, highest first. The quint8 cast stops a byte from 0x80 up from
    // being sign-extended over the earlier ones.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(digest.at(i));
    // The top bit is dropped to keep the number within a signed 32-bit range: 0x80000001 becomes
    // "cat_1".
    return QStringLiteral("cat_") + QString::number(value & 0x7FFFFFFF);
}

CategoryRows builderCategoryRows(const QList<TaxonomyItem> &categories, const QList<Product> &products)
{
    CategoryRows out;
    for (const TaxonomyItem &item : categories) {
        const QString name = item.name.trimmed().left(80);
        if (name.isEmpty())
            continue;
        const QString syncId = item.syncId.value_or(QString());
        const QString id = syncId.isEmpty() ? categoryLocalId(name) : syncId;
        out.rows.append(categoryRow(id, name, item.isDeleted, item.lastUpdated));
        // A deleted item still gets its row, but stays out of the ids, so the product pass below
        // does not take its name as covered.
        if (!item.isDeleted) {
            out.ids.insert(name.toLower(), id);
            // Products may refer to the category by either form of its name.
            out.ids.insert(item.normalized.trimmed().toLower(), id);
        }
    }
    // Adds the categories that products use but the list lacks. Each new name enters the ids at
    // once, so it gets a single row, dated by the first product that uses it.
    for (const Product &product : products) {
        for (const QString &used : productCategories(product)) {
            const QString name = used.trimmed().left(80);
            if (name.isEmpty() || out.ids.contains(name.toLower()))
                continue;
            const QString id = categoryLocalId(name);
            out.rows.append(categoryRow(id, name, false, product.lastUpdated));
            out.ids.insert(name.toLower(), id);
        }
    }
    return out;
}
