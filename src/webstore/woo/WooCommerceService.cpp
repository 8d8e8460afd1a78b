/*
 * Answers what has to be known before an import: which service instance serves the process,
 * whether the saved settings are complete, and whether typed credentials reach the shop. Callers
 * go through instance(), which prefers an installed service over the built one. The connection
 * test takes its values as arguments, so they can be tried before they are saved.
 */
#include "WooCommerceService.h"

#include "WooConnection.h"

#include "data/AppDatabase.h"
#include "data/BusinessProfileQueries.h"

#include <QDebug>

namespace {

WooCommerceService *g_installed = nullptr;

} // namespace

WooCommerceService &WooCommerceService::instance()
{
    if (g_installed)
        return *g_installed;
    static WooCommerceService built(appDatabase());
    return built;
}

void WooCommerceService::setInstance(WooCommerceService *service)
{
    // Only the pointer is kept, so the service must outlive its installation.
    g_installed = service;
}

bool wooImportConfigured(const std::optional<BusinessProfile> &settings)
{
    // Trimming serves this check alone: a key of three spaces counts as blank.
    return settings && settings->wooEnableSync && !settings->wooStoreUrl.value_or(QString()).trimmed().isEmpty()
           && !settings->wooConsumerKey.value_or(QString()).trimmed().isEmpty()
           && !settings->wooConsumerSecret.value_or(QString()).trimmed().isEmpty();
}

std::optional<BusinessProfile> WooCommerceService::loadWooSettings() const
{
    return businessProfileCollection(m_db).get(kBusinessProfileId);
}

QCoro::Task<bool> WooCommerceService::testWooConnection(QString storeUrl, QString consumerKey, QString consumerSecret)
{
    // A refused address is thrown by sendWooRequest, so it too ends as false.
    try {
        const HttpReply reply = co_await sendWooRequest(QByteArrayLiteral("GET"),
                                                        wooApiBase(storeUrl) + QStringLiteral("/system_status"),
                                                        wooAuthHeaders(consumerKey, consumerSecret));
        co_return reply.status == 200;
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Error probando conexión WooCommerce: ") + QString::fromUtf8(error.what());
        co_return false;
    }
}
