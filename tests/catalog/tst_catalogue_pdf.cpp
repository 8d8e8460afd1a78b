/*
 * Checks the printable product catalogue from its small text rules to the finished PDF and the
 * dialog that exports it. Layout tests build a document in memory through catalogue(), with a
 * fixed date and no image loading, then open it with PdfReader to look for text, positions or
 * pixel colours. Image tests load photos from a temporary folder and a FakeHttpServer. The last
 * test works the dialog itself and looks at what reaches the print and share sinks. Page positions
 * are in points, so pixel checks depend on the resolution passed to render().
 */
#include "support/CatalogFixture.h"

#include "catalog/documents/CatalogueDocument.h"
#include "catalog/documents/CataloguePages.h"
#include "catalog/screens/documents/CatalogueExportDialog.h"
#include "printing/layout/PdfRenderer.h"
#include "support/FakeHttpServer.h"
#include "support/PdfReader.h"
#include "support/RecordingPrintSink.h"
#include "support/RecordingShareSink.h"
#include "support/WidgetDriver.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The price of 100 and the stock of 5 are what tests expect when they set nothing else. The
// barcode is the start of the name in capitals, so it also appears wherever a layout prints
// barcodes.
Product sample(const QString &name, const QString &category = {}, double stock = 5)
{
    Product product = initProduct();
    product.name = name;
    product.barcode = name.left(3).toUpper();
    product.price = 100;
    product.stock = stock;
    // An empty category leaves the field unset, which is the case that groupsInOrder() expects
    // under "SIN CATEGORÍA".
    if (!category.isEmpty())
        product.category = category;
    return product;
}

// The name doubles as SKU. Without an image argument the path stays unset, and so the variant
// offers no cover.
ProductVariant variant(const QString &name, double stock, std::optional<QString> image = {})
{
    ProductVariant v = initProductVariant();
    v.name = name;
    v.sku = name;
    v.stock = stock;
    v.imagePath = std::move(image);
    return v;
}

// Encodes a one-colour picture in memory, for a file on disk or a server's answer.
QByteArray jpeg(QColor colour, QSize size = QSize(40, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so it must be named here.
    image.save(&buffer, "JPG");
    return bytes;
}

// Takes the same steps as an export, filter, page building and rendering, but with the images
// handed in. With the default empty hash no product has a loaded photo. The date is fixed so that
// tests can search for it.
QByteArray catalogue(const QList<Product> &products, const CatalogueOptions &options,
                     const QHash<QString, QImage> &images = {},
                     const QString &date = QStringLiteral("05/03/2025"))
{
    CataloguePdfBuilder builder{filterCatalogueProducts(products, options), options, images,
                                QImage(), date};
    return renderPdf(buildCataloguePages(builder));
}

CatalogueOptions layoutOptions(const QString &layout, const QString &format = QStringLiteral("a4p"))
{
    CatalogueOptions options;
    options.layout = layout;
    options.pageFormat = format;
    return options;
}

} // namespace

// The tests go from pure functions through single layouts to loading and the dialog, so the first
// failure usually points at the lowest layer affected.
class CataloguePdfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pureRules();
    void pageFormatsAndMargins_data();
    void pageFormatsAndMargins();
    void gridRowOfLandscapeKeepsCellWidths();
    void placeholdersWithoutPhoto_data();
    void placeholdersWithoutPhoto();
    void stockTexts_data();
    void stockTexts();
    void groupsInOrder();
    void chipsAndBandText_data();
    void chipsAndBandText();
    void footerPagesAndOff();
    void listShadingRunsAcrossGroups();
    void imagesLoadOnceAndFailuresAreLeftOut();
    void neverAnsweringPhotoEndsByTheTimeLimit();
    void dialogFiltersAndHandsOver();
};

