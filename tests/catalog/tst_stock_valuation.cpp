/*
 * Values the inventory at cost and at a chosen price list, then follows the same figures into the
 * CSV, the PDF and the screen. samples() is the shared input: it feeds the filter options, the
 * totals and the screen, so a change there shifts the expected numbers of all three. valueStock()
 * does the calculation, and the reports receive its result together with the filters that produced
 * it. Seeing costs needs a permission, which the screen checks before it shows or exports
 * anything.
 */
#include "support/CatalogFixture.h"

#include "catalog/documents/ValuationReports.h"
#include "catalog/inventory/StockValuation.h"
#include "catalog/screens/inventory/StockValuationScreen.h"
#include "data/Money.h"
#include "support/PdfReader.h"
#include "support/ProductSamples.h"
#include "support/RecordingFileDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

Product product(const QString &name, double stock, double price, std::optional<double> cost,
                const std::function<void(Product &)> &edit = {})
{
    Product p = initProduct();
    p.name = name;
    p.stock = stock;
    p.price = price;
    p.costPrice = cost;
    if (edit)
        edit(p);
    return p;
}

// Sets both values at once; an empty one leaves the variant to fall back on the product's price or
// cost.
ProductVariant priced(ProductVariant v, std::optional<double> price, std::optional<double> cost)
{
    v.price = price;
    v.costPrice = cost;
    return v;
}

QString itemsText(const StockValuation &valuation)
{
    QStringList items;
    // Writes each item as "label stock x cost / value". Passing all the texts to one arg() call
    // fills the places in a single pass, so a % inside a label is not taken for a placeholder.
    for (const ValuedItem &item : valuation.items)
        items << QStringLiteral("%1 %2x%3/%4").arg(item.label, shortestDecimalText(item.stock),
                                                    shortestDecimalText(item.unitCost),
                                                    shortestDecimalText(item.unitValue));
    return items.join(", ");
}

// Products that show every fallback of cost and value.
QList<Product> samples()
{
    return {
        product("Yerba", 2, 100, 60, [](Product &p) {
            // The spaces around the category and around Promo below are deliberate: filters and
            // options must treat both names as trimmed.
            p.category = QStringLiteral(" Almacén ");
            p.brand = QStringLiteral("Taragüí");
            p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 80.0}, {QStringLiteral(" Promo "), 90.0}};
        }),
        product("Agotado", 0, 10, 5, [](Product &p) {
            p.category = QStringLiteral("Limpieza");
            // This product is out of stock and is never valued, yet its category and its Feria
            // list must still be offered as options.
            p.customPrices = QList<PriceTier>{{QStringLiteral("Feria"), 1.0}};
        }),
        product("Remera", 99, 500, 200, [](Product &p) {
            p.category = QStringLiteral("Almacén");
            p.hasVariants = true;
            // S has its own price and cost, M falls back on the product's 500 and 200, and L is
            // left out because its stock is 0.
            p.variants = QList<ProductVariant>{priced(variant("S", 1), 450.0, 150.0), priced(variant("M", 2), {}, {}),
                                               variant("L", 0)};
            // A tier without a price does not apply, so under Mayorista the variants keep their
            // usual values.
            p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), std::nullopt}};
        }),
        product("Sin variantes", 1, 30, {}, [](Product &p) {
            // Marked as having variants but with none in the list: it is valued as a plain
            // product, with its stock of 1 and a missing cost counted as 0.
            p.hasVariants = true;
            p.variants = QList<ProductVariant>{};
            p.categories = QStringList{"Almacén"};
        }),
    };
}

} // namespace

class TestStockValuation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void options();
    void totals_data();
    void totals();
    void loss();
    void csvBytes();
    void pdfText();
    void screen();
    void screenStates();
};

void TestStockValuation::options()
{
    const ValuationOptions options = valuationOptions(samples());
    QCOMPARE(options.categories, (QStringList{"Todas", "Almacén", "Limpieza"}));
    QCOMPARE(options.brands, (QStringList{"Todas", "Taragüí"}));
    // Price lists come in the order the products first name them, trimmed and without repeats,
    // after the base list. Sorting them would put Feria first.
    QCOMPARE(options.priceLists, (QStringList{"Precio de Venta Base", "Mayorista", "Promo", "Feria"}));
}

