/*
 * Runs the CSV import and the inventory backup against the database of a CatalogFixture. Most
 * tests follow one path: products are stored, a CSV is written to a temporary file, analyzeCsvFile
 * turns it into a CsvAnalysis, and importProductsCsv writes that analysis. What they compare
 * afterwards is the stored products, the stock movements and the reasons recorded for the change.
 * Both calls are coroutines, so the helpers wait for them with QCoro::waitFor. Analysis and write
 * are separate steps, and several tests change the data, the user or the schema between the two to
 * see what the write checks again by itself.
 */
#include "support/CatalogFixture.h"

#include "catalog/ProductCategories.h"
#include "catalog/import/CsvImport.h"
#include "catalog/screens/import/InventoryCsvFiles.h"
#include "data/MessageError.h"
#include "data/Money.h"
#include "support/FixedClock.h"
#include "support/RecordingFileDialogs.h"
#include "support/WidgetDriver.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <cmath>

namespace {

// The columns stand in the order used when a file has no headers: name at 0, SKU at 5, unit at 9.
// The text ends in a line feed, so a case appends its rows directly.
const QByteArray kAllColumns = "Nombre;Precio;Precio Costo;Stock;Stock Minimo;SKU;Categoria;Marca;Proveedor;Unidad\n";

// The fields the import writes, in one line, to compare a product at a glance.
QString summary(const Product &p)
{
    // A missing value prints as "-" and a stored zero as "0.0", which keeps an erased cost apart
    // from a cost of 0.
    auto number = [](std::optional<double> v) { return v ? shortestDecimalText(*v) : QStringLiteral("-"); };
    return QStringList{p.name, shortestDecimalText(p.price), number(p.costPrice), shortestDecimalText(p.stock),
                       number(p.minStock), p.brand.value_or("-"), p.supplierName.value_or("-"),
                       productCategories(p).join('|') + "/" + p.category.value_or("-"), p.unitOfMeasure,
                       p.isFractional ? "frac" : "entero"}
        .join(", ");
}

// The import's write run to its end; its failure is thrown again here, outside the task
// (QCoro::waitFor does not return from a task that throws).
CsvImportResult writeImport(CatalogFixture &f, const CsvAnalysis &analysis,
                            const CsvWriteProgress &progress = {})
{
    // A failure leaves the coroutine as text in one of these locals, and an exception of the same
    // type is built after waitFor, because failingWriteChangesNothing and importNeedsTheRight
    // check the type.
    std::optional<QString> databaseError;
    std::optional<QString> refusal;
    // The lambda object holds the captured references, and the coroutine goes on using it after a
    // suspension. It lives until the end of this statement, past waitFor; storing the task and
    // waiting in a later statement would leave the coroutine with a destroyed closure.
    const CsvImportResult result = QCoro::waitFor([&]() -> QCoro::Task<CsvImportResult> {
        try {
            co_return co_await importProductsCsv(f.catalog().products(), analysis, progress);
        } catch (const DatabaseError &e) {
            databaseError = e.message();
        } catch (const MessageError &e) {
            refusal = e.message();
        }
        co_return CsvImportResult();
    }());
    if (databaseError)
        throw DatabaseError(*databaseError);
    if (refusal)
        throw MessageError(*refusal);
    return result;
}

// The count is of products, not of rows: two rows with the same code count once.
int imported(CatalogFixture &f, const CsvAnalysis &analysis)
{
    return writeImport(f, analysis).touched;
}

} // namespace

class TestCsvImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void import_data();
    void import();
    void variantStockChangesOnlyThroughVariants_data();
    void variantStockChangesOnlyThroughVariants();
    void propertiesOutsideTheRowAreKept_data();
    void propertiesOutsideTheRowAreKept();
    void newRecordsTakeTimeOrderedSyncIds();
    void stockChangesTakeTimeOrderedSyncIds();
    void generatedCodesMakeNewProducts();
    void largeImportReachesTheHolders();
    void saleBetweenAnalysisAndImportIsKept();
    void editorMovementsNeedNoStockBase();
    void productDeletedAfterAnalysisIsLeftOut();
    void failingWriteChangesNothing();
    void writeInStepsSeenOnlyWhenCommitted();
    void databaseFileAloneHoldsTheImport();
    void liveProductsAreReadInSteps();
    void productWithoutStockCountsFromZero_data();
    void productWithoutStockCountsFromZero();
    void cancelledWriteKeepsNothing_data();
    void cancelledWriteKeepsNothing();
    void unreadableFiles_data();
    void unreadableFiles();
    void importNeedsTheRight();
    void backupBytes();
    void backupWithoutCostRight();
    void backupRoundTrip();
    void saveActions();

