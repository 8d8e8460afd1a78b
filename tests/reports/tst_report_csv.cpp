/*
 * Checks the two CSV files of the reports: the profitability file, built from figures filled in by
 * hand, and the VAT sales book, read from sales stored in the test database. The contents come
 * from calling the builders directly; the export coroutines run with a fixed clock and recorded
 * file dialogs, to check where a file lands and which sales a viewer gets. Sales go in through
 * store() and come back as text through bookLines(), so the tests count on a database without
 * other sales. The clock is installed before an export because its instant decides the default
 * period, the fallback name and the issue time.
 */
#include "reports/ProfitabilityCsv.h"
#include "reports/ReportService.h"
#include "reports/VatSalesBook.h"
#include "reports/screens/ReportExports.h"

#include "app/CsvWriter.h"
#include "data/SaleStorage.h"
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordingFileDialogs.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <ctime>
#include <limits>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing
// export shows up as a failed comparison.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The HOME's folders with Documents a plain file, so that nothing can be written inside it
// whoever runs the test; installed while it lives.
class BlockedDocuments final : public KnownFolders
{
public:
    // Keeps only a reference to home, which therefore has to outlive this object. The blocking
    // file is made first and the folders installed after it, so no export can meet the path while
    // it is still free.
    explicit BlockedDocuments(const TempHome &home) : m_home(home)
    {
        QFile file(documents());
        // Opening for writing is enough to create the file. It closes with the constructor and
        // stays on disk, so the path exists but can never act as a folder.
        file.open(QIODevice::WriteOnly);
        KnownFolders::setInstance(this);
    }
    // Puts the TempHome back by name, not whatever was installed before, so this object may only
    // be used while that TempHome is the current one.
    ~BlockedDocuments() override { KnownFolders::setInstance(&m_home); }

    QString documents() const override
    {
        // A name of its own inside HOME, apart from the TempHome's documents folder, which
        // savingPlaces can then still list to see that nothing was written there.
        return m_home.home() + QStringLiteral("/Documentos bloqueados");
    }
    QString downloads() const override { return m_home.downloads(); }
    QString desktop() const override { return m_home.desktop(); }
    QString temp() const override { return m_home.temp(); }
    QString executableFolder() const override { return m_home.executableFolder(); }

private:
    const TempHome &m_home;
};

// Sets only what a sale needs to be listed. Net, VAT, number and letter are left as initSale gives
// them, so tests that use it bare also check how the book fills those columns.
Sale bookSale(qint64 id, DateTime at, double total)
{
    Sale s = initSale();
    s.id = id;
    s.date = at;
    s.total = total;
    s.paymentMethod = QStringLiteral("Efectivo");
    return s;
}

// The records of the book between its header and the blank record before the totals.
QList<QByteArray> bookLines(const QByteArray &book)
{
    const QList<QByteArray> records = book.split('\n');
    QList<QByteArray> lines;
    // Records 0 to 4 are the title, the period, the issue time, a blank one and the column names,
    // so the sales start at 5. Splitting at the line feed leaves a carriage return on each record:
    // a blank one is "\r", and chopped(1) takes it off the others. A period without sales has its
    // blank record at 5 and gives an empty list. A line break inside a quoted field would be split
    // too, so no test sale holds one.
    for (qsizetype i = 5; i < records.size() && records[i] != "\r"; ++i)
        lines.append(records[i].chopped(1));
    return lines;
}

User userWithRole(qint64 id, const QString &role)
{
    User user = initUser();
    user.id = id;
    user.role = role;
    return user;
}

} // namespace

class ReportCsvTest : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The periods and the expected dates are local times, so the zone is fixed before the
        // first test runs. tzset makes the C library read TZ again.
        qputenv("TZ", "America/Argentina/Buenos_Aires");
        tzset();
    }
    void numberTexts_data();
    void numberTexts();
    void profitabilityByteForByte();
    void periodWithoutSales();
    void vatBookLines();
    void vatBookReceiptKinds_data();
    void vatBookReceiptKinds();
    void vatBookFollowsTheViewer_data();
    void vatBookFollowsTheViewer();
    void steppedBookEqualsTheBookAtOnce_data();
    void steppedBookEqualsTheBookAtOnce();
    void savingPlaces_data();
    void savingPlaces();
    void dialogsOfBothFiles();
};

