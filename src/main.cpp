#include "catalog/CatalogState.h"
#include "catalog/ProductEditorScreen.h"
#include "pos/PosModule.h"
#include "pos/PosModulePages.h"
#include "pos/PosScreen.h"
#include "pos/PosState.h"
#include "printing/PrintSettingsTab.h"
#include "shell/SettingsScreen.h"
#include "shell/ShellJobs.h"
#include "shell/Startup.h"
#include "shell/TitledPages.h"
#include "sync/SyncModule.h"
#include "sync/SyncSettingsTabs.h"
#include "treasury/CashModule.h"

namespace {

// The point of sale's new-product button opens the product editor in its own window; the
// hook is installed when a session starts, once the profile's point of sale state exists.
void openNewProduct(PosScreen &screen, std::function<void()> closed)
{
    auto *editor = new ProductEditorScreen(CatalogState::instance(), std::nullopt, screen.window());
    editor->setWindowFlag(Qt::Window);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->resize(screen.window()->size());
    QObject::connect(editor, &ProductEditorScreen::finished, editor, &QWidget::close);
    QObject::connect(editor, &QObject::destroyed, [closed] { closed(); });
    editor->show();
}

void registerProductEditorHook()
{
    ShellJobRegistry::instance().addHook(
        [] { PosState::instance().hooks().openNewProduct = openNewProduct; }, {});
}

} // namespace

int main(int argc, char *argv[])
{
    // The modules register their pages, settings tabs and jobs here; the modules not built
    // yet show a titled page.
    registerPosPage();
    registerSettingsPage();
    registerPrintSettingsTab();
    registerSyncSettingsTabs();
    registerCashModule();
    registerTitledPages();
    registerSyncModule();
    registerPosModulePages();
    registerProductEditorHook();
    return runVendrix(argc, argv);
}