private:
    // A new number for each call gives f1.csv, f2.csv and so on, so two analyses in one test read
    // different files. The QFile closes as the function returns, before the path is read. A
    // failure ends the program, as QVERIFY cannot be used in a function that returns a value.
    QString writeCsv(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.csv").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }
    CsvAnalysis analyze(CatalogFixture &f, const QByteArray &bytes)
    {
        return QCoro::waitFor(analyzeCsvFile(f.catalog().products(), writeCsv(bytes)));
    }
    // Yerba "779" with every imported field set, "00123" Fideos and a deleted "DEL".
    void storeSamples(CatalogFixture &f)
    {
        // storeProduct records no stock movement, so the import's first stock change on one of
        // these products must also write a "Stock base". The price comes from the fixture and is
        // 100.
        f.storeProduct("Yerba", "779", 5, [](Product &p) {
            p.costPrice = 50;
            p.minStock = 2;
            p.brand = QStringLiteral("Taragüí");
            p.supplierName = QStringLiteral("Distribuidora");
            setProductCategories(p, {"Almacén"});
            p.description = QStringLiteral("Suave");
        });
        f.storeProduct("Fideos", "00123", 3);
        f.storeProduct("Borrado", "DEL", 1, [](Product &p) { p.isDeleted = true; });
    }
    std::optional<Product> byCode(CatalogFixture &f, const QString &code)
    {
        // The query does not leave out deleted products; productDeletedAfterAnalysisIsLeftOut
        // relies on this to read isDeleted.
        return filterProductsByBarcode(productCollection(f.db()).query(), code).first();
    }

    // A file updating Yerba to stock 9, then 2,499 new products: several steps of the write.
    CsvAnalysis largeAnalysis(CatalogFixture &f)
    {
        // Yerba and the 2499 rows numbered 0 to 2498 make 2500 touched products. With steps of at
        // most 1000 rows the write has to pause more than once.
        QByteArray csv("Nombre;Precio;Stock;SKU\nYerba;100;9;779\n");
        for (int i = 0; i < 2499; ++i)
            csv += QStringLiteral("P%1;5;1;C%1\n").arg(i).toUtf8();
        return analyze(f, csv);
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestCsvImport::import_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("touched");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("movements");

    QTest::newRow("only the header row") << QByteArray("Nombre;Precio\r\n") << QStringList{} << 0 << "779"
        << "Yerba, 100.0, 50.0, 5.0, 2.0, Taragüí, Distribuidora, Almacén/Almacén, Unidad, entero" << QStringList{};
    QTest::newRow("names only") << QByteArray("Nombre\nA\nB\n")
        << QStringList{"Fila 2: tiene una sola columna.", "Fila 3: tiene una sola columna."} << 0 << "A" << ""
        << QStringList{};
    // The category cell is split at both "|" and ";", and "bebidas" is dropped as a repeat that
    // differs only in case. The first entry becomes the single category. "1999,90" is read with a
    // decimal comma, and Kg makes the product fractional.
    QTest::newRow("new product") << kAllColumns + "Mate;1999,90;800;4;1;M1;\"Bebidas | Gaseosas;bebidas\";Ñandú;Prov;Kg"
        << QStringList{} << 1 << "M1"
        << "Mate, 1999.9, 800.0, 4.0, 1.0, Ñandú, Prov, Bebidas|Gaseosas/Bebidas, Kg, frac"
        << QStringList{"Importación Inicial CSV 4.0"};
    // Both rows land on one product, which keeps the later name and price. The stock is 4 both
    // times, so only the initial movement is written; in the next case going from 4 to 6 adds a
    // change of 2.
    QTest::newRow("same code twice, same stock") << QByteArray("Nombre;Precio;Stock;SKU\nA;10;4;N1\nB;12;4;N1\n")
        << QStringList{} << 1 << "N1" << "B, 12.0, -, 4.0, -, -, -, /-, Unidad, entero"
        << QStringList{"Importación Inicial CSV 4.0"};
    QTest::newRow("same code twice, new stock") << QByteArray("Nombre;Precio;Stock;SKU\nA;10;4;N1\nB;12;6;N1\n")
        << QStringList{} << 1 << "N1" << "B, 12.0, -, 6.0, -, -, -, /-, Unidad, entero"
        << QStringList{"Importación Inicial CSV 4.0", "Actualización vía CSV 2.0"};
    // An empty cell in a column the file has resets the stored value: price and stock become 0,
    // and the minimum, brand, supplier and categories go. The cost is the exception and stays 50;
    // only a typed 0, as in the next case, replaces it. The stock falls from 5 to 0, hence the
    // base of 5 and the change of -5.
    QTest::newRow("empty cells of a matched product")
        << kAllColumns + "Yerba;;;;;779;;;;" << QStringList{} << 1 << "779"
        << "Yerba, 0.0, 50.0, 0.0, -, -, -, /-, Unidad, entero"
        << QStringList{"Stock base 5.0", "Actualización vía CSV -5.0"};
    QTest::newRow("a typed 0 cost")
        << QByteArray("Nombre;Precio;Costo;SKU\nYerba;100;0;779\n") << QStringList{} << 1 << "779"
        << "Yerba, 100.0, 0.0, 5.0, 2.0, Taragüí, Distribuidora, Almacén/Almacén, Unidad, entero"
        << QStringList{};
    QTest::newRow("columns the file lacks are kept") << QByteArray("Nombre;Precio;SKU\r\nYerba Suave;120;779\r\n")
        << QStringList{} << 1 << "779"
        << "Yerba Suave, 120.0, 50.0, 5.0, 2.0, Taragüí, Distribuidora, Almacén/Almacén, Unidad, entero"
        << QStringList{};
    // The row stops after six cells. Columns 6 to 9 are in the header but not in this row, and
    // such cells count as absent, not as empty. The stock is 5 as stored, so no movement is
    // written.
    QTest::newRow("cells past the row's end are kept") << kAllColumns + "Yerba;130;40;5;2;779"
        << QStringList{} << 1 << "779"
        << "Yerba, 130.0, 40.0, 5.0, 2.0, Taragüí, Distribuidora, Almacén/Almacén, Unidad, entero" << QStringList{};
    // "x;y" matches no header, so cells are taken by position, and that first row is still
    // skipped. In the next row 90 is the price, the empty cost keeps 50, 7 is the stock, the empty
    // minimum clears the stored 2, and 779 is the code; the cells after it are absent and keep
    // their values.
    QTest::newRow("by position without headers")
        << QByteArray("x;y\nYerba;90;;7;;779\n") << QStringList{} << 1 << "779"
        << "Yerba, 90.0, 50.0, 7.0, -, Taragüí, Distribuidora, Almacén/Almacén, Unidad, entero"
        << QStringList{"Stock base 5.0", "Actualización vía CSV 2.0"};
    // Codes match as text: read as a number, "00123" would become 123 and miss the stored product.
    QTest::newRow("leading zeros match") << QByteArray("Nombre;Precio;SKU\nFideos largos;10;00123\n")
        << QStringList{} << 1 << "00123" << "Fideos largos, 10.0, -, 3.0, -, -, -, /-, Unidad, entero"
        << QStringList{};
    // Each row fails on one cell and is left out as a whole. "1.99,90" is refused where "1.999,90"
    // in the next case is read as 1999.9, since a thousands group has three digits. An exponent
    // such as "1e3" is refused for price and stock alike. Row numbers count the header as row 1.
    QTest::newRow("numbers that are not numbers")
        << QByteArray(
               "Nombre;Precio;Costo;Stock;Stock Minimo;SKU\nA;1.99,90;;;;P1\nB;1;x;;;P2\nC;1;;1e3;;P3\n"
               "D;1;;;dos;P4\nE;1e3;;;;P5\n")
        << QStringList{"Fila 2: el precio \"1.99,90\" no es un número.",
                       "Fila 3: el costo \"x\" no es un número.",
                       "Fila 4: el stock \"1e3\" no es un número.",
                       "Fila 5: el stock mínimo \"dos\" no es un número.",
                       "Fila 6: el precio \"1e3\" no es un número."}
        << 0 << "P1"
        << "" << QStringList{};
    // A new product gets its initial movement even with stock 0, here from a file without a stock
    // column.
    QTest::newRow("grouped thousands")
        << QByteArray("Nombre;Precio;SKU\nYerba;1.999,90;Y1\n") << QStringList{} << 1 << "Y1"
        << "Yerba, 1999.9, -, 0.0, -, -, -, /-, Unidad, entero"
        << QStringList{"Importación Inicial CSV 0.0"};
    // Rows holding only blanks are skipped without a problem but still counted: ";" is row 2 and
    // the empty line row 3, so the row with a price but no name is reported as row 4.
    QTest::newRow("rows without a name, blank rows")
        << QByteArray("Nombre;Precio;SKU\n;\n\n ;5;Z1\nBien;5;Z2\n; ;\n")
        << QStringList{"Fila 4: falta el nombre."} << 1 << "Z2" << "Bien, 5.0, -, 0.0, -, -, -, /-, Unidad, entero"
        << QStringList{"Importación Inicial CSV 0.0"};
    // The row is refused, so a file neither brings back a deleted product nor makes a second one
    // with its code. The other row is still imported.
    QTest::newRow("a deleted product's code") << QByteArray("Nombre;Precio;SKU\nOtra;5;DEL\nNueva;6;N9\n")
        << QStringList{"Fila 2: el código \"DEL\" es de un producto eliminado."} << 1 << "N9"
        << "Nueva, 6.0, -, 0.0, -, -, -, /-, Unidad, entero" << QStringList{"Importación Inicial CSV 0.0"};
    // The unit is recognised in capitals and stored as typed. "mts" in the next case is known too,
    // while the plural "litros" after it is not.
    QTest::newRow("LITRO is fractional") << QByteArray("Nombre;Precio;SKU;Unidad\nLeche;5;L1;LITRO\n")
        << QStringList{} << 1 << "L1" << "Leche, 5.0, -, 0.0, -, -, -, /-, LITRO, frac"
        << QStringList{"Importación Inicial CSV 0.0"};
    QTest::newRow("mts is fractional") << QByteArray("Nombre;Precio;SKU;Unidad\nCable;5;C1;mts\n")
        << QStringList{} << 1 << "C1" << "Cable, 5.0, -, 0.0, -, -, -, /-, mts, frac"
        << QStringList{"Importación Inicial CSV 0.0"};
    QTest::newRow("litros is not") << QByteArray("Nombre;Precio;SKU;Unidad\nAgua;5;A1;litros\n")
        << QStringList{} << 1 << "A1" << "Agua, 5.0, -, 0.0, -, -, -, /-, litros, entero"
        << QStringList{"Importación Inicial CSV 0.0"};
    QTest::newRow("Latin-1 file") << QByteArray("Nombre;Precio;SKU;Marca\nL\xE1" "cteos;5;LA;Se\xF1or\n")
        << QStringList{} << 1 << "LA" << "Lácteos, 5.0, -, 0.0, -, Señor, -, /-, Unidad, entero"
        << QStringList{"Importación Inicial CSV 0.0"};
    QTest::newRow("BOM before the header") << QByteArray("\xEF\xBB\xBFNombre;Precio;SKU\nPan;5;PA\n")
        << QStringList{} << 1 << "PA" << "Pan, 5.0, -, 0.0, -, -, -, /-, Unidad, entero"
        << QStringList{"Importación Inicial CSV 0.0"};
}

void TestCsvImport::import()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, problems);
    QFETCH(int, touched);
    QFETCH(QString, code);
    QFETCH(QString, product);
    QFETCH(QStringList, movements);
    CatalogFixture f;
    storeSamples(f);
    f.reasons().take();
    const CsvAnalysis analysis = analyze(f, csv);
    QCOMPARE(analysis.error, std::nullopt);
    QCOMPARE(analysis.problems, problems);
    QCOMPARE(imported(f, analysis), touched);
    const std::optional<Product> stored = byCode(f, code);
    QCOMPARE(stored ? summary(*stored) : QString(), product);
    if (stored)
        QCOMPARE(stored->description, code == "779" ? std::optional<QString>("Suave") : std::nullopt);
    QStringList written;
    for (const StockMovement &m : f.movements()) {
        written << m.description + " " + shortestDecimalText(m.quantityChange);
        QCOMPARE(m.productId, stored->id);
    }
    QCOMPARE(written, movements);
    // The import's reason is recorded once however many movements it writes, and not at all when
    // no product is touched.
    QCOMPARE(f.reasons().take(), touched > 0 ? QStringList{"importación de CSV"} : QStringList{});
}

