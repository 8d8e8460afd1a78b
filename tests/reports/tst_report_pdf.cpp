/*
 * Builds report PDFs from figures filled in by hand and reads their text back to check what is
 * printed. The title given to reportPdf decides which sections appear, so each test pairs a title
 * with the figures its sections need and also looks for what must be absent. No database takes
 * part. The last test goes through exportReportPdf instead, with a fixed clock and a sink that
 * records the file handed over for sharing.
 */
#include "reports/screens/ReportExports.h"
#include "reports/ReportPdf.h"

#include "support/FixedClock.h"
#include "support/PdfReader.h"
#include "support/RecordingShareSink.h"

#include <QCoroTask>
#include <QRegularExpression>
#include <QTest>

#include <ctime>

namespace {

const ReportPeriod kFirstHalfOfMarch = customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 15));
const DateTime kIssued = DateTime::fromLocal(2025, 3, 15, 9, 30, 5);

// The first product sells 2.5 units and the others 3, to cover both ways of printing units.
// Revenue falls as the number grows, so the position agrees with the ranking.
QList<ProductRankingRow> products(int count)
{
    QList<ProductRankingRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({i, i, QStringLiteral("Producto %1").arg(i), i == 1 ? 2.5 : 3.0, 1000.0 - i, 10,
                     1.5, true});
    return rows;
}

// The figures agree with each other: 210 - 26.03 = 183.97 of net VAT, which is also 150.50 +
// 33.47, and 1210 - 150 = 876.03 + 183.97.
SalesAnalytics vatFigures()
{
    SalesAnalytics a = emptySalesAnalytics();
    a.grossInvoiced = 1210;
    a.creditNotesTotal = 150;
    a.netBase = 876.03;
    a.exemptTotal = 0;
    a.grossVat = 210;
    a.creditNotesVat = 26.03;
    a.netVat = 183.97;
    a.fiscalNetVat = 150.5;
    a.internalNetVat = 33.47;
    // The 10.5% row has no amounts at all, yet vatBookReport expects its label, so a rate is
    // printed even when nothing was sold at it.
    a.vatRateRows = {{21, 1000, 124, 876, 210, 26.04, 183.96, vatRateLabel(21)},
                     {10.5, 0, 0, 0, 0, 0, 0, vatRateLabel(10.5)}};
    // The binding is by reference, so the counts change inside a. It relies on emptySalesAnalytics
    // already listing the kinds of receipt; a kind missing from that list would not be added.
    for (auto &[kind, count] : a.voucherCounts) {
        if (kind == QStringLiteral("Factura B"))
            count = 12;
        if (kind == QStringLiteral("Nota de Crédito B"))
            count = 1;
    }
    return a;
}

QString pdfText(const PdfFile &file)
{
    return PdfReader(file.bytes).allText();
}

} // namespace

class ReportPdfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    void vatBookReport();
    void vatBookOfAnEmptyMonth();
    void profitabilitySummary_data();
    void profitabilitySummary();
    void longRankingRepeatsTheHeader();
    void clientAndSupplierRankings();
    void exportHandsTheFileToTheShareSink();
};

void ReportPdfTest::vatBookReport()
{
    const PdfFile file = reportPdf(kFirstHalfOfMarch,
                                   QStringLiteral("Libro IVA Ventas y Débito Fiscal"), vatFigures(),
                                   kIssued);
    // Spaces in the title become underscores and accents stay; the number is the issue instant in
    // milliseconds.
    QCOMPARE(file.name, QStringLiteral("Informe_Libro_IVA_Ventas_y_Débito_Fiscal_%1.pdf")
                            .arg(kIssued.microsecondsSinceEpoch() / 1000));
    PdfReader pdf(file.bytes);
    QCOMPARE(pdf.pageCount(), 1);
    // A4 in points, rounded to whole ones.
    QCOMPARE(pdf.pageSize(0).toSize(), QSize(595, 842));
    const QString text = pdf.allText();
    // Credit notes are held as a positive 150 and printed as -$150.00. The noun stays plural even
    // for a count of 1.
    for (const char *part :
         {"INFORME: LIBRO IVA VENTAS Y DÉBITO FISCAL", "Emitido: 15/3/2025",
          "Período evaluado: 1/3/2025 al 15/3/2025",
          "RESUMEN DE DÉBITO FISCAL E IMPUESTOS (AFIP / ARCA)", "Notas de Crédito Emitidas:",
          "-$150.00", "IVA DÉBITO FISCAL NETO A LIQUIDAR / PAGAR:", "$183.97",
          "• IVA Interno Estimado (Comprobantes X):", "$33.47", "$150.50", "21% — Tasa General",
          "10.5% — Tasa Reducida", "12 comprobantes", "1 comprobantes"})
        QVERIFY2(onOneLine(text, QString::fromUtf8(part)), part);
    QVERIFY(text.contains(QStringLiteral("Factura B")));
    // Kinds with a count of zero are left out of the table.
    QVERIFY(!text.contains(QStringLiteral("Factura A")));
    // No "fi" ligature in place of the two letters.
    QVERIFY(onOneLine(text, QStringLiteral("• IVA Oficial Autorizado (con CAE):")));
    // The VAT line above says "Comprobantes X", which does not contain "Comprobante X", so this
    // search can only hit a row of the table.
    QVERIFY(!text.contains(QStringLiteral("Comprobante X")));
}