// The rows sit on both sides of the points where the notation changes: 0.000001 is still written
// out and 1e-7 is not, 1e20 is written out and 1e21 is not. Whole numbers keep a ".0", and the
// exponent form has none.
void ReportCsvTest::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 150.0 << "150.0";
    // Sixteen digits are the fewest that read back as the same double, so the text loses nothing.
    QTest::newRow("a third") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("small") << 1e-7 << "1e-7";
    QTest::newRow("just above the small limit") << 0.000001 << "0.000001";
    QTest::newRow("large") << 1e21 << "1e+21";
    QTest::newRow("just below the large limit") << 1e20 << "100000000000000000000.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    // The sign of a negative zero is dropped, so a figure that cancels out does not appear as
    // "-0.0".
    QTest::newRow("minus zero") << -0.0 << "0.0";
    QTest::newRow("negative") << -121.0 << "-121.0";
}

void ReportCsvTest::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(csvNumberText(value), text);
}

void ReportCsvTest::profitabilityByteForByte()
{
    SalesAnalytics a = emptySalesAnalytics();
    a.revenue = 150;
    a.cogs = 100;
    // These two do not follow from the revenue and the cost. They are chosen to push both exponent
    // forms, 1e-7 and 1e+21, through the whole file.
    a.shrinkage = 1e-7;
    a.netProfit = 1e21;
    // Percentages are written with two decimals, 33.33%, while amounts keep every digit, as the
    // category's 0.3333333333333333 units do.
    a.marginPercent = 100.0 / 3;
    a.markupPercent = 50;
    // The two counts differ on purpose: the line "Total de Ventas (Tickets)" has to show the 3
    // tickets, not the 5 sales.
    a.salesCount = 5;
    a.ticketCount = 3;
    a.ticketAverage = 50;
    // A text that starts with "=" gets an apostrophe in front, so that a spreadsheet shows it
    // instead of running it as a formula. Quoting comes after that: the quotes inside are doubled
    // and the apostrophe ends up within the outer pair. The profit of -121 is a number and gets no
    // apostrophe.
    a.categoryRows = {{QStringLiteral("=HYPERLINK(\"http://x\")"), 1.0 / 3, 150, 0, -121, 100}};
    // One case per row: a comma only calls for quotes, a leading "+" calls for the apostrophe, and
    // a lone "-" stays as it is. The last member chooses between "SI" and "NO (Alerta)", and the
    // -0.0 comes out as 0.0.
    a.productRows = {{1, 42, QStringLiteral("Yerba, 1 kg"), 2.5, 150, 50, 100.0 / 3, true},
                     {2, 7, QStringLiteral("+54 11"), 0, 0, 0, 0, false},
                     {3, 8, QStringLiteral("-"), 1, 0, -0.0, 0, true}};
    a.clientRows = {{1, QStringLiteral("@x"), 2, -121},
                    {2, QStringLiteral("Ana \"la\" Pérez"), 1, 0}};
    // 87903 microseconds must appear as .087903, padded to six digits; without the padding the
    // time would read as a later one.
    const QByteArray csv =
        profitabilityCsv(customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 15)), a,
                         DateTime::fromLocal(2025, 3, 15, 14, 30, 5, 87903));
    // Records are separated by CRLF, and the last one has no line break after it.
    const QString expected = QStringLiteral(
        "REPORTE EJECUTIVO DE RENTABILIDAD Y VENTAS - Brenvol LOCAL\r\n"
        "Periodo:,1/3/2025 al 15/3/2025\r\n"
        "Fecha de emision:,2025-03-15 14:30:05.087903\r\n"
        "\r\n"
        "--- RESUMEN FINANCIERO Y MARGENES ---\r\n"
        "Concepto,Monto / Valor\r\n"
        "Facturacion Bruta Total,150.0\r\n"
        "Costo de Mercaderia Vendida (CMV),100.0\r\n"
        "Perdidas por Mermas / Descartes,1e-7\r\n"
        "Ganancia Neta Real,1e+21\r\n"
        "Margen Bruto sobre Ventas (%),33.33%\r\n"
        "Markup sobre Costo (%),50.00%\r\n"
        "Total de Ventas (Tickets),3\r\n"
        "Ticket Promedio,50.0\r\n"
        "\r\n"
        "--- RENTABILIDAD POR CATEGORIA ---\r\n"
        "Categoria,Unidades,Facturado ($),Costo ($),Ganancia ($),Margen (%)\r\n"
        "\"'=HYPERLINK(\"\"http://x\"\")\",0.3333333333333333,150.0,0.0,-121.0,100.00%\r\n"
        "\r\n"
        "--- RENTABILIDAD POR PRODUCTO ---\r\n"
        "Posicion,ID,Producto,Unidades Vendidas,Facturado ($),Ganancia Estimada ($),Margen (%),"
        "Tiene Costo Configurado\r\n"
        "1,42,\"Yerba, 1 kg\",2.5,150.0,50.0,33.33%,SI\r\n"
        "2,7,'+54 11,0.0,0.0,0.0,0.00%,NO (Alerta)\r\n"
        "3,8,-,1.0,0.0,0.0,0.00%,SI\r\n"
        "\r\n"
        "--- RANKING DE CLIENTES ---\r\n"
        "Posicion,Cliente,Tickets,Total Comprado ($)\r\n"
        "1,'@x,2,-121.0\r\n"
        "2,\"Ana \"\"la\"\" Pérez\",1,0.0");
    QCOMPARE(QString::fromUtf8(csv), expected);
    // Looks at the raw bytes because QString::fromUtf8 skips a leading byte order mark, so the
    // comparison above would not notice one.
    QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
}

