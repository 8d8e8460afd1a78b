#pragma once

#include "MeliBridge.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

class Database;
struct Product;

// A shipment's label as the bridge gives it: the decoded bytes and their "content_type".
struct MeliLabel
{
    QByteArray bytes;
    QString contentType;
};

// What "Actualizar" of a publication of the items map sends: the price and truncated
// effective stock of the local product with its "product_sync_id"; the map's own values only
// when no local product has it. None without a sync id or without any value.
struct MeliPriceStock
{
    QString productSyncId;
    std::optional<double> price;
    std::optional<qint64> stock;
    std::optional<qint64> connectionId;
};
std::optional<MeliPriceStock> publicationPriceStock(Database &db, const QJsonObject &publication);

// The marketplace actions that change something at Mercado Libre, each refused without
// "marketplace.manage" ("Tu usuario no tiene permiso para gestionar Mercado Libre.") before
// any request. A reply that did not succeed raises MessageError with the bridge's error, or
// the action's own text when it gives none. The caller keeps the object alive while an
// action runs.
class MeliActions
{
public:
    using PermissionTest = std::function<bool(const QString &)>;

    MeliActions(CloudApiClient client, PermissionTest hasPermission);

    // The authorisation page to open; only an http or https address is handed out, any
    // other raises "No se pudo abrir el navegador.".
    QCoro::Task<QUrl> connectAccount();
    QCoro::Task<> disconnectAccount(qint64 connectionId);
    QCoro::Task<> answerQuestion(qint64 questionId, qint64 connectionId, QString answer);
    QCoro::Task<> setItemPaused(QString mlItemId, bool paused);
    QCoro::Task<> unpublishItem(QString mlItemId);
    // "Actualizar" of a publication of the items map (publicationPriceStock); nothing is sent
    // when there is nothing to send.
    QCoro::Task<> pushPublicationPriceStock(Database &db, QJsonObject publication);
    // The bridge's whole answer; its "item" holds the new publication's "ml_item_id".
    QCoro::Task<QJsonObject> publishItem(MeliPublication publication);
    // Publishes the product as stored (meliPublicationOf) in that category, its picture first
    // (meliPictureOf). A product without sync id is refused before any request.
    QCoro::Task<QJsonObject> publishProduct(Product product, QString categoryId, QString condition,
                                            bool freeShipping);
    // Whether the shipment was created now (else it existed already).
    QCoro::Task<bool> createShipment(qint64 meliOrderId);
    QCoro::Task<MeliLabel> fetchShipmentLabel(qint64 shipmentId);

    const CloudApiClient &client() const { return m_client; }

private:
    void requireManage() const;

    CloudApiClient m_client;
    PermissionTest m_hasPermission;
};
