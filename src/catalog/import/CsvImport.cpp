#include "CsvImport.h"

#include "catalog/CatalogRights.h"
#include "catalog/ProductCategories.h"
#include "catalog/ProductRepository.h"
#include "catalog/ProductUnits.h"

#include "app/TypedNumber.h"
#include "data/IdleCheckpoint.h"
#include "data/MessageError.h"
#include "data/NewSyncId.h"
#include "data/ProductQueries.h"
#include "data/ProductStock.h"
#include "data/StockMovementQueries.h"
#include "data/StockMovementRecording.h"
#include "data/storage/SteppedWrite.h"

#include <QCoroTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <variant>

namespace {

// A stock stored as absent (another computer or an older version may leave one) is no stock:
// a change is counted from 0, and a row without stock changes nothing.
double stockOrZero(double stock)
{
    return std::isnan(stock) ? 0 : stock;
}

constexpr int kRowsPerBatch = 5000;
// How long, and for how many rows at most, one step of the import's write keeps the window
// before it returns to the event loop.
constexpr std::chrono::milliseconds kWriteSlice(50);
constexpr qsizetype kRowsPerStep = 1000;
// The live products are read this many ids a step before the first row is written.
constexpr qint64 kIdsPerRead = 5000;
bool g_analysing = false;

QSet<QString> barcodesOf(Query<Product> query)
{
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
        if (!column || *column < 0 || *column >= m_cells.size())
            return std::nullopt;
        return m_cells[*column].trimmed();
    }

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
    const QStringList &m_cells;
    std::optional<QString> m_problem;
};

bool isBlankRow(const QStringList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString &c) { return c.trimmed().isEmpty(); });
}

QStringList splitCategories(const QString &text)
{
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
    if (reader.problem())
        return *reader.problem();
    row.code = reader.text(columns.sku).value_or(QString());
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
    if (row.price)
        product.price = row.price->value_or(0);
    // An empty cost cell keeps the stored cost (a backup made without the cost right has none).
    if (row.cost && *row.cost)
        product.costPrice = *row.cost;
    if (row.stock && !soldThroughVariants(product))
        product.stock = row.stock->value_or(0);
    if (row.minStock)
        product.minStock = *row.minStock;
    if (row.brand)
        product.brand = nonEmpty(*row.brand);
    if (row.supplier)
        product.supplierName = nonEmpty(*row.supplier);
    if (row.unit) {
        product.unitOfMeasure = row.unit->isEmpty() ? QStringLiteral("Unidad") : *row.unit;
        product.isFractional = isFractionalUnit(product.unitOfMeasure);
    }
    if (row.categories)
        setProductCategories(product, *row.categories);
    product.companyId = companyIdValue();
}

// The properties of a stored product that the import sets or decides by. Only these are read:
// every matched product is written with Collection::update against the product as read, which
// leaves the columns of the others as stored.
const QStringList &importedProperties()
{
    static const QStringList properties{
        QStringLiteral("barcode"),       QStringLiteral("brand"),
        QStringLiteral("categories"),    QStringLiteral("category"),
        QStringLiteral("companyId"),     QStringLiteral("costPrice"),
        QStringLiteral("hasVariants"),   QStringLiteral("isFractional"),
        QStringLiteral("isSynced"),      QStringLiteral("lastUpdated"),
        QStringLiteral("minStock"),      QStringLiteral("name"),
        QStringLiteral("price"),         QStringLiteral("stock"),
        QStringLiteral("supplierName"),  QStringLiteral("syncId"),
        QStringLiteral("unitOfMeasure"), QStringLiteral("variants"),
    };
    return properties;
}

Product newImportedProduct()
{
    Product product = initProduct();
    product.price = 0;
    product.stock = 0;
    return product;
}

// The import's rows written in order inside the stepped write's transaction; what was matched
// and created stays here from one step to the next.
class ImportWriter
{
public:
    ImportWriter(WriteTxn &txn, const CsvAnalysis &analysis);

