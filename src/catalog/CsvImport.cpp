/*
 * Imports products from a CSV file in two steps. analyzeCsvFile reads the file, maps its columns
 * and turns each data row into a CsvImportRow or a problem text; it writes nothing to the database
 * and pauses between batches. importProductsCsv takes that analysis and, in one write, creates or
 * updates products by code, sets variant stock by sku and records the stock movements. It builds
 * its own lookups inside the write, because the products may have changed since the analysis.
 */
#include "CsvImport.h"

#include "CatalogRights.h"
#include "ProductCategories.h"
#include "ProductRepository.h"
#include "ProductUnits.h"

#include "app/TypedNumber.h"
#include "data/MessageError.h"
#include "data/NewSyncId.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/StockMovementQueries.h"
#include "data/StockMovementRecording.h"

#include <QCoroTimer>
#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <variant>

namespace {

constexpr int kRowsPerBatch = 5000;
// Set while an analysis runs. The analysis gives control back to the event loop between batches,
// so a second one could otherwise start in the middle of it.
bool g_analysing = false;

QSet<QString> barcodesOf(Query<Product> query)
{
    // Only the barcode property is loaded, so the other fields of these products must not be read
    // here.
    QSet<QString> codes;
    for (const Product &product : query.onlyProperties({QStringLiteral("barcode")}).all())
        codes.insert(product.barcode);
    return codes;
}

// The live products sold through variants, by barcode.
QHash<QString, Product> liveVariantProducts(const Collection<Product> &collection)
{
    QHash<QString, Product> found;
    Query<Product> query = filterProductsNotDeleted(collection.query());
    // The stored flag narrows the query; soldThroughVariants then has the last word.
    query.where(QueryCondition::equal(QStringLiteral("hasVariants"), true));
    for (Product &product : query.all())
        if (soldThroughVariants(product))
            found.insert(product.barcode, std::move(product));
    return found;
}

// The column of each imported field, looked up once per file.
struct ImportColumns
{
    explicit ImportColumns(const CsvColumnMapping &mapping)
        : name(csvColumnFor(mapping, QStringLiteral("name"))),
          price(csvColumnFor(mapping, QStringLiteral("price"))),
          cost(csvColumnFor(mapping, QStringLiteral("cost"))),
          stock(csvColumnFor(mapping, QStringLiteral("stock"))),
          minStock(csvColumnFor(mapping, QStringLiteral("minStock"))),
          sku(csvColumnFor(mapping, QStringLiteral("sku"))),
          category(csvColumnFor(mapping, QStringLiteral("category"))),
          brand(csvColumnFor(mapping, QStringLiteral("brand"))),
          supplier(csvColumnFor(mapping, QStringLiteral("supplier"))),
          unit(csvColumnFor(mapping, QStringLiteral("unit")))
    {
    }
    // Empty means that the file has no column for the field, which applyRow treats differently
    // from a column with an empty cell.
    std::optional<int> name, price, cost, stock, minStock, sku, category, brand, supplier, unit;
};

// Reads one row's cells; a text of the first problem found when the row cannot be imported.
class RowReader
{
public:
    explicit RowReader(const QStringList &cells) : m_cells(cells) {}

    // The trimmed cell of the column, or nothing when the file holds no column for it.
    std::optional<QString> text(std::optional<int> column) const
    {
        // A short row may end before the column. Its missing cell then counts like a missing
        // column, so the product's stored value stays.
        if (!column || *column < 0 || *column >= m_cells.size())
            return std::nullopt;
        return m_cells[*column].trimmed();
    }

    // The outer optional says whether the row has the cell, the inner one whether the cell holds a
    // number. "12" gives 12, an empty cell gives an empty inner value, and "abc" gives an empty
    // inner value and sets the problem. Only the first problem is kept.
    std::optional<std::optional<double>> number(std::optional<int> column, const QString &label)
    {
        const std::optional<QString> cell = text(column);
        if (!cell)
            return std::nullopt;
        if (cell->isEmpty())
            return std::optional<double>();
        const std::optional<double> value = parseTypedNumber(*cell);
        if (!value && !m_problem)
            m_problem = QStringLiteral("el %1 \"%2\" no es un número.").arg(label, *cell);
        return value;
    }

