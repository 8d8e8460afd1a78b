#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The data of an authorised receipt that its QR code carries (RG 4892).
struct ArcaQrData
{
    QDate date;
    QString cuit;
    qint64 pointOfSale = 0;
    int receiptType = 0;
    qint64 number = 0;
    double total = 0;
    int documentType = 99;
    QString documentNumber;
    QString cae;
};

// The QR's JSON, compact, members in ARCA's order.
QByteArray arcaQrJson(const ArcaQrData &data);

// The tax agency's verification address with the Base64 of the JSON appended.
QString arcaQrUrl(const ArcaQrData &data);
