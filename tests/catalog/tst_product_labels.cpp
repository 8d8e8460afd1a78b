/*
 * Renders label sheets to PDF and reads them back as text, pixels and decoded symbols, so the
 * checks apply to the printed page. Positions are in points from the top left corner: the first
 * cell starts at 20, 20 and cells stand 15 apart. The layout tests call productLabelsPdf directly.
 * The last two go through the dialog and printProductLabels, with a recording sink in place of a
 * printer.
 */
#include "catalog/documents/ProductLabels.h"
#include "catalog/screens/documents/ProductLabelsDialog.h"
#include "support/PdfReader.h"
#include "support/RecordingPrintSink.h"
#include "support/WidgetDriver.h"

#include <QComboBox>
#include <QTest>

namespace {

constexpr int kScale = 4; // pixels per point of the rendered pages

// The product is never stored; labels need only its name and barcode.
Product labelled(const QString &name, const QString &barcode)
{
    Product product = initProduct();
    product.name = name;
    product.barcode = barcode;
    return product;
}

// Samples one pixel. The limit of 200 is lenient so that thin borders, softened by smoothing,
// still count as dark.
bool dark(const QImage &page, qreal x, qreal y)
{
    return qGray(page.pixel(int(x * kScale), int(y * kScale))) < 200;
}

// The extent, in points, between the first and the last dark pixel down a column.
qreal darkExtent(const QImage &page, qreal x, qreal top, qreal bottom)
{
    // Minus one means that no dark pixel has been found yet. Light gaps in between do not matter,
    // only the outer ends. Both ends are included, so rows 88 to 207 give 120 pixels, or 30 points
    // at four per point.
    int first = -1;
    int last = -1;
    for (int y = int(top * kScale); y < int(bottom * kScale); ++y) {
        if (qGray(page.pixel(int(x * kScale), y)) < 100) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return first < 0 ? 0 : qreal(last - first + 1) / kScale;
}

} // namespace

class ProductLabelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quantityGivesTheCopies_data();
    void quantityGivesTheCopies();
    void labelsFlowOntoANewPageFromTheTopMargin();
    void cellsAndCodesHaveTheirSizes_data();
    void cellsAndCodesHaveTheirSizes();
    void longNameStaysOnOneLine();
    void bothCodesReadBackAsTheBarcode_data();
    void bothCodesReadBackAsTheBarcode();
    void fileIsNamedAfterTheBarcode();
    void dialogPrintsTheChosenLabels();
    void codeThatCannotBeEncodedPrintsNothing_data();
    void codeThatCannotBeEncodedPrintsNothing();
};

// Text that is not a whole number above zero falls back to one label: 2.5 is not rounded and -3 is
// not made positive. Spaces around a number are ignored.
void ProductLabelsTest::quantityGivesTheCopies_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("copies");
    QTest::newRow("abc") << QStringLiteral("abc") << 1;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("negative") << QStringLiteral("-3") << 1;
    QTest::newRow("decimal") << QStringLiteral("2.5") << 1;
    QTest::newRow("seven") << QStringLiteral(" 7 ") << 7;
}

void ProductLabelsTest::quantityGivesTheCopies()
{
    QFETCH(QString, quantity);
    QFETCH(int, copies);
    QCOMPARE(labelCopies(quantity), copies);
    const PdfFile file = productLabelsPdf(labelled(QStringLiteral("Yerba"), QStringLiteral("779")),
                                          LabelCode::Classic, labelCopies(quantity));
    // The name is printed once per label, so counting it counts the labels.
    QCOMPARE(PdfReader(file.bytes).allText().count(QStringLiteral("Yerba")), copies);
}

