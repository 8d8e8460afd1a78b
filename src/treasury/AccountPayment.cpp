/*
 * Builds the fixed list of payment method labels afresh at each call.
 */
#include "AccountPayment.h"

QStringList accountPaymentMethods()
{
    return {QStringLiteral("Efectivo"), QStringLiteral("Transferencia"),
            QStringLiteral("Tarjeta de Débito"), QStringLiteral("Tarjeta de Crédito"),
            QStringLiteral("Cheque")};
}
