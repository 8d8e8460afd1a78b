/*
 * Defines the strings that tie a tour's step to the element it points at, then groups them into
 * one ordered list for each tour. Taking the constant from here on both sides keeps the element's
 * property and the tour's entry equal, where a string typed twice could drift apart. The lists are
 * built from the key objects, so the keys have to be defined first. Being inline variables, the
 * keys and lists are one shared object each across the whole program.
 */
#pragma once

#include <QString>
#include <QStringList>

// The highlight keys of the guided tours: a screen's element carries its key in the "guideKey"
// property (with its explanation in "guideText"), and the tours and guide buttons list the
// same keys. A key is carried by at most one element of the window at a time.
namespace GuideKeys {

// The text is what the element's property carries, not the constant's name. The texts are distinct
// across all the groups below, and a new one has to be as well, or two elements could answer to
// the same key.
inline const QString dashboardPosTile = QStringLiteral("dashboardPosTileKey");
inline const QString dashboardShortcuts = QStringLiteral("dashboardShortcutsKey");

inline const QString posSearch = QStringLiteral("posSearchHighlight");
inline const QString posNewProduct = QStringLiteral("posNewProductHighlight");
inline const QString posClient = QStringLiteral("posClientHighlight");
inline const QString posCart = QStringLiteral("posCartHighlight");
inline const QString posPromotions = QStringLiteral("posPromotionsHighlight");
inline const QString posCharge = QStringLiteral("posChargeHighlight");

// Name and text differ in word order here: cashOpen holds "openCashHighlight" and cashMovement
// holds "drawerMovementHighlight", so a search for the constant's name does not find the text.
inline const QString cashOpen = QStringLiteral("openCashHighlight");
inline const QString cashMovement = QStringLiteral("drawerMovementHighlight");
inline const QString cashClose = QStringLiteral("closeCashHighlight");

// The dot is just part of the text: nothing here splits the key at it.
inline const QString inventoryTabs = QStringLiteral("inventario.pestanas");
inline const QString inventoryNew = QStringLiteral("inventario.nuevo");
inline const QString inventoryImport = QStringLiteral("inventario.importar");

// In this group the text equals the constant's name.
inline const QString productName = QStringLiteral("productName");
inline const QString productPrices = QStringLiteral("productPrices");
inline const QString productMainImage = QStringLiteral("productMainImage");
inline const QString productSave = QStringLiteral("productSave");

inline const QString clientsSearch = QStringLiteral("clientesBuscar");
inline const QString clientsNew = QStringLiteral("clientesNuevo");
inline const QString clientsCard = QStringLiteral("clientesTarjeta");

inline const QString promotionsNew = QStringLiteral("nuevaPromocion");
inline const QString promotionsList = QStringLiteral("listaPromociones");

inline const QString suppliersNew = QStringLiteral("proveedores.nuevo");
inline const QString suppliersPurchase = QStringLiteral("proveedores.compra");
inline const QString suppliersRestock = QStringLiteral("proveedores.pedido");

inline const QString deliveriesTabs = QStringLiteral("deliveriesTabsHighlight");
inline const QString deliveriesNewRoute = QStringLiteral("deliveriesNewRouteHighlight");

inline const QString driversNew = QStringLiteral("driversNewHighlight");

inline const QString financeTabs = QStringLiteral("financeTabsHighlight");
// The text has no finance prefix, unlike its constant, so a search by module misses it.
inline const QString financeNewCheque = QStringLiteral("newChequeHighlight");

inline const QString reportsPeriod = QStringLiteral("reportsPeriodKey");
inline const QString reportsExport = QStringLiteral("reportsExportKey");

inline const QString settingsTabs = QStringLiteral("ajustes.pestanas");
inline const QString settingsSave = QStringLiteral("ajustes.guardar");

inline const QString arcaSwitch = QStringLiteral("arcaSwitchHighlight");
inline const QString arcaWizard = QStringLiteral("arcaWizardHighlight");
inline const QString arcaProduction = QStringLiteral("arcaProductionHighlight");

inline const QString helpAssistant = QStringLiteral("helpAssistantHighlight");
inline const QString helpGuides = QStringLiteral("helpGuidesHighlight");

inline const QString storeCreate = QStringLiteral("storeCreateHighlight");
inline const QString storeSiteCard = QStringLiteral("storeSiteCardHighlight");
// The text says "CatalogSync" where the constant says only catalog.
inline const QString storeCatalog = QStringLiteral("storeCatalogSyncHighlight");
inline const QString storeEditor = QStringLiteral("storeEditorHighlight");

inline const QString meliLink = QStringLiteral("meliLinkHighlight");
inline const QString meliPublish = QStringLiteral("meliPublishHighlight");
inline const QString meliSales = QStringLiteral("meliSalesHighlight");

} // namespace GuideKeys

// Each module's tour: its highlight keys in tour order, for the screen that schedules it, its
// guide button and the help centre's list of modules.
namespace GuideTours {

using namespace GuideKeys;

// A step is found by its position, so reordering a list reorders the tour: in pos, posClient is
// the third step, at index 2.
inline const QStringList dashboard{dashboardPosTile, dashboardShortcuts};
inline const QStringList pos{posSearch, posNewProduct, posClient,
                             posCart,   posPromotions, posCharge};
inline const QStringList cash{cashOpen, cashMovement, cashClose};
inline const QStringList inventory{inventoryTabs, inventoryNew, inventoryImport};
inline const QStringList product{productName, productPrices, productMainImage, productSave};
inline const QStringList clients{clientsSearch, clientsNew, clientsCard};
inline const QStringList promotions{promotionsNew, promotionsList};
inline const QStringList suppliers{suppliersNew, suppliersPurchase, suppliersRestock};
inline const QStringList deliveries{deliveriesTabs, deliveriesNewRoute};
// A tour with a single step is still a list, of size 1.
inline const QStringList drivers{driversNew};
inline const QStringList finance{financeTabs, financeNewCheque};
inline const QStringList reports{reportsPeriod, reportsExport};
inline const QStringList settings{settingsTabs, settingsSave};
inline const QStringList arca{arcaSwitch, arcaWizard, arcaProduction};
inline const QStringList help{helpAssistant, helpGuides};
inline const QStringList store{storeCreate, storeSiteCard, storeCatalog, storeEditor};
// Each key declared above stands in exactly one of these lists. A new key joins a tour only when
// it is added to a list as well.
inline const QStringList meli{meliLink, meliPublish, meliSales};

} // namespace GuideTours
