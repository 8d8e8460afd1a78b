/*
 * Registers the print settings tab and the dialog sinks; neither call relies on the other having
 * run.
 */
#include "PrintingModule.h"

#include "DialogSinks.h"
#include "PrintSettingsTab.h"

void registerPrintingModule()
{
    registerPrintSettingsTab();
    installDialogSinks();
}
