#pragma once

#include "data/Sale.h"

#include <QString>

#include <optional>

// ARCA's authorisation of a receipt: its type, point of sale, number, CAE and QR address.
struct ReceiptAuthorization
{
    qint64 invoiceType = 13;
    qint64 pointOfSale = 1;
    qint64 invoiceNumber = 0;
    QString cae;
    std::optional<DateTime> caeVoidDate;
    std::optional<QString> qrDataUrl;
};

// Makes the sale the fiscal receipt of that letter and authorisation.
inline void setFiscalFields(Sale &sale, const QString &letter, const ReceiptAuthorization &authorization)
{
    sale.isFiscal = true;
    sale.invoiceLetter = letter;
    sale.invoiceType = authorization.invoiceType;
    sale.pointOfSale = authorization.pointOfSale;
    sale.invoiceNumber = authorization.invoiceNumber;
    sale.cae = authorization.cae;
    sale.caeVoidDate = authorization.caeVoidDate;
    sale.qrDataUrl = authorization.qrDataUrl;
}
