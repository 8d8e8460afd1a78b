#include "AccountPayment.h"

#include <QComboBox>

QStringList accountPaymentMethods()
{
    return {QStringLiteral("Efectivo"), QStringLiteral("Transferencia"),
            QStringLiteral("Tarjeta de Débito"), QStringLiteral("Tarjeta de Crédito"),
            QStringLiteral("Cheque")};
}

QComboBox *accountPaymentMethodBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("paymentMethod"));
    box->addItems(accountPaymentMethods());
    return box;
}