void CataloguePdfTest::pureRules()
{
    Product tiered = sample(QStringLiteral("Yerba"));
    tiered.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 80.0}};
    // The named list's price is used if the product has one. A product without tiers, or a list it
    // does not know, falls back to the base price of 100.
    QCOMPARE(catalogueListPrice(tiered, QStringLiteral("Mayorista")), 80.0);
    QCOMPARE(catalogueListPrice(sample(QStringLiteral("Mate")), QStringLiteral("Mayorista")),
             100.0);
    QCOMPARE(catalogueListPrice(tiered, QStringLiteral("Minorista")), 100.0);

    Product kilos = sample(QStringLiteral("Queso"), {}, 2.5);
    kilos.unitOfMeasure = QStringLiteral("Kg");
    // The text joins amount and unit, and "Unidad" stands in when the sample sets no unit. Zero
    // gives words instead of "0 Unidad".
    QCOMPARE(catalogueStockText(kilos), QStringLiteral("2.5 Kg"));
    QCOMPARE(catalogueStockText(sample(QStringLiteral("Yerba"))), QStringLiteral("5 Unidad"));
    QCOMPARE(catalogueStockText(sample(QStringLiteral("Yerba"), {}, 0)),
             QStringLiteral("Sin stock"));

    Product six = sample(QStringLiteral("Remera"));
    six.hasVariants = true;
    six.variants = QList<ProductVariant>{variant("S", 1),  variant("M", 1),   variant("L", 1),
                                         variant("XL", 1), variant("XXL", 1), variant("3XL", 1)};
    // Four names are written out and the rest only counted: 6 - 4 = +2.
    QCOMPARE(catalogueVariantNames(six), QStringLiteral("S, M, L, XL +2"));

    // The cover comes from a variant when the product has no image of its own.
    Product cover = sample(QStringLiteral("Buzo"));
    cover.hasVariants = true;
    ProductVariant plain = variant("A", 1);
    ProductVariant gallery = variant("B", 1);
    gallery.additionalImagePaths = QStringList{QStringLiteral("b.jpg")};
    // The first variant has no picture at all and the second only an additional one, so the search
    // has to go past the first and look into the gallery too.
    cover.variants = QList<ProductVariant>{plain, gallery};
    QCOMPARE(catalogueCoverImage(cover), QStringLiteral("b.jpg"));
    cover.mainImage = QStringLiteral("own.jpg");
    QCOMPARE(catalogueCoverImage(cover), QStringLiteral("own.jpg"));

    Product categorised = sample(QStringLiteral("Jabón"));
    categorised.categories = QStringList{QStringLiteral("Limpieza"),
                                         QStringLiteral("Sin categoría"), QStringLiteral("Baño")};
    // The placeholder category is left out even when it stands between real ones.
    QCOMPARE(catalogueCategoriesText(categorised), QStringLiteral("Limpieza, Baño"));

    CatalogueOptions options;
    // A category may hold characters that mean something in a path, so the slash must not reach
    // the file name.
    options.category = QStringLiteral("A/../b");
    const QString name = catalogueFileName(options, 1735689600123);
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(name.endsWith(QStringLiteral("_grid_1735689600123.pdf")));
    // Default options contribute "Todas" and "grid" to the name; the number passed in ends it.
    QCOMPARE(catalogueFileName(CatalogueOptions{}, 5), QStringLiteral("Catalogo_Todas_grid_5.pdf"));
    QCOMPARE(formatCatalogueDate(QDate(2025, 3, 5)), QStringLiteral("05/03/2025"));
}

void CataloguePdfTest::pageFormatsAndMargins_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("left");
    // Sizes are in points. The last column is the left margin, which is 24, 20 or 16 depending on
    // the page format.
    QTest::newRow("a4p grid") << "a4p"
                              << "grid" << QSizeF(595.28, 841.89) << 24.0;
    QTest::newRow("a4l list") << "a4l"
                              << "list" << QSizeF(841.89, 595.28) << 20.0;
    QTest::newRow("a5 table") << "a5"
                              << "table" << QSizeF(419.53, 595.28) << 16.0;
    QTest::newRow("letter grid") << "letter"
                                 << "grid" << QSizeF(612, 792) << 24.0;
    // A format key that is not known gives the size and margin of a4p.
    QTest::newRow("unknown key") << "b5"
                                 << "table" << QSizeF(595.28, 841.89) << 24.0;
}

void CataloguePdfTest::pageFormatsAndMargins()
{
    QFETCH(QString, format);
    QFETCH(QString, layout);
    QFETCH(QSizeF, size);
    QFETCH(qreal, left);
    PdfReader reader(catalogue({sample(QStringLiteral("Yerba"))}, layoutOptions(layout, format)));
    // Compared in whole points, so that small rounding in the PDF's page box does not matter.
    QCOMPARE(reader.pageSize().toSize(), size.toSize());
    QVERIFY(reader.title().startsWith(QStringLiteral("Catálogo de productos - ")));
    // The band starts at the left margin.
    const QImage page = reader.render(0, 144);
    // At 144 dpi a point is two pixels, so the lambda takes points and doubles them; it samples 30
    // points below the top. Red is tested as well as blue because white paper is also high in
    // blue.
    const auto indigo = [&](qreal x) {
        const QRgb p = page.pixel(int(x * 2), int(30 * 2));
        return qBlue(p) > 120 && qRed(p) < 80;
    };
    // One probe 2 points outside the margin and one 4 points inside it hold the band's edge
    // between them.
    QVERIFY(!indigo(left - 2));
    QVERIFY(indigo(left + 4));
}