void TestCsvImport::variantStockChangesOnlyThroughVariants_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("touched");
    QTest::addColumn<QString>("stored"); // price, stock, stock of S, stock of M
    QTest::addColumn<QStringList>("movements");
    // The shirt starts at price 100 and stock 5, with 2 in S and 3 in M. A variant's row sets that
    // variant's stock, and the product's stock becomes the sum: S at 7 gives 7 + 3 = 10. The row's
    // price of 150 does not reach the product. The base movement carries no variant code; the
    // change does.
    const QByteArray header("Nombre;Precio;Stock;SKU\n");
    QTest::newRow("a variant's row")
        << header + "Remera S;150;7;REM-S\n"
        << QStringList{} << 1 << "100.0 10.0 7.0 3.0"
        << QStringList{"Stock base 5.0 -", "Actualización vía CSV 5.0 REM-S"};
    // S changes by -1, the first REM-M row repeats the stored 3 and writes nothing, and the second
    // takes M from 3 to 0. One base serves both variants: 5 - 1 - 3 = 1.
    QTest::newRow("both variants")
        << header + "Remera S;150;1;REM-S\nRemera M;150;3;REM-M\nRemera M;150;0;REM-M\n"
        << QStringList{} << 1 << "100.0 1.0 1.0 0.0"
        << QStringList{"Stock base 5.0 -", "Actualización vía CSV -1.0 REM-S",
                       "Actualización vía CSV -3.0 REM-M"};
    // A total of 8 does not say how to divide it between S and M, so the row is refused whole and
    // its price of 120 is not written either. With the stored total of 5, as in the next case, the
    // row passes.
    QTest::newRow("the product's row with another stock")
        << header + "Remera;120;8;REM\n"
        << QStringList{"Fila 2: El producto tiene variantes: ajustá el stock de cada variante."}
        << 0 << "100.0 5.0 2.0 3.0" << QStringList{};
    QTest::newRow("the product's row with its stock")
        << header + "Remera;120;5;REM\n"
        << QStringList{} << 1 << "120.0 5.0 2.0 3.0" << QStringList{};
    QTest::newRow("the product's row without stock")
        << QByteArray("Nombre;Precio;SKU\nRemera;130;REM\n") << QStringList{} << 1
        << "130.0 5.0 2.0 3.0" << QStringList{};
}