void ReportPdfTest::vatBookOfAnEmptyMonth()
{
    const QString text =
        pdfText(reportPdf(kFirstHalfOfMarch, QStringLiteral("Libro IVA Ventas y Débito Fiscal"),
                          emptySalesAnalytics(), kIssued));
    QVERIFY(text.contains(QStringLiteral("Tipo de Comprobante")));
    QVERIFY(text.contains(QStringLiteral("Cantidad Emitida")));
    // The leading space ties the search to the counts, as in "12 comprobantes", so it tells that
    // the table has headings but no rows.
    QVERIFY(!text.contains(QStringLiteral(" comprobantes")));
    for (const char *kind : {"Factura A", "Factura B", "Comprobante X", "Nota de Crédito X"})
        QVERIFY2(!text.contains(QString::fromUtf8(kind)), kind);
}

void ReportPdfTest::profitabilitySummary_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("productCount");
    QTest::addColumn<bool>("withCategories");
    QTest::newRow("three products, no categories") << "Rentabilidad y Márgenes" << 3 << false;
    QTest::newRow("twelve products, categories") << "General" << 12 << true;
}

void ReportPdfTest::profitabilitySummary()
{
    QFETCH(QString, title);
    QFETCH(int, productCount);
    QFETCH(bool, withCategories);
    SalesAnalytics a = emptySalesAnalytics();
    a.revenue = 980.5;
    // A negative cost, printed as +$12.00 because the balance shows the cost as something taken
    // off. It raises the profit: 980.50 + 12 = 992.50.
    a.cogs = -12;
    a.netProfit = 992.5;
    a.marginPercent = 101.2238;
    // As in the CSV file, the report has to show the 4 tickets and not the 6 sales.
    a.salesCount = 6;
    a.ticketCount = 4;
    // 980.5 / 4, a tie that a double holds exactly. $245.13 is expected, so ties round up;
    // rounding to even would give 245.12.
    a.ticketAverage = 245.125;
    a.productRows = products(productCount);
    if (withCategories)
        a.categoryRows = {{QStringLiteral("Bebidas"), 2.25, 980.5, -12, 992.5, 101.22}};
    const QString text = pdfText(reportPdf(kFirstHalfOfMarch, title, a, kIssued));
    for (const char *part :
         {"BALANCE Y RENTABILIDAD FINANCIERA", "Costo de Mercadería (CMV):", "+$12.00",
          "GANANCIA NETA REAL:", "$992.50", "Margen Bruto sobre Ventas (%):", "101.22%",
          "4 tickets", "$245.13", "TOP PRODUCTOS MÁS RENTABLES", "2.50"})
        QVERIFY2(onOneLine(text, QString::fromUtf8(part)), part);
    QCOMPARE(text.contains(QStringLiteral("RENTABILIDAD POR CATEGORÍA")), withCategories);
    // The 2.25 units of the category print as 2.3. The search covers the whole text, so no other
    // figure of this test may contain "2.3".
    QCOMPARE(text.contains(QStringLiteral("2.3")), withCategories); // units with one decimal
    // Only the first ten products are listed, so 11 and 12 must be missing. The character after
    // the number is part of the search because "Producto 1" is also the start of "Producto 10".
    for (int i = 1; i <= productCount; ++i)
        QCOMPARE(text.contains(QStringLiteral("Producto %1\n").arg(i))
                     || text.contains(QStringLiteral("Producto %1 ").arg(i)),
                 i <= 10);
}

