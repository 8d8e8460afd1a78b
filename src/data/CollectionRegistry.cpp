#include "CollectionRegistry.h"

#include "ProductStorage.h"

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
        {"TaxonomyItem", nullptr},
        {"StockMovement", nullptr},
        {"Warehouse", nullptr},
        {"Client", nullptr},
        {"Sale", nullptr},
        {"Quote", nullptr},
        {"Voucher", nullptr},
        {"CashRegister", nullptr},
        {"PaymentRecord", nullptr},
        {"Supplier", nullptr},
        {"PurchaseOrder", nullptr},
        {"SupplierPayment", nullptr},
        {"BusinessProfile", nullptr},
        {"User", nullptr},
        {"Role", nullptr},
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
