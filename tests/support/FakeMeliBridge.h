#pragma once

#include "FakeHttpServer.h"

#include "app/InstallationSettings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The vendor's Mercado Libre bridge on 127.0.0.1: linked accounts, questions, publications,
// orders, shipments, categories and labels held in memory and answered as the bridge does
// (every reply an object with "success"), and the image bridge ("/store/upload-image"), which
// answers a public address per file. Requests with another account key get
// {"success": false, "error": "Licencia inválida"}. Answers queued on http() come first;
// a path can be slowed down or made to hang.
class FakeMeliBridge
{
public:
    FakeMeliBridge();

    FakeHttpServer &http() { return m_http; }
    // The installation settings pointing the cloud API at the fake.
    const InstallationSettings &installation() const { return m_installation; }
    const QString &accountKey() const { return m_installation.cloudAccountKey; }

    void setAppConfigured(bool configured) { m_appConfigured = configured; }
    void setWebhookUrl(QString url) { m_webhookUrl = std::move(url); }
    void setConnections(QJsonArray connections) { m_connections = std::move(connections); }
    void setAuthUrl(QString url) { m_authUrl = std::move(url); }
    void setQuestions(QJsonArray questions) { m_questions = std::move(questions); }
    void setItems(QJsonArray items) { m_items = std::move(items); }
    void setOrders(QJsonArray orders) { m_orders = std::move(orders); }
    void setShipments(QJsonArray shipments) { m_shipments = std::move(shipments); }
    void setCategories(const QString &parentId, QJsonArray categories)
    {
        m_categories.insert(parentId, std::move(categories));
    }
    void setLabel(qint64 shipmentId, QByteArray content, QString contentType)
    {
        m_labels.insert(shipmentId, {std::move(content), std::move(contentType)});
    }
    // The image bridge answers {"success": false} from now on.
    void refuseImageUploads() { m_refuseImages = true; }
    // Every answer on that path ("/meli/…") waits that long; a negative delay: it never comes.
    void setDelay(const QString &path, int delayMs) { m_delays.insert(path, delayMs); }
    // The answers for the children of that category wait that long.
    void setCategoryDelay(const QString &parentId, int delayMs)
    {
        m_categoryDelays.insert(parentId, delayMs);
    }
    // The next request on that path gets this reply instead of the bridge's own.
    void answerNext(const QString &path, QJsonObject reply) { m_scripted[path].append(std::move(reply)); }
    // The next count requests on that path get an HTML error page.
    void breakNext(const QString &path, int count) { m_breaks.insert(path, count); }

    // The requests received on that path ("/meli/…", "/store/upload-image") and their bodies.
    QList<RecordedRequest> requestsTo(const QString &path) const;
    QList<QJsonObject> bodiesTo(const QString &path) const;
    const QJsonArray &orders() const { return m_orders; }
    const QJsonArray &items() const { return m_items; }
    // The path under the cloud API base of the fake.
    static QString apiPath(const QString &path);

private:
    QJsonObject answer(const QString &path, const QJsonObject &body);
    QJsonObject markReceived(const QJsonObject &body);
    QJsonObject updateItem(const QJsonObject &body);
    QJsonObject setItemField(const QJsonObject &body, const QString &status);

    FakeHttpServer m_http;
    InstallationSettings m_installation;
    bool m_appConfigured = true;
    bool m_refuseImages = false;
    QString m_webhookUrl;
    QString m_authUrl = QStringLiteral("https://auth.mercadolibre.test/authorization?id=1");
    QJsonArray m_connections;
    QJsonArray m_questions;
    QJsonArray m_items;
    QJsonArray m_orders;
    QJsonArray m_shipments;
    QHash<QString, QJsonArray> m_categories;
    QHash<qint64, QPair<QByteArray, QString>> m_labels;
    QHash<QString, int> m_delays;
    QHash<QString, int> m_breaks;
    QHash<QString, QList<QJsonObject>> m_scripted;
    QHash<QString, int> m_categoryDelays;
    int m_nextItem = 1;
};
