/*
 * Reads a point of sale from ARCA's XML, decides whether web services can use it, and describes it
 * for messages. The parser keeps the texts as ARCA sent them; the predicates trim and fold case
 * when asked, so the raw values stay available for diagnostics.
 */
#include "ArcaPointOfSale.h"

#include "XmlDocument.h"

#include <QRegularExpression>

bool ArcaPointOfSale::isDeregistered() const
{
    // ARCA's date counts as absent when it is missing, blank, "NULL", "NONE" or eight zeros; other
    // text means deregistered, even if it is no valid date.
    const QString date = deregistrationDate.value_or(QString()).trimmed().toUpper();
    return !date.isEmpty() && date != QLatin1String("NULL") && date != QLatin1String("NONE")
        && date != QLatin1String("00000000");
}

std::optional<QString> ArcaPointOfSale::deregistrationDateText() const
{
    if (!isDeregistered())
        return std::nullopt;
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    const QString date = deregistrationDate->trimmed();
    if (!eightDigits.match(date).hasMatch())
        return date;
    // "20240315" becomes "15/03/2024".
    return date.mid(6, 2) + QLatin1Char('/') + date.mid(4, 2) + QLatin1Char('/') + date.left(4);
}

bool ArcaPointOfSale::isCaea() const
{
    return emissionType.value_or(QString()).trimmed().toUpper() == QLatin1String("CAEA");
}

bool ArcaPointOfSale::isActiveForWebServices() const
{
    // A missing emission type does not exclude the point; only CAEA does.
    return !blocked && !isDeregistered() && !isCaea();
}

ArcaPointOfSale parsePointOfSale(const XmlElement &element)
{
    ArcaPointOfSale point;
    if (const auto blocked = element.textOf(QStringLiteral("Bloqueado")))
        point.blocked = blocked->trimmed().toUpper() == QLatin1String("S");
    if (const auto number = element.textOf(QStringLiteral("Nro"))) {
        bool isNumber = false;
        const int value = number->trimmed().toInt(&isNumber);
        // Text that is no whole number gives 0, the same as a missing element.
        point.number = isNumber ? value : 0;
    }
    point.emissionType = element.textOf(QStringLiteral("EmisionTipo"));
    point.deregistrationDate = element.textOf(QStringLiteral("FchBaja"));
    return point;
}

QString describePointOfSale(const ArcaPointOfSale &point)
{
    QStringList details;
    const QString emission = point.emissionType.value_or(QString()).trimmed();
    if (!emission.isEmpty())
        details.append(emission);
    if (point.blocked)
        details.append(QStringLiteral("bloqueado"));
    if (point.isDeregistered())
        details.append(QStringLiteral("baja: ") + point.deregistrationDate->trimmed());
    // "activo" appears only when there is nothing else to say: an active point with emission type
    // CAE reads "4 (CAE)".
    if (details.isEmpty())
        details.append(QStringLiteral("activo"));
    return QString::number(point.number) + QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString describePointsOfSale(const QList<ArcaPointOfSale> &points)
{
    if (points.isEmpty())
        return QStringLiteral("ninguno");
    QStringList descriptions;
    for (const ArcaPointOfSale &point : points)
        descriptions.append(describePointOfSale(point));
    return descriptions.join(QStringLiteral(", "));
}
