/*
 * Holds the table of tours that the help centre offers and looks entries up by key. The table is
 * built once, on the first call, and stays unchanged until the program ends, so references,
 * pointers and positions taken from it keep their meaning. The guides tab makes its cards by
 * position in this list, and the guide service uses an entry's key to request a tour and its shell
 * module number to open the page.
 */
#include "GuideModules.h"

#include "ui/GuideKeys.h"

using namespace GuideTours;

const QList<GuideModule> &guideModules()
{
    // The order here is the order of the cards. Two shell modules serve two entries each: 3 holds
    // both "inventario" and "producto", 11 both "ajustes" and "arca", so a module number does not
    // identify an entry. The guide service compares "ayuda", "producto" and "arca" literally, so
    // changing one of these keys here means changing it there too.
    static const QList<GuideModule> modules{
        {QStringLiteral("dashboard"), QStringLiteral("Panel Principal"),
         QStringLiteral("Resumen del día, recordatorios y accesos rápidos personalizables."),
         IconKind::Dashboard, 0, dashboard},
        {QStringLiteral("pos"), QStringLiteral("Punto de Venta"),
         QStringLiteral("Buscar productos, armar el ticket, aplicar promociones y cobrar."),
         IconKind::PointOfSale, 1, pos},
        {QStringLiteral("caja"), QStringLiteral("Caja Diaria"),
         QStringLiteral("Abrir caja, registrar retiros y cerrar con arqueo de efectivo."),
         IconKind::Wallet, 2, cash},
        {QStringLiteral("inventario"), QStringLiteral("Catálogo e Inventario"),
         QStringLiteral("Cargar productos, categorías, importar CSV y ajustar stock."),
         IconKind::Inventory, 3, inventory},
        {QStringLiteral("producto"), QStringLiteral("Crear un Producto"),
         QStringLiteral("Alta completa: nombre, código, precios, fotos y guardar."), IconKind::Add,
         3, product},
        {QStringLiteral("clientes"), QStringLiteral("Clientes"),
         QStringLiteral("Dar de alta clientes, ver su perfil y cuenta corriente."),
         IconKind::People, 4, clients},
        {QStringLiteral("promociones"), QStringLiteral("Promociones"),
         QStringLiteral("Crear descuentos automáticos (NxM, porcentaje, combos) para el POS."),
         IconKind::PriceTag, 5, promotions},
        {QStringLiteral("proveedores"), QStringLiteral("Proveedores y Compras"),
         QStringLiteral("Alta de proveedores, cargar compras, pedidos y saldar deudas."),
         IconKind::Truck, 6, suppliers},
        {QStringLiteral("envios"), QStringLiteral("Envíos"),
         QStringLiteral("Repartos locales, despachos externos y carriers."),
         IconKind::DeliveryRider, 7, deliveries},
        {QStringLiteral("logistica"), QStringLiteral("Choferes"),
         QStringLiteral("Registrar choferes, vehículos y sus pagos."), IconKind::Map, 8, drivers},
        {QStringLiteral("seguimientos"), QStringLiteral("Seguimientos"),
         QStringLiteral("Cuentas corrientes, cheques, tarjetas y control impositivo."),
         IconKind::Checklist, 9, finance},
        {QStringLiteral("estadisticas"), QStringLiteral("Estadísticas"),
         QStringLiteral("Rentabilidad, rankings y exportación de informes."), IconKind::Insights,
         10, reports},
        {QStringLiteral("ajustes"), QStringLiteral("Ajustes"),
         QStringLiteral("Negocio, usuarios, roles, impresión y sincronización."),
         IconKind::Settings, 11, settings},
        {QStringLiteral("arca"), QStringLiteral("Facturación ARCA"),
         QStringLiteral("Activar facturación electrónica, certificados y ambiente."),
         IconKind::Receipt, 11, arca},
        {QStringLiteral("ayuda"), QStringLiteral("Mesa de Ayuda"),
         QStringLiteral("Asistente virtual, manuales y guías interactivas."),
         IconKind::SupportAgent, 12, help},
        {QStringLiteral("mitienda"), QStringLiteral("Mi Tienda (web)"),
         QStringLiteral("Crear tu tienda, elegir subdominio, sincronizar y abrir el editor."),
         IconKind::Globe, 13, store},
        {QStringLiteral("meli"), QStringLiteral("Mercado Libre"),
         QStringLiteral("Vincular tu cuenta, publicar productos y gestionar ventas."),
         IconKind::ShoppingBag, 14, meli},
    };
    return modules;
}

const GuideModule *findGuideModule(const QString &key)
{
    // The match is exact, case included, and the first one wins. The caller gets a pointer into
    // the static table and must not delete it.
    for (const GuideModule &module : guideModules()) {
        if (module.key == key)
            return &module;
    }
    return nullptr;
}