    // Reads kIdsPerRead ids of the live products, or once all are read writes rows until
    // kWriteSlice is over or kRowsPerStep are written; false once every row is written.
    bool writeSome(WriteTxn &txn);
    int written() const { return int(m_next); }
    const QList<qint64> &touched() const { return m_touched; }

private:
    void readLive(WriteTxn &txn);
    void writeRow(WriteTxn &txn, const CsvImportRow &row);
    bool setVariantStock(WriteTxn &txn, Product &owner, const CsvImportRow &row);
    // Writes a matched product changed from stored, with the movement of its stock change.
    void storeMatched(WriteTxn &txn, Product &product, const Product &stored, double change,
                      const StockMovementOrigin &origin = {});
    void touch(const Product &product);

    const CsvAnalysis &m_analysis;
    // The live products by code as this transaction stores them (importedProperties only).
    QHash<QString, Product> m_byCode;
    QSet<QString> m_deletedCodes;
    // A variant's sku that is no product's barcode names that variant of its product.
    QHash<QString, QString> m_variantOwners;
    ProductsWithMovements m_withMovements;
    QList<qint64> m_touched;
    QSet<qint64> m_seen;
    DateTime m_now;
    qint64 m_nextId = 1;
    qint64 m_lastId = 0;
    bool m_liveRead = false;
    qsizetype m_next = 0;
};

ImportWriter::ImportWriter(WriteTxn &txn, const CsvAnalysis &analysis)
    : m_analysis(analysis), m_withMovements(txn.database()), m_now(DateTime::now())
{
    const Collection<Product> collection = productCollection(txn.database());
    m_byCode.reserve(analysis.rows.size());
    Query<Product> last = collection.query();
    last.orderBy(QStringLiteral("id"), SortDirection::Descending).onlyProperties({});
    if (const std::optional<Product> product = last.first())
        m_lastId = product->id;
    m_deletedCodes = barcodesOf(filterProductsDeleted(collection.query()));
}

void ImportWriter::readLive(WriteTxn &txn)
{
    const qint64 to = m_nextId + kIdsPerRead - 1;
    Query<Product> query = filterProductsNotDeleted(productCollection(txn.database()).query());
    query.where(QueryCondition::between(QStringLiteral("id"), m_nextId, to));
    query.onlyProperties(importedProperties()).forEach([this](Product &&product) {
        const QString code = product.barcode;
        m_byCode.emplace(code, std::move(product));
    });
    m_nextId = to + 1;
    if (m_nextId <= m_lastId)
        return;
    m_liveRead = true;
    for (const Product &product : std::as_const(m_byCode))
        if (soldThroughVariants(product))
            for (const ProductVariant &variant : *product.variants)
                if (!m_byCode.contains(variant.sku))
                    m_variantOwners.insert(variant.sku, product.barcode);
}

