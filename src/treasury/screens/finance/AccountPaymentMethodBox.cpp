/*
 * Builds the payment method drop-down, in which Qt makes the first item current.
 */
#include "AccountPaymentMethodBox.h"

#include "treasury/AccountPayment.h"

#include <QComboBox>

QComboBox *accountPaymentMethodBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("paymentMethod"));
    box->addItems(accountPaymentMethods());
    return box;
}
