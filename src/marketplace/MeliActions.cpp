/*
 * Turns user requests on marketplace accounts, questions, items and shipments into bridge calls,
 * with a permission check in front and a success check behind. A refused permission or an
 * unsuccessful reply surfaces as an exception when the returned task is awaited. Publishing has
 * two entrances, one for a ready publication and one for a stored product, which meet in
 * sendPublication. Price and stock updates first work out their values from the local database and
 * fall back to the server's own listing.
 */
#include "MeliActions.h"

#include "MeliPermission.h"
#include "MeliProductPublication.h"

#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/storage/SyncQueries.h"

namespace {

const QString kActionFailed = QStringLiteral("La acción falló");

// Works on its own copies of the client and the publication and touches no MeliActions member,
// which lets publishProduct finish through it even if the object is gone by then.
QCoro::Task<QJsonObject> sendPublication(CloudApiClient client, MeliPublication publication)
{
    const QJsonObject reply = co_await publishMeliItem(client, publication);
    requireBridgeSuccess(reply, QStringLiteral("No se pudo publicar en MELI"));
    co_return reply;
}

} // namespace

// The local product wins over the map entirely: a local price of 1500 and stock of 7.9 give 1500
// and 7, whatever sale_price and stock_quantity say.
std::optional<MeliPriceStock> publicationPriceStock(Database &db, const QJsonObject &publication)
{
    MeliPriceStock values;
    values.productSyncId = publication.value(QStringLiteral("product_sync_id")).toString();
    if (values.productSyncId.isEmpty())
        return std::nullopt;
    if (const std::optional<Product> product =
            filterBySyncId(productCollection(db).query(), values.productSyncId).first()) {
        values.price = product->price;
        values.stock = qint64(effectiveStock(*product));
    } else {
        // Each amount may be missing on its own; the one that is present is still sent.
        values.price = bridgeAmount(publication.value(QStringLiteral("sale_price")));
        if (const std::optional<double> mapped =
                bridgeAmount(publication.value(QStringLiteral("stock_quantity"))))
            values.stock = qint64(*mapped);
    }
    // Only the map fallback can end here, since a local product always sets the stock. A
    // connection id alone is not worth a request, so it is read afterwards.
    if (!values.price && !values.stock)
        return std::nullopt;
    values.connectionId = bridgeWholeNumber(publication.value(QStringLiteral("connection_id")));
    return values;
}

MeliActions::MeliActions(CloudApiClient client, PermissionTest hasPermission)
    : m_client(std::move(client)), m_hasPermission(std::move(hasPermission))
{
}

// Asks the permission test again on every call instead of keeping an earlier answer. The actions
// call it as their first step, so a refusal costs no request.
void MeliActions::requireManage() const
{
    if (!m_hasPermission(QStringLiteral("marketplace.manage")))
        throw MessageError(
            QStringLiteral("Tu usuario no tiene permiso para gestionar Mercado Libre."));
}

QCoro::Task<QUrl> MeliActions::connectAccount()
{
    requireManage();
    const QJsonObject reply = co_await connectMeliAccount(m_client);
    requireBridgeSuccess(reply, QStringLiteral("No se pudo iniciar la vinculación"));
    // Strict parsing makes a malformed address invalid instead of repairing it. The host test also
    // turns away an address with an accepted scheme but no server, and a reply without auth_url
    // ends in the same error.
    const QUrl url(reply.value(QStringLiteral("auth_url")).toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        throw MessageError(QStringLiteral("No se pudo abrir el navegador."));
    co_return url;
}

QCoro::Task<> MeliActions::disconnectAccount(qint64 connectionId)
{
    requireManage();
    requireBridgeSuccess(co_await disconnectMeliAccount(m_client, connectionId),
                         QStringLiteral("No se pudo desvincular"));
}

QCoro::Task<> MeliActions::answerQuestion(qint64 questionId, qint64 connectionId, QString answer)
{
    requireManage();
    requireBridgeSuccess(co_await answerMeliQuestion(m_client, answer, connectionId, questionId),
                         QStringLiteral("No se pudo enviar la respuesta"));
}

QCoro::Task<> MeliActions::setItemPaused(QString mlItemId, bool paused)
{
    requireManage();
    const QString status = paused ? QStringLiteral("paused") : QStringLiteral("active");
    requireBridgeSuccess(co_await setMeliItemStatus(m_client, mlItemId, status), kActionFailed);
}

QCoro::Task<> MeliActions::unpublishItem(QString mlItemId)
{
    requireManage();
    requireBridgeSuccess(co_await unpublishMeliItem(m_client, mlItemId), kActionFailed);
}

QCoro::Task<> MeliActions::pushPublicationPriceStock(Database &db, QJsonObject publication)
{
    requireManage();
    // The database is read before the first wait, so the reference is not used once the request is
    // out.
    const std::optional<MeliPriceStock> values = publicationPriceStock(db, publication);
    if (!values)
        co_return;
    requireBridgeSuccess(co_await updateMeliItem(m_client, values->price, values->productSyncId,
                                                 values->stock, values->connectionId),
                         kActionFailed);
}

QCoro::Task<QJsonObject> MeliActions::publishItem(MeliPublication publication)
{
    requireManage();
    co_return co_await sendPublication(m_client, publication);
}

QCoro::Task<QJsonObject> MeliActions::publishProduct(Product product, QString categoryId,
                                                     QString condition, bool freeShipping)
{
    requireManage();
    // Covers both an absent and an empty sync id; the dereference of syncId further down depends
    // on this check.
    if (product.syncId.value_or(QString()).isEmpty())
        throw MessageError(QStringLiteral(
            "El producto todavía no sincronizó con el servidor (sin código interno). Guardá el "
            "producto y volvé a intentar."));
    MeliPublication publication = meliPublicationOf(product, categoryId);
    publication.condition = condition;
    publication.freeShipping = freeShipping;
    // Nothing of this object is used once the first request is out: a dialog closed meanwhile
    // may take it along.
    const CloudApiClient client = m_client;
    // Without a picture the list stays empty and publishMeliItem leaves the field out, so the
    // product is published without one.
    if (const std::optional<QString> picture =
            co_await meliPictureOf(client, product.mainImage, *product.syncId))
        publication.pictures = {*picture};
    co_return co_await sendPublication(client, publication);
}

QCoro::Task<bool> MeliActions::createShipment(qint64 meliOrderId)
{
    requireManage();
    const QJsonObject reply = co_await createMeliShipment(m_client, meliOrderId);
    requireBridgeSuccess(reply, QStringLiteral("No se pudo preparar el envío"));
    // Only the JSON value true counts: a missing field, 1 or the text "true" all give false.
    co_return reply.value(QStringLiteral("created")) == QJsonValue(true);
}

QCoro::Task<MeliLabel> MeliActions::fetchShipmentLabel(qint64 shipmentId)
{
    requireManage();
    const QJsonObject reply = co_await fetchMeliShipmentLabel(m_client, shipmentId);
    requireBridgeSuccess(reply, QStringLiteral("No se pudo obtener la etiqueta"));
    // The label travels as base64 text inside the JSON reply. A missing label_base64 decodes to
    // empty bytes and raises nothing here.
    co_return MeliLabel{
        QByteArray::fromBase64(reply.value(QStringLiteral("label_base64")).toString().toLatin1()),
        reply.value(QStringLiteral("content_type")).toString()};
}
