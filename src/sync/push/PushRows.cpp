/*
 * Encodes stored records as the JSON texts of the rows pushed to the cloud. Each encoder opens a
 * Row, chains its fields in the order they are to appear, and closes it with the deletion flag and
 * the update time. PushLookups turns local numeric ids and names into sync ids, barcodes and
 * client documents. It reads categories and suppliers once when built, and products, clients,
 * sales and providers at their first use. What it has read is kept for its lifetime, so records
 * changed later need a new PushLookups to be seen.
 */
#include "PushRows.h"

#include "app/OrderedJsonWriter.h"
#include "catalog/ProductCategories.h"
#include "data/BalanceAdjustmentStorage.h"
#include "data/ClientStorage.h"
#include "data/DeliveryRouteStorage.h"
#include "data/LogisticsPaymentStorage.h"
#include "data/LogisticsProviderStorage.h"
#include "data/PaymentRecordStorage.h"
#include "data/ProductStorage.h"
#include "data/PromotionStorage.h"
#include "data/QuoteStorage.h"
#include "data/SaleStorage.h"
#include "data/StockMovementStorage.h"
#include "data/SupplierStorage.h"
#include "data/TaxonomyItemStorage.h"
#include "data/VoucherStorage.h"
#include "data/storage/Collection.h"

#include <cmath>

namespace {

// Both the stored names and the searched ones pass through here, so " Bebidas " and "bebidas" meet
// under one key.
QString lookupKey(const QString &name)
{
    return name.trimmed().toLower();
}

// Absence comes in two forms, an empty optional and the stored marker kAbsentInteger; both give
// none without a read of the collection.
template<typename R>
std::optional<R> recordById(Database &db, std::optional<qint64> id)
{
    if (!id || *id == kAbsentInteger)
        return std::nullopt;
    return Collection<R>(db).get(*id);
}

// Folds an empty text into none, so callers can choose a fallback with one test.
std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

// The cloud's encodings over the ordered writer: empty texts and absent values as null,
// flags as 1 or 0, date-times as local ISO-8601 text.
class Row
{
public:
    // The object opened here is closed by end or endWithDeletion, so a row must finish with
    // exactly one of them and take no field afterwards.
    Row() : m_json(0) { m_json.beginObject(); }

    // The key is written even without a value, so a row of one type has the same keys whatever its
    // record holds.
    Row &text(const char *key, const std::optional<QString> &value)
    {
        m_json.key(QLatin1String(key));
        if (value && !value->isEmpty())
            m_json.string(*value);
        else
            m_json.null();
        return *this;
    }
    // Keeps an unknown value apart from zero: none becomes null, while 0 stays 0. Fields that must
    // not be null go through amount or bring their own default.
    Row &number(const char *key, std::optional<double> value)
    {
        m_json.key(QLatin1String(key));
        if (value)
            m_json.number(*value);
        else
            m_json.null();
        return *this;
    }
    // NaN, which marks an absent stored real, counts as 0.
    Row &amount(const char *key, double value)
    {
        return number(key, std::isnan(value) ? 0.0 : value);
    }
    // The stored marker for a missing integer must not leave as a number, so it becomes null like
    // an empty optional.
    Row &integer(const char *key, std::optional<qint64> value)
    {
        m_json.key(QLatin1String(key));
        if (value && *value != kAbsentInteger)
            m_json.integer(*value);
        else
            m_json.null();
        return *this;
    }
    Row &flag(const char *key, bool value)
    {
        m_json.key(QLatin1String(key));
        m_json.integer(value ? 1 : 0);
        return *this;
    }
    Row &time(const char *key, const std::optional<DateTime> &value)
    {
        return text(key, value ? std::optional<QString>(value->toIsoLocal()) : std::nullopt);
    }
    Row &null(const char *key)
    {
        m_json.key(QLatin1String(key));
        m_json.null();
        return *this;
    }
    // A JSON array of texts (not a text holding one).
    Row &array(const char *key, const QStringList &values)
    {
        m_json.key(QLatin1String(key));
        m_json.beginArray();
        for (const QString &value : values)
            m_json.string(value);
        m_json.endArray();
        return *this;
    }
    // A text holding the JSON encoding of the list, or null without a list.
    Row &listText(const char *key, const std::optional<QStringList> &values)
    {
        // No list and an empty list stay distinct: the first gives null, the second a text holding
        // an empty array.
        if (!values)
            return null(key);
        OrderedJsonWriter list(0);
        list.beginArray();
        for (const QString &value : *values)
            list.string(value);
        list.endArray();
        m_json.key(QLatin1String(key));
        // The finished array goes in as a string value, so its quotes are escaped and the receiver
        // has to parse the field a second time.
        m_json.string(list.text());
        return *this;
    }
    // Writes local row ids as they are; they have meaning only in this computer's database, so a
    // list that others must resolve goes out as sync ids through array.
    Row &idArray(const char *key, const QList<qint64> &ids)
    {
        m_json.key(QLatin1String(key));
        m_json.beginArray();
        for (qint64 id : ids)
            m_json.integer(id);
        m_json.endArray();
        return *this;
    }
    // The text must already be complete JSON; it is stored as a string and not checked here.
    Row &encodedText(const char *key, const QString &json)
    {
        m_json.key(QLatin1String(key));
        m_json.string(json);
        return *this;
    }
    // Works for any record with isDeleted and lastUpdated. The text is returned by value, so it
    // outlives the temporary Row that the encoders build it on.
    template<typename R>
    QString end(const R &record)
    {
        flag("is_deleted", record.isDeleted);
        time("updated_at", record.lastUpdated);
        m_json.endObject();
        return m_json.text();
    }
    // The same ending with the flag given by the caller, for rows whose deletion state is not read
    // through the record type.
    QString endWithDeletion(bool deleted, DateTime updated)
    {
        flag("is_deleted", deleted);
        time("updated_at", updated);
        m_json.endObject();
        return m_json.text();
    }

private:
    OrderedJsonWriter m_json;
};

} // namespace

