/*
 * Holds the permission vocabulary as one constant table and answers questions about it. The table
 * of groups is the single source: allPermissionKeys() flattens it into a set, isCatalogueKey()
 * looks a key up in that set, and sortedCatalogueKeys() filters a caller's keys through
 * isCatalogueKey(). An entry added to or removed from the table therefore reaches the other three
 * functions without further edits here. Table and set are function-local statics, built on first
 * use and not changed afterwards, so callers may keep the returned references while the program
 * runs.
 */
#include "PermissionCatalog.h"

#include <QStringList>

// Built on the first call; C++ guarantees that concurrent first calls wait for one initialisation.
// Groups and entries keep the order written here, so moving a line changes what code that walks
// the list shows.
const QList<PermissionGroup> &permissionCatalogue()
{
    // A key's prefix does not tell its group: "users.manage" and "backup.manage" belong to
    // "settings", so read the group from the table instead of splitting the key. Keep keys unique,
    // because a repeated key would appear twice in the groups but once in allPermissionKeys().
    // Renaming a key cuts off data stored under the old text, since computePermissionSet() and
    // sortedCatalogueKeys() drop what is not listed here. Labels play no part in any lookup below.
    static const QList<PermissionGroup> catalogue = {
        {QStringLiteral("dashboard"), QStringLiteral("Panel Principal"), {
            {QStringLiteral("dashboard.view"), QStringLiteral("Ver el Dashboard")},
        }},
        {QStringLiteral("pos"), QStringLiteral("Punto de Venta"), {
            {QStringLiteral("pos.view"), QStringLiteral("Abrir el Punto de Venta")},
            {QStringLiteral("pos.sale"), QStringLiteral("Registrar ventas y cobrar")},
            {QStringLiteral("pos.discount"), QStringLiteral("Aplicar descuentos manuales")},
            {QStringLiteral("pos.void"), QStringLiteral("Anular o eliminar ventas")},
            {QStringLiteral("pos.refund"), QStringLiteral("Emitir devoluciones")},
        }},
        {QStringLiteral("cash"), QStringLiteral("Caja Diaria"), {
            {QStringLiteral("cash.view"), QStringLiteral("Ver la Caja Diaria")},
            {QStringLiteral("cash.manage"), QStringLiteral("Abrir, cerrar y retirar fondos")},
        }},
        {QStringLiteral("billing"), QStringLiteral("Facturación"), {
            {QStringLiteral("billing.blank"), QStringLiteral("Emitir Comprobante en Blanco (X)")},
            {QStringLiteral("billing.arca"), QStringLiteral("Facturar electrónicamente en ARCA")},
            {QStringLiteral("billing.creditNote"), QStringLiteral("Emitir Notas de Crédito fiscales")},
        }},
        {QStringLiteral("clients"), QStringLiteral("Clientes"), {
            {QStringLiteral("clients.view"), QStringLiteral("Ver fichas de clientes")},
            {QStringLiteral("clients.manage"), QStringLiteral("Crear y editar clientes")},
            {QStringLiteral("clients.credit"), QStringLiteral("Operar Cuenta Corriente y saldos")},
        }},
        {QStringLiteral("inventory"), QStringLiteral("Catálogo e Inventario"), {
            {QStringLiteral("inventory.view"), QStringLiteral("Ver productos y stock")},
            {QStringLiteral("inventory.manage"), QStringLiteral("Crear, editar y eliminar productos")},
            {QStringLiteral("inventory.cost"), QStringLiteral("Ver costos y márgenes")},
        }},
        {QStringLiteral("promotions"), QStringLiteral("Promociones"), {
            {QStringLiteral("promotions.view"), QStringLiteral("Ver promociones")},
            {QStringLiteral("promotions.manage"), QStringLiteral("Crear y editar promociones")},
        }},
        {QStringLiteral("suppliers"), QStringLiteral("Proveedores y Compras"), {
            {QStringLiteral("suppliers.view"), QStringLiteral("Ver proveedores y compras")},
            {QStringLiteral("suppliers.manage"), QStringLiteral("Crear y editar compras")},
        }},
        {QStringLiteral("shipping"), QStringLiteral("Envíos"), {
            {QStringLiteral("shipping.view"), QStringLiteral("Ver repartos y despachos")},
            {QStringLiteral("shipping.manage"), QStringLiteral("Gestionar envíos y carriers")},
        }},
        {QStringLiteral("logistics"), QStringLiteral("Choferes y Logística"), {
            {QStringLiteral("logistics.view"), QStringLiteral("Ver choferes y transporte")},
            {QStringLiteral("logistics.manage"), QStringLiteral("Gestionar choferes y pagos")},
            {QStringLiteral("logistics.driver"), QStringLiteral("Usar la vista del Chofer")},
        }},
        {QStringLiteral("tracking"), QStringLiteral("Seguimientos Financieros"), {
            {QStringLiteral("tracking.view"), QStringLiteral("Ver cuentas, cheques y gastos")},
            {QStringLiteral("tracking.manage"), QStringLiteral("Registrar movimientos")},
        }},
        {QStringLiteral("reports"), QStringLiteral("Estadísticas e Informes"), {
            {QStringLiteral("reports.view"), QStringLiteral("Ver estadísticas")},
            {QStringLiteral("reports.fiscal"), QStringLiteral("Ver control impositivo / IVA")},
        }},
        {QStringLiteral("webstore"), QStringLiteral("Mi Tienda"), {
            {QStringLiteral("webstore.view"), QStringLiteral("Ver Mi Tienda (sitio web)")},
            {QStringLiteral("webstore.manage"), QStringLiteral("Gestionar sitio, catálogo y pedidos web")},
        }},
        {QStringLiteral("marketplace"), QStringLiteral("Mercado Libre"), {
            {QStringLiteral("marketplace.view"), QStringLiteral("Ver consultas y publicaciones de ML")},
            {QStringLiteral("marketplace.manage"), QStringLiteral("Vincular cuentas y gestionar ML")},
        }},
        {QStringLiteral("settings"), QStringLiteral("Configuración y Seguridad"), {
            {QStringLiteral("settings.view"), QStringLiteral("Abrir Ajustes")},
            {QStringLiteral("settings.manage"), QStringLiteral("Modificar la configuración")},
            {QStringLiteral("users.manage"), QStringLiteral("Administrar usuarios y roles")},
            {QStringLiteral("backup.manage"), QStringLiteral("Crear y restaurar respaldos")},
        }},
        {QStringLiteral("helpdesk"), QStringLiteral("Mesa de Ayuda"), {
            {QStringLiteral("helpdesk.view"), QStringLiteral("Usar la Mesa de Ayuda")},
        }},
    };
    return catalogue;
}