void ReportCsvTest::periodWithoutSales()
{
    const ReportPeriod march = customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 31));
    // 512000 microseconds are whole milliseconds, and the book writes them as .512, with three
    // digits.
    const DateTime at = DateTime::fromLocal(2025, 3, 31, 18, 4, 9, 512000);
    const QByteArray profitability = profitabilityCsv(march, emptySalesAnalytics(), at);
    // Each section keeps its title and column names when it has no rows, and the blank record
    // between sections stays, so the layout is the same for any period.
    QVERIFY(profitability.endsWith(
        "\r\n\r\n--- RANKING DE CLIENTES ---\r\nPosicion,Cliente,Tickets,Total Comprado ($)"));
    QVERIFY(profitability.contains(
        "Margen (%)\r\n\r\n--- RENTABILIDAD POR PRODUCTO ---\r\nPosicion,ID,Producto,Unidades Vendidas,"));
    QVERIFY(profitability.contains("Tiene Costo Configurado\r\n\r\n--- RANKING DE CLIENTES"));
    QVERIFY(profitability.contains("Facturacion Bruta Total,0.0\r\n"));
    QVERIFY(profitability.contains("Margen Bruto sobre Ventas (%),0.00%\r\n"));

    // With no sales the blank record follows the column names at once and the totals are still
    // written. Nine commas after "TOTALES NETOS" bring the first total under the tenth column,
    // "Total Facturado"; the comma at the end leaves "Tipo Emisión" empty.
    QCOMPARE(
        QString::fromUtf8(vatSalesBookCsv(db(), march, std::nullopt, at)),
        QStringLiteral(
            "LIBRO IVA VENTAS — DÉBITO FISCAL\r\n"
            "Período:,1/3/2025 al 31/3/2025\r\n"
            "Generado:,2025-03-31 18:04:09.512\r\n"
            "\r\n"
            "Fecha,Tipo Comprobante,Punto de Venta,Nro. Comprobante,CAE,Vto. CAE,Cliente,CUIT/DNI,"
            "Condición IVA,Total Facturado,Base Imponible Neta,IVA Débito Fiscal,Exento/No Gravado,"
            "Tipo Emisión\r\n"
            "\r\n"
            "TOTALES NETOS,,,,,,,,,0.00,0.00,0.00,0.00,"));
}

