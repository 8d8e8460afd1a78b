/*
 * Opens the voucher collection and builds its filters. The deleted and synced filters hand over to
 * the ones shared by synced records.
 */
#include "VoucherQueries.h"

Collection<Voucher> voucherCollection(Database &db)
{
    return Collection<Voucher>(db);
}

Query<Voucher> filterVouchersNotDeleted(Query<Voucher> query)
{
    return filterNotDeleted(std::move(query));
}

Query<Voucher> filterVouchersNotSynced(Query<Voucher> query)
{
    return filterNotSynced(std::move(query));
}

Query<Voucher> filterVouchersByCode(Query<Voucher> query, const QString &code)
{
    query.where(QueryCondition::equal(QStringLiteral("code"), code));
    return query;
}

Query<Voucher> filterVouchersByOrigin(Query<Voucher> query, qint64 saleId)
{
    // Vouchers without an origin sale hold no value here and so match no sale id.
    query.where(QueryCondition::equal(QStringLiteral("saleIdOrigin"), saleId));
    return query;
}
