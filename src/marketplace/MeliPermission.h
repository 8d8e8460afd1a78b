#pragma once

class SalesService;

// Throws MessageError("Tu usuario no tiene permiso para gestionar Mercado Libre.") unless
// the service's user holds "marketplace.manage".
void requireMarketplaceManage(const SalesService &sales);
