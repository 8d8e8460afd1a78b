/*
 * Refuses by exception, so writers call it before opening their transaction and have nothing to
 * undo.
 */
#include "SupplierRights.h"

#include "app/PermissionSet.h"
#include "data/MessageError.h"

void requireSuppliersManage(const PermissionSet &permissions)
{
    if (!permissions.hasPermission(kSuppliersManage))
        throw MessageError(
            QStringLiteral("Tu usuario no tiene permiso para gestionar proveedores y compras."));
}