const QSet<QString> &allPermissionKeys()
{
    // The lambda runs once, during the initialisation of the static. It calls
    // permissionCatalogue(), so the table is complete before the first key is read, whichever
    // function a caller uses first.
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (const PermissionGroup &group : permissionCatalogue()) {
            // Group ids are left out: "pos.view" becomes a key, while "pos" alone does not.
            for (const PermissionEntry &entry : group.entries)
                all.insert(entry.key);
        }
        return all;
    }();
    return keys;
}

// The match is exact and case-sensitive: "pos.view" is found, "POS.view" and "pos" are not.
bool isCatalogueKey(const QString &key)
{
    return allPermissionKeys().contains(key);
}

// Keys outside the catalogue are dropped silently, so a caller that must report them has to
// compare the sizes itself. For example, "pos.view", "cash.view" and "old.key" give "cash.view",
// "pos.view".
QStringList sortedCatalogueKeys(const QSet<QString> &keys)
{
    QStringList list;
    for (const QString &key : keys) {
        if (isCatalogueKey(key))
            list.append(key);
    }
    // QSet iterates in no defined order, so the sort is what makes equal sets give equal lists.
    // The result is in text order, not catalogue order: "billing.arca" precedes "billing.blank"
    // here, though the table lists them the other way round.
    list.sort();
    return list;
}
