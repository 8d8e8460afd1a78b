/*
 * Keeps the process's single import function, which starts empty and is replaced by each install.
 */
#include "WebOrderImport.h"

namespace {

WebOrderImport &installed()
{
    static WebOrderImport import;
    return import;
}

} // namespace

void installWebOrderImport(WebOrderImport import)
{
    installed() = std::move(import);
}

const WebOrderImport &webOrderImport()
{
    return installed();
}
