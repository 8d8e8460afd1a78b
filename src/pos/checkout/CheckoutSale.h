#pragma once

#include "CheckoutState.h"
#include "pos/sales/SaleRequest.h"

#include <variant>

// What one confirmation of the checkout asks the sales service: the cart, client, payment,
// shipping (only while it is ticked) and the cheque or card coupon of the payment, dated now.
// A shipping cost or platform commission that is not a number gives the message that refuses
// it instead (an empty field is 0).
std::variant<SaleRequest, QString> checkoutSaleRequest(const CheckoutState &state, const QString &receiptKind);

// The cheque taken in payment and the card coupon awaiting settlement, without their sale id.
CheckRecord checkoutCheque(const CheckoutState &state, const CheckoutAmounts &amounts);
CardTransaction checkoutCardCoupon(const CheckoutState &state, const CheckoutAmounts &amounts);
