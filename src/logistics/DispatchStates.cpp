/*
 * Picks a card colour by exact, case-sensitive match of the state's text, so "Pendiente",
 * "Cobrado" and unknown texts share the last colour.
 */
#include "DispatchStates.h"

QColor dispatchStateColor(const QString &state)
{
    if (state == QLatin1String("Cancelado"))
        return QColor(0xE53935);
    if (state == QLatin1String("Entregado"))
        return QColor(0x43A047);
    if (state == QLatin1String("Enviado"))
        return QColor(0x1E88E5);
    return QColor(0xFB8C00);
}