void CataloguePdfTest::gridRowOfLandscapeKeepsCellWidths()
{
    QList<Product> seven;
    // Seven products fill two rows of three and leave one over.
    for (int i = 1; i <= 7; ++i)
        seven << sample(QStringLiteral("Producto %1").arg(i));
    CatalogueOptions options = layoutOptions(QStringLiteral("grid"), QStringLiteral("a4l"));
    options.includePhotos = false;
    PdfReader reader(catalogue(seven, options));
    // Three cards a row: the seventh starts the third row alone, at the first column.
    const qreal cell = (841.89 - 40 - 16) / 3;
    QVERIFY(reader.textIn(0, QRectF(20, 0, cell, 595)).contains(QStringLiteral("Producto 7")));
    QVERIFY(reader.textIn(0, QRectF(20 + cell + 8, 0, cell, 595))
                .contains(QStringLiteral("Producto 5")));
    // This area spans columns two and three. A last card that was centred or stretched would show
    // up in it.
    QVERIFY(!reader.textIn(0, QRectF(20 + cell + 8, 0, 2 * cell, 595))
                 .contains(QStringLiteral("Producto 7")));
}

void CataloguePdfTest::placeholdersWithoutPhoto_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("placeholder");
    // Each layout has its own way to show a missing photo; the table prints nothing for it.
    QTest::newRow("grid") << "grid"
                          << "Sin foto";
    QTest::newRow("list") << "list"
                          << "-";
    QTest::newRow("table") << "table"
                           << "";
}

void CataloguePdfTest::placeholdersWithoutPhoto()
{
    QFETCH(QString, layout);
    QFETCH(QString, placeholder);
    const QString text =
        PdfReader(catalogue({sample(QStringLiteral("Yerba"))}, layoutOptions(layout))).text();
    // Checks both directions: the grid must have the words, and the other layouts must not.
    QCOMPARE(text.contains(QStringLiteral("Sin foto")), placeholder == QStringLiteral("Sin foto"));
    // Text extraction may put a line break or a space next to the dash, so several forms are
    // accepted.
    if (layout == QStringLiteral("list"))
        QVERIFY(text.contains(QStringLiteral("\n-\n")) || text.contains(QStringLiteral("- "))
                || text.contains(QStringLiteral("-\n")));
}

void CataloguePdfTest::stockTexts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("text");
    // The grid uses a longer wording than the other two. "Sin stock" alone would also be found
    // inside it, so the full text is needed to tell them apart.
    QTest::newRow("grid") << "grid"
                          << "Sin stock disponible";
    QTest::newRow("list") << "list"
                          << "Sin stock";
    QTest::newRow("table") << "table"
                           << "Sin stock";
}

void CataloguePdfTest::stockTexts()
{
    QFETCH(QString, layout);
    QFETCH(QString, text);
    CatalogueOptions options = layoutOptions(layout);
    options.showStock = true;
    Product sizes = sample(QStringLiteral("Remera"));
    sizes.hasVariants = true;
    // One variant sold out and one with 3 left, so that both variant wordings appear on the same
    // page.
    sizes.variants = QList<ProductVariant>{variant("S", 0), variant("M", 3)};
    const QString page =
        PdfReader(catalogue({sample(QStringLiteral("Yerba"), {}, 0), sizes}, options)).text();
    QVERIFY(page.contains(text));
    // Stock per variant is expected only in the grid and list layouts.
    if (layout != QStringLiteral("table")) {
        QVERIFY(page.contains(QStringLiteral("Agotado")));
        QVERIFY(page.contains(QStringLiteral("3 un.")));
    }
}

