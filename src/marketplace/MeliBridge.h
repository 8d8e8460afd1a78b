#pragma once

#include "cloud/CloudApiClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// The Mercado Libre bridge of the vendor's cloud API ("/meli/"): the seller's tokens, webhooks
// and jobs live on the server; these operations are all the program asks of it. Each returns
// the reply object unchanged; transport failures and replies that are not an object raise.
// Callers read the reply with bridgeSucceeded and the readers below.

QCoro::Task<QJsonObject> connectMeliAccount(CloudApiClient client);
// A GET with the account key, this computer's identifier and the time in milliseconds (so no
// cache answers) as a percent-encoded query.
QCoro::Task<QJsonObject> fetchMeliStatus(CloudApiClient client);
QCoro::Task<QJsonObject> disconnectMeliAccount(CloudApiClient client, qint64 connectionId);
// status "UNANSWERED" or "" for all; sync: the bridge first fetches from Mercado Libre.
QCoro::Task<QJsonObject> listMeliQuestions(CloudApiClient client, QString status, bool sync);
QCoro::Task<QJsonObject> answerMeliQuestion(CloudApiClient client, QString answer,
                                            qint64 connectionId, qint64 questionId);
QCoro::Task<QJsonObject> fetchMeliItemsMap(CloudApiClient client);
// status "paused" or "active"; an empty item id is left out of the body.
QCoro::Task<QJsonObject> setMeliItemStatus(CloudApiClient client, QString mlItemId, QString status);
QCoro::Task<QJsonObject> unpublishMeliItem(CloudApiClient client, QString mlItemId);
// Only the values given are sent.
QCoro::Task<QJsonObject> updateMeliItem(CloudApiClient client, std::optional<double> price,
                                        QString productSyncId, std::optional<qint64> stock,
                                        std::optional<qint64> connectionId = std::nullopt);
QCoro::Task<QJsonObject> listMeliCategories(CloudApiClient client, QString parentId = QString());

struct MeliPublication
{
    QString productSyncId;
    QString categoryId;
    QString title;       // left out when empty
    QString description; // left out when empty
    double price = 0;
    qint64 availableQuantity = 0;
    QString condition = QStringLiteral("new"); // "new", "used" or "not_specified"
    bool freeShipping = false;
    QStringList pictures; // left out when empty
};
QCoro::Task<QJsonObject> publishMeliItem(CloudApiClient client, MeliPublication publication);
QCoro::Task<QJsonObject> fetchMeliOrders(CloudApiClient client, bool sync);
QCoro::Task<QJsonObject> fetchMeliShipments(CloudApiClient client, bool sync = false);
QCoro::Task<QJsonObject> createMeliShipment(CloudApiClient client, qint64 meliOrderId);
QCoro::Task<QJsonObject> fetchMeliShipmentLabel(CloudApiClient client, qint64 shipmentId);
// Exactly one of the sale's sync id ("CANCELLED", "EXISTING" or the sale's) and the error.
QCoro::Task<QJsonObject> markMeliOrderReceived(CloudApiClient client, qint64 meliOrderId,
                                               QString saleSyncId, QString error = QString());

// Reading a reply.

// Only the JSON value true in "success" counts.
bool bridgeSucceeded(const QJsonObject &reply);
// The reply's "error" unchanged, or the fallback when it is missing or null.
QString bridgeFailureText(const QJsonObject &reply, const QString &fallback);
// Raises a MessageError with bridgeFailureText unless the reply succeeded.
void requireBridgeSuccess(const QJsonObject &reply, const QString &fallback);
// A number truncated to an integer; missing or not a number: 0.
qint64 bridgeCount(const QJsonObject &reply, const QString &key);
// The list's objects; missing or not a list: none.
QList<QJsonObject> bridgeList(const QJsonObject &reply, const QString &key);
// A whole number from a JSON integer or its text, exact up to 18 digits (no double's text);
// none when it is neither.
std::optional<qint64> bridgeWholeNumber(const QJsonValue &value);
// A number or a numeric text; none when missing or unparseable.
std::optional<double> bridgeAmount(const QJsonValue &value);