bool ImportWriter::writeSome(WriteTxn &txn)
{
    if (!m_liveRead) {
        readLive(txn);
        return true;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    const qsizetype end = std::min(m_next + kRowsPerStep, m_analysis.rows.size());
    while (m_next < end && !elapsed.hasExpired(kWriteSlice.count()))
        writeRow(txn, m_analysis.rows[m_next++]);
    return m_next < m_analysis.rows.size();
}

void ImportWriter::touch(const Product &product)
{
    if (!m_seen.contains(product.id)) {
        m_seen.insert(product.id);
        m_touched.append(product.id);
    }
}

void ImportWriter::storeMatched(WriteTxn &txn, Product &product, const Product &stored,
                                double change, const StockMovementOrigin &origin)
{
    ensureProductSyncId(product);
    product.isSynced = false;
    product.lastUpdated = m_now;
    productCollection(txn.database()).update(txn, product, stored);
    // Like the new products' ids, the change's movement id is time-ordered (its stock base keeps
    // the id derived from the product's).
    StockMovementOrigin ordered = origin;
    ordered.movementSyncId = newTimeOrderedSyncId();
    recordStockChangeMovements(txn, change, QStringLiteral("Actualización vía CSV"), product, m_now,
                               ordered, &m_withMovements);
    touch(product);
}

// A row that names a variant by its sku sets that variant's stock, and nothing else: its other
// cells are not the product's. Whether the stock changed (and the product was written).
bool ImportWriter::setVariantStock(WriteTxn &txn, Product &owner, const CsvImportRow &row)
{
    if (!row.stock)
        return false;
    const Product stored = owner;
    for (ProductVariant &variant : *owner.variants) {
        if (variant.sku != row.code)
            continue;
        const double change = row.stock->value_or(0) - stockOrZero(variant.stock);
        if (change == 0)
            return false;
        variant.stock = row.stock->value_or(0);
        owner.stock = effectiveStock(owner);
        storeMatched(txn, owner, stored, change,
                     {.originSaleSyncId = std::nullopt, .variantSku = variant.sku});
        return true;
    }
    return false;
}

void ImportWriter::writeRow(WriteTxn &txn, const CsvImportRow &row)
{
    auto found = m_byCode.find(row.code);
    if (found == m_byCode.end() && m_variantOwners.contains(row.code)) {
        setVariantStock(txn, m_byCode[m_variantOwners.value(row.code)], row);
        return;
    }
    const bool isNew = found == m_byCode.end();
    if (isNew && m_deletedCodes.contains(row.code))
        return;
    if (!isNew) {
        // Worked on in place: a later row with the same code finds this one's result.
        Product &product = *found;
        const Product stored = product;
        applyRow(row, product);
        storeMatched(txn, product, stored, stockOrZero(product.stock) - stockOrZero(stored.stock));
        return;
    }
    Product &product = *m_byCode.emplace(row.code, newImportedProduct());
    applyRow(row, product);
    // Time-ordered ids: the new products' and movements' entries go to the ends of the syncId
    // indexes, not to random places in them.
    product.syncId = newTimeOrderedSyncId();
    product.isSynced = false;
    product.lastUpdated = m_now;
    productCollection(txn.database()).put(txn, product);
    StockMovement movement = initStockMovement();
    movement.syncId = newTimeOrderedSyncId();
    movement.productId = product.id;
    movement.productSyncId = product.syncId;
    movement.productName = product.name;
    movement.quantityChange = product.stock;
    movement.resultingStock = product.stock;
    movement.description = QStringLiteral("Importación Inicial CSV");
    movement.date = m_now;
    movement.lastUpdated = m_now;
    stockMovementCollection(txn.database()).put(txn, movement);
    m_withMovements.add(product);
    touch(product);
}

} // namespace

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
    analysis.rows.reserve(std::max(total, 0));
    for (int index = 1; index < rows.size(); ++index) {
        if (index % kRowsPerBatch == 0) {
            if (progress)
                progress(index - 1, total);
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }
        const QStringList &cells = rows[index];
        if (isBlankRow(cells))
            continue;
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

QCoro::Task<CsvImportResult> importProductsCsv(ProductRepository &products,
                                               const CsvAnalysis &analysis,
                                               CsvWriteProgress progress)
{
    requireCatalogRight(products.permissions(), kInventoryManage);
    if (analysis.rows.isEmpty())
        co_return CsvImportResult();
    const int total = int(analysis.rows.size());
    SteppedWrite write(products.database(),
                       QStringLiteral("Se están guardando los productos de un CSV; probá de "
                                      "nuevo en unos segundos."));
    std::unique_ptr<ImportWriter> writer = write.step(
        [&analysis](WriteTxn &txn) { return std::make_unique<ImportWriter>(txn, analysis); });
    // Every step, the last one too, is told and followed by a return to the event loop: what
    // it shows is painted before the commit, which takes the window once more.
    bool more = true;
    while (more) {
        more = write.step([&writer](WriteTxn &txn) { return writer->writeSome(txn); });
        if (progress && !progress(writer->written(), total))
            co_return CsvImportResult{0, true};
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    }
    write.commit();
    const CsvImportResult result{int(writer->touched().size()), false};
    products.announce(QStringLiteral("importación de CSV"), writer->touched());
    writer.reset();
    // The import is committed in the log; the window paints before the log is written back
    // into the file. Held back or failed, the next commit writes it back.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    try {
        checkpointAndTruncate(products.database());
    } catch (const DatabaseError &e) {
        qWarning().noquote() << "El registro de la importación queda para el próximo guardado:"
                             << e.message();
    }
    co_return result;
}
