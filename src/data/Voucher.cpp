/*
 * Supplies the starting values and codes of new vouchers.
 */
#include "Voucher.h"

#include <QUuid>

Voucher initVoucher()
{
    Voucher voucher;
    voucher.lastUpdated = DateTime::now();
    return voucher;
}

QString newVoucherCode()
{
    // Without braces the text opens with eight hexadecimal digits before its first hyphen.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return QStringLiteral("VCH-") + uuid.left(8).toUpper();
}
