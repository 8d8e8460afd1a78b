#pragma once

#include "data/storage/DateTime.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct Product;
struct TaxonomyItem;

// The rows of the store builder's catalogue push and the rule that decides which products
// it sends: a product is sent again only when its change signature differs from the one the
// builder last accepted (kept per syncId in the catalogue state, or "unlinked" once withdrawn).

// The uploaded image addresses of one variant and of one product of a batch.
struct VariantImageUrls
{
    QString imageUrl;
    QStringList imageUrls;
};

struct ProductImageUrls
{
    std::optional<QString> mainUrl;
    QStringList galleryUrls;
    QHash<QString, VariantImageUrls> variants; // by the variant's sku as stored
};

using CatalogState = QMap<QString, QString>;

// The state entry of a product withdrawn from the store.
inline constexpr QLatin1StringView kUnlinked("unlinked");

// The instant in UTC with "Z": milliseconds, microseconds when they are not zero.
QString lastUpdatedIso(const DateTime &instant);
// Date, "|", the lower-cased categories joined by "|", "|", the trimmed lower-cased tags.
QString productSyncSignature(const Product &product);
bool productNeedsPush(const Product &product, const CatalogState &state);
bool compareByLastUpdated(const Product &a, const Product &b);
// Drops the entries of syncIds that no product (deleted ones included) holds.
void pruneCatalogState(CatalogState &state, const QList<Product> &allProducts);

// The open profile's stored state; missing or unreadable gives an empty map.
CatalogState readCatalogState();
void saveCatalogState(const CatalogState &state);
// The open profile's preference keys of the catalogue state and the image cache.
QString catalogStateKey();
QString siteSyncImageCacheKey();
// A JSON object text read as a map of texts (each value in its text form); else empty.
QMap<QString, QString> readTextMap(const QString &key);
void saveTextMap(const QString &key, const QMap<QString, QString> &map);

// The rows as the builder takes them: JSON text with the members in the wire order.
QString builderProductPayload(const Product &product, const QHash<QString, QString> &categoryIds,
                              const QStringList &galleryUrls, const std::optional<QString> &mainUrl,
                              const QStringList &variantRows);
QStringList builderVariantPayload(const Product &product,
                                  const std::optional<ProductImageUrls> &urls);

struct CategoryRows
{
    QHash<QString, QString> ids; // lower-cased name or normalized key -> local id
    QStringList rows;            // JSON texts, as the product rows
};

// The taxonomy's categories (deleted ones included), then the names only products use.
CategoryRows builderCategoryRows(const QList<TaxonomyItem> &categories, const QList<Product> &products);
// "cat_" and a hash of the lower-cased name that is the same on every run and computer.
QString categoryLocalId(const QString &name);
