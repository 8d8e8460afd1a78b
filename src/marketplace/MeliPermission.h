#pragma once

#include <QString>

#include <functional>

class SalesService;

// Throws MessageError("Tu usuario no tiene permiso para gestionar Mercado Libre.") unless
// the permission test grants "marketplace.manage".
void requireMarketplaceManage(const std::function<bool(const QString &)> &hasPermission);
// The same with the sales service's user.
void requireMarketplaceManage(const SalesService &sales);