// Stores seven sales, of which four belong in the book. The deleted one and the two just outside
// the period must be missing from both the lines and the totals.
void ReportCsvTest::vatBookLines()
{
    // Has a total and nothing else: the book splits 1210 at 21% into 1000 of net and 210 of VAT,
    // and uses the id, padded to eight digits, as the receipt number.
    Sale internal = bookSale(57, DateTime::fromLocal(2025, 3, 5, 10), 1210);
    store(internal);
    Sale note = bookSale(60, DateTime::fromLocal(2025, 3, 6, 9), -121);
    note.isFiscal = true;
    note.invoiceLetter = QStringLiteral("NC-B");
    // Net and VAT are stored positive under a negative total; the book turns them to -100 and -21
    // so that the columns of a credit note agree in sign.
    note.netAmount = 100;
    note.vatAmount = 21;
    note.pointOfSale = 3;
    note.invoiceNumber = 45;
    note.cae = QStringLiteral("75123456789012");
    note.caeVoidDate = DateTime::fromLocal(2025, 3, 16);
    note.clientName = QStringLiteral("Pérez, Juan");
    note.clientDocument = QStringLiteral("20123456783");
    note.clientVatCondition = QStringLiteral("Responsable Inscripto");
    store(note);
    // The opposite case: the total is positive and only the letter tells that it is a credit note.
    // All four amounts turn negative, the exempt 10 included, and 190 + 42 + 10 still make up the
    // 242.
    Sale positiveNote = bookSale(61, DateTime::fromLocal(2025, 3, 7, 9), 242);
    positiveNote.isFiscal = true;
    positiveNote.invoiceLetter = QStringLiteral("NC-A");
    positiveNote.netAmount = 190;
    positiveNote.vatAmount = 42;
    positiveNote.exemptAmount = 10;
    // The apostrophe applies to every text the customer supplies, so the name, the document and
    // the VAT condition each begin with a character that calls for it.
    positiveNote.clientName = QStringLiteral("=cmd|' /C calc'!A0");
    positiveNote.clientDocument = QStringLiteral("+54 11");
    positiveNote.clientVatCondition = QStringLiteral("@x");
    store(positiveNote);
    // Half a second before the midnight that ends the period, so the last day has to count in
    // full. Net and VAT, 82.64 and 17.36, add up to the total of 100.
    Sale vatOnly = bookSale(62, DateTime::fromLocal(2025, 3, 15, 23, 59, 59, 500000), 100);
    vatOnly.isFiscal = true;
    vatOnly.vatAmount = 17.36;
    // A name set to an empty text leaves the column empty, while sale 57, whose name is not set
    // here, is listed as "Consumidor Final".
    vatOnly.clientName = QString();
    store(vatOnly);
    Sale deleted = bookSale(63, DateTime::fromLocal(2025, 3, 8), 500);
    deleted.isDeleted = true;
    store(deleted);
    // The first instant after the period and the last microsecond before it; both have to stay
    // out.
    store(bookSale(64, DateTime::fromLocal(2025, 3, 16), 700));
    store(bookSale(65, DateTime::fromLocal(2025, 2, 28, 23, 59, 59, 999999), 800));

    const QByteArray book =
        vatSalesBookCsv(db(), customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 15)),
                        std::nullopt, DateTime::fromLocal(2025, 3, 31));
    const QList<QByteArray> expected = {
        "05/03/2025,Comprobante X,0001,00000057,-,-,Consumidor Final,-,Consumidor Final,1210.00,1000.00,210.00,"
        "0.00,INTERNO (X)",
        "06/03/2025,Nota de Crédito NC-B,0003,00000045,75123456789012,16/03/2025,\"Pérez, Juan\",20123456783,"
        "Responsable Inscripto,-121.00,-100.00,-21.00,0.00,FISCAL (AFIP)",
        "07/03/2025,Nota de Crédito NC-A,0001,00000061,-,-,'=cmd|' /C calc'!A0,'+54 11,'@x,-242.00,-190.00,"
        "-42.00,-10.00,FISCAL (AFIP)",
        "15/03/2025,Factura B,0001,00000062,-,-,,-,Consumidor Final,100.00,82.64,17.36,0.00,FISCAL (AFIP)",
    };
    QCOMPARE(bookLines(book), expected);
    // The totals add the signed lines: 1210 - 121 - 242 + 100 = 947 in all, 1000 - 100 - 190 +
    // 82.64 = 792.64 of net and 210 - 21 - 42 + 17.36 = 164.36 of VAT.
    QVERIFY(book.endsWith("\r\n\r\nTOTALES NETOS,,,,,,,,,947.00,792.64,164.36,-10.00,"));
}

