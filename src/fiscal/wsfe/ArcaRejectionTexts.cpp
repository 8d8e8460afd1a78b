/*
 * Explains ARCA's rejections of a receipt in Spanish, with what to do about them. Numeric codes go
 * through one table of advice, reached from a structured error by explainArcaCode or from free
 * text by explainArcaRejection, which first looks for a code in it. Rejections that concern the
 * point of sale are explained from the account's list of points instead, ending in most cases with
 * the active ones the user could switch to.
 */
#include "ArcaRejectionTexts.h"

#include <QRegularExpression>

namespace {

// Empty text means that there is no advice for the code, and explainArcaCode relies on that to
// fall back to ARCA's own message. Codes that share a remedy share a text.
QString adviceForCode(int code)
{
    switch (code) {
    case 1431:
        return QStringLiteral("El punto de venta no está dado de alta en el impuesto correspondiente. Dalo de alta en ARCA y volvé a intentar.");
    case 1442:
        return QStringLiteral("No se puede informar el punto de venta de contingencia en este comprobante.");
    case 10000:
    case 10007:
        return QStringLiteral("No estás habilitado para emitir ese tipo de comprobante con tu condición frente al IVA. "
                              "Revisá el tipo de comprobante elegido (A, B o C).");
    case 10004:
        return QStringLiteral("El punto de venta informado está fuera del rango permitido (de 1 a 99998).");
    case 10005:
        return QStringLiteral("El punto de venta no está dado de alta para facturar por Web Services en ARCA. Entrá a ARCA con "
                              "clave fiscal → \"Administración de puntos de venta y domicilios\" → \"A/B/M de puntos de venta\" → "
                              "Agregar → Sistema: Web Services. Verificá desde Ajustes → Fiscal → \"Verificar facturación\".");
    case 10013:
    case 10015:
        return QStringLiteral("Para este monto o tipo de comprobante, ARCA exige identificar al cliente con DNI o CUIT válido.");
    case 10016:
        return QStringLiteral("La numeración no es la esperada: el número debe ser el siguiente al último comprobante autorizado. "
                              "Reintentá; si persiste, consultá a ARCA.");
    case 10048:
        return QStringLiteral("Error de validación de importes en ARCA (10048): la suma de neto e IVA no coincide con el total.");
    case 10242:
    case 10243:
        return QStringLiteral("La condición frente al IVA del cliente no coincide con el tipo de factura o documento informado "
                              "(RG 5616). Para Responsable Inscripto, Monotributo o Exento el cliente debe tener CUIT de 11 dígitos.");
    case 11002:
        return QStringLiteral("El punto de venta no está habilitado para usar este servicio (WSFE). Debe estar dado de alta como "
                              "punto de venta de Web Services en ARCA.");
    default:
        return QString();
    }
}

} // namespace

// Prefers the advice, then ARCA's message, then the bare code. Both fallbacks start with "Código
// ARCA", which explainArcaRejection depends on.
QString explainArcaCode(const ArcaError &error)
{
    const QString advice = adviceForCode(error.code);
    if (!advice.isEmpty())
        return advice;
    if (error.message.isEmpty())
        return QStringLiteral("Código ARCA %1: error sin detalle.").arg(error.code);
    return QStringLiteral("Código ARCA %1: ").arg(error.code) + error.message;
}

// "10016: número inválido" gives the advice for 10016. "9999 algo" has no advice, so it comes out
// as "Rechazo ARCA: 9999 algo" followed by the hint to verify the settings.
QString explainArcaRejection(const QString &rejection)
{
    const QString text = rejection.trimmed();
    // Takes the first run of four digits, and a fifth when there is one, so 10016 is not read as
    // 1001. With five digits at most, the conversion to int cannot overflow.
    static const QRegularExpression code(QStringLiteral("[0-9]{4}[0-9]?"));
    const QRegularExpressionMatch match = code.match(text);
    if (match.hasMatch()) {
        const QString advice = explainArcaCode({match.captured().toInt(), text});
        // This beginning marks a fallback text and not advice. The wording here and in
        // explainArcaCode must change together, and no advice may start with it, or it would be
        // thrown away.
        if (!advice.startsWith(QStringLiteral("Código ARCA")))
            return advice;
    }
    return QStringLiteral("Rechazo ARCA: ") + text
        + QStringLiteral("\nVerificá la configuración desde Ajustes → Fiscal → \"Verificar facturación\".");
}

// Has a text for no active point, for one and for several. With 3 and 5 active, in the order of
// the list, it names "3, 5".
QString activePointSuggestion(const QList<ArcaPointOfSale> &points)
{
    QStringList active;
    for (const ArcaPointOfSale &point : points) {
        if (point.isActiveForWebServices())
            active.append(QString::number(point.number));
    }
    if (active.isEmpty())
        return QStringLiteral("Creá un punto de venta nuevo en ARCA → \"Administración de puntos de venta y domicilios\" "
                              "(Sistema: Web Services) y cargalo en Ajustes → Fiscal.");
    const QString list = active.join(QStringLiteral(", "));
    if (active.size() == 1)
        return QStringLiteral("En tu cuenta de ARCA tenés activo el punto de venta ") + list
            + QStringLiteral(". Cambialo en Ajustes → Fiscal → Punto de venta.");
    return QStringLiteral("En tu cuenta de ARCA tenés activos los puntos de venta: ") + list
        + QStringLiteral(". Elegí uno en Ajustes → Fiscal → Punto de venta.");
}

// The tests run from the most final state to the least, and the first that applies gives the text:
// a point both deregistered and blocked is reported as deregistered, as it cannot be used again.
QString explainPointOfSaleRejection(qint64 pointOfSale, const QList<ArcaPointOfSale> &points)
{
    const QString number = QString::number(pointOfSale);
    const QString suggestion = QStringLiteral("\n\n") + activePointSuggestion(points);
    // Points into the caller's list, which is not changed here, and stays null when the number is
    // not in it.
    const ArcaPointOfSale *configured = nullptr;
    for (const ArcaPointOfSale &point : points) {
        if (point.number == pointOfSale) {
            configured = &point;
            break;
        }
    }
    if (!configured)
        return QStringLiteral("El punto de venta ") + number
            + QStringLiteral(" no está habilitado para facturar desde el sistema (Web Services).") + suggestion;
    if (configured->isDeregistered())
        return QStringLiteral("El punto de venta ") + number + QStringLiteral(" fue dado de baja en ARCA el ")
            + configured->deregistrationDateText().value_or(QString())
            + QStringLiteral(" y no se puede volver a usar.") + suggestion;
    if (configured->blocked)
        return QStringLiteral("El punto de venta ") + number + QStringLiteral(" está bloqueado en ARCA.") + suggestion;
    if (configured->isCaea())
        return QStringLiteral("El punto de venta ") + number
            + QStringLiteral(" es de tipo CAEA y no sirve para emitir facturas online.") + suggestion;
    // Reached when the point is listed and none of the states above applies. No other point is
    // suggested, since the text sends the user to check this one against the VAT condition.
    return QStringLiteral("ARCA rechazó el punto de venta ") + number
        + QStringLiteral(" aunque figura activo. Verificá en ARCA que el punto de venta corresponda a tu condición frente "
                         "al IVA (Monotributo o Responsable Inscripto).");
}
