/*
 * Drives InvoiceReaderState through the calls a view makes: typed cell texts, product links, added
 * and removed rows, and readings of small PDFs written to a temporary folder. Each test function
 * builds its own state, so the tests share nothing but that folder. readFile returns before its
 * reading is done, so a test that needs the result waits for the view to change before it looks at
 * the rows.
 */
#include "partners/invoicereader/InvoiceReaderState.h"

#include <QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Cell = InvoiceReaderState::Cell;
using CellEdits = QList<QPair<int, QString>>; // cell, typed text

Product product(const QString &name, std::optional<double> cost, double price, const QString &code = QString())
{
    Product made = initProduct();
    // The id follows from the name alone, so the same name gives the same id again within a run.
    made.id = qHash(name);
    made.name = name;
    made.barcode = code;
    made.costPrice = cost;
    made.price = price;
    return made;
}

// The two items add up to 500,00 + 499,40 = 999,40 while the printed total is 1.000,00. The total
// test builds on that gap of 0,60, so the amounts can't be changed on their own.
const QByteArray kPdf = "%PDF-1.4\nstream\nBT (0004-00000001) Tj ET\nBT (TOTAL 1.000,00) Tj ET\n"
                        "BT (2 PAN LACTAL 250,00 500,00) Tj ET\nBT (1 LECHE ENTERA 499,40 499,40) Tj ET\nendstream\n%%EOF\n";

} // namespace

class InvoiceReaderStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cellEdits_data();
    void cellEdits();
    void linkingAndCostNotes();
    void printedTotalFollowsTheReadLines();
    void aNewReadingDropsTheRows();
    void aClosedReaderIgnoresItsReading();

private:
    // The file is closed when the function ends, so all bytes are written before a reader opens
    // it. The path comes back even if the file could not be opened.
    QString writePdf(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir m_dir;
};

void InvoiceReaderStateTest::cellEdits_data()
{
    QTest::addColumn<CellEdits>("edits");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("unitCost");
    QTest::addColumn<double>("subtotal");
    QTest::addColumn<double>("suggested");
    QTest::addColumn<bool>("invalid");

    // The cells travel through the table as int and are cast back to Cell in cellEdits().
    const int q = int(Cell::Quantity);
    const int c = int(Cell::UnitCost);
    const int p = int(Cell::SuggestedPrice);
    // With no product linked, the suggested price is 1.3 times the cost: 10 gives 13, and 1234.5
    // gives 1604.85. It does not depend on the quantity.
    QTest::newRow("quantity 3, cost 10") << CellEdits{{q, "3"}, {c, "10"}} << 3.0 << 10.0 << 30.0 << 13.0 << false;
    // An emptied quantity goes back to 1, not to the 3 typed before, and the subtotal follows: 1 x
    // 10 = 10.
    QTest::newRow("quantity cleared is 1") << CellEdits{{q, "3"}, {c, "10"}, {q, ""}} << 1.0 << 10.0 << 10.0 << 13.0 << false;
    QTest::newRow("decimal comma cost") << CellEdits{{c, "12,5"}} << 1.0 << 12.5 << 12.5 << 16.25 << false;
    QTest::newRow("fractional quantity") << CellEdits{{c, "100"}, {q, "2,75"}} << 2.75 << 100.0 << 275.0 << 130.0 << false;
    QTest::newRow("thousands marks group")
        << CellEdits{{c, "1.234,50"}} << 1.0 << 1234.5 << 1234.5 << 1604.85 << false;
    // A point groups only when three digits follow it. The text is refused as a whole, so the cost
    // stays at the 0 of a new row and the cell is marked.
    QTest::newRow("broken grouping is not a number")
        << CellEdits{{c, "1.23,50"}} << 1.0 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("letters are not a number") << CellEdits{{q, "abc"}} << 1.0 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("a corrected cell is no longer marked")
        << CellEdits{{c, "10"}, {q, "abc"}, {q, "2"}} << 2.0 << 10.0 << 20.0 << 13.0 << false;
    QTest::newRow("a cost of 0 is marked")
        << CellEdits{{q, "2"}} << 2.0 << 0.0 << 0.0 << 0.0 << true;
    // A negative number is marked but still stored and counted, -5 x 10 = -50, unlike text that
    // can't be read, which leaves the old value in place.
    QTest::newRow("a negative quantity is marked")
        << CellEdits{{c, "10"}, {q, "-5"}} << -5.0 << 10.0 << -50.0 << 13.0 << true;
    QTest::newRow("a negative cost is marked")
        << CellEdits{{c, "-10"}} << 1.0 << -10.0 << -10.0 << -13.0 << true;
    // The typed 20 replaces the 13 worked out from the cost.
    QTest::newRow("price typed by hand") << CellEdits{{c, "10"}, {p, "20"}} << 1.0 << 10.0 << 10.0 << 20.0 << false;
}

