/*
 * Builds the verification address of a receipt's QR code: arcaQrJson writes the data as JSON text
 * and arcaQrUrl appends it in Base64 to the base address from the settings.
 */
#include "ArcaQr.h"

#include "fiscal/ArcaSettings.h"

#include "data/Money.h"

#include <QStringList>

namespace {

// Text that is not a plain number, such as an empty one or "20-12345678-9", gives 0.
qint64 wholeNumberOrZero(const QString &text)
{
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    return isNumber ? value : 0;
}

QString member(const char *name, const QString &jsonValue)
{
    return QLatin1Char('"') + QLatin1String(name) + QStringLiteral("\":") + jsonValue;
}

QString member(const char *name, qint64 value)
{
    return member(name, QString::number(value));
}

// The value goes in unescaped, so it must hold no quotes or backslashes; the callers pass a date
// and two constants.
QString textMember(const char *name, const QString &value)
{
    return member(name, QLatin1Char('"') + value + QLatin1Char('"'));
}

} // namespace

QByteArray arcaQrJson(const ArcaQrData &data)
{
    // Joined by hand because QJsonObject sorts its members by name and would lose this order.
    const QStringList members{
        member("ver", 1),
        textMember("fecha", data.date.toString(QStringLiteral("yyyy-MM-dd"))),
        member("cuit", wholeNumberOrZero(data.cuit)),
        member("ptoVta", data.pointOfSale),
        member("tipoCmp", data.receiptType),
        member("nroCmp", data.number),
        member("importe", shortestDecimalText(data.total)),
        textMember("moneda", QStringLiteral("PES")),
        member("ctz", 1),
        member("tipoDocRec", data.documentType),
        member("nroDocRec", wholeNumberOrZero(data.documentNumber)),
        textMember("tipoCodAut", QStringLiteral("E")),
        member("codAut", wholeNumberOrZero(data.cae)),
    };
    return (QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}')).toUtf8();
}

QString arcaQrUrl(const ArcaQrData &data)
{
    return ArcaSettings::instance().qrBaseUrl + QString::fromLatin1(arcaQrJson(data).toBase64());
}
