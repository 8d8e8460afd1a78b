/*
 * Tests the obstacles in a fixed order and words the first that applies, so a point both
 * deregistered and blocked is told as deregistered.
 */
#include "PointOfSaleTexts.h"

std::optional<QString> unusablePointOfSaleText(const ArcaPointOfSale &point)
{
    const QString name = QStringLiteral("El punto de venta %1 ").arg(point.number);
    if (point.isDeregistered()) {
        const std::optional<QString> date = point.deregistrationDateText();
        // Without a date the " el ..." part drops out and the sentence still reads whole.
        return name + QStringLiteral("fue dado de baja en ARCA") + (date ? QStringLiteral(" el ") + *date : QString())
            + QStringLiteral(" y no se puede volver a usar.");
    }
    if (point.blocked)
        return name + QStringLiteral("está bloqueado en ARCA.");
    if (point.isCaea())
        return name + QStringLiteral("es de tipo CAEA y no sirve para emitir facturas online.");
    return std::nullopt;
}
