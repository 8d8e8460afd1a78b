/*
 * Adds the point of sale to the shell's page registry, with a factory that builds its screen over
 * the shared PosState and the catalogue's shared live products.
 */
#include "PosModule.h"

#include "PosScreen.h"
#include "PosState.h"

#include "catalog/CatalogState.h"
#include "shell/ShellPages.h"

void registerPosPage()
{
    ShellPageRegistry::instance().add(
        {PosModule, QStringLiteral("Punto de Venta"), IconKind::PointOfSale,
         QStringLiteral("pos.view"),
         [](const ShellPageContext &context, QWidget *parent) -> QWidget * {
             return new PosScreen(context.state, PosState::instance(),
                                  CatalogState::instance().liveProducts(), parent);
         }});
}
