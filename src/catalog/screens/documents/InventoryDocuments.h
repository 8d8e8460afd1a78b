#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class CatalogState;
struct Product;

// The inventory's document tools, installed by the module that makes them: the catalogue
// PDF, the CSV import and a product's labels. A tool not installed is offered disabled.
struct InventoryDocuments
{
    std::function<void(QWidget *context, CatalogState &catalog, const QList<Product> &products)>
        exportCatalogPdf;
    std::function<void(QWidget *context, CatalogState &catalog)> importCsv;
    std::function<void(QWidget *context, const Product &product)> printLabels;

    static InventoryDocuments &instance();
};
