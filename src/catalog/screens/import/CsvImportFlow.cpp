/*
 * Runs a CSV import as one coroutine: pick a file, analyse it, show a preview, write the accepted
 * rows and report the outcome in a snack bar. A module-wide flag, held by a RunningImport object
 * in the coroutine's frame, keeps a second import from starting meanwhile. The screen may be
 * destroyed during a wait, so it is watched through a QPointer and checked again before further
 * use. The catalog is held by reference and must outlive the whole run.
 */
#include "CsvImportFlow.h"

#include "CsvImportPreview.h"
#include "app/TextFormat.h"
#include "catalog/CatalogState.h"
#include "catalog/import/CsvImport.h"
#include "data/MessageError.h"
#include "ui/FileDialogs.h"
#include "ui/SnackBar.h"
#include "ui/WorkProgressDialog.h"

#include <QCoroTimer>
#include <QDebug>
#include <QPointer>

namespace {

// A plain bool without locking, so the flow has to be started and queried from one thread.
bool g_running = false;

// Marks the flow as running and the tool as disabled for as long as it lives.
class RunningImport
{
public:
    explicit RunningImport(QObject *tool) : m_tool(tool)
    {
        g_running = true;
        // Setting the property by name works for a QAction as well as for a QWidget.
        if (m_tool)
            m_tool->setProperty("enabled", false);
    }
    ~RunningImport()
    {
        g_running = false;
        if (m_tool)
            m_tool->setProperty("enabled", true);
    }

private:
    // Becomes null if the tool is destroyed during the import, and the destructor then skips it.
    QPointer<QObject> m_tool;
};

// A progress window over the screen, deleted with it; with cancel, a button that cancels.
QPointer<WorkProgressDialog> progressOver(QWidget *screen, const QString &text, bool cancel = false)
{
    return new WorkProgressDialog(screen, QStringLiteral("Importar CSV"), text, cancel);
}

QString savingText(int written, int total)
{
    return QStringLiteral("Guardando %1 de %2…").arg(countText(written), countText(total));
}

// Lets the event loop run once: pending deletions finish and windows paint.
QCoro::Task<> yieldOnce()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

bool csvImportRunning()
{
    return g_running;
}

QCoro::Task<> importCsvFromFile(QWidget *screen, CatalogState &catalog, QObject *tool)
{
    if (g_running)
        co_return;
    // Lives until the coroutine ends, so every co_return below, or an escaping exception, clears
    // the flag and enables the tool again.
    RunningImport running(tool);
    QPointer<QWidget> guard(screen);

    std::optional<QString> path;
    try {
        path = FileDialogs::instance().openFile(screen, QStringLiteral("Importar CSV"), QString(),
                                                QStringLiteral("Archivos CSV (*.csv)"));
    } catch (const MessageError &e) {
        showSnackBar(screen, e.message(), SnackKind::Error);
        co_return;
    }
    if (!path)
        co_return;

    QPointer<WorkProgressDialog> reading = progressOver(screen,
                                                        QStringLiteral("Leyendo el archivo CSV…"));
    reading->show();
    const auto progress = [reading](int done, int total) {
        if (!reading)
            return;
        // An empty file reports a total of 0, which becomes a maximum of 1 so that the range is
        // not empty.
        reading->setMaximum(std::max(total, 1));
        reading->setValue(done);
        reading->setLabelText(QStringLiteral("Revisando filas: %1 de %2").arg(done).arg(total));
    };
    CsvAnalysis analysis = co_await analyzeCsvFile(catalog.products(), *path, progress);
    // Deleting is harmless if the screen already took the window with it, since the pointer is
    // null then.
    delete reading.data();
    co_await yieldOnce();
    if (!guard)
        co_return;

    const bool accepted = co_await showCsvImportPreview(screen, analysis);
    co_await yieldOnce();
    // Both waits above may have outlived the screen, so acceptance alone is not enough to go on.
    if (!accepted || !guard)
        co_return;

    showSnackBar(screen, QStringLiteral("Importando productos... por favor esperá."));
    // The write returns to the event loop between its steps; its window is painted first.
    const int total = int(analysis.rows.size());
    QPointer<WorkProgressDialog> saving = progressOver(screen, savingText(0, total), true);
    saving->setObjectName(QStringLiteral("csvSavingProgress"));
    saving->setMaximum(std::max(total, 1));
    saving->show();
    // show() leaves painting to the event loop, while repaint() draws the window at once.
    saving->repaint();
    co_await yieldOnce();
    if (!guard)
        co_return;
    // Called with the progress of the write; its return value tells the import whether to
    // continue.
    const auto shown = [saving](int written, int rows) {
        // A cancel, or the screen gone with its window, stops the write.
        if (!saving || saving->wasCanceled())
            return false;
        saving->setValue(written);
        saving->setLabelText(savingText(written, rows));
        return true;
    };
    CsvImportResult result;
    try {
        // If this throws, result keeps its default value, the error goes to the debug log, and the
        // code below still closes the window and reports.
        result = co_await importProductsCsv(catalog.products(), analysis, shown);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error al importar CSV: ")
                                  + QString::fromUtf8(e.what());
    }
    delete saving.data();
    if (!guard)
        co_return;
    // Cancellation is tested before the count, so a cancelled import with nothing written gets the
    // warning and not the error message.
    if (result.cancelled)
        showSnackBar(screen, QStringLiteral("Importación cancelada: no se guardó ningún producto."),
                     SnackKind::Warning);
    else if (result.touched < 1)
        showSnackBar(screen, QStringLiteral("Error: No se pudieron importar productos."),
                     SnackKind::Error);
    else
        showSnackBar(screen,
                     QStringLiteral("¡Éxito! Se importaron %1 productos.").arg(result.touched),
                     SnackKind::Success);
}