void TestCsvImport::variantStockChangesOnlyThroughVariants()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, problems);
    QFETCH(int, touched);
    QFETCH(QString, stored);
    QFETCH(QStringList, movements);
    CatalogFixture f;
    const Product shirt = f.storeShirtWithVariants();
    const CsvAnalysis analysis = analyze(f, csv);
    QCOMPARE(analysis.problems, problems);
    QCOMPARE(imported(f, analysis), touched);
    const Product back = *f.product(shirt.id);
    QCOMPARE(QStringList({shortestDecimalText(back.price), shortestDecimalText(back.stock),
                          shortestDecimalText(back.variants->at(0).stock),
                          shortestDecimalText(back.variants->at(1).stock)})
                 .join(' '),
             stored);
    QStringList written;
    double sum = 0;
    for (const StockMovement &m : f.movements()) {
        written << m.description + " " + shortestDecimalText(m.quantityChange) + " "
                       + m.variantSku.value_or("-");
        sum += m.quantityChange;
    }
    QCOMPARE(written, movements);
    // The sum is compared only when movements exist: before the first stock change, the stored 5
    // has no base movement to match it.
    if (!movements.isEmpty())
        QCOMPARE(sum, back.stock);
    QVERIFY(!byCode(f, "REM-S") && !byCode(f, "REM-M"));
}

void TestCsvImport::propertiesOutsideTheRowAreKept_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("written"); // the properties the row changes
    // The product's row repeats the stored stock, so of its cells only the price shows, beside
    // lastUpdated and isSynced, which change with the write. The variant's row names 150, already
    // that variant's price.
    QTest::newRow("a product's row") << QByteArray("Nombre;Precio;Stock;SKU\nRemera;120;5;REM\n")
                                     << "isSynced, lastUpdated, price";
    QTest::newRow("a variant's row")
        << QByteArray("Nombre;Precio;Stock;SKU\nRemera S;150;7;REM-S\n")
        << "effectiveStock, isSynced, lastUpdated, stock, variants";
}

// The import reads and compares only what a row can set; everything else of the product, and
// of its other variants, stays as stored.
void TestCsvImport::propertiesOutsideTheRowAreKept()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, written);
    CatalogFixture f;
    // Fills properties that no CSV column sets, so that losing one in the write would show.
    // isSynced starts out true because the import is expected to change it.
    const Product before = f.storeProduct("Remera", "REM", 5, [](Product &p) {
        p.attributes = QStringList{"Algodón"};
        p.customPrices = QList<PriceTier>{PriceTier{QStringLiteral("Mayorista"), 90}};
        p.description = QStringLiteral("Lisa");
        p.dimensions = QStringLiteral("30x20");
        p.galleryImages = QStringList{"a.webp"};
        p.mainImage = QStringLiteral("m.webp");
        p.shortDescription = QStringLiteral("Corta");
        p.syncWithNativeStore = true;
        p.syncWithWooCommerce = true;
        p.tags = QStringList{"verano"};
        p.variantAttributes = QList<ProductAttributeDefinition>{
            ProductAttributeDefinition{QStringLiteral("Talle"), QStringList{"S", "M"}}};
        p.vatRate = 10.5;
        p.warehouseStocks = QList<WarehouseStock>{WarehouseStock{5, QStringLiteral("Depósito")}};
        p.weight = 0.2;
        p.wooCommerceId = QStringLiteral("77");
        p.isSynced = true;
        p.hasVariants = true;
        ProductVariant small = CatalogFixture::variant("S", "REM-S", 2);
        small.attributePairs = QStringList{"Talle:S"};
        small.imagePath = QStringLiteral("s.webp");
        small.price = 150;
        p.variants = QList<ProductVariant>{small, CatalogFixture::variant("M", "REM-M", 3)};
    });
    QCOMPARE(imported(f, analyze(f, csv)), 1);
    const Product after = *f.product(before.id);
    const RecordDescription<Product> &description = recordDescription<Product>();
    QStringList changed;
    // Walks the properties of the record description instead of naming them here, so one added to
    // the description is compared as well.
    for (int i = 0; i < int(description.fields().size()); ++i) {
        if (description.readProperty(before, i) != description.readProperty(after, i))
            changed << description.fields()[size_t(i)].name;
    }
    QCOMPARE(changed.join(", "), written);
    if (written.contains(QStringLiteral("variants"))) {
        // The list above only tells that variants changed; this pins down how. Starting from the
        // stored S, just the stock may differ, with price, image and attributes intact, and M must
        // be as before.
        ProductVariant small = before.variants->at(0);
        small.stock = 7;
        Product expected = before;
        expected.variants = QList<ProductVariant>{small, before.variants->at(1)};
        const int variants = description.schema().columnIndex("variants");
        QCOMPARE(description.readProperty(after, variants),
                 description.readProperty(expected, variants));
    }
}