    const std::optional<QString> &problem() const { return m_problem; }

private:
    // A reference, so the row's cells must outlive the reader.
    const QStringList &m_cells;
    std::optional<QString> m_problem;
};

bool isBlankRow(const QStringList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &c) { return c.trimmed().isEmpty(); });
}

QStringList splitCategories(const QString &text)
{
    // "Bebidas|Snacks;Ofertas" is split into three names before they are normalized.
    static const QRegularExpression separators(QStringLiteral("[|;]"));
    return normalizeNameList(text.split(separators));
}

// The row to import, or the problem that keeps it out.
std::variant<CsvImportRow, QString> readRow(const ImportColumns &columns, const QStringList &cells,
                                            int index, const QString &codePrefix)
{
    if (cells.size() < 2)
        return QStringLiteral("tiene una sola columna.");
    RowReader reader(cells);
    CsvImportRow row;
    row.index = index;
    row.name = reader.text(columns.name).value_or(QString());
    if (row.name.isEmpty())
        return QStringLiteral("falta el nombre.");
    row.price = reader.number(columns.price, QStringLiteral("precio"));
    row.cost = reader.number(columns.cost, QStringLiteral("costo"));
    row.stock = reader.number(columns.stock, QStringLiteral("stock"));
    row.minStock = reader.number(columns.minStock, QStringLiteral("stock mínimo"));
    // Checked after all four numbers, so the text names the first bad one in the order price,
    // cost, stock, minimum stock.
    if (reader.problem())
        return *reader.problem();
    row.code = reader.text(columns.sku).value_or(QString());
    // A row without a code gets one made of the prefix and its index: prefix "800" and index 7
    // give "8007". The index keeps such codes apart within one file.
    if (row.code.isEmpty())
        row.code = codePrefix + QString::number(index);
    if (const std::optional<QString> categories = reader.text(columns.category))
        row.categories = splitCategories(*categories);
    row.brand = reader.text(columns.brand);
    row.supplier = reader.text(columns.supplier);
    row.unit = reader.text(columns.unit);
    return row;
}

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Copies what the row holds onto the product; a field without a column stays as it is.
void applyRow(const CsvImportRow &row, Product &product)
{
    product.barcode = row.code;
    product.name = row.name;
    // An empty price or stock cell counts as 0, unlike an empty cost cell.
    if (row.price)
        product.price = row.price->value_or(0);
    // An empty cost cell keeps the stored cost (a backup made without the cost right has none).
    if (row.cost && *row.cost)
        product.costPrice = *row.cost;
    // A product sold through variants keeps its total here, because that total is worked out from
    // the stock of its variants.
    if (row.stock && !soldThroughVariants(product))
        product.stock = row.stock->value_or(0);
    // An empty cell passes its empty value on, which clears the minimum.
    if (row.minStock)
        product.minStock = *row.minStock;
    if (row.brand)
        product.brand = nonEmpty(*row.brand);
    if (row.supplier)
        product.supplierName = nonEmpty(*row.supplier);
    // The unit and the fractional flag are set together so that they cannot disagree; an empty
    // cell falls back to "Unidad".
    if (row.unit) {
        product.unitOfMeasure = row.unit->isEmpty() ? QStringLiteral("Unidad") : *row.unit;
        product.isFractional = isFractionalUnit(product.unitOfMeasure);
    }
    if (row.categories)
        setProductCategories(product, *row.categories);
    product.companyId = companyIdValue();
}

