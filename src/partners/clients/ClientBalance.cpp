/*
 * Judges credit or debt on the rounded balance, so a tiny negative remainder that rounds to 0
 * reads as debt.
 */
#include "ClientBalance.h"

#include "data/Money.h"

bool hasAccountCredit(const Client &client)
{
    return roundHalfAwayFromZero(client.balance) < 0;
}

QString clientBalanceLine(const Client &client)
{
    if (hasAccountCredit(client))
        return QStringLiteral("Saldo a favor ") + moneyText(-client.balance);
    return QStringLiteral("Deuda: ") + moneyText(client.balance);
}
