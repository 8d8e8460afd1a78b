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

template<typename R>
const TableSchema *schemaOf()
{
    return &recordDescription<R>().schema();
}

} // namespace

const std::vector<CollectionEntry> &collectionRegistry()
{
    static const std::vector<CollectionEntry> registry = {
        {"Product", &schemaOf<Product>},
        {"TaxonomyItem", &schemaOf<TaxonomyItem>},
        {"StockMovement", &schemaOf<StockMovement>},
        {"Warehouse", &schemaOf<Warehouse>},
        {"Client", &schemaOf<Client>},
        {"Sale", &schemaOf<Sale>},
        {"Quote", &schemaOf<Quote>},
        {"Voucher", &schemaOf<Voucher>},
        {"CashRegister", &schemaOf<CashRegister>},
        {"PaymentRecord", &schemaOf<PaymentRecord>},
        {"Supplier", &schemaOf<Supplier>},
        {"PurchaseOrder", &schemaOf<PurchaseOrder>},
        {"SupplierPayment", &schemaOf<SupplierPayment>},
        {"BusinessProfile", &schemaOf<BusinessProfile>},
        {"User", &schemaOf<User>},
        {"Role", &schemaOf<Role>},
        {"CheckRecord", &schemaOf<CheckRecord>},
        {"OperatingExpense", &schemaOf<OperatingExpense>},
        {"CardTransaction", &schemaOf<CardTransaction>},
        {"Promotion", &schemaOf<Promotion>},
        {"DeliveryRoute", &schemaOf<DeliveryRoute>},
        {"LogisticsProvider", &schemaOf<LogisticsProvider>},
        {"LogisticsPayment", &schemaOf<LogisticsPayment>},
        {"BalanceAdjustment", &schemaOf<BalanceAdjustment>},
    };
    return registry;
}

void ensureRegisteredCollections(Database &db)
{
    db.write([&](WriteTxn &) {
        for (const CollectionEntry &entry : collectionRegistry()) {
            if (entry.schema)
                db.ensureTable(*entry.schema());
        }
        ensureSaleLineFigures(db);
        ensureSalePeriodIndex(db);
    });
}
