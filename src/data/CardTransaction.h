#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QString>

#include <optional>

// The coupon of one card payment: what the processor keeps, what the
// bank credits and when. status is "pending" until the bank has credited it, then
// "settled"; "annulled" when the sale was annulled before that (nothing will be credited).
// Member defaults are the values a stored record reads back when a property is
// missing; initCardTransaction() gives the values of a new coupon.
struct CardTransaction
{
    qint64 id = kAutoId;
    std::optional<DateTime> actualSettlementDate;
    std::optional<QString> authorizationCode;
    QString cardBrand;
    QString cardType; // "Débito" or "Crédito"
    std::optional<qint64> clientId;
    std::optional<QString> clientName;
    double commissionAmount = kAbsentReal;
    double commissionRate = kAbsentReal; // percent
    DateTime estimatedSettlementDate;
    double grossAmount = kAbsentReal;
    qint64 installments = kAbsentInteger;
    double netAmount = kAbsentReal;
    std::optional<QString> notes;
    std::optional<qint64> saleId;
    QString status;
    double taxWithholdingAmount = kAbsentReal;
    std::optional<QString> terminalName;
    DateTime transactionDate;
};

// A new coupon: automatic id, one instalment, no commission or withholding, "pending".
// The creator still sets cardBrand, cardType, grossAmount, netAmount, transactionDate and
// estimatedSettlementDate: a store without any of them fails.
CardTransaction initCardTransaction();
