#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QCoroTask>

class QWidget;

// Printing a sale's receipt from a screen, which may ask first which kind to print.

struct ReceiptPrintOptions
{
    bool askKind = false;        // ask first whether to print the exchange ticket
    bool exchangeTicket = false; // the exchange ticket, without prices
    bool thermal = true;         // the 72 mm roll page; false: the A4 page
};

// Builds the receipt and offers it to the print sink. With askKind (and no exchange ticket
// asked for) the kind is asked first over parent; a dismissed question prints nothing.
QCoro::Task<> printReceiptPdf(QWidget *parent, BusinessProfile settings, Sale sale,
                              ReceiptPrintOptions options = {});