void CataloguePdfTest::groupsInOrder()
{
    CatalogueOptions options = layoutOptions(QStringLiteral("list"));
    options.groupByCategory = true;
    const QString text =
        PdfReader(catalogue({sample(QStringLiteral("Suelto")),
                             sample(QStringLiteral("Coca"), QStringLiteral("Bebidas")),
                             sample(QStringLiteral("Arroz"), QStringLiteral("almacén")),
                             sample(QStringLiteral("Fanta"), QStringLiteral("Bebidas"))},
                            options))
            .text();
    const qsizetype almacen = text.indexOf(QStringLiteral("ALMACÉN"));
    const qsizetype bebidas = text.indexOf(QStringLiteral("BEBIDAS"));
    const qsizetype none = text.indexOf(QStringLiteral("SIN CATEGORÍA"));
    // The groups are sorted without regard to case, since a plain comparison would put "almacén"
    // after "Bebidas". Products without a category come last wherever they stood in the input.
    QVERIFY(almacen >= 0 && almacen < bebidas && bebidas < none);
    QVERIFY(text.contains(QStringLiteral("2 productos")));
    // The character after the word matters: "1 producto" alone would also be found in a plural
    // such as "11 productos".
    QVERIFY(text.contains(QStringLiteral("1 producto\n"))
            || text.contains(QStringLiteral("1 producto ")));
}

void CataloguePdfTest::chipsAndBandText_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("showListName");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("chips");
    // The price list is set in the test body for this row too. With its name switched off it must
    // not count as a filter on the page.
    QTest::newRow("no filters") << "Todas" << false << "Todos los productos" << QStringList{};
    QTest::newRow("category and list")
        << "Limpieza" << true << "Filtros aplicados" << QStringList{"Limpieza", "Lista: Mayorista"};
}

void CataloguePdfTest::chipsAndBandText()
{
    QFETCH(QString, category);
    QFETCH(bool, showListName);
    QFETCH(QString, summary);
    QFETCH(QStringList, chips);
    CatalogueOptions options = layoutOptions(QStringLiteral("table"));
    options.category = category;
    options.priceList = QStringLiteral("Mayorista");
    options.showListName = showListName;
    options.businessName = QStringLiteral("Almacén Don Tito");
    Product product = sample(QStringLiteral("Lavandina"), QStringLiteral("Limpieza"));
    // Differs from the base price of 100, so "$75.50" can only come from the list. It is expected
    // in both rows: hiding the list's name does not change which price is used.
    product.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 75.5}};
    PdfReader reader(catalogue({product}, options));
    const QString text = reader.text();
    QVERIFY(text.contains(QStringLiteral("ALMACÉN DON TITO")));
    QVERIFY(text.contains(QStringLiteral("Impreso el 05/03/2025")));
    QVERIFY(text.contains(summary));
    for (const QString &chip : chips)
        QVERIFY2(text.contains(chip), qPrintable(chip));
    // The list's label may appear only when it was asked for.
    QVERIFY(!text.contains(QStringLiteral("Lista: ")) || showListName);
    QVERIFY(text.contains(QStringLiteral("$75.50")));
    // The filter text follows the same switch; with no category and no list name it is empty.
    QCOMPARE(catalogueFilterText(options),
             showListName ? QStringLiteral("Limpieza  |  Mayorista") : QString());
}

void CataloguePdfTest::footerPagesAndOff()
{
    QList<Product> many;
    // 70 rows are more than one table page holds, which the page numbering and the second band
    // need.
    for (int i = 0; i < 70; ++i)
        many << sample(QStringLiteral("Artículo %1").arg(i));
    CatalogueOptions options = layoutOptions(QStringLiteral("table"));
    options.includePhotos = false;
    PdfReader reader(catalogue(many, options));
    QVERIFY(reader.pageCount() >= 2);
    const int last = reader.pageCount() - 1;
    // One arg() call fills both places, because it replaces every %1. On the last page the number
    // and the total are equal.
    QVERIFY(reader.text(last).contains(QStringLiteral("Página %1 de %1").arg(reader.pageCount())));
    QVERIFY(reader.text(0).contains(QStringLiteral("Catálogo | Impreso el 05/03/2025")));
    // The band tells the print date from the second page on, without filters.
    const QRectF bandRight(300, 0, 300, 40);
    QVERIFY(!reader.textIn(0, bandRight).contains(QStringLiteral("05/03/2025")));
    QVERIFY(reader.textIn(1, bandRight).contains(QStringLiteral("05/03/2025")));
    // The same products are rendered again, so the missing page numbers come from the switch
    // alone.
    options.footer = false;
    PdfReader plain(catalogue(many, options));
    QVERIFY(!plain.allText().contains(QStringLiteral("Página ")));
}