void ProductLabelsTest::labelsFlowOntoANewPageFromTheTopMargin()
{
    // Three classic labels a row and eight rows a page: 24 on the first page, 6 on the next.
    PdfReader reader(productLabelsPdf(labelled(QStringLiteral("Yerba"), QStringLiteral("779")),
                                      LabelCode::Classic, 30)
                         .bytes);
    // Three cells take 3 x 140 + 2 x 15 = 450 points and a fourth would end at 625, past the page
    // width of 595. Eight rows take 8 x 80 + 7 x 15 = 745; a ninth would end at 860, past 842.
    QCOMPARE(reader.pageCount(), 2);
    QCOMPARE(reader.pageSize(0).toSize(), QSize(595, 842));
    QCOMPARE(reader.text(0).count(QStringLiteral("Yerba")), 24);
    QCOMPARE(reader.text(1).count(QStringLiteral("Yerba")), 6);
    // The rectangle covers just the top of the first cell, so the second page must start again at
    // the margin and not where the first one left off.
    QVERIFY(reader.textIn(1, QRectF(20, 20, 140, 22)).contains(QStringLiteral("Yerba")));
    // A point is 1/72 inch, so this resolution gives kScale pixels per point, as dark() expects.
    const QImage second = reader.render(1, 72 * kScale);
    QVERIFY(dark(second, 20.2, 60)); // the first cell's border at the top margin
    QVERIFY(!dark(second, 10, 60));
}

void ProductLabelsTest::cellsAndCodesHaveTheirSizes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QSizeF>("cell");
    QTest::addColumn<QSizeF>("symbol");
    QTest::newRow("classic") << int(LabelCode::Classic) << QSizeF(140, 80) << QSizeF(100, 30);
    QTest::newRow("QR") << int(LabelCode::Qr) << QSizeF(100, 100) << QSizeF(60, 60);
}

// Prints eight labels because the checks need a neighbour on the right and one below: a row holds
// three classic labels and at most five QR ones, so both kinds reach a second row.
void ProductLabelsTest::cellsAndCodesHaveTheirSizes()
{
    QFETCH(int, code);
    QFETCH(QSizeF, cell);
    QFETCH(QSizeF, symbol);
    QImage page = PdfReader(productLabelsPdf(labelled(QStringLiteral("Té"), QStringLiteral("779")),
                                             LabelCode(code), 8)
                                .bytes)
                      .render(0, 72 * kScale);
    // For the classic cell this gives right 160, bottom 100 and middle 60. The next cell must then
    // begin at 175 and the next row at 115.
    const qreal right = 20 + cell.width();
    const qreal bottom = 20 + cell.height();
    const qreal middleY = 20 + cell.height() / 2;
    // Borders end at the cell's size; the next cell and row begin 15 further on.
    QVERIFY(dark(page, right - 0.2, middleY));
    QVERIFY(!dark(page, right + 7, middleY));
    QVERIFY(dark(page, right + 15.2, middleY));
    QVERIFY(dark(page, 20 + cell.width() / 2, bottom - 0.2));
    QVERIFY(!dark(page, 20 + cell.width() / 2, bottom + 7));
    QVERIFY(dark(page, 20 + cell.width() / 2, bottom + 15.2));
    // The symbol is centred in the cell, as wide and as tall as its kind asks.
    const qreal symbolLeft = 20 + (cell.width() - symbol.width()) / 2;
    // The classic symbol starts at 20 + (140 - 100) / 2 = 40, so half a point to its left must be
    // blank.
    QVERIFY(!dark(page, symbolLeft - 0.5, bottom - 6 - symbol.height() / 2));
    // Measures down the symbol's first column, which is dark from end to end in a bar code and at
    // both ends in a QR code, thanks to its corner squares. The range from 22 to bottom - 2 keeps
    // the cell's borders out.
    QVERIFY(std::abs(darkExtent(page, symbolLeft + 0.3, 22, bottom - 2) - symbol.height()) < 1);
}

void ProductLabelsTest::longNameStaysOnOneLine()
{
    const QString name =
        QStringLiteral("Yerba mate compuesta con hierbas serranas edición especial");
    PdfReader reader(
        productLabelsPdf(labelled(name, QStringLiteral("779")), LabelCode::Classic, 1).bytes);
    QVERIFY(onOneLine(reader.text(), name));
    // Clipped at the cell: nothing of it shows beyond the border.
    const QImage page = reader.render(0, 72 * kScale);
    // The cell ends at 160, so the scan starts just past its border. Only one label is printed,
    // because a neighbour's border at 175 would be taken for text.
    for (qreal x = 162; x < 200; x += 0.5)
        QVERIFY(!dark(page, x, 31));
}

