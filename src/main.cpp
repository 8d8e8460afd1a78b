#include "printing/PrintSettingsTab.h"
#include "shell/SettingsScreen.h"
#include "shell/Startup.h"
#include "shell/TitledPages.h"

int main(int argc, char *argv[])
{
    // The modules register their pages, settings tabs and jobs here; the modules not built
    // yet show a titled page.
    registerSettingsPage();
    registerPrintSettingsTab();
    registerTitledPages();
    return runVendrix(argc, argv);
}
