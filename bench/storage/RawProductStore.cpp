/*
 * Writes and reads products with hand-written SQLite statements, as a yardstick for the cost of
 * the data engine. The constructor opens the database and prepares the statements once; the other
 * methods bind, step and reset them. Fields travel by position, not by name: the column list, the
 * INSERT, storeAll() and readRow() follow one order, so adding or moving a column means changing
 * all four together. The statements are shared by all calls on a store, so each method leaves its
 * statement reset for the next one.
 */
#include "RawProductStore.h"

#include "data/ProductStock.h"
#include "data/ProductStorage.h"


#include <sqlite3.h>

#include <cmath>
#include <stdexcept>

namespace {

// The id comes first and the INSERT leaves it out. As SQLite counts parameters from 1 and result
// columns from 0, the other fields have the same number on both sides: barcode is parameter 2 when
// written and column 2 when read.
const char *kColumns =
    "id, attributes, barcode, brand, categories, category, companyId, costPrice, customPrices, "
    "description, dimensions, effectiveStock, galleryImages, hasVariants, isDeleted, isFractional, "
    "isSynced, lastUpdated, mainImage, minStock, name, price, shortDescription, stock, supplierName, "
    "syncId, syncWithNativeStore, syncWithWooCommerce, tags, unitOfMeasure, variantAttributes, "
    "variants, vatRate, warehouseStocks, weight, wooCommerceId";

// Accepts the success codes of both prepare and step: SQLITE_DONE ends an INSERT, SQLITE_ROW
// offers a row. The message is the connection's latest error, so call this right after the call it
// checks.
void check(sqlite3 *db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void bindText(sqlite3_stmt *s, int i, const QString &v)
{
    const QByteArray utf8 = v.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy; the UTF-8 buffer is gone when this function
    // returns, before the statement is stepped.
    sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// An absent text and an empty one both become NULL, so an optional "" comes back from optText() as
// no value. A plain QString takes the overload above and stays text even when empty.
void bindText(sqlite3_stmt *s, int i, const std::optional<QString> &v)
{
    if (v && !v->isEmpty())
        bindText(s, i, *v);
    else
        sqlite3_bind_null(s, i);
}

// NaN is stored as NULL. real() turns that NULL back into NaN, while optReal() gives no value.
void bindReal(sqlite3_stmt *s, int i, std::optional<double> v)
{
    if (v && !std::isnan(*v))
        sqlite3_bind_double(s, i, *v);
    else
        sqlite3_bind_null(s, i);
}

// Embedded lists use the same JSON text helpers as the engine, so the comparison measures
// the engine's own overhead.
template<typename T>
void bindJson(sqlite3_stmt *s, int i, const std::optional<T> &v)
{
    // Only a missing value becomes NULL; unlike in the optional bindText(), an empty list is still
    // encoded and stored.
    if (!v) {
        sqlite3_bind_null(s, i);
        return;
    }
    const QByteArray json = FieldCodec<T>::text(*v);
    sqlite3_bind_text(s, i, json.constData(), int(json.size()), SQLITE_TRANSIENT);
}

bool isNull(sqlite3_stmt *s, int c) { return sqlite3_column_type(s, c) == SQLITE_NULL; }

// A NULL column gives an empty string here; use optText() where the difference matters.
QString text(sqlite3_stmt *s, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
}

std::optional<QString> optText(sqlite3_stmt *s, int c)
{
    return isNull(s, c) ? std::nullopt : std::optional(text(s, c));
}

double real(sqlite3_stmt *s, int c) { return isNull(s, c) ? NAN : sqlite3_column_double(s, c); }

std::optional<double> optReal(sqlite3_stmt *s, int c)
{
    return isNull(s, c) ? std::nullopt : std::optional(sqlite3_column_double(s, c));
}

template<typename T>
std::optional<T> json(sqlite3_stmt *s, int c)
{
    if (isNull(s, c))
        return std::nullopt;
    // Wraps SQLite's own buffer without copying it. The buffer lasts only until the statement is
    // stepped or reset, so the value must be decoded before either happens.
    const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char *>(sqlite3_column_text(s, c)),
                                                   sqlite3_column_bytes(s, c));
    JsonReader reader(raw);
    return FieldCodec<T>::readJson(reader);
}

} // namespace

RawProductStore::RawProductStore(const QString &path)
{
    // Without the create flag a missing file is an error, not a new empty database. The Product
    // table must exist too, or the prepares below throw.
    check(m_db, sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr));
    // A negative cache_size counts KiB, so -32768 allows 32 MiB of page cache; mmap_size counts
    // bytes, here 256 MiB. In WAL mode, NORMAL does not sync the log at every commit.
    sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456; PRAGMA cache_size=-32768;", nullptr, nullptr, nullptr);
    m_insert = prepare(
        "INSERT INTO Product (attributes, barcode, brand, categories, category, companyId, costPrice, "
        "customPrices, description, dimensions, effectiveStock, galleryImages, hasVariants, isDeleted, "
        "isFractional, isSynced, lastUpdated, mainImage, minStock, name, price, shortDescription, stock, "
        "supplierName, syncId, syncWithNativeStore, syncWithWooCommerce, tags, unitOfMeasure, "
        "variantAttributes, variants, vatRate, warehouseStocks, weight, wooCommerceId) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The joined text is a temporary that lives until the end of this statement, long enough for
    // SQLite to compile it.
    m_byId = prepare((QByteArray("SELECT ") + kColumns + " FROM Product WHERE id = ?").constData());
    m_byBarcode = prepare((QByteArray("SELECT ") + kColumns + " FROM Product WHERE barcode = ?").constData());
    m_count = prepare("SELECT COUNT(*) FROM Product WHERE isDeleted = 0 AND isSynced = 0");
    m_all = prepare((QByteArray("SELECT ") + kColumns + " FROM Product").constData());
}

RawProductStore::~RawProductStore()
{
    // Statements go before the connection: sqlite3_close() refuses to close while any of them is
    // still open.
    for (sqlite3_stmt *s : {m_insert, m_byId, m_byBarcode, m_count, m_all})
        sqlite3_finalize(s);
    sqlite3_close(m_db);
}

// The caller owns the result, so a statement added to the constructor must also join the
// destructor's list. The -1 lets SQLite read the text up to its terminating zero.
sqlite3_stmt *RawProductStore::prepare(const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    check(m_db, sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr));
    return stmt;
}