// A receipt is a credit note when its total is negative or its letter holds "NC"; fiscal
// receipts are named by their letter ("B" or "NC-B" when absent), internal ones are not.
void ReportCsvTest::vatBookReceiptKinds_data()
{
    QTest::addColumn<bool>("fiscal");
    QTest::addColumn<double>("total");
    QTest::addColumn<std::optional<QString>>("letter");
    QTest::addColumn<QByteArray>("line");
    const std::optional<QString> none;
    // The columns that are equal in every row. The number 00000005 is the id given in
    // vatBookReceiptKinds, as these sales get no invoice number.
    const QByteArray rest = ",0001,00000005,-,-,Consumidor Final,-,Consumidor Final,";
    QTest::newRow("internal sale")
        << false << 121.0 << none
        << "05/03/2025,Comprobante X" + rest + "121.00,100.00,21.00,0.00,INTERNO (X)";
    // The letter B is there to be ignored: an internal receipt is named NC-X whatever its letter
    // says.
    QTest::newRow("internal return")
        << false << -121.0 << std::optional(QStringLiteral("B"))
        << "05/03/2025,Nota de Crédito (NC-X)" + rest + "-121.00,-100.00,-21.00,0.00,INTERNO (X)";
    QTest::newRow("internal note by its letter")
        << false << 121.0 << std::optional(QStringLiteral("NC-X"))
        << "05/03/2025,Nota de Crédito (NC-X)" + rest + "-121.00,-100.00,-21.00,0.00,INTERNO (X)";
    QTest::newRow("invoice without letter")
        << true << 121.0 << none
        << "05/03/2025,Factura B" + rest + "121.00,100.00,21.00,0.00,FISCAL (AFIP)";
    QTest::newRow("invoice A")
        << true << 121.0 << std::optional(QStringLiteral("A"))
        << "05/03/2025,Factura A" + rest + "121.00,100.00,21.00,0.00,FISCAL (AFIP)";
    QTest::newRow("empty letter")
        << true << 121.0 << std::optional(QString(""))
        << "05/03/2025,Factura " + rest + "121.00,100.00,21.00,0.00,FISCAL (AFIP)";
    // The quotes go round the whole field, "Factura " included, and not just round the letter.
    QTest::newRow("letter to quote")
        << true << 121.0 << std::optional(QStringLiteral("B, \"2\""))
        << "05/03/2025,\"Factura B, \"\"2\"\"\"" + rest + "121.00,100.00,21.00,0.00,FISCAL (AFIP)";
    QTest::newRow("note without letter")
        << true << -121.0 << none
        << "05/03/2025,Nota de Crédito NC-B" + rest + "-121.00,-100.00,-21.00,0.00,FISCAL (AFIP)";
    // A negative total makes it a credit note but leaves the letter as stored: "B" here, against
    // the "NC-B" of a note without a letter.
    QTest::newRow("negative invoice B")
        << true << -121.0 << std::optional(QStringLiteral("B"))
        << "05/03/2025,Nota de Crédito B" + rest + "-121.00,-100.00,-21.00,0.00,FISCAL (AFIP)";
}