void ReportPdfTest::longRankingRepeatsTheHeader()
{
    SalesAnalytics a = emptySalesAnalytics();
    a.productRows = products(300);
    PdfReader pdf(
        reportPdf(kFirstHalfOfMarch, QStringLiteral("Ranking de Productos"), a, kIssued).bytes);
    QVERIFY(pdf.pageCount() > 5);
    QString all;
    // Title, period and column names have to be on every page, not just the first.
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QString text = pdf.text(page);
        QVERIFY2(text.trimmed().startsWith(QStringLiteral("INFORME: RANKING DE PRODUCTOS")),
                 qPrintable(text.left(80)));
        QVERIFY(onOneLine(text, QStringLiteral("Período evaluado: 1/3/2025 al 15/3/2025")));
        QVERIFY(text.contains(QStringLiteral("Margen %")));
        all += text;
    }
    // Exactly one match each means that no row is lost or printed twice where a page breaks. The
    // \b keeps "Producto 1" from matching "Producto 10".
    for (int i = 1; i <= 300; ++i)
        QCOMPARE(all.count(QRegularExpression(QStringLiteral("Producto %1\\b").arg(i))), 1);
    QVERIFY(onOneLine(all, QStringLiteral("3 un.")));
    QVERIFY(onOneLine(all, QStringLiteral("2.50 un.")));
}

void ReportPdfTest::clientAndSupplierRankings()
{
    SalesAnalytics a = emptySalesAnalytics();
    // The negative total checks that the sign goes before the currency symbol: -$50.00.
    a.clientRows = {{1, QStringLiteral("Ana"), 3, 1500},
                    {2, QStringLiteral("Consumidor Final"), 1, -50}};
    a.supplierRows = {{1, QStringLiteral("Distribuidora Sur"), 2, 20000}};
    const QString clients =
        pdfText(reportPdf(kFirstHalfOfMarch, QStringLiteral("Ranking de Clientes"), a, kIssued));
    for (const char *part : {"Compras Realizadas", "3 tickets", "$1500.00", "-$50.00"})
        QVERIFY2(onOneLine(clients, QString::fromUtf8(part)), part);
    QVERIFY(!clients.contains(QStringLiteral("BALANCE")));
    const QString suppliers =
        pdfText(reportPdf(kFirstHalfOfMarch, QStringLiteral("Ranking de Proveedores"), a, kIssued));
    for (const char *part :
         {"INFORME: RANKING DE PROVEEDORES", "Volumen Adquirido", "2 remitos", "$20000.00"})
        QVERIFY2(onOneLine(suppliers, QString::fromUtf8(part)), part);
    // A ranking without rows keeps its column names; the word "tickets" comes only with a client's
    // row.
    const QString empty = pdfText(reportPdf(
        kFirstHalfOfMarch, QStringLiteral("Ranking de Clientes"), emptySalesAnalytics(), kIssued));
    QVERIFY(empty.contains(QStringLiteral("Total Comprado")));
    QVERIFY(!empty.contains(QStringLiteral("tickets")));
}

void ReportPdfTest::exportHandsTheFileToTheShareSink()
{
    FixedClock clock(kIssued);
    RecordingShareSink sink;
    // The default period is worked out from the clock, so with kIssued it runs from 1 to 15 March,
    // as the last check reads on the page.
    QVERIFY(QCoro::waitFor(exportReportPdf(
        nullptr, ReportPeriod(), QStringLiteral("Ranking de Productos"), emptySalesAnalytics())));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files()[0].name, QStringLiteral("Informe_Ranking_de_Productos_%1.pdf")
                                       .arg(kIssued.microsecondsSinceEpoch() / 1000));
    QVERIFY(sink.files()[0].bytes.startsWith("%PDF"));
    QVERIFY(onOneLine(PdfReader(sink.files()[0].bytes).text(0),
                      QStringLiteral("Período evaluado: 1/3/2025 al 15/3/2025")));
}

QTEST_MAIN(ReportPdfTest)
#include "tst_report_pdf.moc"
