#pragma once

#include "FinanceSummaries.h"

#include "data/CardTransaction.h"

#include <QList>

// Gross and commission over every coupon; net and count of those exactly "settled" and of
// those exactly "pending". An absent amount counts 0.
CardCouponSummary summarizeCardCoupons(const QList<CardTransaction> &coupons);
