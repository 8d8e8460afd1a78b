#include "MeliPermission.h"

#include "pos/SalesService.h"

void requireMarketplaceManage(const SalesService &sales)
{
    if (!sales.grants(QStringLiteral("marketplace.manage")))
        throw MessageError(
            QStringLiteral("Tu usuario no tiene permiso para gestionar Mercado Libre."));
}