// New products and their movements take sync ids that begin with the time they were written
// (version 7 UUIDs), and are found by them.
void TestCsvImport::newRecordsTakeTimeOrderedSyncIds()
{
    CatalogFixture f;
    // With the clock held still, the new ids carry the same time. 1767225600000 milliseconds is
    // 019b76daa800 in hex, which fills the first 48 bits of a version 7 UUID, and the next digit
    // is the version. That gives 019b76da-a800-7, the 15 characters compared at the end; the
    // remaining bits must tell the 100 ids apart.
    const FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1'767'225'600'000'000));
    QByteArray csv("Nombre;Precio;Stock;SKU\n");
    for (int i = 0; i < 50; ++i)
        csv += QStringLiteral("P%1;5;1;C%1\n").arg(i).toUtf8();
    QCOMPARE(imported(f, analyze(f, csv)), 50);
    QStringList ids;
    for (const Product &p : productCollection(f.db()).query().all()) {
        ids << *p.syncId;
        QCOMPARE(filterBySyncId(productCollection(f.db()).query(), *p.syncId).first()->id, p.id);
    }
    for (const StockMovement &m : f.movements()) {
        ids << *m.syncId;
        QCOMPARE(filterBySyncId(stockMovementCollection(f.db()).query(), *m.syncId).first()->id,
                 m.id);
    }
    QCOMPARE(ids.size(), 100);
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 100);
    for (const QString &id : std::as_const(ids))
        QCOMPARE(id.left(15), QStringLiteral("019b76da-a800-7"));
}

// The movement of a stored product's stock change takes a time-ordered sync id too; its stock
// base keeps the id derived from the product's.
void TestCsvImport::stockChangesTakeTimeOrderedSyncIds()
{
    CatalogFixture f;
    storeSamples(f);
    const FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1'767'225'600'000'000));
    QCOMPARE(imported(f, analyze(f, "Nombre;Precio;Stock;SKU\nYerba;100;9;779\n")), 1);
    QStringList written;
    for (const StockMovement &m : f.movements()) {
        written << m.description + " " + m.syncId->left(15);
        QCOMPARE(filterBySyncId(stockMovementCollection(f.db()).query(), *m.syncId).first()->id,
                 m.id);
    }
    QCOMPARE(written,
             QStringList({"Stock base base-779-sync", "Actualización vía CSV 019b76da-a800-7"}));
}

void TestCsvImport::generatedCodesMakeNewProducts()
{
    // A row without a code gets one made from the clock: the milliseconds 1767000000123 followed
    // by 1. The file is the same both times, yet it has no code to match by, so the second import
    // adds another product. Moving the clock by one millisecond gives that one 17670000001241.
    FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1767000000123000));
    CatalogFixture f;
    const QByteArray csv("Nombre;Precio\nSin código;5\n");
    QCOMPARE(imported(f, analyze(f, csv)), 1);
    clock.advanceMicroseconds(1000);
    QCOMPARE(imported(f, analyze(f, csv)), 1);
    QStringList codes;
    for (const Product &p : f.catalog().products().allLiveProducts())
        codes << p.barcode;
    QCOMPARE(codes, (QStringList{"17670000001231", "17670000001241"}));
}

void TestCsvImport::largeImportReachesTheHolders()
{
    CatalogFixture f;
    storeSamples(f);
    // Reading both holders first gives them a value that the import makes stale; the checks after
    // it then show that they were refreshed. 600 new products join the 2 live ones, and i % 3
    // yields three new brands beside the stored one.
    QCOMPARE(f.catalog().liveProducts().value().size(), 2);
    QCOMPARE(f.catalog().brandItems().value().size(), 1);
    QByteArray csv("Nombre;Precio;SKU;Marca\n");
    for (int i = 0; i < 600; ++i)
        csv += QStringLiteral("P%1;5;C%1;Marca %2\n").arg(i).arg(i % 3).toUtf8();
    QCOMPARE(imported(f, analyze(f, csv)), 600);
    QCOMPARE(f.catalog().liveProducts().value().size(), 602);
    QCOMPARE(f.catalog().brandItems().value().size(), 4);
}

void TestCsvImport::saleBetweenAnalysisAndImportIsKept()
{
    CatalogFixture f;
    storeSamples(f);
    const CsvAnalysis analysis = analyze(f, "Nombre;Precio;Stock;SKU\nYerba;100;10;779\n");
    const qint64 id = byCode(f, "779")->id;
    // The sale takes the stock from 5 to 3 after the file was analysed. The file says 10, so the
    // write must record +7 from the stock it finds, not +5 from the stock at analysis time: 5 - 2
    // + 7 = 10.
    f.catalog().products().adjustProductStock(id, "Venta #1", -2);
    QCOMPARE(imported(f, analysis), 1);
    QCOMPARE(f.product(id)->stock, 10.0);
    const QList<StockMovement> movements = f.movements();
    QCOMPARE(movements.last().description, QString("Actualización vía CSV"));
    QCOMPARE(movements.last().quantityChange, 7.0);
    double sum = 0;
    for (const StockMovement &m : movements)
        sum += m.quantityChange;
    QCOMPARE(sum, 10.0);
}

// The editor's first movement names the product by its id only: the import's change follows
// it without a "Stock base", and a second product in the same file still gets one.
void TestCsvImport::editorMovementsNeedNoStockBase()
{
    CatalogFixture f;
    storeSamples(f);
    Product edited = initProduct();
    edited.name = QStringLiteral("Galletas");
    edited.barcode = QStringLiteral("G1");
    edited.price = 3;
    edited.stock = 4;
    // Unlike storeProduct, saveProduct records a movement for the first stock, so Galletas needs
    // no base: 4 + 2 = 6. Yerba has no movement yet and gets its base of 5 before the change of 3.
    f.catalog().products().saveProduct(edited);
    QCOMPARE(imported(f, analyze(f, "Nombre;Precio;Stock;SKU\nGalletas;3;6;G1\nYerba;100;8;779\n")),
             2);
    QStringList written;
    for (const StockMovement &m : f.movements())
        written << m.productName + ": " + m.description + " "
                       + shortestDecimalText(m.quantityChange);
    QCOMPARE(written, (QStringList{"Galletas: Carga Inicial de Inventario 4.0",
                                   "Galletas: Actualización vía CSV 2.0", "Yerba: Stock base 5.0",
                                   "Yerba: Actualización vía CSV 3.0"}));
}

