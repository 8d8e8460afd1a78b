#pragma once

#include <QByteArray>
#include <QString>

class CatalogState;
class ProductRepository;
class QWidget;

// The import template's bytes: UTF-8 with a byte order mark, ";" between fields.
QByteArray csvTemplateBytes();

// Every live product in the template's columns, in storage order, read from the database now;
// the cost column is written only for a user who holds "inventory.cost".
QByteArray buildInventoryBackupCsv(const ProductRepository &products);

// "Backup_Inventario_" + the current time in milliseconds since the epoch + ".csv".
QString inventoryBackupFileName();

// The "Plantilla" action: asks where to save the template and writes it.
void saveCsvTemplate(QWidget *context);
// The backup action of the inventory tools: nothing to do while the live list is not loaded or
// is empty; else asks where to save the backup and writes it.
void exportInventoryBackupCsv(QWidget *context, CatalogState &catalog);