void TestStockValuation::totals_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("items");
    QTest::addColumn<double>("units");
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("value");
    // Units: 2 + 1 + 2 + 1 = 6. Cost: 120 + 150 + 400 + 0 = 670. Value: 200 + 450 + 1000 + 30 =
    // 1680.
    QTest::newRow("base list") << "Todas" << "Todas" << "Precio de Venta Base"
                               << "Yerba 2.0x60.0/100.0, Remera - S 1.0x150.0/450.0, Remera - M 2.0x200.0/500.0, "
                                  "Sin variantes 1.0x0.0/30.0"
                               << 6.0 << 670.0 << 1680.0;
    // Only Yerba has a Mayorista price, 80 instead of 100, so the value drops by 2 x 20 to 1640
    // and the cost stays the same.
    QTest::newRow("tier wins over the variant's price")
        << "Todas" << "Todas" << "Mayorista"
        << "Yerba 2.0x60.0/80.0, Remera - S 1.0x150.0/450.0, Remera - M 2.0x200.0/500.0, Sin variantes 1.0x0.0/30.0"
        << 6.0 << 670.0 << 1640.0;
    // The tier is stored as " Promo " and still matches: 2 x 90 = 180.
    QTest::newRow("tier names compare trimmed") << "Todas" << "Taragüí" << "Promo" << "Yerba 2.0x60.0/90.0" << 2.0
                                                << 120.0 << 180.0;
    // Yerba matches in spite of the spaces in its category. "Sin variantes" is left out, since it
    // has Almacén only in its categories list and the filter looks at the single category.
    QTest::newRow("single category, trimmed") << "Almacén" << "Todas" << "Precio de Venta Base"
        << "Yerba 2.0x60.0/100.0, Remera - S 1.0x150.0/450.0, Remera - M 2.0x200.0/500.0" << 5.0 << 670.0 << 1650.0;
    // The one product in Limpieza has no stock, so there are no items and every total is 0.
    QTest::newRow("nothing matches") << "Limpieza" << "Todas" << "Feria" << "" << 0.0 << 0.0 << 0.0;
}

void TestStockValuation::totals()
{
    QFETCH(QString, category);
    QFETCH(QString, brand);
    QFETCH(QString, list);
    QFETCH(QString, items);
    QFETCH(double, units);
    QFETCH(double, cost);
    QFETCH(double, value);
    // The braces fill the filters by position: category, brand, price list.
    const StockValuation valuation = valueStock(samples(), {category, brand, list});
    QCOMPARE(itemsText(valuation), items);
    QCOMPARE(valuation.units, units);
    QCOMPARE(valuation.cost, cost);
    QCOMPARE(valuation.value, value);
}

// A cost above the price gives a negative margin, 7.5 - 20 = -12.5, printed with the minus before
// the currency sign.
void TestStockValuation::loss()
{
    const StockValuation valuation = valueStock({product("Caro", 1, 7.5, 20)}, {});
    QCOMPARE(moneyText(valuation.margin()), QString("-$12.50"));
}

// Compares the whole file byte by byte, so separators, blank lines and the missing line end after
// the last row are all fixed here. Cost is 5 x 1 = 5 and value 12.5 + 3 = 15.5, which leaves a
// margin of 10.5.
void TestStockValuation::csvBytes()
{
    // Filters left at their defaults print as "Todas" and the base price list.
    const ValuationFilters filters;
    const StockValuation valuation =
        valueStock({product("Yerba, \"suave\"", 5, 2.5, 1), product("=HIPER()", 1, 3, {})}, filters);
    const DateTime at = DateTime::fromLocal(2026, 12, 31, 9, 5);
    QCOMPARE(valuationCsv(valuation, filters, at),
             QByteArray("Reporte de Valoracion de Inventario\r\nFecha,2026-12-31 09:05\r\n"
                        "Filtros,Categoría: Todas,Marca: Todas,Lista: Precio de Venta Base\r\n\r\n"
                        "Producto,Stock,Costo U.,Valor U.,Costo Tot.,Valor Tot.\r\n"
                        "\"Yerba, \"\"suave\"\"\",5.0,1.0,2.5,5.0,12.5\r\n'=HIPER(),1.0,0.0,3.0,0.0,3.0\r\n\r\n"
                        "Resumen Global\r\nTotal Items,6.0\r\nCosto Total de Inventario,5.0\r\n"
                        "Valor de Venta Estimado,15.5\r\nMargen de Ganancia Estimado,10.5"));
}