void TestCsvImport::productDeletedAfterAnalysisIsLeftOut()
{
    CatalogFixture f;
    storeSamples(f);
    const CsvAnalysis analysis = analyze(f, "Nombre;Precio;SKU\nYerba;100;779\nPan;5;PA\n");
    // A product deleted after the analysis is passed over without an error, and the new one in the
    // same file is still written. A code already deleted at analysis time is reported as a problem
    // instead.
    f.catalog().products().deleteProduct(byCode(f, "779")->id);
    QCOMPARE(imported(f, analysis), 1);
    QVERIFY(byCode(f, "779")->isDeleted);
    QCOMPARE(byCode(f, "PA")->name, QString("Pan"));
}

void TestCsvImport::failingWriteChangesNothing()
{
    CatalogFixture f;
    storeSamples(f);
    const CsvAnalysis analysis = analyze(f, kAllColumns + "Yerba;1;1;1;1;779\nNuevo;1;1;1;1;N1\n");
    // The trigger makes the insert of a stock movement fail during the import. Yerba's row would
    // set price and stock to 1, so comparing its summary afterwards shows whether anything of the
    // row stayed behind.
    QCOMPARE(sqlite3_exec(f.db().handle(),
                          "CREATE TRIGGER refuse BEFORE INSERT ON StockMovement "
                          "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const QList<Product> before = f.catalog().products().allLiveProducts();
    f.catalog().liveProducts().value();
    f.reasons().take();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, imported(f, analysis));
    const QList<Product> after = f.catalog().products().allLiveProducts();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(summary(after[0]), summary(before[0]));
    QVERIFY(f.movements().isEmpty());
    QCOMPARE(f.reasons().take(), QStringList{});
    QCOMPARE(f.catalog().liveProducts().value().size(), before.size());
}

// The write returns to the event loop between its steps; until it commits, the profile's
// connection reads nothing of it and its writes are refused.
void TestCsvImport::writeInStepsSeenOnlyWhenCommitted()
{
    CatalogFixture f;
    storeSamples(f);
    const CsvAnalysis analysis = largeAnalysis(f);
    const qint64 yerba = byCode(f, "779")->id;
    QCOMPARE(f.catalog().liveProducts().value().size(), 2);
    f.reasons().take();
    bool timerRan = false;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    QList<int> told;
    QList<bool> loopRan;
    QStringList seen;
    const CsvImportResult result = writeImport(f, analysis, [&](int written, int) {
        // The callback runs in the middle of the write. It notes whether the zero timer has fired,
        // which needs the event loop to have had control, then reads through the profile's
        // connection and tries a sale there. Returning true lets the write go on.
        told << written;
        loopRan << timerRan;
        seen << QStringLiteral("%1 productos, Yerba %2")
                    .arg(productCollection(f.db()).count())
                    .arg(f.product(yerba)->stock);
        try {
            f.catalog().products().adjustProductStock(yerba, "Venta #1", -1);
            seen << QStringLiteral("escribió");
        } catch (const WritesHeld &refused) {
            seen << refused.message();
        }
        return true;
    });
    QCOMPARE(result.touched, 2500);
    QVERIFY(!result.cancelled);
    QVERIFY2(told.size() >= 3, qPrintable(QString::number(told.size())));
    QCOMPARE(told.last(), 2500);
    // Progress must rise at each call and by no more than 1000 rows, which limits how much is
    // written before control is handed back.
    for (qsizetype i = 1; i < told.size(); ++i)
        QVERIFY(told[i] > told[i - 1] && told[i] - told[i - 1] <= 1000);
    QVERIFY(!loopRan.first() && loopRan.last());
    // The 3 counts the deleted product too. A set of size 2 means that each call saw the same two
    // texts, the data from before the import and the refusal, and that no sale got through to
    // "escribió".
    QCOMPARE(seen.first(), QStringLiteral("3 productos, Yerba 5"));
    QCOMPARE(seen.at(1), QStringLiteral("Se están guardando los productos de un CSV; probá de "
                                        "nuevo en unos segundos."));
    QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), 2);
    QCOMPARE(f.product(yerba)->stock, 9.0);
    QCOMPARE(f.reasons().take(), QStringList{"importación de CSV"});
    QCOMPARE(f.catalog().liveProducts().value().size(), 2501);
    // After the commit the same sale is accepted, so the hold on writes has been let go.
    QVERIFY(f.catalog().products().adjustProductStock(yerba, "Venta #1", -1));
}

