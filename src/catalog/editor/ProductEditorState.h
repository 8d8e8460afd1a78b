#pragma once

#include "SimilarTaxonomy.h"

#include "data/Product.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <variant>

class CatalogState;

// One row of "Listas de Precios Adicionales".
struct PriceListRow
{
    QString name;
    QString price;
};

// One axis of the variants: its name and its values.
struct VariantAxis
{
    QString name;
    QStringList values;
};

// One variant row: the texts the table edits and what the row carries besides. The sku and
// stock texts as loaded tell whether the user left the stock alone.
struct VariantRow
{
    QString name;
    QString sku;
    QString stock = QStringLiteral("0");
    QString minStock;
    QString price;
    QString storedName;
    QString storedSku;
    QStringList attributePairs;
    std::optional<QString> imagePath;
    QStringList additionalImagePaths;
    std::optional<QString> loadedSku;
    QString loadedStock;
};

// The product editor's working copy: every section reads and changes it, and only
// saveProductForm turns it into a Product.
struct ProductEditorState
{
    QString name;
    QString shortDescription;
    QString description;
    QString salePrice;
    QString costPrice;
    QString stock;
    QString minStock;
    QString barcode;
    QString supplier;
    QString weight;
    QString dimensions;
    QString attributes;
    QString brand;
    std::optional<QString> mainImagePath;
    QStringList galleryImagePaths;
    QList<PriceListRow> priceListRows;
    QString unitOfMeasure = QStringLiteral("Unidad");
    QStringList unitChoices{QStringLiteral("Unidad"), QStringLiteral("Kg"), QStringLiteral("Litro"),
                            QStringLiteral("Mts")};
    double vatRate = 21;
    QList<double> vatChoices{21, 10.5, 27, 5, 2.5, 0};
    QStringList selectedCategories;
    QStringList selectedTags;
    bool hasVariants = false;
    bool shortCodeMode = false;
    bool longCodeMode = false;
    bool generatingAi = false;
    bool syncWithNativeStore = true;
    bool syncWithWooCommerce = true;
    QList<VariantAxis> attributeAxes;
    QList<VariantRow> variantRows;
    std::optional<QVariantMap> meliPublication;
    bool loadingMeliPublication = false;
    bool channelBusy = false;
    // The product the editor was opened with, and the stored one after the last load or save.
    std::optional<Product> givenProduct;
    std::optional<Product> editedProduct;
    // The stock text as the form was filled.
    QString loadedStock;
};

// The texts of a stored number: "1500.0" for a whole price, cost or weight.
QString decimalText(double value);
// "7" for a whole stock, else the decimal text.
QString stockFieldText(double value);

// The form of a new product, or filled from the given one.
ProductEditorState productEditorDefaults();
ProductEditorState loadProductIntoEditor(const Product &product);

// Why a save stopped: the red message, empty when the user went back to editing.
struct FormRefusal
{
    QString message;
};

// Validates the form and stores the product; gives the stored product, or the refusal. With
// checkSimilarBrand the asker is asked about a brand like an existing one. Storage errors
// propagate (a repeated code as UniqueViolation on "Product.barcode").
std::variant<Product, FormRefusal> saveProductForm(ProductEditorState &state, CatalogState &catalog,
                                                   bool checkSimilarBrand,
                                                   const SimilarNameAsker &ask);

// The user-facing text of a failed save.
QString saveErrorMessage(const std::exception &error);
