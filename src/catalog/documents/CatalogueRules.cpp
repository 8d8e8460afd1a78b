/*
 * Decides what a product catalogue contains and how its facts read, leaving the drawing to others:
 * which products pass the filters, the page size, the file name, the pictures, the price under a
 * list and the short texts. The functions share no changing state and take all they need as
 * arguments, so they can be called in any order. The picture list starts from each product's cover
 * choice, so the picture that stands for a product is also in the list.
 */
#include "CatalogueOptions.h"

#include "app/SafeFileName.h"
#include "catalog/ProductCategories.h"
#include "data/Money.h"
#include "data/ProductStock.h"

#include <QDate>
#include <QSet>

namespace {

const QString kAll = QStringLiteral("Todas");

bool isUncategorised(const QString &name)
{
    return name == QStringLiteral("Sin categoría") || name == QStringLiteral("Sin categ");
}

QString quantityText(double value)
{
    // Whole amounts print without decimals and others with one, so 3 stays 3 while 2.5 keeps its
    // half.
    return value == std::floor(value) ? formatFixed(value, 0) : formatFixed(value, 1);
}

} // namespace

QList<Product> filterCatalogueProducts(const QList<Product> &products,
                                       const CatalogueOptions &options)
{
    QList<Product> kept;
    for (const Product &product : products) {
        // A product without a brand compares as empty text, so a named brand filter leaves it out.
        // Both filters must pass.
        if ((options.category == kAll || productInCategory(product, options.category))
            && (options.brand == kAll || product.brand.value_or(QString()) == options.brand))
            kept.append(product);
    }
    return kept;
}

QSizeF cataloguePageFormat(const QString &key)
{
    // Sizes are width by height in points, 72 to the inch; an unknown key falls through to upright
    // A4.
    if (key == QStringLiteral("a4l"))
        return {841.89, 595.28};
    if (key == QStringLiteral("a5"))
        return {419.53, 595.28};
    if (key == QStringLiteral("letter"))
        return {612, 792};
    return {595.28, 841.89};
}

QString formatCatalogueDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString catalogueFileName(const CatalogueOptions &options, qint64 milliseconds)
{
    return safeFileName(QStringLiteral("Catalogo_%1_%2_%3.pdf")
                            .arg(options.category, options.layout)
                            .arg(milliseconds));
}

QString catalogueCoverImage(const Product &product)
{
    const QString own = product.mainImage.value_or(QString());
    if (!own.isEmpty() || !product.hasVariants)
        return own;
    // Variants are tried in order, and one variant's additional pictures come before the next
    // variant's main one.
    for (const ProductVariant &variant : product.variants.value_or(QList<ProductVariant>())) {
        if (!variant.imagePath.value_or(QString()).isEmpty())
            return *variant.imagePath;
        if (variant.additionalImagePaths && !variant.additionalImagePaths->isEmpty())
            return variant.additionalImagePaths->first();
    }
    return own;
}

QStringList catalogueImagePaths(const QList<Product> &products)
{
    QStringList paths;
    QSet<QString> taken;
    // The set drops repeats while the list keeps the order of first appearance; a set alone would
    // lose that order.
    const auto take = [&](const QString &path) {
        if (!path.isEmpty() && !taken.contains(path)) {
            taken.insert(path);
            paths.append(path);
        }
    };
    for (const Product &product : products) {
        take(catalogueCoverImage(product));
        for (const ProductVariant &variant : product.variants.value_or(QList<ProductVariant>())) {
            take(variant.imagePath.value_or(QString()));
            for (const QString &path : variant.additionalImagePaths.value_or(QStringList()))
                take(path);
        }
    }
    return paths;
}

double catalogueListPrice(const Product &product, const QString &listName)
{
    // "Minorista" is the product's own price, so tiers are not searched for it. A list the product
    // lacks, or a tier without a price, also falls back to that price.
    if (listName != QStringLiteral("Minorista")) {
        for (const PriceTier &tier : product.customPrices.value_or(QList<PriceTier>())) {
            if (tier.name == listName && tier.price)
                return *tier.price;
        }
    }
    return product.price;
}

QString catalogueStockText(const Product &product)
{
    const double stock = effectiveStock(product);
    // Negative stock reads the same as zero.
    if (stock <= 0)
        return QStringLiteral("Sin stock");
    return quantityText(stock) + QLatin1Char(' ') + product.unitOfMeasure;
}

QString catalogueCategoriesText(const Product &product)
{
    QStringList names;
    for (const QString &name : productCategories(product)) {
        if (!isUncategorised(name))
            names.append(name);
    }
    return names.join(QStringLiteral(", "));
}

QString catalogueVariantNames(const Product &product)
{
    if (!product.hasVariants || !product.variants)
        return {};
    QStringList names;
    for (const ProductVariant &variant : *product.variants)
        names.append(variant.name);
    // Up to four names are written out; six names give the first four followed by " +2".
    if (names.size() <= 4)
        return names.join(QStringLiteral(", "));
    return names.mid(0, 4).join(QStringLiteral(", "))
           + QStringLiteral(" +%1").arg(names.size() - 4);
}
