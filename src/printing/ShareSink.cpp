/*
 * Keeps the process-wide sink for sharing files: instance() returns the installed one, else the
 * default, and throws if neither is set, so one must be registered first.
 */
#include "ShareSink.h"

#include "PrintingError.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<ShareSink> installedSink;

} // namespace

ShareSink &ShareSink::instance()
{
    if (ShareSink *sink = installedSink.installedOrDefault())
        return *sink;
    throw PrintingError(QStringLiteral("No se pudo abrir el guardado de archivos en este equipo."));
}

void ShareSink::setInstance(ShareSink *sink)
{
    installedSink.setInstance(sink);
}

void ShareSink::setProcessDefault(ShareSink *sink)
{
    installedSink.setDefault(sink);
}