void ReportCsvTest::vatBookReceiptKinds()
{
    QFETCH(bool, fiscal);
    QFETCH(double, total);
    QFETCH(std::optional<QString>, letter);
    QFETCH(QByteArray, line);
    Sale sale = bookSale(5, DateTime::fromLocal(2025, 3, 5, 10), total);
    sale.isFiscal = fiscal;
    sale.invoiceLetter = letter;
    store(sale);
    const QByteArray book =
        vatSalesBookCsv(db(), customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 31)),
                        std::nullopt, DateTime::fromLocal(2025, 3, 31));
    QCOMPARE(bookLines(book), QList<QByteArray>{line});
}

// Sale 1 belongs to seller 2, sale 2 to seller 3 and sale 3 to nobody. The cashier gets their own
// and the one without a seller. The accountant, whose id is 3, gets all three with fiscalReports
// on, not just the one under that id.
void ReportCsvTest::vatBookFollowsTheViewer_data()
{
    QTest::addColumn<std::optional<User>>("viewer");
    QTest::addColumn<bool>("fiscalReports");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("nobody") << std::optional<User>() << false << QList<int>{1, 2, 3};
    QTest::newRow("administrator")
        << std::optional(userWithRole(9, QStringLiteral("ADMIN"))) << false << QList<int>{1, 2, 3};
    QTest::newRow("Contador") << std::optional(userWithRole(3, QStringLiteral("CONTADOR"))) << true
                              << QList<int>{1, 2, 3};
    QTest::newRow("the cashier who sold")
        << std::optional(userWithRole(2, QStringLiteral("CAJERO"))) << false << QList<int>{1, 3};
}

void ReportCsvTest::vatBookFollowsTheViewer()
{
    QFETCH(std::optional<User>, viewer);
    QFETCH(bool, fiscalReports);
    QFETCH(QList<int>, numbers);
    for (int n = 1; n <= 3; ++n) {
        Sale s = bookSale(kAutoId, DateTime::fromLocal(2025, 3, 10, n), 100);
        s.invoiceNumber = n;
        if (n < 3)
            s.sellerId = n + 1;
        store(s);
    }
    // A default ReportPeriod runs from the first of the clock's month to the clock's day, so with
    // 20 March the sales of the 10th fall inside it.
    FixedClock clock(DateTime::fromLocal(2025, 3, 20, 12));
    RecordingFileDialogs dialogs;
    dialogs.answer(fixture().home().documentsFile(QStringLiteral("libro")));
    ReportService service(db());
    const std::optional<QString> path =
        QCoro::waitFor(
            exportVatSalesBookCsv(service, nullptr, ReportPeriod(), viewer, fiscalReports))
            .path;
    QCOMPARE(path.value_or(QString()), fixture().home().documentsFile(QStringLiteral("libro.csv")));
    QList<int> listed;
    // The comparison above leaves the test when there is no path, so dereferencing it here is
    // sound. The number is the fourth column, and no column before it holds a comma in these
    // sales, so a plain split finds it.
    for (const QByteArray &line : bookLines(fileBytes(*path)))
        listed.append(line.split(',')[3].toInt());
    QCOMPARE(listed, numbers);
}

void ReportCsvTest::steppedBookEqualsTheBookAtOnce_data()
{
    QTest::addColumn<std::optional<qint64>>("onlySeller");
    QTest::newRow("every sale") << std::optional<qint64>();
    QTest::newRow("one seller") << std::optional<qint64>(2);
}

