/*
 * Turns the images of a batch of products into store addresses, one upload after another.
 * uploadBatchImages() loads the cache once and lends it to every upload; uploadCatalogImage() is
 * where entries are added, and the changed flag travels back to decide whether the cache is saved.
 * A failed image does not stop the batch: it marks its product as failed, and the addresses
 * obtained are still returned.
 */
#include "CatalogImages.h"

#include "cloud/StoreBuilderService.h"
#include "data/Product.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kMaxImageBytes = 3 * 1024 * 1024;
constexpr int kMaxGallery = 8;

QString mimeTypeOf(const QString &path)
{
    // "foto.PNG" gives "png". Without a dot lastIndexOf() is -1, so the whole path is compared;
    // whatever matches nothing is sent as JPEG.
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (extension == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (extension == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    if (extension == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    return QStringLiteral("image/jpeg");
}

// Uploads the entries in order, skipping empty ones and those in `skip`, with the hint
// made of the prefix and each entry's 1-based position, until eight addresses are held.
QCoro::Task<QStringList> uploadGallery(QString baseUrl, QStringList entries, QStringList skip, QString hintPrefix,
                                       ImageCache *cache, bool *changed, bool *failed)
{
    QStringList urls;
    // The limit counts addresses obtained, not entries tried, so a failed entry leaves its place
    // to a later one.
    for (qsizetype i = 0; i < entries.size() && urls.size() < kMaxGallery; ++i) {
        const QString entry = entries.at(i).trimmed();
        if (entry.isEmpty() || skip.contains(entry))
            continue;
        // The position is that in the full list: with the second entry skipped, the hints end in 1
        // and 3.
        const QString hint = hintPrefix + QString::number(i + 1);
        const CatalogImageUpload upload = co_await uploadCatalogImage(baseUrl, entry, cache, hint);
        *changed = *changed || upload.cacheChanged;
        if (upload.url)
            urls << *upload.url;
        else
            *failed = true;
    }
    co_return urls;
}

} // namespace

// The texts are taken by value because the coroutine keeps using them after it suspends. The cache
// is only pointed to, so it must live until the task ends; uploadBatchImages() holds it in its own
// frame.
QCoro::Task<CatalogImageUpload> uploadCatalogImage(QString baseUrl, QString source, ImageCache *cache,
                                                   QString nameHint)
{
    if (source.startsWith(QLatin1String("/media/")) || source.startsWith(QLatin1String("http://"))
        || source.startsWith(QLatin1String("https://")))
        co_return CatalogImageUpload{false, source};
    const QFileInfo info(source);
    // The empty result has no address, which callers count as a failed image.
    if (!info.isFile() || info.size() > kMaxImageBytes)
        co_return CatalogImageUpload{};
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        co_return CatalogImageUpload{};
    const QByteArray bytes = file.readAll();
    // The content hash finds the same picture under another name or path.
    const QString hashKey = QStringLiteral("hash:")
                            + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    // Path and modification time, with the milliseconds multiplied by 1000: 5 ms becomes 5000.
    // Cached entries rely on this exact form, so changing it makes them miss.
    const QString pathKey = source + QLatin1Char('|')
                            + QString::number(info.lastModified().toMSecsSinceEpoch() * 1000);
    if (const auto found = cache->constFind(hashKey); found != cache->cend())
        co_return CatalogImageUpload{false, *found};
    // Known by path only: the hash key is added too, and the cache is reported as changed so that
    // it gets saved.
    if (const auto found = cache->constFind(pathKey); found != cache->cend()) {
        const QString url = *found;
        cache->insert(hashKey, url);
        co_return CatalogImageUpload{true, url};
    }
    const QString hint = nameHint.trimmed();
    const QString mimeType = mimeTypeOf(source);
    const QString fileName = hint.isEmpty() ? info.fileName() : hint;
    const std::optional<QString> url =
        co_await StoreBuilderService::instance().uploadMediaToBuilder(bytes, mimeType, fileName, baseUrl);
    if (!url)
        co_return CatalogImageUpload{};
    // Stored only after a successful upload, so a failed image is tried again next time.
    cache->insert(hashKey, *url);
    cache->insert(pathKey, *url);
    co_return CatalogImageUpload{true, url};
}

QCoro::Task<BatchImages> uploadBatchImages(QList<Product> batch, QString baseUrl)
{
    ImageCache cache = readTextMap(siteSyncImageCacheKey());
    bool changed = false;
    BatchImages out;
    // The batch is this coroutine's own copy, so the reference stays valid across the awaits.
    for (const Product &product : batch) {
        const QString syncId = product.syncId.value_or(QString());
        if (syncId.isEmpty())
            continue;
        bool failed = false;
        ProductImageUrls urls;
        const QString main = product.mainImage.value_or(QString()).trimmed();
        if (!main.isEmpty()) {
            const CatalogImageUpload upload = co_await uploadCatalogImage(baseUrl, main, &cache, product.name);
            changed = changed || upload.cacheChanged;
            // Empty both for a product without a main image and for a failed upload; only the
            // failed set tells them apart.
            urls.mainUrl = upload.url;
            failed = !upload.url;
        }
        const QStringList gallery = product.galleryImages.value_or(QStringList());
        const QStringList mainOnly(main);
        const QString galleryHint = product.name + QLatin1Char(' ');
        urls.galleryUrls = co_await uploadGallery(baseUrl, gallery, mainOnly, galleryHint, &cache, &changed, &failed);
        if (product.hasVariants) {
            for (const ProductVariant &variant : product.variants.value_or(QList<ProductVariant>())) {
                // Variant addresses are keyed by sku, so a variant without one has no place in the
                // result.
                if (variant.sku.isEmpty())
                    continue;
                VariantImageUrls variantUrls;
                const QString own = variant.imagePath.value_or(QString()).trimmed();
                const QString variantHint = product.name + QLatin1Char(' ') + variant.name;
                // A variant that shares the product's main image gets no address of its own.
                if (!own.isEmpty() && own != main) {
                    const CatalogImageUpload upload = co_await uploadCatalogImage(baseUrl, own, &cache, variantHint);
                    changed = changed || upload.cacheChanged;
                    variantUrls.imageUrl = upload.url.value_or(QString());
                    failed = failed || !upload.url;
                }
                const QStringList mainAndOwn = QStringList() << main << own;
                const QStringList additional = variant.additionalImagePaths.value_or(QStringList());
                const QString additionalHint = variantHint + QLatin1Char(' ');
                variantUrls.imageUrls = co_await uploadGallery(baseUrl, additional, mainAndOwn, additionalHint, &cache,
                                                               &changed, &failed);
                // Variants with no address at all are left out of the map.
                if (!variantUrls.imageUrl.isEmpty() || !variantUrls.imageUrls.isEmpty())
                    urls.variants.insert(variant.sku, variantUrls);
            }
        }
        // Added even after a failure, with the addresses that were obtained.
        out.urls.insert(syncId, urls);
        if (failed)
            out.failed.insert(syncId);
    }
    if (changed)
        saveTextMap(siteSyncImageCacheKey(), cache);
    co_return out;
}
