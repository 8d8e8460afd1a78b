#pragma once

#include "WooShopFixture.h"

#include "data/PreferenceStore.h"
#include "data/ProductQueries.h"
#include "data/ProfileKey.h"
#include "sync/SyncLog.h"
#include "webstore/woo/WooProductPush.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

// A profile connected to the fake shop with the process's pushes over its service, and the
// products, runs and sync log the push tests look at.
class WooPushFixture : public WooShopFixture
{
public:
    WooPushFixture() : m_pushes([this]() -> WooCommerceService & { return service(); }) {}

    WooProductPushes &pushes() { return m_pushes; }

    // A stored product that syncs with the shop.
    Product storeProduct(const QString &name, const QString &barcode, double stock = 5)
    {
        Product product = initProduct();
        product.name = name;
        product.barcode = barcode;
        product.price = 1500;
        product.stock = stock;
        product.companyId = QStringLiteral("EMPRESA_A");
        product.unitOfMeasure = QStringLiteral("u");
        product.syncWithWooCommerce = true;
        product.isSynced = true;
        return f().profile().store(product);
    }
    void save(Product &product) { f().profile().store(product); }
    Product stored(qint64 id) { return *productCollection(db()).get(id); }

    // The push's failure text; empty when it went through.
    QString push(const Product &product, bool force = false)
    {
        return failureOf([&]() -> QCoro::Task<> { co_await m_pushes.pushProductToWoo(product, force); });
    }
    QString pushStock(const Product &product)
    {
        return failureOf([&]() -> QCoro::Task<> { co_await m_pushes.pushWooStock(product); });
    }

    QList<SyncLogEntry> syncLog() { return readSyncLog(PreferenceStore::instance(), currentProfileId()); }
    QJsonObject shopProduct(const QString &id) { return shop().product(id.toInt()).value_or(QJsonObject()); }
    // Whether any URL the shop received holds the key or the secret.
    bool credentialsInUrls()
    {
        for (const QString &url : shop().receivedUrls()) {
            if (url.contains(shop().consumerKey()) || url.contains(shop().consumerSecret()))
                return true;
        }
        return false;
    }

    // Runs the step to its end; what it raised, as text.
    template<typename Step>
    static QString failureOf(Step step)
    {
        auto run = [&]() -> QCoro::Task<QString> {
            try {
                co_await step();
                co_return QString();
            } catch (const std::exception &error) {
                co_return QString::fromUtf8(error.what());
            }
        };
        return QCoro::waitFor(run());
    }

private:
    WooProductPushes m_pushes;
};
