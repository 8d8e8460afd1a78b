/*
 * Guards marketplace changes behind one permission key; the overload for a sales service wraps its
 * grants test and passes it to the general one.
 */
#include "MeliPermission.h"

#include "pos/sales/SalesService.h"

void requireMarketplaceManage(const std::function<bool(const QString &)> &hasPermission)
{
    if (!hasPermission(QStringLiteral("marketplace.manage")))
        throw MessageError(
            QStringLiteral("Tu usuario no tiene permiso para gestionar Mercado Libre."));
}

void requireMarketplaceManage(const SalesService &sales)
{
    requireMarketplaceManage([&sales](const QString &key) { return sales.grants(key); });
}
