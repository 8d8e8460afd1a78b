// Product editor over 100,000 stored products: the live product list's first read (which the
// sale and inventory screens make before the editor opens), opening the editor (the first
// opening prepares the suggestion lists; later ones reuse them), a keystroke in the brand
// chooser, and 4 axes of 10 values generated into 10,000 variant rows and shown.
#include "catalog/CatalogState.h"
#include "catalog/ProductCategories.h"
#include "catalog/editor/VariantTable.h"
#include "catalog/screens/editor/ProductEditorScreen.h"

#include "support/ShellStateFixture.h"
#include "support/WallTimes.h"

#include "data/ProductQueries.h"
#include "support/BenchClock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <cstdio>

namespace {

// The stored products and the live list read below both scale with this figure; the 10,000 variant
// rows do not depend on it.
constexpr int kProducts = 100000;

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that; set later, it would have no effect on this run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ShellStateFixture shell;
    shell.state().currentUser().set(shell.addUser(QStringLiteral("Ana"), QStringLiteral("ADMIN"), QStringLiteral("1234")));
    shell.db().write([&](WriteTxn &txn) {
        for (int i = 0; i < kProducts; ++i) {
            Product p = initProduct();
            p.name = QStringLiteral("Producto %1").arg(i);
            // The index is padded to seven digits, which gives every product its own barcode: 42
            // becomes 7790000042.
            p.barcode = QStringLiteral("779%1").arg(i, 7, 10, QLatin1Char('0'));
            p.companyId = QStringLiteral("EMPRESA_A");
            p.price = 100 + i % 900;
            p.stock = i % 50;
            // The moduli fix how many distinct values there are: 300 brands, 200 suppliers, 50
            // tags and 30 attributes. Product 1000, for example, gets Marca 100 and Proveedor 0.
            p.brand = QStringLiteral("Marca %1").arg(i % 300);
            p.supplierName = QStringLiteral("Proveedor %1").arg(i % 200);
            p.tags = QStringList{QStringLiteral("Etiqueta %1").arg(i % 50)};
            p.attributes = QStringList{QStringLiteral("Atributo %1").arg(i % 30)};
            p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), p.price * 0.8}};
            setProductCategories(p, {QStringLiteral("Categoría %1").arg(i % 40)});
            productCollection(shell.db()).put(txn, p);
        }
    });
    CatalogState catalog(shell.state());
    catalog.taxonomy().ensureTaxonomySeeded();

    QList<double> first, later;
    // This read comes before any editor is built; otherwise the first opening would bear its cost
    // and the two figures would mix.
    const double read = milliseconds([&] { catalog.liveProducts().value(); });
    // The screen is built and destroyed inside the lambda without being shown, so this figure has
    // no layout or painting in it, unlike those of the loop below.
    first.append(milliseconds([&] { ProductEditorScreen screen(catalog, std::nullopt); }));
    for (int i = 0; i < 10; ++i)
        later.append(milliseconds([&] {
            ProductEditorScreen screen(catalog, std::nullopt);
            screen.resize(800, 1200);
            screen.show();
            // Handles the events posted by show() within the measured time; the screen's
            // destruction as the lambda ends is counted too.
            QCoreApplication::processEvents();
        }));
    summary("live product list read (shared with sale, inventory)", {read});
    summary("first opening (prepares the suggestion lists)", first);
    summary("opening with the product list held", later);

    ProductEditorScreen screen(catalog, std::nullopt);
    screen.resize(800, 1200);
    screen.show();
    QCoreApplication::processEvents();
    auto *brand = screen.findChild<QLineEdit *>(QStringLiteral("productBrand"));
    brand->setFocus();
    QList<double> keys;
    // Eight characters give eight samples. The text builds up from "M" to "Marca 12", so each key
    // meets a longer query than the one before.
    for (const char c : QByteArray("Marca 12"))
        keys.append(milliseconds([&] {
            QTest::keyClick(brand, c);
            QCoreApplication::processEvents();
        }));
    summary("keystroke in the brand chooser", keys);

    screen.setHasVariants(true);
    ProductEditorState &state = screen.state();
    for (const QString &axis : {QStringLiteral("Color"), QStringLiteral("Talle"), QStringLiteral("Tela"), QStringLiteral("Corte")}) {
        QStringList values;
        for (int v = 0; v < 10; ++v)
            values.append(axis + QString::number(v));
        // Ten distinct values per axis, Color0 to Color9 for the first, make 10 x 10 x 10 x 10 =
        // 10,000 combinations; an eleventh value in one axis would add 1,000.
        state.attributeAxes.append({axis, values});
    }
    const double generated = milliseconds([&] {
        screen.variants().generateCombinations();
        screen.setHasVariants(true);
        QCoreApplication::processEvents();
    });
    summary("4 x 10 axes into 10,000 rows, shown", {generated});
    // The width of size() depends on the platform, so it is cast to match %lld. The printed count
    // lets the 10,000 of the label be checked.
    std::printf("rows: %lld\n", qlonglong(state.variantRows.size()));
    return 0;
}
