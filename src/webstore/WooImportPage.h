#pragma once

#include "data/Product.h"
#include "data/TaxonomyItem.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QString>

#include <QCoroTask>

class Database;

// One page of the shop's products as the import writes it: the taxonomy items its products
// use, the new and changed products in page order, and the stock change of each known one.
struct WooImportPage
{
    // Kind prefix ("cat_", "tag_", "attr_", "brand_") + normalized name → item; a later item
    // of the same key replaces the earlier one in its place.
    QList<TaxonomyItem> taxonomy;
    QHash<QString, qsizetype> taxonomyIndex;
    QList<Product> products;
    QHash<qint64, double> stockChanges;
    // The shop products handled (one listed twice on the page counts once).
    int handled = 0;

    void addTaxonomy(const QString &type, const QString &name);
};

// Reads one page of shop products against the stored catalogue: matches each by its shop id,
// then by its sku, downloads its images and builds the new product or the known one changed.
// A known product the shop leaves as it was is not in the page's products; stock the shop does
// not manage leaves a known product's stock alone; a sku another local product holds keeps
// the known product's barcode.
QCoro::Task<WooImportPage> readWooImportPage(Database &db, QJsonArray shopProducts, double defaultVatRate);

// Writes the page in one transaction: the taxonomy items no stored item of the same type and
// key knows (deleted ones count), the products, then each non-zero stock change as a
// "Stock desde WooCommerce" movement of the product read back.
void storeWooImport(Database &db, WooImportPage &page);
