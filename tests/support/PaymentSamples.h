#pragma once

#include "data/CardTransaction.h"
#include "data/CheckRecord.h"

// The card coupon of a sale of that amount taken now, credit card "Visa", with no commission.
inline CardTransaction couponOf(double amount, const QString &status = QStringLiteral("pending"))
{
    CardTransaction coupon = initCardTransaction();
    coupon.cardBrand = QStringLiteral("Visa");
    coupon.cardType = QStringLiteral("Crédito");
    coupon.grossAmount = amount;
    coupon.netAmount = amount;
    coupon.transactionDate = DateTime::now();
    coupon.estimatedSettlementDate = DateTime::now();
    coupon.status = status;
    return coupon;
}

// A client's cheque of that amount, registered and payable now.
inline CheckRecord chequeOf(double amount, CheckStatus status = CheckStatus::InPortfolio)
{
    CheckRecord cheque;
    cheque.amount = amount;
    cheque.bank = QStringLiteral("Banco Nación");
    cheque.checkNumber = QStringLiteral("0001");
    cheque.issueDate = DateTime::now();
    cheque.issuerName = QStringLiteral("Ana");
    cheque.paymentDate = DateTime::now();
    cheque.status = status;
    return cheque;
}
