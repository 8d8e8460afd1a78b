#pragma once

#include "data/BusinessProfile.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <optional>

class Database;

// The outcome of an import: whether it worked and the text shown and logged.
struct WooResult
{
    bool ok = false;
    QString message;
};

// The WooCommerce operations of the process, one instance for every screen and job. Besides the
// database of the current profile it keeps, in memory only, the images already uploaded to the
// shop and the second public address known for an image address.
class WooCommerceService
{
public:
    // The process instance, on AppDatabase's database from its first use.
    static WooCommerceService &instance();
    // Replaces the process instance (nullptr restores the built one). The caller keeps ownership.
    static void setInstance(WooCommerceService *service);

    explicit WooCommerceService(Database &db) : m_db(db) {}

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

private:
    Database &m_db;
    QHash<QString, QJsonObject> m_uploadedImages;
    QHash<QString, QString> m_alternateImageUrls;
};
