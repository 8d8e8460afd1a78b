/*
 * Reads vouchers through a database held by reference, which must outlive the returned lookup.
 */
#include "CheckoutServices.h"

#include "data/VoucherQueries.h"

VoucherLookup storedVoucherLookup(Database &db)
{
    return [&db](QString code) -> QCoro::Task<std::optional<Voucher>> {
        co_return filterVouchersByCode(voucherCollection(db).query(), code).first();
    };
}