// The import's log is written back into the database file once it is committed, so the file
// holds it without its -wal.
void TestCsvImport::databaseFileAloneHoldsTheImport()
{
    CatalogFixture f;
    storeSamples(f);
    QCOMPARE(imported(f, largeAnalysis(f)), 2500);
    const QString path = f.db().path();
    // QFileInfo gives size 0 for a missing file as well, so the check holds whether the log was
    // emptied or removed.
    QCOMPARE(QFileInfo(path + "-wal").size(), 0);
    const QString copy = m_dir.filePath("alone.sqlite");
    QVERIFY(QFile::copy(path, copy));
    sqlite3 *alone = nullptr;
    QCOMPARE(sqlite3_open_v2(copy.toUtf8().constData(), &alone, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    sqlite3_stmt *count = nullptr;
    QCOMPARE(sqlite3_prepare_v2(alone, "SELECT count(*) FROM \"Product\"", -1, &count, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(count), SQLITE_ROW);
    const int products = sqlite3_column_int(count, 0);
    // The statement is finalized first, since sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(count);
    sqlite3_close(alone);
    // 2499 new rows on top of the three samples; this plain count takes in the deleted one.
    QCOMPARE(products, 2502);
}

// The write reads the live products a few thousand at a time, with a return to the event loop
// (and the progress told) after each part, before it writes the first row.
void TestCsvImport::liveProductsAreReadInSteps()
{
    CatalogFixture f;
    f.db().write([&](WriteTxn &txn) {
        for (int i = 0; i < 6000; ++i) {
            Product p = initProduct();
            p.name = QStringLiteral("P%1").arg(i);
            p.barcode = QStringLiteral("C%1").arg(i);
            p.price = 5;
            productCollection(f.db()).put(txn, p);
        }
    });
    // The 6000 products are read in two parts, which gives the two "0/1" reports before "1/1". The
    // code belongs to the product stored last, so it is matched only if the read goes on past the
    // first part; otherwise its price would stay 5.
    const CsvAnalysis analysis = analyze(f, "Nombre;Precio;SKU\nÚltimo;7;C5999\n");
    QStringList told;
    const CsvImportResult result = writeImport(f, analysis, [&told](int written, int total) {
        told << QStringLiteral("%1/%2").arg(written).arg(total);
        return true;
    });
    QCOMPARE(result.touched, 1);
    QCOMPARE(told, QStringList({"0/1", "0/1", "1/1"}));
    QCOMPARE(byCode(f, "C5999")->price, 7.0);
}

void TestCsvImport::productWithoutStockCountsFromZero_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QStringList>("movements"); // reason, change, resulting stock
    // Without a stock column the stock stays unset, NaN, instead of turning into 0. With a stock
    // of 4 the movement has a change of 4 and a result of 4, and no "Stock base" comes before it,
    // as there was nothing to start from.
    QTest::newRow("a row without stock")
        << QByteArray("Nombre;Precio;SKU\nSin stock;7;NS\n") << "nan" << QStringList{};
    QTest::newRow("a row with stock") << QByteArray("Nombre;Precio;Stock;SKU\nSin stock;7;4;NS\n")
                                      << "4.0" << QStringList{"Actualización vía CSV 4.0 4.0"};
}

// A product stored without a stock (as another computer or an older version may leave it) has
// none to change: a row without stock records nothing, and a row's stock is counted from 0.
void TestCsvImport::productWithoutStockCountsFromZero()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, stock);
    QFETCH(QStringList, movements);
    CatalogFixture f;
    f.db().write([&](WriteTxn &txn) {
        Product p = initProduct();
        p.name = QStringLiteral("Sin stock");
        p.barcode = QStringLiteral("NS");
        p.price = 5;
        productCollection(f.db()).put(txn, p);
    });
    QVERIFY(std::isnan(byCode(f, "NS")->stock));
    QCOMPARE(imported(f, analyze(f, csv)), 1);
    QCOMPARE(byCode(f, "NS")->price, 7.0);
    const double back = byCode(f, "NS")->stock;
    QCOMPARE(std::isnan(back) ? QStringLiteral("nan") : shortestDecimalText(back), stock);
    QStringList written;
    for (const StockMovement &m : f.movements())
        written << m.description + " " + shortestDecimalText(m.quantityChange) + " "
                       + shortestDecimalText(m.resultingStock);
    QCOMPARE(written, movements);
}

void TestCsvImport::cancelledWriteKeepsNothing_data()
{
    QTest::addColumn<int>("stopAt");
    // Stops at the first report that counts a written row; a report of 0 would let the write go
    // on.
    QTest::newRow("after the first step") << 1;
    // At 2500 the rows are written but not yet committed, so even this late answer undoes the
    // whole import.
    QTest::newRow("with every row written") << 2500;
}

void TestCsvImport::cancelledWriteKeepsNothing()
{
    QFETCH(int, stopAt);
    CatalogFixture f;
    storeSamples(f);
    const CsvAnalysis analysis = largeAnalysis(f);
    const QList<Product> before = f.catalog().liveProducts().value();
    f.reasons().take();
    const CsvImportResult result =
        writeImport(f, analysis, [stopAt](int written, int) { return written < stopAt; });
    QVERIFY(result.cancelled);
    QCOMPARE(result.touched, 0);
    QCOMPARE(productCollection(f.db()).count(), 3);
    QCOMPARE(summary(*byCode(f, "779")), summary(before[0]));
    QVERIFY(f.movements().isEmpty());
    QCOMPARE(f.reasons().take(), QStringList{});
    QCOMPARE(f.catalog().liveProducts().value().size(), 2);
    // A cancelled import must also let go of its hold on writes, or this sale would throw
    // WritesHeld.
    QVERIFY(f.catalog().products().adjustProductStock(before[0].id, "Venta #1", -1));
}

void TestCsvImport::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");
    QTest::newRow("open quote") << QByteArray("Nombre;Precio\n\"Yerba;5\n")
                                << "El archivo CSV tiene comillas sin cerrar (fila 2).";
}

void TestCsvImport::unreadableFiles()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);
    CatalogFixture f;
    const CsvAnalysis analysis = analyze(f, csv);
    // The analysis does not throw for a file it cannot read: the message goes into error, with no
    // rows and dataRows 0. A path with no file, tried below, sets error too.
    QCOMPARE(analysis.error, std::optional<QString>(error));
    QCOMPARE(analysis.mapping.dataRows, 0);
    QVERIFY(analysis.rows.isEmpty());
    const CsvAnalysis missing = QCoro::waitFor(analyzeCsvFile(f.catalog().products(), m_dir.filePath("no.csv")));
    QVERIFY(missing.error);
}

void TestCsvImport::importNeedsTheRight()
{
    CatalogFixture f;
    const CsvAnalysis analysis = analyze(f, "Nombre;Precio\nPan;5\n");
    // The first analysis was made while the user could still manage the inventory. After the
    // switch a new analysis is refused through its error, and the write refuses the earlier one by
    // throwing, so having an analysis in hand does not replace the right.
    f.shell().state().currentUser().set(f.shell().addUser("Beto", "VENDEDOR", "5678"));
    const CsvAnalysis refused = analyze(f, "Nombre;Precio\nPan;5\n");
    QCOMPARE(refused.error, std::optional<QString>("Tu usuario no tiene permiso para gestionar el inventario."));
    QVERIFY(refused.rows.isEmpty());
    QVERIFY_THROWS_EXCEPTION(MessageError, imported(f, analysis));
    QVERIFY(f.catalog().products().allLiveProducts().isEmpty());
}

