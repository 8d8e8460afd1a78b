#pragma once

#include <QString>

#include <QCoroTask>

class CheckoutDialog;

// "CONFIRMAR Y COBRAR" with the receipt kind: the sale, with its cheque or card coupon, is
// stored by the sales service under the checkout's syncId; then the changed products are read
// again, the cart and client are reset, the dialog closes with the result told on the screen,
// and the gift ticket and the receipt follow. A failure leaves the dialog open with its entries
// and is shown in the error dialog, which may offer to save the same sale as an X receipt.
QCoro::Task<> confirmPayment(CheckoutDialog *dialog, QString receiptKind);