// A row that names a variant by its sku sets that variant's stock, and nothing else: its other
// cells are not the product's. Whether the stock changed (and the product was written).
bool setVariantStock(WriteTxn &txn, Product &owner, const CsvImportRow &row,
                     ProductsWithMovements &withMovements)
{
    if (!row.stock)
        return false;
    for (ProductVariant &variant : *owner.variants) {
        if (variant.sku != row.code)
            continue;
        // File stock 9 against a stored 4 records a change of 5. File stock 4 against 4 returns
        // false and leaves the product unwritten.
        const double change = row.stock->value_or(0) - variant.stock;
        if (change == 0)
            return false;
        variant.stock = row.stock->value_or(0);
        // The total is taken after the variant has its new stock and before the movement is
        // recorded with the owner.
        owner.stock = effectiveStock(owner);
        ensureProductSyncId(owner);
        recordStockMovement(txn, change, QStringLiteral("Actualización vía CSV"), owner,
                            {.originSaleSyncId = std::nullopt, .variantSku = variant.sku},
                            &withMovements);
        return true;
    }
    return false;
}

Product newImportedProduct()
{
    Product product = initProduct();
    product.price = 0;
    product.stock = 0;
    return product;
}

} // namespace

// The path and the callback are taken by value because the coroutine suspends; products is a
// reference and must outlive the task. A missing right, an analysis already running or an
// unreadable file ends with analysis.error set and no rows.
QCoro::Task<CsvAnalysis> analyzeCsvFile(const ProductRepository &products, QString path,
                                        std::function<void(int, int)> progress)
{
    CsvAnalysis analysis;
    try {
        requireCatalogRight(products.permissions(), kInventoryManage);
    } catch (const MessageError &e) {
        analysis.error = e.message();
        co_return analysis;
    }
    if (g_analysing) {
        analysis.error = QStringLiteral("Ya hay una importación de CSV en curso.");
        co_return analysis;
    }
    g_analysing = true;
    // Clears the flag however the coroutine ends. It is created only after the check above, so a
    // refused second call does not clear the flag of the first.
    struct Release
    {
        ~Release() { g_analysing = false; }
    } release;

    CsvRows rows;
    try {
        rows = readCsvFile(path);
    } catch (const MessageError &e) {
        qDebug().noquote() << "Error al leer CSV para análisis: " + e.message();
        analysis.error = e.message();
        co_return analysis;
    }
    analysis.mapping = detectCsvColumns(rows);
    const Collection<Product> collection = productCollection(products.database());
    const QSet<QString> deletedCodes = barcodesOf(filterProductsDeleted(collection.query()));
    const QHash<QString, Product> variantProducts = liveVariantProducts(collection);
    const QString codePrefix = QString::number(DateTime::now().microsecondsSinceEpoch() / 1000);
    const ImportColumns columns(analysis.mapping);
    const int total = int(rows.size()) - 1;
    // Row 0 holds the headers, so the data starts at 1, and a problem in rows[1] is reported as
    // "Fila 2".
    for (int index = 1; index < rows.size(); ++index) {
        // With 12000 data rows, index 5000 reports 4999 of 12000 and index 10000 reports 9999. The
        // zero sleep lets the event loop run, so the window can still react during a long file.
        if (index % kRowsPerBatch == 0) {
            if (progress)
                progress(index - 1, total);
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }
        const QStringList &cells = rows[index];
        if (isBlankRow(cells))
            continue;
        // A row that was read well can still be refused below. One stock figure cannot be spread
        // over several variants, so for variants that total 12 a file stock of 12 passes and 13 is
        // refused.
        std::variant<CsvImportRow, QString> read = readRow(columns, cells, index, codePrefix);
        // Barcodes are unique: a deleted product's code belongs to no live product.
        if (auto *row = std::get_if<CsvImportRow>(&read); row && deletedCodes.contains(row->code))
            read = QStringLiteral("el código \"%1\" es de un producto eliminado.").arg(row->code);
        else if (row && row->stock && variantProducts.contains(row->code)
                 && row->stock->value_or(0) != effectiveStock(variantProducts[row->code]))
            read = kVariantStockRefusal;
        if (auto *problem = std::get_if<QString>(&read))
            analysis.problems.append(QStringLiteral("Fila %1: ").arg(index + 1) + *problem);
        else
            analysis.rows.append(std::move(std::get<CsvImportRow>(read)));
    }
    if (progress)
        progress(total, total);
    co_return analysis;
}

