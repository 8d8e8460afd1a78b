#pragma once

#include <QList>
#include <QString>

// The kinds of driver the form offers, "Chofer Interno" first (the default).
const QStringList &driverKinds();

// A fee scheme: its stored code and its label in the driver form.
struct FeeScheme
{
    QString code;
    QString label;
};

// "FIXED_AMOUNT" (the default), "PER_DELIVERY" and "PER_HOUR", in the form's order.
const QList<FeeScheme> &feeSchemes();
