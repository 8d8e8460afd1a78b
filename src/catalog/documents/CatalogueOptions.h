#pragma once

#include "data/Product.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

class QDate;

// What one catalogue shows, as the export dialog chose it.
struct CatalogueOptions
{
    QString category = QStringLiteral("Todas");
    QString brand = QStringLiteral("Todas");
    QString priceList = QStringLiteral("Minorista");
    bool includePrices = true;
    bool showListName = false;
    bool includePhotos = true;
    bool showSku = false;
    bool showStock = false;
    bool showVariants = true;
    QString layout = QStringLiteral("grid");    // "grid", "list" or "table"
    QString pageFormat = QStringLiteral("a4p"); // "a4p", "a4l", "a5" or "letter"
    bool groupByCategory = false;
    bool footer = true;
    QString businessName = QStringLiteral("Catálogo");
    QString logoPath;
};

// Everything the pages are drawn from: nothing is read while they are laid out.
struct CataloguePdfBuilder
{
    QList<Product> products;
    CatalogueOptions options;
    QHash<QString, QImage> images; // path or URL -> decoded image, only those that loaded
    QImage logo;                   // null: none
    QString printDate;
};

// The products that pass the category filter ("Todas" or one of their categories) and the
// brand filter ("Todas" or exactly their brand), in their order.
QList<Product> filterCatalogueProducts(const QList<Product> &products,
                                       const CatalogueOptions &options);
// "a4l" A4 landscape, "a5" A5, "letter" US Letter, any other A4 portrait; in points.
QSizeF cataloguePageFormat(const QString &key);
// Day and month of two digits and the year: 05/03/2025.
QString formatCatalogueDate(const QDate &date);
// "Catalogo_" + category + "_" + layout + "_" + milliseconds + ".pdf", as a safe file name.
QString catalogueFileName(const CatalogueOptions &options, qint64 milliseconds);

// The image shown for a product: its main image, or without one the first variant image
// (a variant's own, else its first additional one); empty when there is none.
QString catalogueCoverImage(const Product &product);
// Every image a catalogue of the products draws, each once, in order: a product's cover, then
// its variants' images.
QStringList catalogueImagePaths(const QList<Product> &products);
// The price in the named list: the first tier of that name with a price, else the base price.
double catalogueListPrice(const Product &product, const QString &listName);
// "Sin stock", or the stock (whole, else one decimal) and the unit.
QString catalogueStockText(const Product &product);
// The categories other than "Sin categoría", joined by ", ".
QString catalogueCategoriesText(const Product &product);
// Up to four variant names joined by ", ", then " +" and how many more.
QString catalogueVariantNames(const Product &product);
