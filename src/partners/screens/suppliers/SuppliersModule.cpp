/*
 * Adds the suppliers page to the shell's registry, with a factory that builds the screen on
 * request.
 */
#include "SuppliersModule.h"

#include "SuppliersDirectoryScreen.h"
#include "partners/suppliers/SupplierState.h"

#include "shell/ShellPages.h"

void registerSuppliersModule()
{
    ShellPageRegistry::instance().add({SuppliersModule, QStringLiteral("Proveedores"),
                                       IconKind::Storefront, QStringLiteral("suppliers.view"),
                                       [](const ShellPageContext &, QWidget *parent) -> QWidget * {
                                           // The state is fetched here and not at registration,
                                           // because instance() throws while no profile is open.
                                           return new SuppliersDirectoryScreen(
                                               SupplierState::instance(), parent);
                                       }});
}
