/*
 * Plugs the PDF dialog, the CSV import and the label dialog into the shared inventory hooks. It
 * has to run before those hooks are used; a repeated call just assigns them again.
 */
#include "CatalogueDocumentsModule.h"

#include "CatalogueExportDialog.h"
#include "InventoryDocuments.h"
#include "ProductLabelsDialog.h"
#include "catalog/screens/import/CsvImportFlow.h"

void registerCatalogueDocuments()
{
    InventoryDocuments &documents = InventoryDocuments::instance();
    documents.exportCatalogPdf = [](QWidget *context, CatalogState &catalog, const QList<Product> &products) {
        showCatalogPdfDialog(context, catalog, products);
    };
    documents.importCsv = [](QWidget *context, CatalogState &catalog) { importCsvFromFile(context, catalog); };
    documents.printLabels = [](QWidget *context, const Product &product) { showProductLabelsDialog(context, product); };
}
