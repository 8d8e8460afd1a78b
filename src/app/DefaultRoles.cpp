/*
 * Holds the built-in roles as a fixed table and tells administrators by their role code. The
 * administrator entry carries the grantsAll flag and an empty key list, while the other roles have
 * the flag off and spell out each permission they give. The same code constant is used in the
 * table and in isAdmin, so the two cannot drift apart.
 */
#include "DefaultRoles.h"

#include "data/User.h"

bool isAdmin(const User &user)
{
    // Only the role code counts, compared with case: "admin" is not an administrator, and neither
    // permissionExtras nor permissionDenies is looked at.
    return user.role == kAdminRoleCode;
}

const QList<DefaultRoleSpec> &defaultRoles()
{
    // Built on the first call and shared by later ones. Each entry is filled by position, in the
    // order code, name, description, grantsAll, keys, so reordering the struct's fields would
    // break the table. The five listed roles all have "dashboard.view" and "helpdesk.view", and
    // none has "backup.manage", which factoryReset asks for. VENDEDOR and CAJERO both sell and
    // refund, but only VENDEDOR has "pos.discount" and "clients.manage".
    static const QList<DefaultRoleSpec> roles = {
        {kAdminRoleCode, QStringLiteral("Administrador"),
         QStringLiteral("Acceso total a todos los módulos y configuración."), true, {}},
        {QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor"),
         QStringLiteral("Catálogo y Punto de Venta. Factura en ARCA y en blanco."), false,
         {QStringLiteral("dashboard.view"), QStringLiteral("pos.view"), QStringLiteral("pos.sale"),
          QStringLiteral("pos.discount"), QStringLiteral("pos.refund"), QStringLiteral("cash.view"),
          QStringLiteral("billing.blank"), QStringLiteral("billing.arca"), QStringLiteral("clients.view"),
          QStringLiteral("clients.manage"), QStringLiteral("inventory.view"),
          QStringLiteral("promotions.view"), QStringLiteral("shipping.view"), QStringLiteral("helpdesk.view")}},
        {QStringLiteral("CAJERO"), QStringLiteral("Cajero"),
         QStringLiteral("Solo ventas y caja, con devoluciones. Sin edición de catálogo."), false,
         {QStringLiteral("dashboard.view"), QStringLiteral("pos.view"), QStringLiteral("pos.sale"),
          QStringLiteral("pos.refund"), QStringLiteral("cash.view"), QStringLiteral("billing.blank"),
          QStringLiteral("billing.arca"), QStringLiteral("clients.view"), QStringLiteral("inventory.view"),
          QStringLiteral("helpdesk.view")}},
        {QStringLiteral("CHOFER"), QStringLiteral("Chofer"),
         QStringLiteral("Acceso a Envíos y a la vista de reparto del chofer."), false,
         {QStringLiteral("dashboard.view"), QStringLiteral("shipping.view"), QStringLiteral("logistics.view"),
          QStringLiteral("logistics.driver"), QStringLiteral("clients.view"), QStringLiteral("helpdesk.view")}},
        {QStringLiteral("CONTADOR"), QStringLiteral("Contador"),
         QStringLiteral("Informes fiscales y facturación electrónica ARCA."), false,
         {QStringLiteral("dashboard.view"), QStringLiteral("reports.view"), QStringLiteral("reports.fiscal"),
          QStringLiteral("tracking.view"), QStringLiteral("tracking.manage"), QStringLiteral("billing.arca"),
          QStringLiteral("billing.creditNote"), QStringLiteral("clients.view"), QStringLiteral("suppliers.view"),
          QStringLiteral("helpdesk.view")}},
        {QStringLiteral("DEPOSITO"), QStringLiteral("Depósito"),
         QStringLiteral("Gestión de inventario, compras y proveedores."), false,
         {QStringLiteral("dashboard.view"), QStringLiteral("inventory.view"), QStringLiteral("inventory.manage"),
          QStringLiteral("inventory.cost"), QStringLiteral("suppliers.view"), QStringLiteral("suppliers.manage"),
          QStringLiteral("helpdesk.view")}},
    };
    // The reference stays valid until the program ends, so callers need no copy.
    return roles;
}
