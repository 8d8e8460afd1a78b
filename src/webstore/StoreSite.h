#pragma once

#include "cloud/StoreBuilderService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// The state of the store site bound to this computer, as the builder reports it.
struct SiteStatus
{
    bool ok = false;
    QString message;
    QString name;
    std::optional<QString> slug; // none: no site linked yet
    QString publicUrl;
    std::optional<qint64> publishedVersion;
    int newOrders = 0;
    QString baseDomain;
    QString siteIp;
    // Objects with "domain", "verified" and "detail", in the order received.
    QJsonArray domains;

    bool linked() const { return slug.has_value(); }
    bool published() const { return publishedVersion.value_or(0) >= 1; }
};

// The site calls of the store builder. Reads never fail towards the caller; every change and
// the editor link need "webstore.manage" and are refused before any request without it.

QCoro::Task<SiteStatus> fetchSiteStatus();
// The account's sites ("id", "name", "slug"); empty on any failure.
QCoro::Task<QList<QJsonObject>> listBuilderSites();
// The site templates ("key", "label"); empty on any failure.
QCoro::Task<QList<QJsonObject>> listSiteTemplates();
// The editor's address in url.
QCoro::Task<BuilderResult> fetchEditorLink();

QCoro::Task<BuilderResult> createStoreSite(QString name, QString slug, QString templateKey);
QCoro::Task<BuilderResult> linkBuilderSite(QString siteId);
QCoro::Task<BuilderResult> publishSite();
QCoro::Task<BuilderResult> unpublishSite();
QCoro::Task<BuilderResult> changeSubdomain(QString slug);
QCoro::Task<BuilderResult> addSiteDomain(QString domain);
QCoro::Task<BuilderResult> verifySiteDomain(QString domain);
QCoro::Task<BuilderResult> removeSiteDomain(QString domain);
