#pragma once

#include "FakeChatService.h"
#include "FakeHttpServer.h"

#include "app/InstallationSettings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The vendor's store builder, account server and account-bound cloud API on one 127.0.0.1
// server. The builder knows accounts with their stores, this installation's devices and one
// site; requests authenticate with the account key (from a registered computer only: else
// 403 "Terminal no registrada") or with a device token it issued. Every answer can also be
// scripted through http().
class FakeStoreBuilder
{
public:
    struct Tenant
    {
        QString id;
        QString name;
        QString planCode; // empty: none
    };

    FakeStoreBuilder();

    FakeHttpServer &http() { return m_http; }
    // The installation settings that point every vendor address at the fake.
    const InstallationSettings &installation() const { return m_installation; }
    const QString &accountKey() const { return m_installation.cloudAccountKey; }
    const QString &bootstrapKey() const { return m_installation.storeBuilderBootstrapKey; }

    void addAccount(const QString &email, const QString &password, const QList<Tenant> &tenants);
    void registerMachine(const QString &machineId) { m_registered.insert(machineId); }
    // A device token the builder accepts, as a login would have issued it.
    QString issueDeviceToken();
    // The linked site ("name", "slug", "public_url", "publishedVersion", "base_domain",
    // "site_ip", "domains"); none: the account has no site yet.
    void setSite(std::optional<QJsonObject> site) { m_site = std::move(site); }
    const std::optional<QJsonObject> &site() const { return m_site; }
    void setSites(QJsonArray sites) { m_sites = std::move(sites); }
    void setTemplates(QJsonArray templates) { m_templates = std::move(templates); }
    // The new orders: `count` of only an id ("o-1"…) and then those added; an order leaves
    // the new ones when a PATCH of "/erp/orders/<id>" confirms it.
    void setNewOrders(int count) { m_newOrders = count; }
    void addOrder(QJsonObject order) { m_orders.append(std::move(order)); }
    const QSet<QString> &confirmedOrders() const { return m_confirmed; }
    void setEditorUrl(QString url) { m_editorUrl = std::move(url); }
    // The account server's public store address; none: no store.
    void setStoreUrl(std::optional<QString> url) { m_storeUrl = std::move(url); }
    // The "geminiApiKey" of the chat configuration; undefined: absent.
    void setChatGeminiKey(QJsonValue key) { m_chatGeminiKey = std::move(key); }

    // The operator chat API ("/erp/chat/conversations…").
    FakeChatService &chat() { return m_chat; }

    // The requests received on that path.
    QList<RecordedRequest> requestsTo(const QString &path) const;

private:
    struct Account
    {
        QString password;
        QList<Tenant> tenants;
    };

    ScriptedAnswer answer(const RecordedRequest &request);
    ScriptedAnswer registration(const QJsonObject &body);
    ScriptedAnswer login(const QJsonObject &body);
    ScriptedAnswer session(const QString &email, const Tenant &tenant, const QString &machineId);
    // Why the request may not act for the installation, or none.
    std::optional<ScriptedAnswer> refusal(const RecordedRequest &request,
                                          const QJsonObject &body) const;
    ScriptedAnswer siteCall(const QString &action, const QJsonObject &body);
    ScriptedAnswer domainCall(const QString &action, const QString &domain);

    FakeHttpServer m_http;
    InstallationSettings m_installation;
    QHash<QString, Account> m_accounts;
    QSet<QString> m_registered;
    QSet<QString> m_tokens;
    std::optional<QJsonObject> m_site;
    QJsonArray m_sites;
    QJsonArray m_templates;
    int m_newOrders = 0;
    QJsonArray m_orders;
    QSet<QString> m_confirmed;
    QString m_editorUrl = QStringLiteral("https://editor.tienda.test/sesion/abc");
    std::optional<QString> m_storeUrl;
    QJsonValue m_chatGeminiKey = QJsonValue::Undefined;
    int m_media = 0;
    FakeChatService m_chat;
};

// An answer with a JSON body.
ScriptedAnswer jsonAnswer(int status, const QJsonObject &body);