// Both tables are filled in id order, and insert replaces an earlier value. When two records share
// a name, the later one in that order gives the sync id, and the outcome is the same on each run.
PushLookups::PushLookups(Database &db, QString machineId)
    : m_db(&db), m_machineId(std::move(machineId))
{
    for (const TaxonomyItem &item :
         Collection<TaxonomyItem>(db).query().orderBy(QStringLiteral("id")).all()) {
        // An item without a sync id is passed over, so it cannot hide a namesake that has one.
        if (item.type != QLatin1String("category") || !nonEmpty(item.syncId))
            continue;
        m_categories.insert(lookupKey(item.name), *item.syncId);
        // Registers the normalized spelling as well, so a product that carries either form of the
        // name finds the category.
        m_categories.insert(lookupKey(item.normalized), *item.syncId);
    }
    for (const Supplier &supplier :
         Collection<Supplier>(db).query().orderBy(QStringLiteral("id")).all()) {
        if (nonEmpty(supplier.syncId))
            m_suppliers.insert(lookupKey(supplier.name), *supplier.syncId);
    }
}

std::optional<QString> PushLookups::categorySyncId(const QString &name) const
{
    const auto found = m_categories.constFind(lookupKey(name));
    return found == m_categories.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

std::optional<QString> PushLookups::supplierSyncId(const QString &name) const
{
    // A product without a supplier asks with an empty name; leaving here keeps it from matching a
    // supplier whose own stored name is blank.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    const auto found = m_suppliers.constFind(lookupKey(name));
    return found == m_suppliers.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

// Reads a product at most once, however many lines or movements name it. The reference points into
// the table, where a later insert may move the entries, so the callers copy the field they need at
// once.
const PushLookups::ProductKeys &PushLookups::product(qint64 id)
{
    auto found = m_products.find(id);
    if (found == m_products.end()) {
        ProductKeys keys;
        if (const std::optional<Product> product = recordById<Product>(*m_db, id)) {
            keys.syncId = nonEmpty(product->syncId);
            keys.barcode = product->barcode;
        }
        // A product that was not found is stored too, with empty keys, so its id does not cause
        // another read.
        found = m_products.insert(id, keys);
    }
    return *found;
}

std::optional<QString> PushLookups::productSyncId(std::optional<qint64> productId)
{
    if (!productId || *productId == kAbsentInteger)
        return std::nullopt;
    return product(*productId).syncId;
}

// The barcode comes back as stored and can be empty; Row::text writes that as null, and the
// callers that build lists test for it themselves.
std::optional<QString> PushLookups::productBarcode(std::optional<qint64> productId)
{
    if (!productId || *productId == kAbsentInteger)
        return std::nullopt;
    return product(*productId).barcode;
}

// The shared path for clients, sales and providers: look in the cache, else read the record and
// let the given function pick one text from it. A missing record, or one without that text, is
// remembered as none, so each id is read once per cache.
template<typename R, typename Read>
static std::optional<QString> cached(QHash<qint64, std::optional<QString>> &cache, Database &db,
                                     std::optional<qint64> id, Read read)
{
    if (!id || *id == kAbsentInteger)
        return std::nullopt;
    auto found = cache.find(*id);
    if (found == cache.end()) {
        const std::optional<R> record = recordById<R>(db, id);
        found = cache.insert(*id, record ? read(*record) : std::nullopt);
    }
    return *found;
}

// An empty document is returned as it is, unlike the sync ids below, which come back as none when
// empty.
std::optional<QString> PushLookups::clientDocument(std::optional<qint64> clientId)
{
    return cached<Client>(m_clients, *m_db, clientId,
                          [](const Client &c) { return std::optional<QString>(c.documentNumber); });
}

std::optional<QString> PushLookups::saleSyncId(std::optional<qint64> saleId)
{
    return cached<Sale>(m_sales, *m_db, saleId, [](const Sale &s) { return nonEmpty(s.syncId); });
}

std::optional<QString> PushLookups::providerSyncId(std::optional<qint64> providerId)
{
    return cached<LogisticsProvider>(m_providers, *m_db, providerId,
                                     [](const LogisticsProvider &p) { return nonEmpty(p.syncId); });
}

// The unused lookups parameter gives this encoder the same form as the others, so a caller can
// encode any record type with one expression.
QString pushRow(const TaxonomyItem &item, PushLookups &)
{
    return Row()
        .text("local_id", item.syncId)
        .text("name", item.name)
        .null("color")
        .null("icon")
        .end(item);
}

// Only the phone fills "contact_info"; it is null when the supplier has none.
QString pushRow(const Supplier &supplier, PushLookups &)
{
    return Row()
        .text("local_id", supplier.syncId)
        .text("name", supplier.name)
        .text("contact_info", supplier.phone)
        .end(supplier);
}

QString pushRow(const Product &product, PushLookups &lookups)
{
    const QStringList names = productCategories(product);
    QStringList categoryIds;
    // Names without a known category are dropped, so the id list can be shorter than the list of
    // names.
    for (const QString &name : names) {
        if (const std::optional<QString> id = lookups.categorySyncId(name))
            categoryIds.append(*id);
    }
    // An empty description counts as missing, so the short one stands in for it.
    const std::optional<QString> description =
        nonEmpty(product.description) ? product.description : product.shortDescription;
    // The single category is that of the first name, even when only others resolve: with "A"
    // unknown and "B" known, "category_local_id" is null while "category_local_ids" holds B's id.
    // A missing cost price or minimum stock goes out as 0, not as null.
    return Row()
        .text("local_id", product.syncId)
        .text("barcode", product.barcode)
        .text("name", product.name)
        .text("description", description)
        .number("cost_price", product.costPrice.value_or(0))
        .amount("sale_price", product.price)
        .amount("stock_quantity", product.stock)
        .number("min_stock", product.minStock.value_or(0))
        .text("category_local_id",
              names.isEmpty() ? std::nullopt : lookups.categorySyncId(names.first()))
        .array("category_local_ids", categoryIds)
        .array("tags", product.tags.value_or(QStringList()))
        .text("supplier_local_id", lookups.supplierSyncId(product.supplierName.value_or(QString())))
        .end(product);
}

// The document number written here is the value by which payments, sales, vouchers, quotes and
// adjustments name their client.
QString pushRow(const Client &client, PushLookups &)
{
    return Row()
        .text("local_id", client.syncId)
        .text("document_number", client.documentNumber)
        .text("name", client.name)
        .text("address", client.address)
        .text("zone", client.zone)
        .text("phone", client.phone)
        .text("email", client.email)
        .text("account_type", client.accountType)
        .text("default_invoice_type", client.defaultInvoiceType)
        .amount("balance", client.balance)
        .end(client);
}

// The client and the sale are resolved separately; one that cannot be found leaves its key null
// and the payment is still encoded.
QString pushRow(const PaymentRecord &payment, PushLookups &lookups)
{
    return Row()
        .text("local_id", payment.syncId)
        .text("client_document", lookups.clientDocument(payment.clientId))
        .time("date", payment.date)
        .amount("amount", payment.amount)
        .text("payment_method", payment.paymentMethod)
        .text("sale_local_id", lookups.saleSyncId(payment.saleId))
        .end(payment);
}

QString pushRow(const Sale &sale, PushLookups &lookups)
{
    // The document stored on the sale comes first, and the client's present one only fills a gap,
    // so a later change to the client does not alter a sale that has its own.
    const std::optional<QString> document =
        nonEmpty(sale.clientDocument) ? sale.clientDocument : lookups.clientDocument(sale.clientId);
    // The lines are not part of this row; pushSaleItemRow encodes them and joins them by the
    // sale's sync id. The total is written as 0 when absent, whereas the tax, discount and
    // shipping numbers stay null when unknown. The credited sale is already stored as a sync id
    // and needs no lookup.
    return Row()
        .text("local_id", sale.syncId)
        .amount("total_amount", sale.total)
        .text("payment_method", sale.paymentMethod)
        .time("sale_date", sale.date)
        .integer("seller_id", sale.sellerId)
        .text("seller_name", sale.sellerName)
        .text("client_document", document)
        .text("client_name", sale.clientName)
        .text("client_vat_condition", sale.clientVatCondition)
        .flag("is_fiscal", sale.isFiscal)
        .text("invoice_letter", sale.invoiceLetter)
        .integer("invoice_type", sale.invoiceType)
        .integer("point_of_sale", sale.pointOfSale)
        .integer("invoice_number", sale.invoiceNumber)
        .text("cae", sale.cae)
        .time("cae_void_date", sale.caeVoidDate)
        .text("qr_data_url", sale.qrDataUrl)
        .number("net_amount", sale.netAmount)
        .number("vat_amount", sale.vatAmount)
        .number("exempt_amount", sale.exemptAmount)
        .number("total_discount", sale.totalDiscount)
        .listText("applied_promo_names", sale.appliedPromoNames)
        .listText("applied_voucher_codes", sale.appliedVoucherCodes)
        .number("applied_vouchers_amount", sale.appliedVouchersAmount)
        .flag("is_returned", sale.isReturned)
        .flag("has_partial_return", sale.hasPartialReturn)
        .text("credited_sale_local_id", sale.creditedSaleSyncId)
        .text("marketplace_order_id", sale.marketplaceOrderId)
        .text("shipping_provider", sale.shippingProvider)
        .text("delivery_note", sale.deliveryNote)
        .time("delivery_reminder_date", sale.deliveryReminderDate)
        .text("delivery_reminder_notes", sale.deliveryReminderNotes)
        .text("tracking_number", sale.trackingNumber)
        .text("shipping_status", sale.shippingStatus)
        .number("shipping_cost", sale.shippingCost)
        .number("marketplace_commission", sale.marketplaceCommission)
        .flag("is_cash_on_delivery", sale.isCashOnDelivery)
        .end(sale);
}

// Takes the sale as well because its sync id is what ties the line to it. If the product is no
// longer found, its sync id and barcode are null, and the name kept on the line still tells what
// was sold.
QString pushSaleItemRow(const Sale &sale, const SaleItem &line, PushLookups &lookups)
{
    return Row()
        .text("local_id", line.syncId)
        .text("sale_local_id", sale.syncId)
        .text("product_local_id", lookups.productSyncId(line.productId))
        .text("product_barcode", lookups.productBarcode(line.productId))
        .text("product_name", line.productName)
        .number("quantity", line.quantity)
        .number("unit_price", line.unitPrice)
        .number("subtotal", line.subtotal)
        .number("discount_amount", line.discountAmount)
        .flag("is_bonus", line.isBonus)
        .text("promotion_name", line.promotionName)
        .number("vat_rate", line.vatRate)
        .number("net_amount", line.netAmount)
        .number("vat_amount", line.vatAmount)
        .amount("returned_quantity", line.returnedQuantity)
        .endWithDeletion(line.isDeleted, line.lastUpdated);
}

// The deletion flag is the constant false, so a spent voucher is told by "is_used", "used_date"
// and the remaining amount.
QString pushRow(const Voucher &voucher, PushLookups &lookups)
{
    return Row()
        .text("local_id", voucher.syncId)
        .text("code", voucher.code)
        .amount("amount", voucher.amount)
        .amount("remaining_amount", voucher.remainingAmount)
        .time("issue_date", voucher.issueDate)
        .time("expiry_date", voucher.expiryDate)
        .flag("is_used", voucher.isUsed)
        .time("used_date", voucher.usedDate)
        .text("client_document", lookups.clientDocument(voucher.clientId))
        .text("client_name", voucher.clientName)
        .text("origin_sale_sync_id", lookups.saleSyncId(voucher.saleIdOrigin))
        .endWithDeletion(false, voucher.lastUpdated);
}

QString pushRow(const Quote &quote, PushLookups &lookups)
{
    // The items travel as one text inside the quote's row, so their array is finished in a writer
    // of its own before the row begins.
    OrderedJsonWriter items(0);
    items.beginArray();
    for (const QuoteItem &item : quote.items) {
        items.beginObject();
        items.key(QStringLiteral("product_barcode"));
        // An item names its product by barcode and name, never by the local id; an empty barcode
        // is turned into null here because this writer bypasses Row::text.
        if (const std::optional<QString> barcode = lookups.productBarcode(item.productId);
            barcode && !barcode->isEmpty())
            items.string(*barcode);
        else
            items.null();
        items.key(QStringLiteral("product_name"));
        // Only a missing name becomes null; an empty one is written as an empty text, unlike in
        // the fields of a Row.
        if (item.productName)
            items.string(*item.productName);
        else
            items.null();
        const std::pair<const char *, std::optional<double>> numbers[] = {
            {"unit_price", item.unitPrice},
            {"quantity", item.quantity},
            {"subtotal", item.subtotal}};
        // The array fixes the key order and gives the three numbers one rule: a missing value is
        // null, not 0.
        for (const auto &[key, value] : numbers) {
            items.key(QLatin1String(key));
            if (value)
                items.number(*value);
            else
                items.null();
        }
        items.endObject();
    }
    items.endArray();
    return Row()
        .text("local_id", quote.syncId)
        .time("date", quote.date)
        .amount("total", quote.total)
        .text("client_document", lookups.clientDocument(quote.clientId))
        .text("client_name", quote.clientName)
        .text("notes", quote.notes)
        .flag("is_converted_to_sale", quote.isConvertedToSale)
        .encodedText("items_json", items.text())
        .end(quote);
}

namespace {

// No list stays none and is pushed as null. Products without a barcode are dropped: of ids 4 and
// 9, where only 4 has one, a single barcode remains. If none has one, the result is an empty list,
// not none.
std::optional<QStringList> barcodesOf(PushLookups &lookups, const std::optional<QList<qint64>> &ids)
{
    if (!ids)
        return std::nullopt;
    QStringList barcodes;
    for (qint64 id : *ids) {
        if (const std::optional<QString> barcode = lookups.productBarcode(id);
            barcode && !barcode->isEmpty())
            barcodes.append(*barcode);
    }
    return barcodes;
}

} // namespace

QString pushRow(const Promotion &promotion, PushLookups &lookups)
{
    // Products are named by barcode, while categories and brands go out as the stored texts. The
    // quantities, percentage and fixed price are null when unset, so a condition that a promotion
    // does not use differs from one set to 0.
    return Row()
        .text("local_id", promotion.syncId)
        .text("name", promotion.name)
        .text("description", promotion.description)
        .text("type", promotion.type)
        .flag("is_active", promotion.isActive)
        .time("starts_at", promotion.startsAt)
        .time("ends_at", promotion.endsAt)
        .text("applicable_price_tier", promotion.applicablePriceTier)
        .number("trigger_qty", promotion.triggerQty)
        .number("pay_qty", promotion.payQty)
        .number("min_qty", promotion.minQty)
        .number("discount_percent", promotion.discountPercent)
        .number("fixed_unit_price", promotion.fixedUnitPrice)
        .text("bonus_product_barcode", lookups.productBarcode(promotion.bonusProductId))
        .text("bonus_product_name", promotion.bonusProductName)
        .number("bonus_qty", promotion.bonusQty)
        .text("bonus_variant_sku", promotion.bonusVariantSku)
        .flag("bonus_is_service", promotion.bonusIsService)
        .listText("combo_product_barcodes", barcodesOf(lookups, promotion.comboProductIds))
        .listText("applicable_product_barcodes",
                  barcodesOf(lookups, promotion.applicableProductIds))
        .listText("applicable_categories", promotion.applicableCategories)
        .listText("applicable_brands", promotion.applicableBrands)
        .flag("is_accumulable", promotion.isAccumulable)
        .end(promotion);
}

QString pushRow(const StockMovement &movement, PushLookups &lookups)
{
    // The sync id stored on the movement is preferred, so it still names its product after the
    // product's record is gone; the lookup serves movements that do not carry one.
    const std::optional<QString> productSyncId = nonEmpty(movement.productSyncId)
                                                     ? movement.productSyncId
                                                     : lookups.productSyncId(movement.productId);
    // A movement without a source is taken as this computer's own. Pulled ones keep the id of the
    // computer that wrote them when the row brought it, so pushing them does not change their
    // origin.
    const std::optional<QString> source =
        nonEmpty(movement.sourceMachineId) ? movement.sourceMachineId : lookups.machineId();
    return Row()
        .text("local_id", movement.syncId)
        .text("product_sync_id", productSyncId)
        .text("product_barcode", lookups.productBarcode(movement.productId))
        .text("product_name", movement.productName)
        .amount("quantity_change", movement.quantityChange)
        .amount("resulting_stock", movement.resultingStock)
        .text("description", movement.description)
        .time("date", movement.date)
        .text("origin_sale_sync_id", movement.originSaleSyncId)
        .text("source_machine_id", source)
        .text("variant_sku", movement.variantSku)
        .end(movement);
}

// The sync id written here is the one that routes, payments and adjustments refer to through
// providerSyncId.
QString pushRow(const LogisticsProvider &provider, PushLookups &)
{
    return Row()
        .text("local_id", provider.syncId)
        .text("name", provider.name)
        .text("type", provider.type)
        .text("phone", provider.phone)
        .text("vehicle_details", provider.vehicleDetails)
        .amount("balance", provider.balance)
        .text("payment_type", provider.paymentType)
        .amount("payment_rate", provider.paymentRate)
        .time("created_at", provider.createdAt)
        .end(provider);
}

QString pushRow(const DeliveryRoute &route, PushLookups &lookups)
{
    // Sales without a sync id are left out, so the two lists of the row do not match by position:
    // sales 5, 6 and 7, with 6 lacking one, give three ids but two sync ids.
    QStringList saleSyncIds;
    for (qint64 id : route.saleIds) {
        if (const std::optional<QString> syncId = lookups.saleSyncId(id))
            saleSyncIds.append(*syncId);
    }
    // The setters return a reference to this named row, so the second chain adds to the same
    // object and the keys keep the order of the statements.
    Row row;
    row.text("local_id", route.syncId)
        .time("date", route.date)
        .text("driver_name", route.driverName)
        .integer("driver_id", route.driverId)
        .text("driver_local_id", lookups.providerSyncId(route.driverId))
        .text("zone", route.zone)
        .text("status", route.status);
    return row.idArray("sale_ids", route.saleIds)
        .array("sale_local_ids", saleSyncIds)
        .amount("total_fiscal", route.totalFiscal)
        .amount("total_non_fiscal", route.totalNonFiscal)
        .time("started_at", route.startedAt)
        .time("completed_at", route.completedAt)
        .amount("calculated_cost", route.calculatedCost)
        .end(route);
}

// The provider appears twice, as this computer's row id and as its sync id, and only the second
// can be null for a provider that is not found. The stored description is pushed under "notes".
QString pushRow(const LogisticsPayment &payment, PushLookups &lookups)
{
    return Row()
        .text("local_id", payment.syncId)
        .integer("provider_id", payment.logisticsProviderId)
        .text("provider_local_id", lookups.providerSyncId(payment.logisticsProviderId))
        .time("date", payment.date)
        .amount("amount", payment.amount)
        .text("notes", payment.description)
        .end(payment);
}

// The client and the provider are looked up independently, and the one the adjustment does not
// name is null. The provider's sync id goes under "driver_local_id", the same key that delivery
// routes use.
QString pushRow(const BalanceAdjustment &adjustment, PushLookups &lookups)
{
    return Row()
        .text("local_id", adjustment.syncId)
        .text("client_document", lookups.clientDocument(adjustment.clientId))
        .text("driver_local_id", lookups.providerSyncId(adjustment.logisticsProviderId))
        .amount("amount", adjustment.amount)
        .time("date", adjustment.date)
        .end(adjustment);
}
