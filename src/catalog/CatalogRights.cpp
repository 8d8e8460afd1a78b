/*
 * Stops a call whose permission key is not held; the cost key has its own message, every other key
 * shares the inventory one.
 */
#include "CatalogRights.h"

#include "app/PermissionSet.h"
#include "data/MessageError.h"

void requireCatalogRight(const PermissionSet &permissions, const QString &key)
{
    if (permissions.hasPermission(key))
        return;
    if (key == kInventoryCost)
        throw MessageError(QStringLiteral("Tu usuario no tiene permiso para ver costos."));
    throw MessageError(QStringLiteral("Tu usuario no tiene permiso para gestionar el inventario."));
}