void CataloguePdfTest::listShadingRunsAcrossGroups()
{
    CatalogueOptions options = layoutOptions(QStringLiteral("list"));
    options.includePhotos = false;
    options.groupByCategory = true;
    // The shading would fall on "Tres" if it restarted with each group, as that is the second row
    // of B.
    PdfReader reader(catalogue({sample(QStringLiteral("Uno"), QStringLiteral("A")),
                                sample(QStringLiteral("Dos"), QStringLiteral("B")),
                                sample(QStringLiteral("Tres"), QStringLiteral("B"))},
                               options));
    // At 72 dpi one pixel is one point. Column 27 lies just inside the left margin of 24.
    const QImage page = reader.render(0, 72);
    // Runs of the shade down the left edge inside the rows: a row is at least 20 tall.
    int shadedRows = 0;
    int shadedTop = 0;
    int run = 0;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb p = page.pixel(27, y);
        // The shade is a neutral grey a little under white; the upper bound of 252 keeps the white
        // paper at 255 out.
        const bool shade = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 247
                           && qRed(p) <= 252;
        run = shade ? run + 1 : 0;
        // Testing for exactly 15 counts a run once, however tall the row is, and ignores thinner
        // ones. The run began 14 pixels earlier: reaching 15 at y = 114 means it started at 100.
        if (run == 15) {
            ++shadedRows;
            shadedTop = y - 14;
        }
    }
    // Only the second row overall is shaded, although it opens the second group.
    QCOMPARE(shadedRows, 1);
    QVERIFY(reader.textIn(0, QRectF(0, shadedTop, 595, 20)).contains(QStringLiteral("Dos")));
}

void CataloguePdfTest::imagesLoadOnceAndFailuresAreLeftOut()
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("foto.jpg"));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Much larger than a catalogue needs, so that the size check below can tell whether the
    // picture was scaled down.
    file.write(jpeg(Qt::red, QSize(2000, 2000)));
    file.close();
    FakeHttpServer server;
    server.setHandler([](const RecordedRequest &request) {
        if (request.path == QStringLiteral("/ok.jpg")) {
            ScriptedAnswer answer;
            answer.body = jpeg(Qt::blue);
            answer.contentType = "image/jpeg";
            return answer;
        }
        if (request.path == QStringLiteral("/slow.jpg")) {
            ScriptedAnswer answer;
            answer.body = jpeg(Qt::green);
            answer.contentType = "image/jpeg";
            answer.delayMs = 150;
            return answer;
        }
        // Any other path fails, which is what the product with /error.jpg relies on.
        return ScriptedAnswer::withStatus(500);
    });
    const QString ok = server.url(QStringLiteral("/ok.jpg")).toString();
    Product a = sample(QStringLiteral("A"));
    a.hasVariants = true;
    // The same local file is used by two variants, and a third brings in a remote one, so variant
    // pictures are collected as well as main images.
    a.variants = QList<ProductVariant>{variant("1", 1, local), variant("2", 1, local),
                                       variant("3", 1, ok)};
    Product b = sample(QStringLiteral("B"));
    b.mainImage = server.url(QStringLiteral("/error.jpg")).toString();
    Product c = sample(QStringLiteral("C"));
    c.mainImage = server.url(QStringLiteral("/slow.jpg")).toString();
    Product d = sample(QStringLiteral("D"));
    d.mainImage = dir.filePath(QStringLiteral("missing.jpg"));
    // Runs an event loop until the coroutine has finished, so the network answers can arrive while
    // the test waits.
    const QHash<QString, QImage> images = QCoro::waitFor(loadCatalogueImages({a, b, c, d}));
    // The local file, ok.jpg and slow.jpg. The server's error and the missing file have no entry,
    // and neither stops the others.
    QCOMPARE(images.size(), 3);
    QVERIFY(images.contains(local) && images.contains(ok) && images.contains(c.mainImage.value()));
    // Decoded at the size it is drawn, not at full size.
    QVERIFY(images.value(local).width() <= 600);
    // One each for ok, error and slow: local paths do not reach the server, and the failed request
    // is not repeated.
    QCOMPARE(server.requests().size(), 3);

    // With photos off nothing is read or requested.
    server.clearRequests();
    CatalogueOptions off;
    off.includePhotos = false;
    // Both products have remote photos, so any attempt to load them would be recorded by the
    // server.
    const PdfFile plain = QCoro::waitFor(buildCatalogueDocument(off, {b, c}));
    QVERIFY(server.requests().isEmpty());
    QVERIFY(PdfReader(plain.bytes).pageCount() >= 1);
}

