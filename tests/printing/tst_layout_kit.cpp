/*
 * Builds small layout trees, has renderPdf turn them into PDF bytes and reads those back with
 * PdfReader, so the checks fall on the finished pages: their size and count, their text and their
 * pixels. Two kinds of paper carry the tests. A roll has page height 0 and grows with its content,
 * which lets a test measure a node by the height of the page it makes. An A4 document has a fixed
 * height, so there the questions are where pages break, what is cut and what is left out. Lengths
 * are in points, and images are rendered at 72 dpi so that a pixel stands for a point.
 */
#include "support/PdfReader.h"
#include "printing/layout/FittingListNode.h"
#include "printing/layout/ImageNode.h"
#include "printing/layout/Layout.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/layout/TableNode.h"
#include "printing/receipts/ReceiptFonts.h"

#include <QTest>

namespace {

// The height of 0 is what makes the page a roll: it ends up as tall as the body plus the two 4 mm
// margins. Across, 72 mm less 8 mm of margins leaves 64 mm, about 181.4 points, for the content.
LayoutDocument rollDocument(QList<LayoutNodePtr> body)
{
    LayoutDocument document;
    document.fonts = ReceiptFonts::theme();
    document.pageSize = QSizeF(millimetres(72), 0);
    document.margins = QMarginsF(millimetres(4), millimetres(4), millimetres(4), millimetres(4));
    document.body = std::move(body);
    return document;
}

// The 32-point margins leave about 531 by 778 points for content on the 595 by 842 page. Several
// tests below choose their heights and pixel rows from these numbers, so a change here moves their
// expectations.
LayoutDocument a4Document()
{
    LayoutDocument document;
    document.fonts = ReceiptFonts::theme();
    document.pageSize = QSizeF(millimetres(210), millimetres(297));
    document.margins = QMarginsF(32, 32, 32, 32);
    return document;
}

// Height of the whole page for a roll of short 8-point lines, margins included. Callers take
// differences to get rid of the margins: rollHeight(1) - rollHeight(0) is the height of a single
// line.
qreal rollHeight(int lines)
{
    QList<LayoutNodePtr> body;
    for (int i = 0; i < lines; ++i)
        body << layout::text(QStringLiteral("Línea %1").arg(i), {.size = 8});
    return PdfReader(renderPdf(rollDocument(body))).pageSize().height();
}

// The length of the longest run of a colour along a row of pixels.
int longestRun(const QImage &image, int y, QRgb colour)
{
    // A pixel that does not match sets the run back to 0, so gaps between cells split a row into
    // separate runs. Red and blue must match exactly, and it is blue that tells the white page
    // (255) from a pure red cell (0). The row y has to lie inside the image.
    int best = 0;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = qRed(image.pixel(x, y)) == qRed(colour) && qBlue(image.pixel(x, y)) == qBlue(colour)
                  ? run + 1
                  : 0;
        best = std::max(best, run);
    }
    return best;
}

int occurrences(const QString &haystack, const QString &needle)
{
    // The cast gives QCOMPARE an int to set against an int literal, since it does not compare
    // mixed types.
    return int(haystack.count(needle));
}

} // namespace

// Lets a TextStyle travel through the data table of textCopiesAsTyped. The macro has to stand at
// global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(TextStyle)

class LayoutKitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rollPageIsExactlyAsTallAsItsContent();
    // Qt Test pairs a slot with the one of the same name ending in _data, then runs the test once
    // for each row the latter adds. Renaming one without the other breaks the pair.
    void fixedPagesKeepTheirExactSize_data();
    void fixedPagesKeepTheirExactSize();
    void longTextWrapsWithoutLosingWords();
    void tableContinuesOnNextPagesUnderItsTitleRow();
    void tableRowTallerThanAPageIsCutAndTheNextRowsFollow();
    void blockThatDoesNotFitStartsTheNextPage();
    void fittingListCountsWhatItLeavesOut();
    void textKeepsToItsLines_data();
    void textKeepsToItsLines();
    void imageFitsOrFillsItsBox_data();
    void imageFitsOrFillsItsBox();
    void chipsWrapOntoFurtherLines();
    void shortGridRowKeepsTheCellWidth();
    void textCopiesAsTyped_data();
    void textCopiesAsTyped();
};