void ProductLabelsTest::bothCodesReadBackAsTheBarcode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("format");
    QTest::newRow("classic") << int(LabelCode::Classic) << QStringLiteral("Code128");
    QTest::newRow("QR") << int(LabelCode::Qr) << QStringLiteral("QRCode");
}

// Decodes the rendered page as a scanner would. The list must hold exactly one code, so a second
// or unreadable symbol fails as well.
void ProductLabelsTest::bothCodesReadBackAsTheBarcode()
{
    QFETCH(int, code);
    QFETCH(QString, format);
    PdfReader reader(
        productLabelsPdf(labelled(QStringLiteral("Yerba"), QStringLiteral("7790001234567")),
                         LabelCode(code), 1)
            .bytes);
    QCOMPARE(decodeBarcodes(reader.render(0, 300), format),
             QStringList{QStringLiteral("7790001234567")});
    // The classic code's characters are printed under its bars.
    QCOMPARE(reader.text().contains(QStringLiteral("7790001234567")),
             code == int(LabelCode::Classic));
}

void ProductLabelsTest::fileIsNamedAfterTheBarcode()
{
    QCOMPARE(productLabelsPdf(labelled(QStringLiteral("Yerba"), QStringLiteral("779")),
                              LabelCode::Classic, 1)
                 .name,
             QStringLiteral("Etiquetas_779"));
    // A code from a shop or a file names no other folder.
    const QString name =
        productLabelsPdf(labelled(QStringLiteral("Yerba"), QStringLiteral("../../x/y")),
                         LabelCode::Qr, 1)
            .name;
    // Slashes are kept out of the name, as they would turn it into a path.
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(name.startsWith(QStringLiteral("Etiquetas_")));
}

void ProductLabelsTest::dialogPrintsTheChosenLabels()
{
    RecordingPrintSink sink;
    QWidget screen;
    screen.show();
    // The pointer becomes null when the dialog is deleted, which is how the test sees further down
    // that printing has closed it.
    QPointer<ProductLabelsDialog> dialog =
        showProductLabelsDialog(&screen, labelled(QStringLiteral("Yerba"), QStringLiteral("779")));
    WidgetDriver driver(dialog);
    QCOMPARE(driver.input(QStringLiteral("labelQuantity"))->text(), QStringLiteral("10"));
    driver.retype(QStringLiteral("labelQuantity"), QStringLiteral("5"));
    // The second entry is the QR code, as the decoding at the end confirms.
    driver.find<QComboBox>(QStringLiteral("labelCode"))->setCurrentIndex(1);
    driver.click(QStringLiteral("generateLabels"));
    QTRY_VERIFY(!dialog);
    QCOMPARE(sink.files().size(), 1);
    PdfReader reader(sink.files().first().bytes);
    QCOMPARE(reader.allText().count(QStringLiteral("Yerba")), 5);
    QVERIFY(!decodeBarcodes(reader.render(0, 300), QStringLiteral("QRCode")).isEmpty());
}

// Code 128 has no euro sign, and an empty text has nothing to encode.
void ProductLabelsTest::codeThatCannotBeEncodedPrintsNothing_data()
{
    QTest::addColumn<QString>("barcode");
    QTest::newRow("euro sign") << QStringLiteral("779€");
    QTest::newRow("empty") << QString();
}

void ProductLabelsTest::codeThatCannotBeEncodedPrintsNothing()
{
    QFETCH(QString, barcode);
    RecordingPrintSink sink;
    QWidget screen;
    screen.show();
    printProductLabels(&screen, labelled(QStringLiteral("Yerba"), barcode), LabelCode::Classic,
                       QStringLiteral("3"));
    WidgetDriver driver(&screen);
    QVERIFY(
        driver.snackText().startsWith(QStringLiteral("No se pudieron generar las etiquetas: ")));
    // The fixed part of the message is 38 characters long, so more than 40 means that a reason
    // follows it.
    QVERIFY(driver.snackText().size() > 40);
    QCOMPARE(driver.snackKind(), SnackKind::Error);
    // A failed code must stop the whole job, so no sheet with blank labels reaches the printer.
    QVERIFY(sink.files().isEmpty());
}

QTEST_MAIN(ProductLabelsTest)
#include "tst_product_labels.moc"
