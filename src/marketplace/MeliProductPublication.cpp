/*
 * Prepares what a product's new publication needs: meliPublicationOf fills in the fields from the
 * product, and meliPictureOf finds or uploads its picture. The two are independent, and only the
 * second uses the network.
 */
#include "MeliProductPublication.h"

#include "data/Product.h"
#include "data/ProductStock.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The limit is inclusive: a file of exactly 5242880 bytes is still uploaded.
constexpr qint64 kMaxPictureBytes = 5 * 1024 * 1024;

// The text after the last "." of the file's name (not of its folders), lower-cased.
QString pictureExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QStringLiteral("jpg") : name.mid(dot + 1).toLower();
}

} // namespace

MeliPublication meliPublicationOf(const Product &product, const QString &categoryId)
{
    MeliPublication publication;
    publication.productSyncId = product.syncId.value_or(QString());
    publication.categoryId = categoryId;
    publication.title = product.name;
    publication.description = product.description.value_or(QString());
    if (publication.description.isEmpty())
        publication.description = product.shortDescription.value_or(QString());
    publication.price = product.price;
    // The conversion cuts toward zero, so a stock of 3.9 is offered as 3.
    publication.availableQuantity = qint64(effectiveStock(product));
    return publication;
}

// The parameters are taken by value because the coroutine suspends during the upload, when a
// caller's references could already be gone.
QCoro::Task<std::optional<QString>> meliPictureOf(CloudApiClient client,
                                                  std::optional<QString> mainImage,
                                                  QString productSyncId)
{
    const QString image = mainImage.value_or(QString());
    if (image.isEmpty())
        co_return std::nullopt;
    if (image.startsWith(QLatin1String("http://")) || image.startsWith(QLatin1String("https://")))
        co_return image;
    const QFileInfo info(image);
    // Checking the size before opening keeps a large file from being read into memory and grown by
    // a third through base64.
    if (!info.isFile() || info.size() > kMaxPictureBytes)
        co_return std::nullopt;
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    const QByteArray bytes = file.readAll();
    const QJsonObject reply = co_await client.uploadProductImage(
        QStringLiteral("meli.") + pictureExtension(image), QString::fromLatin1(bytes.toBase64()),
        productSyncId, 0);
    const QJsonValue url = reply.value(QStringLiteral("public_url"));
    // A successful reply without an address also counts as no picture.
    if (!bridgeSucceeded(reply) || url.isUndefined() || url.isNull())
        co_return std::nullopt;
    co_return url.toVariant().toString();
}
