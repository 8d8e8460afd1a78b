/*
 * Turns a product into the texts and choices of the editor form, and the form back into a stored
 * product. Loading fills the state and remembers the stock texts and SKUs it started from. Saving
 * checks the form, registers brand and categories, builds the product on top of the one being
 * edited, and stores it with a callback that compares against those remembered values. After a
 * successful save the state is brought up to date, so the same open form can be saved again.
 */
#include "ProductEditorState.h"

#include "ProductVat.h"
#include "catalog/CatalogRights.h"
#include "catalog/CatalogState.h"
#include "catalog/ProductCategories.h"

#include "app/PermissionSet.h"
#include "app/TypedNumber.h"
#include "data/ProductStock.h"
#include "data/storage/DatabaseError.h"

#include <QDateTime>

#include <cmath>

namespace {

bool isWhole(double value)
{
    // The limit keeps the value well inside the range of qint64, which callers convert to, and
    // rejects infinity, whose floor equals itself. NaN fails the first comparison.
    return value == std::floor(value) && std::abs(value) < 1e15;
}

QString optionalDecimal(const std::optional<double> &value)
{
    return value ? decimalText(*value) : QString();
}

QString optionalQuantity(const std::optional<double> &value)
{
    return value ? stockFieldText(*value) : QString();
}

QString variantPriceText(const std::optional<double> &price)
{
    if (!price)
        return {};
    // A price of 1500 shows as "1500" and one of 12.5 as "12.50".
    return isWhole(*price) ? QString::number(qint64(*price)) : QString::number(*price, 'f', 2);
}

std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A field with only spaces is stored as no value, not as empty text.
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<QStringList> listOrNone(const QStringList &list)
{
    return list.isEmpty() ? std::nullopt : std::optional<QStringList>(list);
}

// A number field: empty is none, a text that is not a number stops the save.
class NumberReader
{
public:
    std::optional<double> read(const QString &text, const QString &label)
    {
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const std::optional<double> number = parseTypedNumber(text);
        // Only the first bad field is kept for the message, while reading goes on. A bad text and
        // an empty one both return no value, so the caller has to look at refusal() before using
        // the numbers.
        if (!number && m_refusal.isEmpty())
            m_refusal = QStringLiteral("Revisá el campo \"") + label
                        + QStringLiteral("\": no es un número válido.");
        return number;
    }
    const QString &refusal() const { return m_refusal; }

private:
    QString m_refusal;
};

struct ReadNumbers
{
    std::optional<double> cost, stock, minStock, weight;
    QList<PriceTier> tiers;
    // One entry per variant row, at the same index as in the form.
    QList<std::optional<double>> variantStock, variantMin, variantPrice;
};

ReadNumbers readNumbers(const ProductEditorState &state, NumberReader &reader)
{
    ReadNumbers numbers;
    numbers.cost = reader.read(state.costPrice, QStringLiteral("Precio Costo"));
    numbers.stock = reader.read(state.stock, QStringLiteral("Stock Actual"));
    numbers.minStock = reader.read(state.minStock, QStringLiteral("Stock Mínimo (Alerta)"));
    numbers.weight = reader.read(state.weight, QStringLiteral("Peso de Envío en Kg (Logística)"));
    for (const PriceListRow &row : state.priceListRows) {
        const std::optional<double> price = reader.read(row.price, QStringLiteral("Precio $"));
        // A row without a name or price is left out of the lists, but a price that is not a number
        // still stops the save, even on an unnamed row.
        if (!row.name.trimmed().isEmpty() && price)
            numbers.tiers.append(PriceTier{row.name.trimmed(), price});
    }
    for (int i = 0; i < state.variantRows.size(); ++i) {
        const VariantRow &row = state.variantRows.at(i);
        // Names the row in the message: the second row without a name gives "Stock de Variante 2".
        const QString of = QStringLiteral(" de ") + (row.name.trimmed().isEmpty()
                                                         ? QStringLiteral("Variante %1").arg(i + 1)
                                                         : row.name.trimmed());
        // Empty fields are appended as well; skipping them would shift the values of later rows
        // onto the wrong variant.
        numbers.variantStock.append(reader.read(row.stock, QStringLiteral("Stock") + of));
        numbers.variantMin.append(reader.read(row.minStock, QStringLiteral("Min.") + of));
        numbers.variantPrice.append(reader.read(row.price, QStringLiteral("Precio $") + of));
    }
    return numbers;
}

void writeVariants(Product &target, const ProductEditorState &state, const ReadNumbers &numbers)
{
    // Switching variants off removes the stored axes and variants, and the product keeps the stock
    // typed in the form.
    if (!state.hasVariants) {
        target.variantAttributes.reset();
        target.variants.reset();
        return;
    }
    // With variants on but no rows, the target keeps the axes, variants and stock it already has.
    if (state.variantRows.isEmpty())
        return;
    QList<ProductAttributeDefinition> axes;
    for (const VariantAxis &axis : state.attributeAxes)
        axes.append({axis.name, axis.values});
    QList<ProductVariant> variants;
    double total = 0;
    for (int i = 0; i < state.variantRows.size(); ++i) {
        const VariantRow &row = state.variantRows.at(i);
        ProductVariant variant = initProductVariant();
        const QString index = QString::number(i + 1);
        variant.name = row.name.trimmed();
        // The typed name comes first, then the name the row was loaded with, then a numbered one
        // such as "Variante 3".
        if (variant.name.isEmpty())
            variant.name = row.storedName.isEmpty() ? QStringLiteral("Variante ") + index : row.storedName;
        variant.sku = row.sku.trimmed();
        // The fallback SKU is built from the product's barcode, so that must be final by now:
        // barcode 779 gives "779-V2" for the second row.
        if (variant.sku.isEmpty())
            variant.sku = target.barcode + QStringLiteral("-V") + index;
        variant.attributePairs = row.attributePairs;
        variant.stock = numbers.variantStock.at(i).value_or(0);
        variant.minStock = numbers.variantMin.at(i);
        variant.price = numbers.variantPrice.at(i);
        variant.imagePath = row.imagePath;
        variant.additionalImagePaths = listOrNone(row.additionalImagePaths);
        total += variant.stock;
        variants.append(variant);
    }
    target.variantAttributes = axes;
    target.variants = variants;
    // The sum over the variants replaces the stock typed for the product, so rows of 3 and 4 store
    // 7.
    target.stock = total;
}

// Keeps the stored stock where the form's text is the one it was filled with, so sales and
// syncs made while the form was open are not undone.
ProductRepository::StoredAdjust keepUntouchedStock(const ProductEditorState &state)
{
    // Texts are compared, not numbers, so typing the same figure again counts as untouched. If the
    // form loaded "10" and a sale has since left 8, saving keeps the 8.
    const bool productUntouched = state.stock == state.loadedStock;
    QStringList untouchedSkus;
    for (const VariantRow &row : state.variantRows)
        if (row.loadedSku && row.sku.trimmed() == *row.loadedSku && row.stock == row.loadedStock)
            untouchedSkus.append(*row.loadedSku);
    // Both captures are copies, so the callback does not depend on the form state when the
    // repository runs it.
    return [productUntouched, untouchedSkus](Product &toStore, const Product &stored) {
        if (toStore.hasVariants && toStore.variants && !toStore.variants->isEmpty()) {
            double total = 0;
            for (ProductVariant &variant : *toStore.variants) {
                if (untouchedSkus.contains(variant.sku))
                    for (const ProductVariant &was : stored.variants.value_or(QList<ProductVariant>()))
                        if (was.sku == variant.sku)
                            variant.stock = was.stock;
                // The total is added up again, because restored variants may differ from the sum
                // computed from the form.
                total += variant.stock;
            }
            toStore.stock = total;
        } else if (productUntouched) {
            toStore.stock = stored.stock;
        }
    };
}

} // namespace