void TestStockValuation::pdfText()
{
    const ValuationFilters filters{"Todas", "Todas", "Mayorista"};
    // The product has no Mayorista tier, so it is valued at its base price of 7.5 even though the
    // heading names that list.
    const QByteArray pdf = valuationPdf(valueStock({product("Caro", 1, 7.5, 20)}, filters),
                                        filters, DateTime::fromLocal(2026, 12, 31, 9, 5));
    PdfReader reader(pdf);
    QCOMPARE(reader.pageCount(), 1);
    const QString text = reader.allText();
    for (const char *part :
         {"Reporte de Valoracion de Inventario", "Fecha: 2026-12-31 09:05",
          "Filtros: Categoría=Todas | Marca=Todas | Lista=Mayorista", "Costo Tot.", "$20.00",
          "Total Items: 1.0", "Margen de Ganancia Estimado: -$12.50"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
}

void TestStockValuation::screen()
{
    CatalogFixture f;
    for (Product p : samples()) {
        // Barcodes are unique in the database and the samples are built without one, so each takes
        // its name.
        p.barcode = p.name;
        f.shell().profile().store(p);
    }
    RecordingFileDialogs dialogs;
    QTemporaryDir dir;
    // The answer is set before the export asks for a path, so no real dialog has to open.
    dialogs.answer(dir.filePath("v.csv"));
    StockValuationScreen screen(f.catalog());
    screen.resize(900, 700);
    screen.show();
    auto *category = screen.findChild<QComboBox *>("valuationCategory");
    QCOMPARE(category->itemText(0), QString("Categoría: Todas"));
    QCOMPARE(screen.findChild<QLabel *>("valuationValueAmount")->text(), QString("$1680.00"));
    QCOMPARE(screen.findChild<QLabel *>("valuationCostCaption")->text(), QString("Suma de costos de 6.0 unidades"));
    category->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so the
    // test emits it to make the screen apply the filter.
    Q_EMIT category->activated(2);
    // Index 2 is Limpieza, whose only product has a stock of 0.
    QCOMPARE(screen.findChild<QLabel *>("valuationValueAmount")->text(), QString("$0.00"));
    QCOMPARE(screen.filters().category, QString("Limpieza"));
    screen.exportCsv();
    QCOMPARE(dialogs.requests().last().title, QString("Guardar Reporte CSV"));
    QCOMPARE(dialogs.requests().last().start, QString("valoracion_inventario.csv"));
    QFile file(dir.filePath("v.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The export uses the filter chosen on the screen, not the defaults.
    QVERIFY(file.readAll().contains("Categoría: Limpieza"));
}

void TestStockValuation::screenStates()
{
    CatalogFixture f;
    {
        // The block ends this screen before the user changes, so the message below belongs to a
        // new one.
        StockValuationScreen screen(f.catalog());
        QCOMPARE(screen.findChild<QLabel *>("valuationMessage")->text(), QString("No hay productos en el inventario."));
    }
    // From here on the current user's role may not see costs.
    f.shell().state().currentUser().set(f.shell().addUser("Beto", "VENDEDOR", "5678"));
    f.storeProduct("Yerba", "779", 1);
    RecordingFileDialogs dialogs;
    StockValuationScreen screen(f.catalog());
    QCOMPARE(screen.findChild<QLabel *>("valuationMessage")->text(),
             QString("Error: Tu usuario no tiene permiso para ver costos."));
    // The export must stop before it asks for a file name, so no dialog request is recorded.
    screen.exportCsv();
    QVERIFY(dialogs.requests().isEmpty());
}

QTEST_MAIN(TestStockValuation)
#include "tst_stock_valuation.moc"
