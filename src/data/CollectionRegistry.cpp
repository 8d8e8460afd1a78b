#include "CollectionRegistry.h"

#include "BusinessProfileStorage.h"
#include "CashRegisterStorage.h"
#include "ClientStorage.h"
#include "PaymentRecordStorage.h"
#include "ProductStorage.h"
#include "QuoteStorage.h"
#include "RoleStorage.h"
#include "SaleStorage.h"
#include "StockMovementStorage.h"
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
        {"Supplier", nullptr},
        {"PurchaseOrder", nullptr},
        {"SupplierPayment", nullptr},
        {"BusinessProfile", &schemaOf<BusinessProfile>},
        {"User", &schemaOf<User>},
        {"Role", &schemaOf<Role>},
        {"CheckRecord", nullptr},
        {"OperatingExpense", nullptr},
        {"CardTransaction", nullptr},
        {"Promotion", nullptr},
        {"DeliveryRoute", nullptr},
        {"LogisticsProvider", nullptr},
        {"LogisticsPayment", nullptr},
    };
    return registry;
}
