/*
 * Holds the fixed choices of the driver form as function-local statics, each built on its first
 * call and then handed out by reference, so callers share one list and need not copy it.
 */
#include "DriverKinds.h"

const QStringList &driverKinds()
{
    static const QStringList kinds{
        QStringLiteral("Chofer Interno"), QStringLiteral("Flete Externo"),
        QStringLiteral("Cadetería / Moto"), QStringLiteral("Correo / Encomienda")};
    return kinds;
}

const QList<FeeScheme> &feeSchemes()
{
    static const QList<FeeScheme> schemes{
        {QStringLiteral("FIXED_AMOUNT"), QStringLiteral("Monto Fijo por Viaje")},
        {QStringLiteral("PER_DELIVERY"), QStringLiteral("Por Entrega (Por paquete)")},
        {QStringLiteral("PER_HOUR"), QStringLiteral("Por Hora")},
    };
    return schemes;
}
