/*
 * Keeps the installed invoice reader in a file-local ProcessInstance, which both static functions
 * delegate to.
 */
#include "InvoiceReaderHook.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<InvoiceReaderHook> installedReader;

} // namespace

InvoiceReaderHook *InvoiceReaderHook::instance()
{
    return installedReader.installed();
}

void InvoiceReaderHook::setInstance(InvoiceReaderHook *reader)
{
    installedReader.setInstance(reader);
}
