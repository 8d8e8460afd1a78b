/*
 * Lists the settings tabs that are built in, each with its key, label, icon, position, permission
 * and page builder. A new list is made at each call, so a caller may change its copy.
 */
#include "SettingsTabRegistry.h"

#include "AppearanceSettingsTab.h"
#include "BusinessSettingsTab.h"
#include "PosSettingsTab.h"
#include "RolesSettingsTab.h"
#include "SecuritySettingsTab.h"
#include "UsersSettingsTab.h"

QList<SettingsTab> builtInSettingsTabs()
{
    // These permission names are shared by several tabs; the backup tab has one of its own.
    const QString view = QStringLiteral("settings.view");
    const QString manage = QStringLiteral("settings.manage");
    const QString users = QStringLiteral("users.manage");
    namespace K = SettingsTabKey;
    // The positions run from 1 to 12 in the order written. The first six entries name a builder
    // function; the last six, from the fiscal tab on, have an empty one, which must be tested
    // before it is called.
    return {
        {K::business, QStringLiteral("Negocio"), IconKind::Storefront, 1, view, buildBusinessSettingsTab},
        {K::appearance, QStringLiteral("Apariencia"), IconKind::Palette, 2, manage, buildAppearanceSettingsTab},
        {K::pos, QStringLiteral("Ventas & POS"), IconKind::PointOfSale, 3, manage, buildPosSettingsTab},
        {K::users, QStringLiteral("Usuarios"), IconKind::People, 4, users, buildUsersSettingsTab},
        {K::roles, QStringLiteral("Roles y Permisos"), IconKind::Checklist, 5, users, buildRolesSettingsTab},
        {K::security, QStringLiteral("Seguridad"), IconKind::LockReset, 6, users, buildSecuritySettingsTab},
        {K::fiscal, QStringLiteral("Fiscal (ARCA)"), IconKind::Receipt, 7, manage, {}},
        {K::printing, QStringLiteral("Impresión"), IconKind::Printer, 8, manage, {}},
        {K::ai, QStringLiteral("Inteligencia Artificial"), IconKind::Sparkles, 9, manage, {}},
        {K::integrations, QStringLiteral("Integraciones"), IconKind::CloudSync, 10, manage, {}},
        {K::sync, QStringLiteral("Sincronización"), IconKind::Sync, 11, view, {}},
        {K::backup, QStringLiteral("Respaldo"), IconKind::Shield, 12, QStringLiteral("backup.manage"), {}},
    };
}
