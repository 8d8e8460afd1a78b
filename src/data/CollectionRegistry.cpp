/*
 * Lists the collections of a profile database and makes sure their tables exist. Each row of the
 * registry pairs a name and a user-facing label with a function that yields the schema of one
 * record type. ensureRegisteredCollections() walks the rows in order, creates or completes each
 * table, and then adds the two structures built on sales. The registry and the property labels are
 * constant once built and shared by all callers.
 */
#include "CollectionRegistry.h"

#include "data/storage/Database.h"

#include "SaleLineFigures.h"
#include "SalePeriodIndex.h"

#include "BalanceAdjustmentStorage.h"
#include "BusinessProfileStorage.h"
#include "CardTransactionStorage.h"
#include "CashRegisterStorage.h"
#include "CheckRecordStorage.h"
#include "ClientStorage.h"
#include "DeliveryRouteStorage.h"
#include "LogisticsPaymentStorage.h"
#include "LogisticsProviderStorage.h"
#include "OperatingExpenseStorage.h"
#include "PaymentRecordStorage.h"
#include "ProductStorage.h"
#include "PromotionStorage.h"
#include "PurchaseOrderStorage.h"
#include "QuoteStorage.h"
#include "RoleStorage.h"
#include "SaleStorage.h"
#include "StockMovementStorage.h"
#include "SupplierPaymentStorage.h"
#include "SupplierStorage.h"
#include "TaxonomyItemStorage.h"
#include "UserStorage.h"
#include "VoucherStorage.h"
#include "WarehouseStorage.h"

namespace {

// Gives every record type a plain function with the signature that CollectionEntry::schema
// expects. The registry stores only its address, so a record's description is built when the
// function is called, not when the registry is.
template<typename R>
const TableSchema *schemaOf()
{
    return &recordDescription<R>().schema();
}

// The properties under a unique index, as the user knows them.
const QHash<QString, QString> &uniquePropertyLabels()
{
    // Keyed by property alone, so one wording serves all tables: "name" reads "nombre" for a
    // warehouse as for a role. A property that gains a unique index needs an entry here to have a
    // label.
    static const QHash<QString, QString> labels = {
        {QStringLiteral("syncId"), QStringLiteral("código de sincronización")},
        {QStringLiteral("barcode"), QStringLiteral("código de barras")},
        {QStringLiteral("documentNumber"), QStringLiteral("número de documento")},
        {QStringLiteral("email"), QStringLiteral("correo electrónico")},
        {QStringLiteral("code"), QStringLiteral("código")},
        {QStringLiteral("name"), QStringLiteral("nombre")},
        {QStringLiteral("paymentId"), QStringLiteral("identificador de pago")},
    };
    return labels;
}

} // namespace

// To add a collection, include its storage header above and add a row here;
// ensureRegisteredCollections() then creates the table without further change. The name is not
// read there, as the table is made from the schema.
const std::vector<CollectionEntry> &collectionRegistry()
{
    static const std::vector<CollectionEntry> registry = {
        {"Product", &schemaOf<Product>, "productos"},
        {"TaxonomyItem", &schemaOf<TaxonomyItem>, "categorías, marcas y etiquetas"},
        {"StockMovement", &schemaOf<StockMovement>, "movimientos de stock"},
        {"Warehouse", &schemaOf<Warehouse>, "depósitos"},
        {"Client", &schemaOf<Client>, "clientes"},
        {"Sale", &schemaOf<Sale>, "ventas"},
        {"Quote", &schemaOf<Quote>, "presupuestos"},
        {"Voucher", &schemaOf<Voucher>, "vales"},
        {"CashRegister", &schemaOf<CashRegister>, "cajas"},
        {"PaymentRecord", &schemaOf<PaymentRecord>, "pagos de clientes"},
        {"Supplier", &schemaOf<Supplier>, "proveedores"},
        {"PurchaseOrder", &schemaOf<PurchaseOrder>, "compras"},
        {"SupplierPayment", &schemaOf<SupplierPayment>, "pagos a proveedores"},
        {"BusinessProfile", &schemaOf<BusinessProfile>, "configuración"},
        {"User", &schemaOf<User>, "usuarios"},
        {"Role", &schemaOf<Role>, "roles"},
        {"CheckRecord", &schemaOf<CheckRecord>, "cheques"},
        {"OperatingExpense", &schemaOf<OperatingExpense>, "gastos"},
        {"CardTransaction", &schemaOf<CardTransaction>, "cupones de tarjeta"},
        {"Promotion", &schemaOf<Promotion>, "promociones"},
        {"DeliveryRoute", &schemaOf<DeliveryRoute>, "hojas de ruta"},
        {"LogisticsProvider", &schemaOf<LogisticsProvider>, "choferes y transportes"},
        {"LogisticsPayment", &schemaOf<LogisticsPayment>, "pagos a choferes"},
        {"BalanceAdjustment", &schemaOf<BalanceAdjustment>, "ajustes de saldo"},
    };
    return registry;
}

void ensureRegisteredCollections(Database &db)
{
    // A single transaction covers the tables and both sales structures, so other connections do
    // not see some of them without the rest.
    db.write([&](WriteTxn &) {
        for (const CollectionEntry &entry : collectionRegistry()) {
            // A row may carry a null schema, and calling through it would crash; such a row gets
            // no table.
            if (entry.schema) {
                // The label and the property names go along with the schema, so that the table and
                // its unique properties can be named in the user's words, such as "ventas" and
                // "código de barras".
                db.ensureTable(*entry.schema(),
                               {QString::fromUtf8(entry.label), uniquePropertyLabels()});
            }
        }
        // Both work on the sales, so they come after the loop has ensured the Sale table.
        ensureSaleLineFigures(db);
        ensureSalePeriodIndex(db);
    });
}
