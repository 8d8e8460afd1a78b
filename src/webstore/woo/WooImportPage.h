#pragma once

#include "data/Product.h"
#include "data/TaxonomyItem.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <functional>

class Database;

// One page of the shop's products as the import writes it: the taxonomy items its products
// use, the new products and the changes of the known ones in page order, and the stock change
// of each known one.
struct WooImportPage
{
    // The shop's values of a known product: written onto the product as the page's transaction
    // reads it, so that what changed it meanwhile (a sale) stays; whether anything changed.
    struct KnownChange
    {
        qint64 productId = 0;
        std::function<bool(Product &)> apply;
    };

    // Kind prefix ("cat_", "tag_", "attr_", "brand_") + normalized name → item; a later item
    // of the same key replaces the earlier one in its place.
    QList<TaxonomyItem> taxonomy;
    QHash<QString, qsizetype> taxonomyIndex;
    QList<Product> products; // new ones
    QList<KnownChange> changes;
    // The shop's stock less the stock read, per known product: added through a movement.
    QHash<qint64, double> stockChanges;
    // The shop products handled (one listed twice on the page counts once).
    int handled = 0;

    void addTaxonomy(const QString &type, const QString &name);
};

// Reads one page of shop products against the stored catalogue: matches each by its shop id,
// then by its sku, downloads its images and builds the new product or the known one's change.
// A known product the shop leaves as it was gets no change; stock the shop does not manage
// leaves a known product's stock alone; a sku another local product holds keeps the known
// product's barcode.
QCoro::Task<WooImportPage> readWooImportPage(Database &db, QJsonArray shopProducts, double defaultVatRate);

// Writes the page in one transaction: the taxonomy items no stored item of the same type and
// key knows (deleted ones count), the new products, the shop's values onto each known product
// read again (one no longer stored is left out), then each non-zero stock change added to the
// stock read there as a "Stock desde WooCommerce" movement.
void storeWooImport(Database &db, WooImportPage &page);