void LayoutKitTest::rollPageIsExactlyAsTallAsItsContent()
{
    PdfReader reader(renderPdf(rollDocument({layout::vspace(100)})));
    QCOMPARE(reader.pageCount(), 1);
    // 72 mm is 72 / 25.4 * 72 = 204.094 points.
    QVERIFY(qAbs(reader.pageSize().width() - 204.094) < 0.001);
    QVERIFY(qAbs(reader.pageSize().height() - (100 + 2 * millimetres(4))) < 0.001);

    // Every line adds the same height, on the same single page.
    const qreal one = rollHeight(1);
    // The step from one line to two is the pure line height, with margins cancelled out. Forty
    // lines must then be the first page plus 39 such steps. Any error in the measured step is
    // multiplied by 39, hence a wider tolerance than above.
    const qreal two = rollHeight(2);
    QVERIFY(two > one);
    QVERIFY(qAbs(rollHeight(40) - (one + 39 * (two - one))) < 0.01);
}

void LayoutKitTest::fixedPagesKeepTheirExactSize_data()
{
    // The sizes are millimetres turned into points: 210 by 297 mm gives 595.276 by 841.890, and
    // 100 by 150 mm gives 283.465 by 425.197. The fractions matter, because a page rounded to
    // whole points would miss the 0.001 tolerance.
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("A4") << QSizeF(595.276, 841.890);
    QTest::newRow("100 x 150 mm") << QSizeF(283.465, 425.197);
}

void LayoutKitTest::fixedPagesKeepTheirExactSize()
{
    QFETCH(QSizeF, size);
    LayoutDocument document = a4Document();
    document.pageSize = size;
    document.body << layout::text(QStringLiteral("Hola"));
    PdfReader reader(renderPdf(document));
    QCOMPARE(reader.pageCount(), 1);
    QVERIFY(qAbs(reader.pageSize().width() - size.width()) < 0.001);
    QVERIFY(qAbs(reader.pageSize().height() - size.height()) < 0.001);
    // The content hangs from the top of the exact page.
    QVERIFY(reader.textIn(0, QRectF(0, 0, size.width(), 60)).contains(QStringLiteral("Hola")));
}

void LayoutKitTest::longTextWrapsWithoutLosingWords()
{
    const QString words = QStringLiteral("Yerba mate con palo suave elaborada en Misiones paquete familiar de un kilo");
    const LayoutNodePtr yerba = layout::text(QStringLiteral("Yerba"), {.size = 8});
    const qreal oneLine = PdfReader(renderPdf(rollDocument({yerba}))).pageSize().height();
    PdfReader reader(renderPdf(rollDocument({layout::text(words, {.size = 8})})));
    // One more line of 8-point text adds at least about 8 points, so growth beyond that means the
    // text really wrapped. Without this check the comparison of words below could pass on a single
    // overlong line.
    QVERIFY(reader.pageSize().height() > oneLine + 8);
    // simplified() turns the line breaks into single spaces, so the result equals the input only
    // if no word was lost, repeated or split.
    QCOMPARE(reader.text().simplified(), words);
}

