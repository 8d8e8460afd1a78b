/*
 * Keeps one process-wide print sink with a fallback: instance() prefers the installed sink, then
 * the default, and throws without either, so one must be set before printing.
 */
#include "PrintSink.h"

#include "PrintingError.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<PrintSink> installedSink;

} // namespace

PrintSink &PrintSink::instance()
{
    if (PrintSink *sink = installedSink.installedOrDefault())
        return *sink;
    throw PrintingError(QStringLiteral("No se pudo abrir la impresión en este equipo."));
}

void PrintSink::setInstance(PrintSink *sink)
{
    installedSink.setInstance(sink);
}

void PrintSink::setProcessDefault(PrintSink *sink)
{
    installedSink.setDefault(sink);
}