void RawProductStore::storeAll(QList<Product> &products)
{
    // One transaction holds the whole list; otherwise each INSERT would be a commit of its own.
    // IMMEDIATE takes the write lock now instead of at the first INSERT.
    sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (Product &p : products) {
        sqlite3_stmt *s = m_insert;
        int i = 1;
        bindJson(s, i++, p.attributes);
        bindText(s, i++, p.barcode);
        bindText(s, i++, p.brand);
        bindJson(s, i++, p.categories);
        bindText(s, i++, p.category);
        bindText(s, i++, p.companyId);
        bindReal(s, i++, p.costPrice);
        bindJson(s, i++, p.customPrices);
        bindText(s, i++, p.description);
        bindText(s, i++, p.dimensions);
        // Worked out from the product at write time; readRow() passes over this column.
        bindReal(s, i++, effectiveStock(p));
        bindJson(s, i++, p.galleryImages);
        sqlite3_bind_int(s, i++, p.hasVariants);
        sqlite3_bind_int(s, i++, p.isDeleted);
        sqlite3_bind_int(s, i++, p.isFractional);
        sqlite3_bind_int(s, i++, p.isSynced);
        sqlite3_bind_int64(s, i++, p.lastUpdated.microsecondsSinceEpoch());
        bindText(s, i++, p.mainImage);
        bindReal(s, i++, p.minStock);
        bindText(s, i++, p.name);
        bindReal(s, i++, p.price);
        bindText(s, i++, p.shortDescription);
        bindReal(s, i++, p.stock);
        bindText(s, i++, p.supplierName);
        bindText(s, i++, p.syncId);
        sqlite3_bind_int(s, i++, p.syncWithNativeStore);
        sqlite3_bind_int(s, i++, p.syncWithWooCommerce);
        bindJson(s, i++, p.tags);
        bindText(s, i++, p.unitOfMeasure);
        bindJson(s, i++, p.variantAttributes);
        bindJson(s, i++, p.variants);
        bindReal(s, i++, p.vatRate);
        bindJson(s, i++, p.warehouseStocks);
        bindReal(s, i++, p.weight);
        bindText(s, i++, p.wooCommerceId);
        check(m_db, sqlite3_step(s));
        // A stepped statement must be reset before it takes new values. Resetting keeps the old
        // bindings, which is why absent fields are bound as NULL: skipping them would store the
        // previous product's value.
        sqlite3_reset(s);
        // Read before the next INSERT replaces it; the caller's products thus receive their ids in
        // place.
        p.id = sqlite3_last_insert_rowid(m_db);
    }
    sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

// The statement must stand on a row and select kColumns in order. Each line moves the counter by
// one, so a line left out shifts every field after it.
Product RawProductStore::readRow(sqlite3_stmt *s)
{
    Product p;
    int c = 0;
    p.id = sqlite3_column_int64(s, c++);
    p.attributes = json<QStringList>(s, c++);
    p.barcode = text(s, c++);
    p.brand = optText(s, c++);
    p.categories = json<QStringList>(s, c++);
    p.category = optText(s, c++);
    p.companyId = text(s, c++);
    p.costPrice = optReal(s, c++);
    p.customPrices = json<QList<PriceTier>>(s, c++);
    p.description = optText(s, c++);
    p.dimensions = optText(s, c++);
    // The counter must still move: galleryImages is column 12, one past this one.
    c++; // effectiveStock is not read back
    p.galleryImages = json<QStringList>(s, c++);
    p.hasVariants = sqlite3_column_int(s, c++);
    p.isDeleted = sqlite3_column_int(s, c++);
    p.isFractional = sqlite3_column_int(s, c++);
    p.isSynced = sqlite3_column_int(s, c++);
    p.lastUpdated = DateTime::fromMicrosecondsSinceEpoch(sqlite3_column_int64(s, c++));
    p.mainImage = optText(s, c++);
    p.minStock = optReal(s, c++);
    p.name = text(s, c++);
    p.price = real(s, c++);
    p.shortDescription = optText(s, c++);
    p.stock = real(s, c++);
    p.supplierName = optText(s, c++);
    p.syncId = optText(s, c++);
    p.syncWithNativeStore = sqlite3_column_int(s, c++);
    p.syncWithWooCommerce = sqlite3_column_int(s, c++);
    p.tags = json<QStringList>(s, c++);
    p.unitOfMeasure = text(s, c++);
    p.variantAttributes = json<QList<ProductAttributeDefinition>>(s, c++);
    p.variants = json<QList<ProductVariant>>(s, c++);
    p.vatRate = real(s, c++);
    p.warehouseStocks = json<QList<WarehouseStock>>(s, c++);
    p.weight = optReal(s, c++);
    p.wooCommerceId = optText(s, c++);
    return p;
}

Product RawProductStore::readById(qint64 id)
{
    sqlite3_bind_int64(m_byId, 1, id);
    sqlite3_step(m_byId);
    Product p = readRow(m_byId);
    // Reset only after readRow() has taken the values, since the row's buffers end with it.
    sqlite3_reset(m_byId);
    return p;
}

Product RawProductStore::findByBarcode(const QString &barcode)
{
    bindText(m_byBarcode, 1, barcode);
    // Steps once, so if several products share the barcode only the first row found is returned.
    sqlite3_step(m_byBarcode);
    Product p = readRow(m_byBarcode);
    sqlite3_reset(m_byBarcode);
    return p;
}

qint64 RawProductStore::countNotDeletedNotSynced()
{
    // COUNT(*) yields exactly one row even for an empty table, so column 0 can be read after a
    // single step.
    sqlite3_step(m_count);
    const qint64 n = sqlite3_column_int64(m_count, 0);
    sqlite3_reset(m_count);
    return n;
}

QList<Product> RawProductStore::readAll()
{
    QList<Product> all;
    while (sqlite3_step(m_all) == SQLITE_ROW)
        all.append(readRow(m_all));
    // Rewinds the statement so that the next call starts again from the first row.
    sqlite3_reset(m_all);
    return all;
}