void LayoutKitTest::tableContinuesOnNextPagesUnderItsTitleRow()
{
    QList<TableNode::Row> rows;
    for (int i = 1; i <= 120; ++i)
        rows << TableNode::Row{layout::text(QStringLiteral("Fila %1.").arg(i)),
                               layout::text(QStringLiteral("x"))};
    LayoutDocument document = a4Document();
    document.header = layout::text(QStringLiteral("Encabezado"), {.size = 14});
    document.body << std::make_shared<TableNode>(
        QList<TableNode::Column>{{.share = 1}, {}},
        QList<TableNode::Row>{
            {layout::text(QStringLiteral("Título")), layout::text(QStringLiteral("y"))}},
        rows, TableNode::Style{.cellPadding = QMarginsF(4, 4, 4, 4)});
    document.foot = layout::text(QStringLiteral("Pie del documento"));
    // The footer is built per page from a page number counted from 1 and the total, which the loop
    // below compares with page + 1 and the reader's own count.
    document.pageFooter = [](int page, int count) {
        return layout::text(QStringLiteral("Hoja %1/%2").arg(page).arg(count));
    };

    PdfReader reader(renderPdf(document));
    // Three pages guarantee a middle one that is neither first nor last, so the repeated header
    // and title row are also checked there.
    QVERIFY(reader.pageCount() >= 3);
    for (int page = 0; page < reader.pageCount(); ++page) {
        const QString pageText = reader.text(page);
        QVERIFY(pageText.contains(QStringLiteral("Encabezado")));
        QVERIFY(pageText.contains(QStringLiteral("Título")));
        QVERIFY(pageText.contains(QStringLiteral("Hoja %1/%2").arg(page + 1).arg(reader.pageCount())));
        QCOMPARE(pageText.contains(QStringLiteral("Pie del documento")), page == reader.pageCount() - 1);
    }
    const QString all = reader.allText();
    // Exactly one occurrence rules out both rows lost and rows repeated at a page break. The full
    // stop after the number keeps "Fila 1." from being found inside "Fila 11." or "Fila 120.".
    for (int i = 1; i <= 120; ++i)
        QCOMPARE(occurrences(all, QStringLiteral("Fila %1.").arg(i)), 1);
    // The foot stands at the bottom of the last page, above the page footer.
    const QSizeF page = reader.pageSize(reader.pageCount() - 1);
    QVERIFY(reader.textIn(reader.pageCount() - 1, QRectF(0, page.height() - 80, page.width(), 80))
                .contains(QStringLiteral("Pie del documento")));
}

void LayoutKitTest::tableRowTallerThanAPageIsCutAndTheNextRowsFollow()
{
    // About 24,000 characters, far more than an A4 page holds at a normal text size. The different
    // first word marks the beginning, so the test can tell that the top of the text is what
    // survives the cut.
    const QString tall = QStringLiteral("Larga ") + QStringLiteral("palabra ").repeated(3000);
    QList<TableNode::Row> rows;
    for (const QString &first : {QStringLiteral("Fila 1."), tall, QStringLiteral("Fila 3."),
                                 QStringLiteral("Fila 4.")})
        rows << TableNode::Row{layout::text(first), layout::text(QStringLiteral("x"))};
    LayoutDocument document = a4Document();
    document.body << std::make_shared<TableNode>(
        QList<TableNode::Column>{{.share = 1}, {}},
        QList<TableNode::Row>{
            {layout::text(QStringLiteral("Título")), layout::text(QStringLiteral("y"))}},
        rows, TableNode::Style{.cellPadding = QMarginsF(4, 4, 4, 4)});

    // The first row on the first page, the tall one alone and cut on the second, the rest on
    // the third, each under the title row.
    PdfReader reader(renderPdf(document));
    // Three pages in total also show that the tall row is not carried on over further pages.
    QCOMPARE(reader.pageCount(), 3);
    QVERIFY(reader.text(0).contains(QStringLiteral("Fila 1.")));
    QVERIFY(reader.text(1).contains(QStringLiteral("Larga palabra")));
    for (const QString &row : {QStringLiteral("Título"), QStringLiteral("Fila 3."),
                               QStringLiteral("Fila 4.")})
        QVERIFY2(reader.text(2).contains(row), qPrintable(row));
}

void LayoutKitTest::blockThatDoesNotFitStartsTheNextPage()
{
    LayoutDocument document = a4Document();
    // Of the 778 usable points the first column takes 600 and a line, leaving less than 178. The
    // second needs 300 and a line, so it moves as a whole. Its text alone would still have fitted,
    // which is why finding "Segundo" on the second page proves the column stays together.
    document.body << layout::column({layout::vspace(600), layout::text(QStringLiteral("Primero"))})
                  << layout::column({layout::text(QStringLiteral("Segundo")), layout::vspace(300)});
    PdfReader reader(renderPdf(document));
    QCOMPARE(reader.pageCount(), 2);
    QVERIFY(reader.text(0).contains(QStringLiteral("Primero")));
    QVERIFY(reader.text(1).contains(QStringLiteral("Segundo")));
}

