/*
 * Builds a voucher and stores it through the caller's transaction, so it stands or falls with the
 * rest of that transaction. The code is drawn again until no stored voucher has it.
 */
#include "VoucherIssuing.h"

#include "data/VoucherQueries.h"
#include "data/storage/Database.h"

#include <QUuid>

namespace {

// In microseconds: 2,592,000 seconds make 2,592,000,000,000, too many for 32 bits, hence the LL.
constexpr qint64 kVoucherValidity = 30LL * 24 * 3600 * 1000000;

QString freeVoucherCode(Database &db)
{
    const Collection<Voucher> vouchers = voucherCollection(db);
    QString code = newVoucherCode();
    while (filterVouchersByCode(vouchers.query(), code).first())
        code = newVoucherCode();
    return code;
}

} // namespace

Voucher issueVoucher(WriteTxn &txn, double amount, qint64 originSaleId,
                     const std::optional<qint64> &clientId,
                     const std::optional<QString> &clientName)
{
    Database &db = txn.database();
    const DateTime now = DateTime::now();
    Voucher voucher = initVoucher();
    voucher.code = freeVoucherCode(db);
    voucher.amount = amount;
    // Starts equal to the amount, as nothing has been spent yet.
    voucher.remainingAmount = amount;
    voucher.issueDate = now;
    voucher.expiryDate = now.addMicroseconds(kVoucherValidity);
    voucher.saleIdOrigin = originSaleId;
    voucher.clientId = clientId;
    voucher.clientName = clientName;
    voucher.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    voucher.lastUpdated = now;
    voucherCollection(db).put(txn, voucher);
    return voucher;
}