void InvoiceReaderStateTest::cellEdits()
{
    QFETCH(CellEdits, edits);
    QFETCH(double, quantity);
    QFETCH(double, unitCost);
    QFETCH(double, subtotal);
    QFETCH(double, suggested);
    QFETCH(bool, invalid);

    InvoiceReaderState state(Supplier{}, {}, {});
    state.addManualRow();
    // Taken before the edits and read after them, so setCellText has to change this line in place;
    // a replaced line would leave the reference behind.
    const ParsedInvoiceLine &row = *state.rows().first().line;
    QCOMPARE(row.description, QStringLiteral("Nuevo Ítem"));
    for (const auto &[cell, text] : edits)
        state.setCellText(0, Cell(cell), text);
    QCOMPARE(row.quantity, quantity);
    QCOMPARE(row.unitCost, unitCost);
    QCOMPARE(row.subtotal, subtotal);
    // An empty price shows up as -1, a value that no row of the table expects.
    QCOMPARE(row.suggestedPrice.value_or(-1), suggested);
    QCOMPARE(state.hasInvalidCells(), invalid);
    QCOMPARE(state.computedTotal(), subtotal);
}

void InvoiceReaderStateTest::linkingAndCostNotes()
{
    InvoiceReaderState state(Supplier{}, {}, {});
    state.addManualRow();
    state.setCellText(0, Cell::UnitCost, QStringLiteral("120"));
    // The product brings its own markup, 150 / 100 = 1.5, so the typed cost of 120 gives 180 and
    // not the 156 of the general 1.3.
    state.linkProduct(0, product(QStringLiteral("Queso Cremoso"), 100, 150));
    const ParsedInvoiceLine &row = *state.rows().first().line;
    QCOMPARE(row.description, QStringLiteral("Queso Cremoso"));
    QCOMPARE(*row.suggestedPrice, 180.0);
    QCOMPARE(state.rows().first().suggestedPriceText, QStringLiteral("180.00"));
    // The change is measured against the product's cost: (120 - 100) / 100 = +20%. At exactly 100
    // there is no note at all.
    QCOMPARE(state.costChangeNote(0)->text, QStringLiteral("↗ Costo subió +20.0%"));
    QVERIFY(state.costChangeNote(0)->rising);
    state.setCellText(0, Cell::UnitCost, QStringLiteral("80"));
    QCOMPARE(state.costChangeNote(0)->text, QStringLiteral("↘ Costo bajó -20.0%"));
    state.setCellText(0, Cell::UnitCost, QStringLiteral("100"));
    QVERIFY(!state.costChangeNote(0));

    // A product without a cost keeps the suggested price; marking new keeps the name.
    state.setCellText(0, Cell::SuggestedPrice, QStringLiteral("99"));
    state.linkProduct(0, product(QStringLiteral("Sin Costo"), std::nullopt, 500));
    // Neither the product's price of 500 nor a markup replaces the 99, and without an old cost
    // there is nothing to compare for a note.
    QCOMPARE(*row.suggestedPrice, 99.0);
    QVERIFY(!state.costChangeNote(0));
    state.markAsNewProduct(0);
    QVERIFY(!row.product);
    QCOMPARE(row.description, QStringLiteral("Sin Costo"));
}

