/*
 * Gives local product images an address the shop can load, and builds the image list of a product.
 * uploadProductImagesToWoo walks the product's sources and hands local files to uploadImageToWoo,
 * which tries the shop's media first and the two cloud places after a refusal. Results are kept in
 * the service's uploadedImages, shared by later calls, so a path already sent is not sent again.
 * Upload failures are turned into empty results inside the helpers, which lets the next place or
 * the next image be tried.
 */
#include "WooImagesUpload.h"

#include "WooCommerceService.h"
#include "WooConnection.h"
#include "WooImagesFile.h"
#include "WooShopReplies.h"

#include "cloud/CloudApiClient.h"
#include "cloud/CloudReplies.h"
#include "cloud/StoreBuilderService.h"
#include "data/NewSyncId.h"
#include "data/Product.h"
#include "sync/SyncLog.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

namespace {

// Counts the main image together with the gallery.
constexpr int kMaxProductImages = 9;

bool isAddress(const QString &source)
{
    return source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://"));
}

QJsonObject entryOf(const WooImage &image)
{
    // The id and name are left out when unknown, so imageOf can read their absence back as none.
    QJsonObject entry{{QStringLiteral("src"), image.src}};
    if (image.id)
        entry.insert(QStringLiteral("id"), *image.id);
    if (image.name)
        entry.insert(QStringLiteral("name"), *image.name);
    return entry;
}

WooImage imageOf(const QJsonObject &entry)
{
    // The reverse of entryOf. The address is made canonical here too, so an entry read from memory
    // follows the same rule as a fresh upload.
    WooImage image{canonicalStoreMediaUrl(entry.value(QStringLiteral("src")).toString()), std::nullopt, std::nullopt};
    image.id = wooIdOf(entry.value(QStringLiteral("id")));
    if (entry.contains(QStringLiteral("name")))
        image.name = entry.value(QStringLiteral("name")).toString();
    return image;
}

// One multipart part "file" with the bytes.
HttpRequest mediaUpload(const QString &apiBase, const HttpHeaders &headers, const PreparedWooImage &image)
{
    // Each request gets its own random boundary of 32 hex digits after the prefix, so it will not
    // turn up inside the image bytes.
    const QByteArray boundary = "----VendrixImage" + QUuid::createUuid().toByteArray(QUuid::Id128);
    HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = QUrl(wordpressMediaUrl(apiBase, QStringLiteral("media")));
    // The usual headers declare JSON, which would contradict the multipart body. That one is
    // dropped and the rest, including Authorization, is copied.
    for (const auto &header : headers) {
        if (header.first.compare("Content-Type", Qt::CaseInsensitive) != 0)
            request.headers.append(header);
    }
    request.headers.append({QByteArrayLiteral("Content-Type"), "multipart/form-data; boundary=" + boundary});
    // The empty line ends the headers of the part, and the final boundary carries a trailing "--"
    // to close the body. The file name can stand between quotes because prepareImageForUpload
    // leaves only letters, digits, "_", "-" and the extension's dot in it.
    request.body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
                   image.fileName.toUtf8() + "\"\r\nContent-Type: image/" + image.subtype.toUtf8() + "\r\n\r\n" +
                   image.bytes + "\r\n--" + boundary + "--\r\n";
    request.timeLimit = kWooMediaTimeLimit;
    return request;
}

// The shop's own media: the entry, or none after a refusal (logged).
QCoro::Task<std::optional<WooImage>> uploadToShop(QString apiBase, HttpHeaders headers, PreparedWooImage image)
{
    try {
        const HttpRequest request = mediaUpload(apiBase, headers, image);
        // sendWooRequest checks the address and builds its own request, so this one only carries
        // the parts across. The longer media time limit has to be passed explicitly, or the
        // default for ordinary calls would apply.
        const HttpReply reply = co_await sendWooRequest(request.method, request.url.toString(QUrl::FullyEncoded),
                                                        request.headers, request.body, request.timeLimit);
        const QJsonObject answer = wooJsonObject(reply);
        const QString source = answer.value(QStringLiteral("source_url")).toString().trimmed();
        // A success status alone is not enough: without "source_url" there is no address to give
        // the product, so the upload counts as refused.
        if ((reply.status == 200 || reply.status == 201) && !source.isEmpty())
            co_return WooImage{canonicalStoreMediaUrl(source), wooIdOf(answer.value(QStringLiteral("id"))),
                               std::nullopt};
        // At most 500 bytes of the answer are logged, since an error page can be long.
        qDebug().noquote() << QStringLiteral("Aviso: WordPress rechazó subida directa en wp/v2/media [%1]: %2. "
                                             "Probando puente de URL pública...")
                                  .arg(reply.status)
                                  .arg(QString::fromUtf8(reply.body.left(500)));
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Aviso en subida directa wp/v2/media: %1. Probando puente de URL pública...")
                                  .arg(QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<QString> uploadToBridge(PreparedWooImage image, QString productSyncId, int sortOrder)
{
    // An empty text means failure, whether the reply said so or an exception came;
    // uploadImageToWoo decides what to do about it.
    try {
        const CloudApiClient client = co_await openCloudApiClient();
        // The bytes go as Base64 text, about a third larger than the file.
        const QJsonObject reply = co_await client.uploadProductImage(
            image.fileName, QString::fromLatin1(image.bytes.toBase64()), productSyncId, sortOrder);
        const QString url = reply.value(QStringLiteral("public_url")).toString().trimmed();
        if (reply.value(QStringLiteral("success")).toBool() && !url.isEmpty())
            co_return url;
        qDebug().noquote() << QStringLiteral("Error en puente uploadProductImage: ") +
                                  QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error en fallback puente de imagen para WooCommerce: ") +
                                  QString::fromUtf8(error.what());
    }
    co_return QString();
}

QCoro::Task<QString> uploadToBuilder(PreparedWooImage image)
{
    try {
        const StoreBuilderService &builder = StoreBuilderService::instance();
        const QString mimeType = QStringLiteral("image/") + image.subtype;
        const std::optional<QString> url = co_await builder.uploadMediaToBuilder(image.bytes, mimeType, image.fileName);
        if (!url || url->isEmpty())
            co_return QString();
        // The builder may answer with a full address or with a path on its own server.
        // "/media/a.jpg" and "media/a.jpg" are both joined to the base with one "/" put between
        // when the path has none.
        if (url->startsWith(QLatin1String("http")))
            co_return canonicalStoreMediaUrl(*url);
        const QString base = builder.builderApiBase();
        co_return canonicalStoreMediaUrl(base + (url->startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                                         *url);
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Aviso en puente Builder media/upload para WooCommerce: ") +
                                  QString::fromUtf8(error.what());
    }
    co_return QString();
}

} // namespace

QCoro::Task<std::optional<WooImage>> uploadImageToWoo(WooCommerceService &service, QString path, QString apiBase,
                                                      HttpHeaders headers, QString productSyncId, int sortOrder)
{
    // The file is looked for before the memory of uploads, so a path whose file is gone gives none
    // even when it was uploaded earlier.
    if (!QFileInfo(path).isFile()) {
        qDebug().noquote() << QStringLiteral("Archivo de imagen local no encontrado: ") + path;
        co_return std::nullopt;
    }
    if (service.uploadedImages().contains(path))
        co_return imageOf(service.uploadedImages().value(path));

    const PreparedWooImage prepared = prepareImageForUpload(path);
    // The shop's own media comes first because it yields a media id; the cloud addresses below
    // have none.
    if (std::optional<WooImage> uploaded = co_await uploadToShop(apiBase, headers, prepared)) {
        service.uploadedImages().insert(path, entryOf(*uploaded));
        co_return uploaded;
    }
    // Both cloud places are tried even when the bridge succeeds, since their two addresses are
    // remembered as a pair. A product without a sync id gets a new one for this upload only; it is
    // not written back to the product.
    const QString bridge =
        co_await uploadToBridge(prepared, productSyncId.isEmpty() ? newSyncId() : productSyncId, sortOrder);
    const QString builder = co_await uploadToBuilder(prepared);
    // Nothing is remembered for a failed path, so the next call tries it again.
    if (bridge.isEmpty() && builder.isEmpty()) {
        appendSyncLog(QStringLiteral("WooCommerce: no se pudo subir la imagen ") + prepared.fileName, true);
        co_return std::nullopt;
    }
    // The key is the builder's address, the one that goes to the shop, and the value is the
    // bridge's.
    if (!bridge.isEmpty() && !builder.isEmpty())
        service.alternateImageUrls().insert(builder, bridge);
    // There is no id because the picture is not in the shop's media yet; the prepared file name
    // goes along instead.
    const WooImage image{builder.isEmpty() ? bridge : builder, std::nullopt, prepared.fileName};
    service.uploadedImages().insert(path, entryOf(image));
    co_return image;
}

QCoro::Task<QList<WooImage>> uploadProductImagesToWoo(WooCommerceService &service, Product product, QString apiBase,
                                                      HttpHeaders headers)
{
    // Grows only with images that got an address, so its size is both the count against the limit
    // and the position of the next image.
    QList<WooImage> images;
    const QString syncId = product.syncId.value_or(QString());
    const QString main = product.mainImage.value_or(QString()).trimmed();
    QStringList sources;
    if (!main.isEmpty())
        sources.append(main);
    for (const QString &gallery : product.galleryImages.value_or(QStringList())) {
        const QString trimmed = gallery.trimmed();
        // A gallery that repeats the main image would otherwise list it twice.
        if (!trimmed.isEmpty() && trimmed != main)
            sources.append(trimmed);
    }
    for (const QString &source : sources) {
        // The limit is tested on accepted images: if two of eleven files fail to upload, the other
        // nine can still all be listed.
        if (images.size() >= kMaxProductImages)
            break;
        std::optional<WooImage> image;
        if (isAddress(source))
            image = WooImage{canonicalStoreMediaUrl(source), std::nullopt, std::nullopt};
        else
            image = co_await uploadImageToWoo(service, source, apiBase, headers, syncId, int(images.size()));
        // Addresses are compared after the upload or canonical form, because two different sources
        // can end at the same address.
        const bool known = image && std::any_of(images.cbegin(), images.cend(),
                                                [&](const WooImage &added) { return added.src == image->src; });
        if (image && !known)
            images.append(*image);
    }
    co_return images;
}
