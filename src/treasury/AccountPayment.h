#pragma once

#include <QString>
#include <QStringList>

// How a payment against a current account (a client's, or to a supplier) was made.
struct AccountPaymentDetails
{
    QString method = QStringLiteral("Efectivo"); // one of accountPaymentMethods()
    // Made when the payment's dialog opens, so that a second submit stores nothing more;
    // empty: the writer makes a new one.
    QString paymentId;
};

// "Medio de pago" as offered, "Efectivo" (the default) first.
QStringList accountPaymentMethods();