// Throws when the right is missing, and returns 0 without starting a write when the analysis has
// no rows. Otherwise the result counts distinct products written, not rows.
int importProductsCsv(ProductRepository &products, const CsvAnalysis &analysis)
{
    requireCatalogRight(products.permissions(), kInventoryManage);
    if (analysis.rows.isEmpty())
        return 0;
    int touchedCount = 0;
    products.writeProducts(QStringLiteral("importación de CSV"), [&](WriteTxn &txn) {
        const Collection<Product> collection = productCollection(products.database());
        const Collection<StockMovement> movements = stockMovementCollection(products.database());
        QHash<QString, Product> byCode;
        QList<Product> live = filterProductsNotDeleted(collection.query()).all();
        // Leaves room for the case that every row is a new product, so the hash need not grow row
        // by row.
        byCode.reserve(live.size() + analysis.rows.size());
        for (Product &product : live)
            byCode.insert(product.barcode, std::move(product));
        // The products in the list were moved from; only byCode may be used from here on.
        live.clear();
        const QSet<QString> deletedCodes = barcodesOf(filterProductsDeleted(collection.query()));
        // A variant's sku that is no product's barcode names that variant of its product.
        QHash<QString, QString> variantOwners;
        // A barcode wins over a sku with the same text: such a row updates the product with that
        // barcode, not the variant.
        for (const Product &product : std::as_const(byCode))
            if (soldThroughVariants(product))
                for (const ProductVariant &variant : *product.variants)
                    if (!byCode.contains(variant.sku))
                        variantOwners.insert(variant.sku, product.barcode);
        ProductsWithMovements withMovements(products.database());
        QList<qint64> touched;
        QSet<qint64> seen;
        const DateTime now = DateTime::now();
        // Keeps each id once, in the order of the first write, however many rows reach the same
        // product.
        auto touch = [&](const Product &product) {
            if (!seen.contains(product.id)) {
                seen.insert(product.id);
                touched.append(product.id);
            }
        };
        for (const CsvImportRow &row : analysis.rows) {
            auto found = byCode.find(row.code);
            // A row that names a variant never creates a product: it sets the variant's stock or
            // changes nothing.
            if (found == byCode.end() && variantOwners.contains(row.code)) {
                Product &owner = byCode[variantOwners.value(row.code)];
                if (setVariantStock(txn, owner, row, withMovements))
                    touch(owner);
                continue;
            }
            const bool isNew = found == byCode.end();
            // Looked up again inside the write, since a product may have been deleted after the
            // analysis. The row is then passed over.
            if (isNew && deletedCodes.contains(row.code))
                continue;
            if (isNew)
                found = byCode.insert(row.code, newImportedProduct());
            // Worked on in place: a later row with the same code finds this one's result.
            Product &product = *found;
            // Taken before applyRow overwrites it. For a product stored with 3, two rows that hold
            // 5 and then 8 record changes of 2 and 3.
            const double previousStock = isNew ? 0 : product.stock;
            applyRow(row, product);
            ensureProductSyncId(product);
            product.isSynced = false;
            product.lastUpdated = now;
            const double change = product.stock - previousStock;
            if (isNew) {
                // Stored first, because the movement and touch() use the product's id. A new
                // product gets its opening movement even when its stock is 0.
                collection.put(txn, product);
                StockMovement movement = initStockMovement();
                movement.syncId = newSyncId();
                movement.productId = product.id;
                movement.productSyncId = product.syncId;
                movement.productName = product.name;
                movement.quantityChange = change;
                movement.resultingStock = product.stock;
                movement.description = QStringLiteral("Importación Inicial CSV");
                movement.date = now;
                movement.lastUpdated = now;
                movements.put(txn, movement);
                withMovements.add(product);
            } else if (change != 0) {
                recordStockMovement(txn, change, QStringLiteral("Actualización vía CSV"), product,
                                    {}, &withMovements);
            } else {
                collection.put(txn, product);
            }
            touch(product);
        }
        touchedCount = int(touched.size());
        return touched;
    });
    return touchedCount;
}
