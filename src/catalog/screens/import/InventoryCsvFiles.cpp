/*
 * Produces the two CSV files of the inventory tools, the empty template and the backup of live
 * products, and saves them where the user chooses. Builder functions return the bytes without
 * touching the disk, and the two save functions ask for a path, write the bytes and report in a
 * snack bar. The backup keeps its header and its rows in step through one permission check and one
 * shared column index.
 */
#include "InventoryCsvFiles.h"

#include "catalog/CatalogRights.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductCategories.h"
#include "catalog/import/CsvColumns.h"

#include "app/CsvWriter.h"
#include "app/PermissionSet.h"
#include "app/WholeFile.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "ui/FileDialogs.h"
#include "ui/SnackBar.h"

#include <QPointer>

namespace {

const QString kCsvFilter = QStringLiteral("Archivos CSV (*.csv)");

// An absent value becomes an empty cell, which keeps it distinct from a stored 0.
QString numberText(std::optional<double> value)
{
    return value ? shortestDecimalText(*value) : QString();
}

// The cost column sits third; a backup without costs leaves it out, so that importing the file
// keeps the stored costs.
constexpr int kCostColumn = 2;

// The cells must follow the order of csvFileHeaders, because the header and the rows are built
// separately and meet by position alone.
QStringList backupRow(const Product &product, bool withCosts)
{
    QStringList row{
        product.name,
        shortestDecimalText(product.price),
        numberText(product.costPrice),
        shortestDecimalText(product.stock),
        numberText(product.minStock),
        product.barcode,
        productCategories(product).join(QStringLiteral(" | ")),
        product.brand.value_or(QString()),
        product.supplierName.value_or(QString()),
        product.unitOfMeasure,
    };
    // Removed from the complete row, where name is 0, price 1 and cost 2; stock then moves from 3
    // to 2.
    if (!withCosts)
        row.removeAt(kCostColumn);
    return row;
}

} // namespace

QByteArray csvTemplateBytes()
{
    return csvTemplateText().toUtf8();
}

QByteArray buildInventoryBackupCsv(const ProductRepository &products)
{
    // Read once for the whole file, so that the header and the rows drop the cost column together.
    const bool withCosts = products.permissions().hasPermission(kInventoryCost);
    QStringList headers = csvFileHeaders();
    if (!withCosts)
        headers.removeAt(kCostColumn);
    CsvRows rows{headers};
    for (const Product &product : products.allLiveProducts())
        rows.append(backupRow(product, withCosts));
    return csvBytes(rows, {u';', ByteOrderMark::with});
}

QString inventoryBackupFileName()
{
    // Microseconds divided by 1000 give milliseconds: 5000999 becomes 5000.
    return QStringLiteral("Backup_Inventario_%1.csv").arg(DateTime::now().microsecondsSinceEpoch() / 1000);
}

void saveCsvTemplate(QWidget *context)
{
    // The screen may be gone by the time the file dialog returns. The file is still written then,
    // but no message is shown.
    QPointer<QWidget> guard(context);
    const std::optional<QString> path = FileDialogs::instance().saveFile(
        context, QStringLiteral("Guardar plantilla de productos"),
        QStringLiteral("plantilla_productos_vendrix.csv"), kCsvFilter);
    if (!path)
        return;
    try {
        writeWholeFile(*path, csvTemplateBytes());
        if (guard)
            showSnackBar(guard, QStringLiteral("Plantilla guardada: abrila en Excel y pegá tus productos ahí."),
                         SnackKind::Success);
    } catch (const MessageError &e) {
        if (guard)
            showSnackBar(guard, QStringLiteral("Error al guardar la plantilla: ") + e.message(), SnackKind::Error);
    }
}

void exportInventoryBackupCsv(QWidget *context, CatalogState &catalog)
{
    QPointer<QWidget> guard(context);
    // The held list decides just whether there is anything to export; the rows themselves are read
    // from the repository after the path is chosen.
    const QList<Product> *loaded = catalog.liveProducts().held();
    if (!loaded || loaded->isEmpty()) {
        showSnackBar(context, QStringLiteral("No hay productos para exportar."));
        return;
    }
    const std::optional<QString> path = FileDialogs::instance().saveFile(
        context, QStringLiteral("Guardar Copia de Seguridad (Backup)"), inventoryBackupFileName(), kCsvFilter);
    // A dismissed dialog ends the action without a message.
    if (!path)
        return;
    try {
        writeWholeFile(*path, buildInventoryBackupCsv(catalog.products()));
        if (guard)
            showSnackBar(guard, QStringLiteral("¡Backup guardado con éxito!"), SnackKind::Success);
    } catch (const MessageError &e) {
        if (guard)
            showSnackBar(guard, QStringLiteral("Error al guardar: ") + e.message(), SnackKind::Error);
    }
}
