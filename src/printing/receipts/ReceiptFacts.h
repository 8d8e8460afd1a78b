#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QImage>
#include <QString>

// The amounts a receipt shows, all of them absolute values: the net is the sale's own or
// the total divided by 1.21, the VAT the sale's own or the total minus the signed net.
struct ShownAmounts
{
    double total = 0;
    double net = 0;
    double vat = 0;
    double exempt = 0;
};
ShownAmounts shownAmounts(const Sale &sale);

// "Nº 0001-00000042", or "Comprobante Nº #57" when the point of sale or the number is missing.
QString receiptNumberLine(const Sale &sale);

// What both layouts of a sale's receipt print, worked out once per document.
struct ReceiptFacts
{
    bool exchangeTicket = false; // the exchange ticket, without prices
    BusinessProfile settings;
    Sale sale;
    QImage logo; // null when there is none or it cannot be read
    bool isCreditNote = false;
    QString heading;
    QString subheading;
    QString dateText;
    ShownAmounts shown;
};

ReceiptFacts makeReceiptFacts(bool exchangeTicket, const BusinessProfile &settings,
                              const Sale &sale);