void TestCsvImport::backupBytes()
{
    CatalogFixture f;
    f.storeProduct("Yerba", "779", 5, [](Product &p) {
        p.costPrice = 50.5;
        p.minStock = 2;
        p.brand = QStringLiteral("Taragüí");
        setProductCategories(p, {"Bebidas", "Gaseosas"});
    });
    f.storeProduct("Leche", "L1", 1.5, [](Product &p) {
        // Only the single category is set here, without a list, and the backup falls back on it.
        // In the expected bytes the deleted product is left out, a missing cost or minimum is an
        // empty cell, and numbers have a point and at least one decimal.
        p.category = QStringLiteral("Lácteos");
        p.unitOfMeasure = QStringLiteral("Litro");
    });
    f.storeProduct("Nada", "N", 0, [](Product &p) { p.isDeleted = true; });
    QCOMPARE(buildInventoryBackupCsv(f.catalog().products()),
             QByteArray("\xEF\xBB\xBFNombre;Precio Venta;Precio Costo;Stock;Stock Minimo;SKU;Categoria;Marca;"
                        "Proveedor;Unidad Medida\r\n"
                        "Yerba;100.0;50.5;5.0;2.0;779;Bebidas | Gaseosas;Taragüí;;Unidad\r\n"
                        "Leche;100.0;;1.5;;L1;Lácteos;;;Litro"));
}

// A backup without the cost right has no cost column, and importing it keeps the stored costs.
void TestCsvImport::backupWithoutCostRight()
{
    CatalogFixture f(QStringLiteral("VENDEDOR"));
    const Product yerba = f.storeProduct("Yerba", "779", 5, [](Product &p) { p.costPrice = 50; });
    const QByteArray backup = buildInventoryBackupCsv(f.catalog().products());
    QCOMPARE(backup,
             QByteArray("\xEF\xBB\xBFNombre;Precio Venta;Stock;Stock Minimo;SKU;Categoria;Marca;"
                        "Proveedor;Unidad Medida\r\nYerba;100.0;5.0;;779;;;;Unidad"));
    // The import needs a right that the first role lacks, so an administrator runs it.
    f.shell().state().currentUser().set(f.shell().addUser("Admin", "ADMIN", "5678"));
    // The file has headers but no cost among them, so the cost counts as absent and stays 50.
    // Lookup by position must not step in: place 2 holds the stock in this file, and its 5 would
    // become the cost.
    QCOMPARE(imported(f, analyze(f, backup)), 1);
    QCOMPARE(f.product(yerba.id)->costPrice, std::optional<double>(50));
}

void TestCsvImport::backupRoundTrip()
{
    CatalogFixture f;
    // The values hold what the format has to protect: the delimiter, quotes, leading zeros and, in
    // the next product, a line feed.
    f.storeProduct("Yerba; \"La Buena\"", "00123", 5, [](Product &p) {
        p.costPrice = 50;
        p.supplierName = QStringLiteral("Distribuidora \"Sur\"");
        setProductCategories(p, {"Almacén", "Infusiones"});
    });
    f.storeProduct("Aceite\nde oliva", "A-1", 2.5, [](Product &p) { p.unitOfMeasure = QStringLiteral("Litro"); });
    const QByteArray first = buildInventoryBackupCsv(f.catalog().products());
    // Both rows count as touched although they change no exported value.
    QCOMPARE(imported(f, analyze(f, first)), 2);
    QCOMPARE(f.catalog().products().allLiveProducts().size(), 2);
    QCOMPARE(buildInventoryBackupCsv(f.catalog().products()), first);
}

void TestCsvImport::saveActions()
{
    // The file name offered uses whole milliseconds, so these microseconds show up in it as
    // 1767000000123.
    FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1767000000123456));
    CatalogFixture f;
    f.storeProduct("Yerba", "779", 5);
    RecordingFileDialogs dialogs;
    QWidget screen;
    screen.show();
    WidgetDriver driver(&screen);
    // Yerba is stored, but the export goes by the live products the catalog has already loaded.
    // Until they are read below, it reports none and opens no dialog.
    exportInventoryBackupCsv(&screen, f.catalog());
    QCOMPARE(driver.snackText(), QString("No hay productos para exportar."));
    QVERIFY(dialogs.requests().isEmpty());

    f.catalog().liveProducts().value();
    dialogs.answer(m_dir.filePath("backup.csv"));
    exportInventoryBackupCsv(&screen, f.catalog());
    QCOMPARE(dialogs.requests().last().title, QString("Guardar Copia de Seguridad (Backup)"));
    QCOMPARE(dialogs.requests().last().start, QString("Backup_Inventario_1767000000123.csv"));
    QCOMPARE(driver.snackText(), QString("¡Backup guardado con éxito!"));
    QFile backup(m_dir.filePath("backup.csv"));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), buildInventoryBackupCsv(f.catalog().products()));

    dialogs.answer(m_dir.filePath("plantilla.csv"));
    saveCsvTemplate(&screen);
    QCOMPARE(dialogs.requests().last().start, QString("plantilla_productos_vendrix.csv"));
    QCOMPARE(driver.snackText(), QString("Plantilla guardada: abrila en Excel y pegá tus productos ahí."));
    // The folder in this path does not exist, so the file cannot be created and the snack is of
    // the Error kind.
    dialogs.answer(m_dir.filePath("sin/carpeta/plantilla.csv"));
    saveCsvTemplate(&screen);
    QVERIFY(driver.snackText().startsWith("Error al guardar la plantilla: "));
    QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Error));
    // No answer is set this time. The dialog is still asked for, which brings the requests to
    // four; the export refused at the start added none.
    saveCsvTemplate(&screen);
    QCOMPARE(dialogs.requests().size(), 4);
}

QTEST_MAIN(TestCsvImport)
#include "tst_csv_import.moc"
