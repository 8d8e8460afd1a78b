#pragma once

#include "data/BusinessProfile.h"
#include "data/Product.h"
#include "data/TaxonomyItem.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class Database;

// The outcome of an import: whether it worked and the text shown and logged.
struct WooResult
{
    bool ok = false;
    QString message;
};

// Whether the import may run: a settings record with the switch on and the shop's address, key
// and secret not blank.
bool wooImportConfigured(const std::optional<BusinessProfile> &settings);

// What the import sends to the shop before it reads it: each live category, brand and tag,
// and each live product the shop does not know yet. Installed at start-up; unset, nothing is
// sent.
struct WooCatalogPushes
{
    std::function<QCoro::Task<>(TaxonomyItem)> pushTaxonomyItem;
    // Without force; a failure is thrown and the import goes on with the next product.
    std::function<QCoro::Task<>(Product)> pushProductToWoo;
};

// The WooCommerce operations of the process, one instance for every screen and job. Besides the
// database of the current profile it keeps, in memory only, the images already uploaded to the
// shop and the second public address known for an image address.
class WooCommerceService final : public QObject
{
    Q_OBJECT

public:
    // The process instance, on AppDatabase's database from its first use.
    static WooCommerceService &instance();
    // Replaces the process instance (nullptr restores the built one). The caller keeps ownership.
    static void setInstance(WooCommerceService *service);

    explicit WooCommerceService(Database &db) : m_db(db) {}

    void setCatalogPushes(WooCatalogPushes pushes) { m_pushes = std::move(pushes); }

    Database &database() const { return m_db; }
    // Local image path → the media entry uploaded for it ("src" and, when known, "id").
    QHash<QString, QJsonObject> &uploadedImages() { return m_uploadedImages; }
    // Image address → another public address of the same image.
    QHash<QString, QString> &alternateImageUrls() { return m_alternateImageUrls; }

    // The settings record (id 1), or none.
    std::optional<BusinessProfile> loadWooSettings() const;
    // Whether the shop answers 200 to "system_status" with these typed values; a refused
    // address, any other answer or a failure gives false.
    QCoro::Task<bool> testWooConnection(QString storeUrl, QString consumerKey, QString consumerSecret);

    // Brings the shop's products into the catalogue, page by page (each page one write), after
    // sending the local taxonomy and the products the shop lacks; every outcome is a result,
    // also written to the sync log. One import at a time: a start while one runs receives
    // that run's result.
    QCoro::Task<WooResult> importFromWooCommerce();

Q_SIGNALS:
    void importFinished(const WooResult &result);

private:
    QCoro::Task<WooResult> importOnce();
    QCoro::Task<> pushCatalogFirst();

    Database &m_db;
    WooCatalogPushes m_pushes;
    bool m_importRunning = false;
    QHash<QString, QJsonObject> m_uploadedImages;
    QHash<QString, QString> m_alternateImageUrls;
};
