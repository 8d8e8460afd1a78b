#pragma once

#include "fiscal/ArcaPointOfSale.h"

#include "data/BusinessProfile.h"

#include <QList>
#include <QString>

#include <QCoroTask>

// The answer of a key and certificate request generation: the three paths, or why not.
struct KeyAndCsrResult
{
    bool ok = false;
    QString keyPath;
    QString csrPath;
    QString csrFolder;
    QString error;
};

// The certificate request's subject, /C=AR/O=N/CN=N POS/serialNumber=CUIT D, for the name
// trimmed ("Comercio POS" when empty) with "\", "/" and "+" escaped, so that no name adds or
// drops a field.
QString certificateSubject(const QString &name, const QString &cuitDigits);

// Generates a 2048-bit RSA key in Documents/arca_certs (0700; the key 0600) and its
// certificate request in Downloads (the key's folder when there is none), running the
// openssl that findOpenssl finds through the process runner. An existing key is never
// overwritten: the new one is "privada_" + CUIT + ".key" when that is free, else that name
// with a time stamp, and its request carries the same stem. Never raises.
QCoro::Task<KeyAndCsrResult> generateKeyAndCsr(QString name, QString cuit);

// The wizard's verdict on a point of sale of the listed ones.
struct PointOfSaleVerdict
{
    bool verified = false;
    QString message;
    QList<int> available; // every listed number, ascending, when the number is not listed
};

// Verified only when the point is active for web services; a deregistered, blocked or
// CAEA point says why it does not serve.
PointOfSaleVerdict pointOfSaleVerdict(const QList<ArcaPointOfSale> &points, int number);

// The settings the wizard's check logs in with, never stored.
BusinessProfile wizardCheckProfile(const QString &name, const QString &cuit, int pointOfSale, bool production,
                                   const QString &keyPath, const QString &certificatePath);
