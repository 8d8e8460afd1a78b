#pragma once

#include <QCoroTask>

class CatalogState;
class QObject;
class QWidget;

// The "Importar CSV" tool: chooses a file, analyses it with its progress shown, previews it
// and, when accepted, stores it under a modal "Guardando…", then tells the result over the
// screen. One import at a time: a second start while one runs does nothing, and the tool
// (a widget or an action, by its "enabled" property) stays disabled meanwhile. A screen
// closed on the way ends the flow where it is.
QCoro::Task<> importCsvFromFile(QWidget *screen, CatalogState &catalog, QObject *tool = nullptr);

// Whether an import flow is running now.
bool csvImportRunning();