void ReportCsvTest::steppedBookEqualsTheBookAtOnce()
{
    // Stopped at every chance, with SQLite's statement let go between the steps: many sales
    // share an instant, so the reading must go on right after the last one it wrote.
    QFETCH(std::optional<qint64>, onlySeller);
    const ReportPeriod march = customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 31));
    // The instants are three days apart, from 28 February to 2 April, and ten of them fall in
    // March. Some 33 sales share each one, so a reading that went on by date alone would skip or
    // repeat sales.
    for (int i = 0; i < 400; ++i) {
        // Twelve instants, the first before March and the last after it.
        const DateTime at = DateTime::fromLocal(2025, 2, 28, 20)
                                .addMicroseconds(qint64(i % 12) * 3 * 86400LL * 1000000);
        Sale s = bookSale(kAutoId, at, i % 7 == 0 ? -100 - i : 100 + i);
        s.invoiceNumber = i;
        s.isDeleted = i % 10 == 3;
        if (i % 4 != 0)
            s.sellerId = i % 4;
        store(s);
    }
    const DateTime at = DateTime::fromLocal(2025, 3, 31, 18);
    const QByteArray atOnce = vatSalesBookCsv(db(), march, onlySeller, at);
    VatSalesBookReading reading(db(), march, onlySeller, at);
    // Starts at 1 because the call that finishes the reading returns true and never enters the
    // loop.
    int steps = 1;
    double progress = reading.progress();
    QCOMPARE(progress, 0.0);
    // A deadline of now has already passed when it is looked at, so each call gives up as early as
    // it can. It returns false while there is more to read, and until then the progress may not go
    // back or reach 1.
    while (!reading.advance(std::chrono::steady_clock::now())) {
        ++steps;
        QVERIFY2(reading.progress() >= progress, qPrintable(QString::number(reading.progress())));
        progress = reading.progress();
        QVERIFY(progress < 1);
    }
    QCOMPARE(reading.progress(), 1.0);
    const QByteArray stepped = reading.takeCsv();
    QCOMPARE(stepped, atOnce);
    const qsizetype lines = bookLines(atOnce).size();
    // In March 300 sales are left that are not deleted. Seller 2 has exactly 100 of them, so more
    // than 100 lines also proves that the sales without a seller are listed.
    QVERIFY(lines > (onlySeller ? 100 : 250));
    QVERIFY(steps >= lines / 64); // a stop each 64 sales at the least
    // Read from the covering index in its order: no sale row, no sort.
    const QString plan = reading.queryPlan().join(QLatin1Char('\n'));
    // SQLite reports a covering index only while every column the query reads is in it, so reading
    // one more column for the book can fail here until the index has it too.
    QVERIFY2(plan.contains(QStringLiteral("USING COVERING INDEX SalePeriodColumns")),
             qPrintable(plan));
    QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
}

// A cancelled dialog means that nothing is written anywhere. A dialog that fails, or a chosen path
// that cannot be written, falls back to Documents, and there is no path at all when that is
// blocked as well.
void ReportCsvTest::savingPlaces_data()
{
    QTest::addColumn<QString>("answer"); // a path under HOME, "cancel" or "fail"
    QTest::addColumn<bool>("documentsBlocked");
    QTest::addColumn<QString>(
        "written"); // the path under HOME, "Documents" for the fallback, or none
    QTest::newRow("chosen path") << "out.csv" << false << "out.csv";
    QTest::newRow("without extension") << "out" << false << "out.csv";
    // The extension is matched by case, so ".CSV" does not count and ".csv" is added after it.
    QTest::newRow("capital extension") << "out.CSV" << false << "out.CSV.csv";
    QTest::newRow("cancelled") << "cancel" << false << "";
    QTest::newRow("cancelled, Documents blocked") << "cancel" << true << "";
    QTest::newRow("dialog fails") << "fail" << false << "Documents";
    QTest::newRow("path cannot be written") << "missing/out.csv" << false << "Documents";
    QTest::newRow("dialog fails, Documents blocked") << "fail" << true << "";
    QTest::newRow("path and Documents cannot be written") << "missing/out.csv" << true << "";
}