QString decimalText(double value)
{
    // 12 becomes "12.0" and 12.5 stays "12.5". Fifteen significant digits hide binary noise, so
    // 0.1 + 0.2 reads as "0.3".
    return isWhole(value) ? QString::number(value, 'f', 1) : QString::number(value, 'g', 15);
}

QString stockFieldText(double value)
{
    // Unlike decimalText, whole quantities carry no decimal: 12 stays "12".
    return isWhole(value) ? QString::number(qint64(value)) : QString::number(value, 'g', 15);
}

ProductEditorState productEditorDefaults()
{
    return ProductEditorState();
}

ProductEditorState loadProductIntoEditor(const Product &product)
{
    ProductEditorState state;
    // The product is kept twice: the edited copy is replaced after each save and is the base for
    // the next one, while the given copy only receives a WooCommerce id.
    state.givenProduct = product;
    state.editedProduct = product;
    state.name = product.name;
    state.shortDescription = product.shortDescription.value_or(QString());
    state.description = product.description.value_or(QString());
    state.salePrice = decimalText(product.price);
    state.costPrice = optionalDecimal(product.costPrice);
    state.stock = stockFieldText(product.stock);
    // The baseline that saving compares with, so it has to be exactly the text the field was
    // filled with.
    state.loadedStock = state.stock;
    state.minStock = optionalQuantity(product.minStock);
    state.barcode = product.barcode;
    state.supplier = product.supplierName.value_or(QString());
    state.brand = product.brand.value_or(QString());
    state.weight = optionalDecimal(product.weight);
    state.dimensions = product.dimensions.value_or(QString());
    state.attributes = product.attributes.value_or(QStringList()).join(QStringLiteral(", "));
    state.mainImagePath = product.mainImage;
    state.galleryImagePaths = product.galleryImages.value_or(QStringList());
    state.selectedTags = product.tags.value_or(QStringList());
    if (!product.unitOfMeasure.isEmpty()) {
        state.unitOfMeasure = product.unitOfMeasure;
        // A unit missing from the offered ones is added, so that the product's own unit can be
        // shown and chosen. An empty unit leaves the form's default in place.
        if (!state.unitChoices.contains(product.unitOfMeasure))
            state.unitChoices.append(product.unitOfMeasure);
    }
    // NaN means the product has no usable rate, and the form's default rate and choices then stay.
    if (!std::isnan(product.vatRate)) {
        state.vatRate = product.vatRate;
        state.vatChoices = vatChoicesWith(product.vatRate);
    }
    state.selectedCategories = productCategories(product);
    for (const PriceTier &tier : product.customPrices.value_or(QList<PriceTier>()))
        state.priceListRows.append({tier.name.value_or(QString()), optionalDecimal(tier.price)});
    state.syncWithNativeStore = product.syncWithNativeStore;
    state.syncWithWooCommerce = product.syncWithWooCommerce;
    state.hasVariants = product.hasVariants;
    // Axes and rows are read only when the product is marked as having variants; otherwise the
    // form starts without them.
    if (product.hasVariants) {
        for (const ProductAttributeDefinition &axis : product.variantAttributes.value_or(QList<ProductAttributeDefinition>()))
            state.attributeAxes.append({axis.name, axis.values.value_or(QStringList())});
        for (const ProductVariant &variant : product.variants.value_or(QList<ProductVariant>())) {
            VariantRow row;
            // The stored name and SKU stay beside the editable ones; the stored name is what a
            // cleared name field falls back to on saving.
            row.name = row.storedName = variant.name;
            row.sku = row.storedSku = variant.sku;
            row.loadedSku = variant.sku;
            row.stock = row.loadedStock = stockFieldText(variant.stock);
            row.minStock = optionalQuantity(variant.minStock);
            row.price = variantPriceText(variant.price);
            row.attributePairs = variant.attributePairs.value_or(QStringList());
            row.imagePath = variant.imagePath;
            row.additionalImagePaths = variant.additionalImagePaths.value_or(QStringList());
            state.variantRows.append(row);
        }
    }
    return state;
}