void LayoutKitTest::fittingListCountsWhatItLeavesOut()
{
    QList<LayoutNodePtr> items;
    for (int i = 1; i <= 50; ++i)
        items << layout::text(QStringLiteral("Ítem %1.").arg(i), {.size = 9});
    LayoutDocument document = a4Document();
    // 150 mm is 425 points, or 361 within the margins. Fifty lines at 9 points need at least 450,
    // so some items must be left out.
    document.pageSize = QSizeF(millimetres(100), millimetres(150));
    document.body << layout::column({layout::text(QStringLiteral("Arriba")),
                             ColumnNode::Child(std::make_shared<FittingListNode>(items, [](int hidden) {
                                 return layout::text(QStringLiteral("y %1 más").arg(hidden));
                             }), CrossAlign::Stretch),
                             layout::text(QStringLiteral("Abajo"))});

    PdfReader reader(renderPdf(document));
    QCOMPARE(reader.pageCount(), 1);
    const QString pageText = reader.text();
    QVERIFY(pageText.contains(QStringLiteral("Arriba")));
    QVERIFY(pageText.contains(QStringLiteral("Abajo")));
    int shown = 0;
    // Counts the items from the first until one is missing. With 30 of them shown, the note must
    // read "y 20 más".
    while (shown < 50 && pageText.contains(QStringLiteral("Ítem %1.").arg(shown + 1)))
        ++shown;
    QVERIFY(shown > 5 && shown < 50);
    QVERIFY(!pageText.contains(QStringLiteral("Ítem %1.").arg(shown + 1)));
    QVERIFY2(pageText.contains(QStringLiteral("y %1 más").arg(50 - shown)), qPrintable(pageText));
}

void LayoutKitTest::textKeepsToItsLines_data()
{
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("clip");
    QTest::addColumn<bool>("ellipsis");
    // maxLines of 0 means no limit, and 9 is more than the text needs, so both rows expect the
    // whole text. The ellipsis column is an expected result, while clip is passed to the text:
    // cutting by clip leaves no ellipsis behind.
    QTest::newRow("all lines") << 0 << false << false;
    QTest::newRow("two lines, ellipsis") << 2 << false << true;
    QTest::newRow("one line, clipped") << 1 << true << false;
    QTest::newRow("room to spare") << 9 << false << false;
}

void LayoutKitTest::textKeepsToItsLines()
{
    QFETCH(int, maxLines);
    QFETCH(bool, clip);
    QFETCH(bool, ellipsis);
    // A few lines at 8 points in a 64 mm roll.
    const QString text = QStringLiteral("Yerba mate suave de Misiones "
                                        "Galletitas dulces de vainilla "
                                        "Aceite de girasol alto oleico "
                                        "Dulce de leche repostero entero");
    const qreal oneLine = rollHeight(1) - rollHeight(0);
    const qreal base = rollHeight(0);
    PdfReader reader(renderPdf(
        rollDocument({layout::text(text, {.size = 8, .maxLines = maxLines, .clip = clip})})));
    const qreal full =
        PdfReader(renderPdf(rollDocument({layout::text(text, {.size = 8})}))).pageSize().height();
    const int all = qRound((full - base) / oneLine);
    // With at least three lines unlimited, the limits of one and two in the table really do cut
    // something.
    QVERIFY(all >= 3);
    const int lines = maxLines > 0 ? std::min(maxLines, all) : all;
    QCOMPARE(qRound((reader.pageSize().height() - base) / oneLine), lines);
    QCOMPARE(reader.text().contains(QChar(0x2026)), ellipsis);
    // "entero" is the last word, so it can be read back only when no line was dropped.
    QCOMPARE(reader.text().contains(QStringLiteral("entero")), lines == all);
}

void LayoutKitTest::imageFitsOrFillsItsBox_data()
{
    QTest::addColumn<int>("fit");
    QTest::addColumn<bool>("cornerPainted");
    // The mode is carried as an int, which needs no metatype of its own, and is cast back in the
    // test.
    QTest::newRow("fit, letterboxed") << int(ImageNode::Fit::Contain) << false;
    QTest::newRow("fill, cropped") << int(ImageNode::Fit::Cover) << true;
}