void CataloguePdfTest::neverAnsweringPhotoEndsByTheTimeLimit()
{
    FakeHttpServer server;
    // The server accepts the request but never answers, so only the loader's own time limit can
    // end the wait.
    server.enqueue(ScriptedAnswer::hang());
    Product product = sample(QStringLiteral("Yerba"));
    product.mainImage = server.url(QStringLiteral("/never.jpg")).toString();
    QElapsedTimer clock;
    clock.start();
    const PdfFile file = QCoro::waitFor(
        buildCatalogueDocument(CatalogueOptions{}, {product}, {}, std::chrono::milliseconds(300)));
    QVERIFY(clock.elapsed() < 5000);
    // Running out of time costs the photo, not the product or the document.
    QVERIFY(PdfReader(file.bytes).text().contains(QStringLiteral("Yerba")));
}

void CataloguePdfTest::dialogFiltersAndHandsOver()
{
    CatalogFixture f;
    RecordingShareSink shares;
    RecordingPrintSink prints;
    QWidget screen;
    screen.show();
    Product brandless = sample(QStringLiteral("Yerba"), QStringLiteral("Almacén"));
    Product branded = sample(QStringLiteral("Lavandina"), QStringLiteral("Limpieza"));
    branded.brand = QStringLiteral("Ayudín");
    // The QPointer turns null once the dialog is destroyed, which is how the test later sees that
    // it has closed.
    QPointer<CatalogueExportDialog> dialog = showCatalogPdfDialog(
        &screen, f.catalog(), {brandless, branded, sample(QStringLiteral("Suelto"))});
    WidgetDriver driver(dialog);
    auto *category = driver.find<QComboBox>(QStringLiteral("catalogueCategory"));
    QCOMPARE(category->count(), 3); // Todas, Almacén, Limpieza
    // The entry for all brands and "Ayudín"; products without a brand add nothing.
    QCOMPARE(driver.find<QComboBox>(QStringLiteral("catalogueBrand"))->count(), 2);
    // Prices off: the list name switch hides and the list is disabled; back on, it keeps its value.
    auto *listName = driver.find<QCheckBox>(QStringLiteral("showListName"));
    listName->setChecked(true);
    driver.find<QCheckBox>(QStringLiteral("includePrices"))->setChecked(false);
    QVERIFY(listName->isHidden());
    QVERIFY(!driver.find<QComboBox>(QStringLiteral("cataloguePriceList"))->isEnabled());
    driver.find<QCheckBox>(QStringLiteral("includePrices"))->setChecked(true);
    QVERIFY(!listName->isHidden() && listName->isChecked());
    // With no business name set in this test, the options carry this general title.
    QCOMPARE(dialog->options().businessName, QStringLiteral("Catálogo"));

    // A filter pair that matches nothing keeps the dialog open.
    category->setCurrentText(QStringLiteral("Almacén"));
    driver.find<QComboBox>(QStringLiteral("catalogueBrand"))
        ->setCurrentText(QStringLiteral("Ayudín"));
    driver.click(QStringLiteral("catalogueShare"));
    QCOMPARE(driver.snackText(), QStringLiteral("No hay productos con esos filtros."));
    QCOMPARE(driver.snackKind(), SnackKind::Warning);
    QVERIFY(dialog && dialog->isVisible());

    // Index 0 is the entry for all brands. Only the category filter remains, which leaves Yerba.
    driver.find<QComboBox>(QStringLiteral("catalogueBrand"))->setCurrentIndex(0);
    driver.click(QStringLiteral("cataloguePrint"));
    // The document is built asynchronously, so the closing and the arrival of the file are waited
    // for instead of checked at once. The driver must not be used after this point.
    QTRY_VERIFY(!dialog);
    QTRY_COMPARE(prints.files().size(), 1);
    // The chosen category goes into the file name with its accent kept.
    QVERIFY(prints.files().first().name.startsWith(QStringLiteral("Catalogo_Almacén_grid_")));
    const QString text = PdfReader(prints.files().first().bytes).text();
    QVERIFY(text.contains(QStringLiteral("Yerba")));
    QVERIFY(!text.contains(QStringLiteral("Lavandina")));
    // Printing must not go through the share path as well.
    QVERIFY(shares.files().isEmpty());
}

QTEST_MAIN(CataloguePdfTest)
#include "tst_catalogue_pdf.moc"
