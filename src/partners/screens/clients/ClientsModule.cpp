/*
 * Adds the clients directory to the main window's pages and gives the point of sale its way of
 * opening the client form, by leaving a page factory and a session hook in the shell's registries.
 */
#include "ClientsModule.h"

#include "ClientFormScreen.h"
#include "ClientsDirectoryScreen.h"
#include "partners/clients/PartnersState.h"

#include "app/ShellJobs.h"
#include "pos/cart/PosState.h"
#include "pos/screens/cart/PosScreen.h"
#include "shell/ShellPages.h"

namespace {

void openNewClient(PosScreen &screen, std::function<void()> closed)
{
    openClientForm(PartnersState::instance(), std::nullopt, &screen, {}, std::move(closed));
}

} // namespace

void registerClientsModule()
{
    ShellPageRegistry::instance().add({ClientsModule, QStringLiteral("Clientes"), IconKind::People,
                                       QStringLiteral("clients.view"),
                                       [](const ShellPageContext &, QWidget *parent) -> QWidget * {
                                           // PartnersState is asked for here, when the page is
                                           // built, and not while the module is being registered.
                                           return new ClientsDirectoryScreen(
                                               PartnersState::instance(), parent);
                                       }});
    // The point of sale's state exists only once the profile's database is open.
    ShellJobRegistry::instance().addHook(
        [] { PosState::instance().hooks().openNewClient = openNewClient; }, {});
}
