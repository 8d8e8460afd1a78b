#pragma once

#include <QList>
#include <QString>

// The sale price (VAT included) split into its net amount and its VAT.
struct VatBreakdown
{
    double finalPrice = 0;
    double net = 0;
    double vat = 0;
};

// The typed sale price (decimal comma accepted; 0 when not a number) split at the rate.
VatBreakdown vatBreakdown(const QString &salePrice, double rate);
// The rate choices of the editor: 21, 10.5, 27, 5, 2.5, 0, then the product's own when missing.
QList<double> vatChoicesWith(double rate);
// The choice's label: "21% — Tasa General (Default)", … ; another rate as "19.0%".
QString vatChoiceLabel(double rate);
// The label of the VAT line of the breakdown: "IVA 21%", "IVA 10.5%", or "IVA (Exento)".
QString vatLineLabel(double rate);