void ReportCsvTest::savingPlaces()
{
    QFETCH(QString, answer);
    QFETCH(bool, documentsBlocked);
    QFETCH(QString, written);
    const TempHome &home = fixture().home();
    const DateTime now = DateTime::fromLocal(2025, 3, 15, 10);
    FixedClock clock(now);
    RecordingFileDialogs dialogs;
    // "cancel" queues nothing: dialogs without an answer end as if the user had closed them.
    if (answer == QLatin1String("fail"))
        dialogs.failNext();
    else if (answer != QLatin1String("cancel"))
        dialogs.answer(home.home() + QLatin1Char('/') + answer);
    // emplace builds the object inside the optional, which matters because its constructor
    // installs its own address. It lives to the end of the test and goes before the dialogs and
    // the clock.
    std::optional<BlockedDocuments> blocked;
    if (documentsBlocked)
        blocked.emplace(home);
    const ReportPeriod march = customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 15));

    const std::optional<QString> path =
        QCoro::waitFor(exportProfitabilityCsv(nullptr, march, emptySalesAnalytics())).path;
    if (written.isEmpty()) {
        QVERIFY(!path);
        // The wider pattern also catches a partly written file whose name goes on after ".csv".
        QCOMPARE(QDir(home.home()).entryList({QStringLiteral("*.csv*")}, QDir::Files),
                 QStringList());
        QCOMPARE(QDir(home.documents()).entryList({QStringLiteral("*.csv")}, QDir::Files),
                 QStringList());
        return;
    }
    // The fallback name carries the clock's instant in milliseconds, hence the division of the
    // microseconds by 1000.
    const QString expected =
        written == QLatin1String("Documents")
            ? home.documents()
                  + QStringLiteral("/Rentabilidad_%1.csv").arg(now.microsecondsSinceEpoch() / 1000)
            : home.home() + QLatin1Char('/') + written;
    QCOMPARE(path.value_or(QString()), expected);
    // The file holds its issue time, so the bytes can only match because the export reads the same
    // fixed clock.
    QCOMPARE(fileBytes(expected), profitabilityCsv(march, emptySalesAnalytics(), now));
}

// No answer is queued, so both exports end cancelled and without a path, but the requests they
// made stay recorded.
void ReportCsvTest::dialogsOfBothFiles()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 15, 10));
    RecordingFileDialogs dialogs;
    const ReportPeriod fromJanuary5 = customReportPeriod(QDate(2025, 1, 5), QDate(2025, 3, 15));
    QVERIFY(
        !QCoro::waitFor(exportProfitabilityCsv(nullptr, fromJanuary5, emptySalesAnalytics())).path);
    ReportService service(db());
    QVERIFY(!QCoro::waitFor(
                 exportVatSalesBookCsv(service, nullptr, ReportPeriod(), std::nullopt, false))
                 .path);
    QCOMPARE(dialogs.requests().size(), 2);
    QCOMPARE(dialogs.requests()[0].title, QStringLiteral("Guardar Reporte de Rentabilidad CSV"));
    // The suggested name takes the first day of the period, without padding: 5 January gives
    // 2025_1_5. The book's default period starts on the first of the clock's month, hence 2025_3_1
    // below.
    QCOMPARE(dialogs.requests()[0].start, QStringLiteral("Rentabilidad_2025_1_5.csv"));
    QCOMPARE(dialogs.requests()[1].title, QStringLiteral("Guardar Libro IVA Ventas CSV"));
    QCOMPARE(dialogs.requests()[1].start, QStringLiteral("LibroIVAVentas_2025_3_1.csv"));
    for (const RecordingFileDialogs::Request &request : dialogs.requests()) {
        QVERIFY(request.save);
        QVERIFY(request.filter.contains(QStringLiteral("*.csv")));
    }
}

QTEST_GUILESS_MAIN(ReportCsvTest)
#include "tst_report_csv.moc"