void InvoiceReaderStateTest::printedTotalFollowsTheReadLines()
{
    InvoiceReaderState state(Supplier{}, {}, {});
    state.readFile(writePdf(QStringLiteral("total.pdf"), kPdf));
    QTRY_COMPARE(state.view(), InvoiceReaderState::View::Results);
    QCOMPARE(state.invoiceNumber(), QStringLiteral("0004-00000001"));
    QCOMPARE(state.rows().size(), 2);
    QVERIFY(state.invoiceTotalMatches()); // 999.40 against 1000
    // The gap grows from 0,60 to 1,10 and the totals no longer match, so the tolerance lies
    // between these two amounts.
    state.setCellText(1, Cell::UnitCost, QStringLiteral("498,90"));
    QVERIFY(!state.invoiceTotalMatches()); // 998.90
    state.setCellText(1, Cell::UnitCost, QStringLiteral("499,40"));
    state.removeRow(1);
    QVERIFY(state.invoiceTotalMatches()); // deleting leaves the read lines' sum
    // The computed total covers the rows that are left, while the match above still uses the
    // 999,40 that was read.
    QCOMPARE(state.computedTotal(), 500.0);
    state.addManualRow();
    state.setCellText(1, Cell::UnitCost, QStringLiteral("5000"));
    QVERIFY(state.invoiceTotalMatches()); // nor does an added row count
}

void InvoiceReaderStateTest::aNewReadingDropsTheRows()
{
    InvoiceReaderState state(Supplier{}, {}, {});
    state.readFile(writePdf(QStringLiteral("first.pdf"), kPdf));
    QTRY_COMPARE(state.view(), InvoiceReaderState::View::Results);
    state.setDescription(0, QStringLiteral("editada"));
    state.setInvoiceNumber(QStringLiteral("A-1"));

    // A file without a number: the rows go, the typed number stays.
    state.readFile(writePdf(QStringLiteral("second.pdf"), "%PDF\nBT (3 YERBA SUAVE 100,00 300,00) Tj ET\n"));
    // Checked with no wait in between: readFile itself must clear the rows and switch the view
    // before it returns.
    QCOMPARE(state.view(), InvoiceReaderState::View::Reading);
    QVERIFY(state.rows().isEmpty());
    QTRY_COMPARE(state.view(), InvoiceReaderState::View::Results);
    QCOMPARE(state.rows().size(), 1);
    QCOMPARE(state.rows().first().line->description, QStringLiteral("YERBA SUAVE"));
    QCOMPARE(state.invoiceNumber(), QStringLiteral("A-1"));

    // A missing file: the error view, then by hand.
    state.readFile(m_dir.filePath(QStringLiteral("no-existe.pdf")));
    QTRY_COMPARE(state.view(), InvoiceReaderState::View::Error);
    QCOMPARE(*state.errorText(), QStringLiteral("El archivo seleccionado no existe en el disco."));
    // No wait is needed here: the error view gives way at once to a single blank row.
    state.loadManually();
    QCOMPARE(state.view(), InvoiceReaderState::View::Results);
    QCOMPARE(state.rows().size(), 1);
    QCOMPARE(state.rows().first().line->quantity, 1.0);
    QCOMPARE(state.rows().first().line->unitCost, 0.0);
}

void InvoiceReaderStateTest::aClosedReaderIgnoresItsReading()
{
    InvoiceReaderState state(Supplier{}, {}, {});
    QSignalSpy changes(&state, &InvoiceReaderState::changed);
    state.readFile(writePdf(QStringLiteral("late.pdf"), kPdf));
    state.close();
    // Counted after close(), so signals sent by readFile() and close() themselves don't matter;
    // only later ones would fail the test.
    const int before = changes.count();
    // Keeps the event loop running, so a late result would have the chance to arrive.
    QTest::qWait(100);
    QCOMPARE(changes.count(), before);
    QVERIFY(state.rows().isEmpty());
}

QTEST_GUILESS_MAIN(InvoiceReaderStateTest)
#include "tst_invoice_reader_state.moc"