std::variant<Product, FormRefusal> saveProductForm(ProductEditorState &state, CatalogState &catalog,
                                                   bool checkSimilarBrand,
                                                   const SimilarNameAsker &ask)
{
    // Permission, name, sale price and the other numbers are all checked before the taxonomy is
    // touched, so a refusal here leaves no new brand or category behind.
    if (!catalog.products().permissions().hasPermission(kInventoryManage))
        return FormRefusal{QStringLiteral("Tu usuario no tiene permiso para crear o editar productos.")};
    const QString name = state.name.trimmed();
    if (name.isEmpty())
        return FormRefusal{QStringLiteral("Por favor ingresá el nombre del producto antes de continuar.")};
    const std::optional<double> price = parseTypedNumber(state.salePrice);
    // Zero is accepted as a price; only a missing, unreadable or negative one is refused.
    if (!price || *price < 0)
        return FormRefusal{QStringLiteral("Por favor ingresá un precio de venta válido.")};
    NumberReader reader;
    const ReadNumbers numbers = readNumbers(state, reader);
    // Without this stop an unreadable stock would be taken as 0 and an unreadable cost as none.
    if (!reader.refusal().isEmpty())
        return FormRefusal{reader.refusal()};

    TaxonomyRepository &taxonomy = catalog.taxonomy();
    if (checkSimilarBrand) {
        const std::optional<QString> brand =
            confirmSimilarTaxonomy(taxonomy, QStringLiteral("brand"), state.brand, QStringLiteral("Marca"), ask);
        // No answer for a brand that was typed ends the save with a refusal that carries no text.
        // An empty brand field is no obstacle and goes on.
        if (!brand && !state.brand.trimmed().isEmpty())
            return FormRefusal{};
        // The confirmed spelling goes back into the state, because the product's brand is read
        // from there further down.
        if (brand && !brand->isEmpty())
            state.brand = *brand;
    } else if (!state.brand.trimmed().isEmpty()) {
        // Without the similarity question the brand is registered as typed, apart from outer
        // spaces.
        taxonomy.getOrCreateTaxonomyItem(QStringLiteral("brand"), state.brand.trimmed());
    }
    for (const QString &category : state.selectedCategories)
        taxonomy.getOrCreateTaxonomyItem(QStringLiteral("category"), category);

    // Starting from the whole product keeps the fields the form does not show. The last edited
    // copy goes first, then the given product, then a fresh one.
    Product target = state.editedProduct ? *state.editedProduct
                                         : state.givenProduct.value_or(initProduct());
    // Worked out before the barcode is written below, while the target still holds its former one.
    const bool keepCode = target.id != kAutoId && !target.barcode.isEmpty();
    target.name = name;
    target.shortDescription = trimmedOrNone(state.shortDescription);
    target.description = trimmedOrNone(state.description);
    target.price = *price;
    target.costPrice = numbers.cost;
    target.customPrices = numbers.tiers.isEmpty() ? std::nullopt
                                                  : std::optional<QList<PriceTier>>(numbers.tiers);
    target.stock = numbers.stock.value_or(0);
    target.minStock = numbers.minStock;
    target.unitOfMeasure = state.unitOfMeasure;
    // Derived from the unit at each save, so choosing another unit resets it.
    target.isFractional = QStringList{QStringLiteral("Kg"), QStringLiteral("Litro"), QStringLiteral("Mts")}
                              .contains(state.unitOfMeasure);
    const QString code = state.barcode.trimmed();
    // A typed code wins; a cleared field on an existing product keeps the code it had; otherwise
    // the current time in milliseconds since 1970 serves as a 13-digit code.
    if (!code.isEmpty())
        target.barcode = code;
    else if (!keepCode)
        target.barcode = QString::number(QDateTime::currentMSecsSinceEpoch());
    target.brand = trimmedOrNone(state.brand);
    target.supplierName = trimmedOrNone(state.supplier);
    target.mainImage = state.mainImagePath;
    target.galleryImages = listOrNone(state.galleryImagePaths);
    target.weight = numbers.weight;
    target.dimensions = trimmedOrNone(state.dimensions);
    QStringList attributes;
    // Empty parts are dropped, so "rojo, , azul" gives two attributes.
    for (const QString &part : state.attributes.split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            attributes.append(part.trimmed());
    target.attributes = state.attributes.isEmpty() ? std::nullopt : std::optional<QStringList>(attributes);
    target.tags = listOrNone(state.selectedTags);
    target.vatRate = state.vatRate;
    target.hasVariants = state.hasVariants;
    target.syncWithNativeStore = state.syncWithNativeStore;
    target.syncWithWooCommerce = state.syncWithWooCommerce;
    target.companyId = QStringLiteral("EMPRESA_A");
    setProductCategories(target, state.selectedCategories);
    // Comes after barcode and stock are set: it builds missing SKUs from the barcode and replaces
    // the stock with the variants' sum.
    writeVariants(target, state, numbers);

    catalog.products().saveProduct(target, keepUntouchedStock(state));
    // Reached only when storing did not throw, so after a failure the edited product and the
    // loaded baselines are still the earlier ones.
    state.editedProduct = target;
    if (state.givenProduct && !target.wooCommerceId.value_or(QString()).isEmpty())
        state.givenProduct->wooCommerceId = target.wooCommerceId;
    // What is stored now is what the form shows: a later save compares against it.
    state.stock = state.loadedStock = stockFieldText(target.stock);
    for (VariantRow &row : state.variantRows) {
        // Rows added in this session gain a loaded SKU here, so the next save can recognise their
        // stock as untouched.
        row.loadedSku = row.sku.trimmed();
        row.loadedStock = row.stock;
    }
    // Brands or categories may have been created above, so lists read earlier could lack them.
    catalog.invalidateTaxonomyLists();
    return target;
}

QString saveErrorMessage(const std::exception &error)
{
    // Only a clash on the barcode index gets its own wording; another unique index, like any other
    // error, shows the general message with the error's own text.
    if (const auto *unique = dynamic_cast<const UniqueViolation *>(&error);
        unique && unique->index() == QLatin1String("Product.barcode"))
        return QStringLiteral("Ya existe otro producto con el mismo Código de Barras / SKU.");
    return QStringLiteral("Error al guardar el producto: ") + QString::fromUtf8(error.what());
}
