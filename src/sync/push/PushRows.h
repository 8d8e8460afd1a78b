/*
 * Declares how local records become the JSON rows of a push, together with the lookups those rows
 * share. A pushRow overload takes one record and a PushLookups, which turns local ids and names
 * into sync ids, barcodes or documents. The lookups are passed by non-const reference, so that
 * what one row had to read from the database can be reused by the rows after it.
 */
#pragma once

#include <QHash>
#include <QString>

#include <optional>

class Database;
struct TaxonomyItem;
struct Supplier;
struct Product;
struct Client;
struct PaymentRecord;
struct Sale;
struct SaleItem;
struct Voucher;
struct Quote;
struct Promotion;
struct StockMovement;
struct LogisticsProvider;
struct DeliveryRoute;
struct LogisticsPayment;
struct BalanceAdjustment;

// How rows name other records: categories and suppliers by lower-cased name (read in full
// once per push), products, clients, sales and drivers by id (read when first asked).
class PushLookups
{
public:
    PushLookups(Database &db, QString machineId);

    const QString &machineId() const { return m_machineId; }
    // The name lookups are const because their tables are already filled; the id lookups below are
    // not, since a first question adds an entry.
    std::optional<QString> categorySyncId(const QString &name) const;
    std::optional<QString> supplierSyncId(const QString &name) const;
    std::optional<QString> productSyncId(std::optional<qint64> productId);
    std::optional<QString> productBarcode(std::optional<qint64> productId);
    std::optional<QString> clientDocument(std::optional<qint64> clientId);
    std::optional<QString> saleSyncId(std::optional<qint64> saleId);
    std::optional<QString> providerSyncId(std::optional<qint64> providerId);

private:
    // Both keys sit under one product id, so a sync id and a barcode asked for the same product
    // share an entry.
    struct ProductKeys
    {
        std::optional<QString> syncId;
        std::optional<QString> barcode;
    };
    const ProductKeys &product(qint64 id);

    // Not owned: the database has to outlive this object, which reads from it when an id is first
    // asked for.
    Database *m_db;
    QString m_machineId;
    QHash<QString, QString> m_categories;
    QHash<QString, QString> m_suppliers;
    QHash<qint64, ProductKeys> m_products;
    // The optional inside the table lets an id without a document be stored too, which is
    // different from an id not asked about yet.
    QHash<qint64, std::optional<QString>> m_clients;
    QHash<qint64, std::optional<QString>> m_sales;
    QHash<qint64, std::optional<QString>> m_providers;
};

// One compact JSON object per record, with the cloud's keys in their fixed order.
QString pushRow(const TaxonomyItem &item, PushLookups &lookups);
QString pushRow(const Supplier &supplier, PushLookups &lookups);
QString pushRow(const Product &product, PushLookups &lookups);
QString pushRow(const Client &client, PushLookups &lookups);
QString pushRow(const PaymentRecord &payment, PushLookups &lookups);
QString pushRow(const Sale &sale, PushLookups &lookups);
QString pushSaleItemRow(const Sale &sale, const SaleItem &line, PushLookups &lookups);
QString pushRow(const Voucher &voucher, PushLookups &lookups);
QString pushRow(const Quote &quote, PushLookups &lookups);
QString pushRow(const Promotion &promotion, PushLookups &lookups);
QString pushRow(const StockMovement &movement, PushLookups &lookups);
QString pushRow(const LogisticsProvider &provider, PushLookups &lookups);
QString pushRow(const DeliveryRoute &route, PushLookups &lookups);
QString pushRow(const LogisticsPayment &payment, PushLookups &lookups);
QString pushRow(const BalanceAdjustment &adjustment, PushLookups &lookups);