void LayoutKitTest::imageFitsOrFillsItsBox()
{
    QFETCH(int, fit);
    QFETCH(bool, cornerPainted);
    // A wide image: green at both ends, red in its middle half.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::green);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 150; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    LayoutDocument document = a4Document();
    document.margins = QMarginsF(0, 0, 0, 0);
    // To fit, the 200 by 100 image shrinks to 72 by 36 and leaves bands of 18 points above and
    // below. To fill, it becomes 144 by 72 and loses 36 at each side, which is exactly the green
    // quarters. The zero margins put the box in the page corner, where the pixel at (3, 3) samples
    // it.
    document.body << std::make_shared<ImageNode>(image, QSizeF(72, 72), ImageNode::Fit(fit));
    QImage page = PdfReader(renderPdf(document)).render(0, 72);
    // The box's top left corner: blank when the image only fits, red when it fills and is
    // cropped to its middle.
    const QRgb corner = page.pixel(3, 3);
    // A stretched image would put green in the corner, which fails in both rows of the table.
    QCOMPARE(qRed(corner) > 200 && qGreen(corner) < 60, cornerPainted);
    QCOMPARE(qGreen(corner) > 200 && qRed(corner) > 200, !cornerPainted);
}

void LayoutKitTest::chipsWrapOntoFurtherLines()
{
    // Five chips 60 wide in a 181-point roll: two a line, three lines of 10 with 4 between.
    QList<LayoutNodePtr> chips;
    for (int i = 0; i < 5; ++i)
        chips << layout::box(layout::vspace(10), {.background = Qt::gray, .width = 60});
    const qreal height =
        PdfReader(renderPdf(rollDocument({layout::wrap(chips, 4, 4)}))).pageSize().height();
    const qreal empty = PdfReader(renderPdf(rollDocument({}))).pageSize().height();
    // A third chip would need 3 * 60 + 2 * 4 = 188 points, more than the 181 available. Three
    // lines make 3 * 10 + 2 * 4 = 38, and subtracting the empty roll removes the margins.
    QCOMPARE(qRound(height - empty), 38);
}

void LayoutKitTest::textCopiesAsTyped_data()
{
    QTest::addColumn<TextStyle>("style");
    QTest::newRow("regular") << TextStyle{.size = 10};
    QTest::newRow("bold") << TextStyle{.size = 10, .bold = true};
    QTest::newRow("italic") << TextStyle{.size = 10, .italic = true};
}

void LayoutKitTest::textCopiesAsTyped()
{
    // The font has "fi" and "fl" ligatures, which poppler's viewers copy as one character each
    // (QtPdf's own reading gives the letters back either way).
    QFETCH(TextStyle, style);
    const QString typed = QStringLiteral("IVA Oficial, flete y Staff");
    LayoutDocument document = a4Document();
    document.body = {layout::text(typed, style)};
    QCOMPARE(PdfReader(renderPdf(document)).text().trimmed(), typed);
}

void LayoutKitTest::shortGridRowKeepsTheCellWidth()
{
    QList<LayoutNodePtr> cells;
    for (int i = 0; i < 7; ++i)
        cells << layout::box(layout::vspace(20), {.background = QColor(255, 0, 0)});
    // Seven cells in threes make rows of 3, 3 and 1. A full row gives a cell (531 - 2 * 8) / 3,
    // about 171 points, and the lone cell must keep that width instead of spreading over 531.
    const QList<LayoutNodePtr> rows = layout::gridRows(cells, 3, 8);
    QCOMPARE(rows.size(), 3);
    LayoutDocument document = a4Document();
    for (const LayoutNodePtr &row : rows)
        document.body << layout::padded(row, QMarginsF(0, 0, 0, 10));
    const QImage page = PdfReader(renderPdf(document)).render(0, 72);
    // With 20 points of cell and 10 of padding the rows stand 30 apart, so 32 + 10 runs through
    // the middle of the first row and 32 + 60 + 10 through the third.
    const int first = longestRun(page, 32 + 10, qRgb(255, 0, 0));
    const int last = longestRun(page, 32 + 60 + 10, qRgb(255, 0, 0));
    // Guards the comparison below, which two rows without any red would also pass.
    QVERIFY(first > 150);
    QVERIFY(std::abs(first - last) <= 1);
}

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in this .cpp rather than in a header.
QTEST_MAIN(LayoutKitTest)
#include "tst_layout_kit.moc"
