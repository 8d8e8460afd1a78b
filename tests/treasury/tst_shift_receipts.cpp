// The rules of the shift's receipts list: kinds, counts, search, badges and line texts.
#include "treasury/cash/ShiftReceipts.h"

#include <QTest>

#include <cmath>

// Checks how a shift's receipts are sorted into kinds, counted, filtered and labelled, mostly
// against the three receipts that shift() builds afresh on each call. The kind comes from the sign
// of the total and the fiscal flag, and the counts, the filter and the badge all depend on it. The
// search and badge slots run once per row of their _data slot. Sale is registered as a metatype so
// that a badge row can carry a whole receipt.
Q_DECLARE_METATYPE(Sale)

namespace {

// A negative total makes an annulment; otherwise fiscal separates an invoice from an internal
// receipt. The method stays "Efectivo" unless a caller replaces it, and the method search row
// relies on that.
Sale sale(qint64 id, double total, bool fiscal = false)
{
    Sale s = initSale();
    s.id = id;
    s.total = total;
    s.isFiscal = fiscal;
    s.paymentMethod = QStringLiteral("Efectivo");
    return s;
}

// One receipt of each kind, with the searched fields set.
QList<Sale> shift()
{
    Sale x = sale(70, 100);
    x.clientName = QStringLiteral("Ana Gómez");
    x.clientDocument = QStringLiteral("20111111112");
    Sale invoice = sale(81, 250, true);
    invoice.cae = QStringLiteral("75000000000013");
    invoice.invoiceLetter = QStringLiteral("A");
    invoice.paymentMethod = QStringLiteral("Tarjeta Débito");
    Sale note = sale(92, -100);
    note.invoiceLetter = QStringLiteral("NC-X");
    return {x, invoice, note};
}

} // namespace

class ShiftReceiptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsOverTheWholeShift();
    void search_data();
    void search();
    void badges_data();
    void badges();
    void lineTexts();
};

void ShiftReceiptsTest::countsOverTheWholeShift()
{
    const ShiftReceiptCounts lone = countShiftReceipts({sale(1, -50)});
    QCOMPARE(lone.all, 1);
    QCOMPARE(lone.internal, 0);
    QCOMPARE(lone.invoices, 0);
    QCOMPARE(lone.annulments, 1);
    // A total that is not a number is of no kind, but is one of the shift's receipts.
    const ShiftReceiptCounts mixed = countShiftReceipts(shift() << sale(10, std::nan("")));
    // Four receipts but only three with a kind: all counts the list itself and is not the sum of
    // the other three.
    QCOMPARE(mixed.all, 4);
    QCOMPARE(mixed.internal, 1);
    QCOMPARE(mixed.invoices, 1);
    QCOMPARE(mixed.annulments, 1);
}

void ShiftReceiptsTest::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("found");
    QTest::newRow("all, no text") << "TODOS" << "" << QList<qint64>{70, 81, 92};
    QTest::newRow("id") << "TODOS" << "81" << QList<qint64>{81};
    QTest::newRow("name, any case") << "TODOS" << "ANA gó" << QList<qint64>{70};
    QTest::newRow("CUIT") << "TODOS" << "2011111" << QList<qint64>{70};
    QTest::newRow("CAE") << "TODOS" << "750000" << QList<qint64>{81};
    // The text is trimmed before matching. Receipt 81 stays out because shift() gives it a card
    // method.
    QTest::newRow("method, outer spaces") << "TODOS" << "  efectivo " << QList<qint64>{70, 92};
    QTest::newRow("letter") << "TODOS" << "nc-x" << QList<qint64>{92};
    // Filter and text must both hold: the CAE belongs to receipt 81, which is an invoice and so
    // not under X.
    QTest::newRow("a CAE under X") << "X" << "750000" << QList<qint64>{};
    QTest::newRow("kind X") << "X" << "" << QList<qint64>{70};
    QTest::newRow("kind FISCAL") << "FISCAL" << "" << QList<qint64>{81};
    QTest::newRow("kind REFUND") << "REFUND" << "" << QList<qint64>{92};
    QTest::newRow("formatted number is not searched") << "TODOS" << "0001-" << QList<qint64>{};
}

void ShiftReceiptsTest::search()
{
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(QList<qint64>, found);
    QList<qint64> matched;
    for (const Sale &s : shift()) {
        if (matchesShiftReceiptSearch(s, filter, text))
            matched << s.id;
    }
    QCOMPARE(matched, found);
}

void ShiftReceiptsTest::badges_data()
{
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<QString>("badge");
    QTest::newRow("X") << sale(7, 100) << "COMPROBANTE X #7";
    // The negative total wins over the fiscal flag, so this is no FACTURA.
    QTest::newRow("annulment") << sale(9, -100, true) << "ANULACIÓN / NC #9";
    // The fallbacks are letter B, point of sale 1 and the sale's id as number: 42 is padded to
    // eight digits.
    QTest::newRow("invoice without letter, point of sale or number") << sale(42, 10, true) << "FACTURA B 0001-00000042";
    Sale full = sale(42, 10, true);
    full.invoiceLetter = QStringLiteral("A");
    full.pointOfSale = 3;
    full.invoiceNumber = 1234;
    // The invoice's own number replaces the id: 3 gives 0003 and 1234 gives 00001234, with no
    // trace of 42.
    QTest::newRow("invoice") << full << "FACTURA A 0003-00001234";
}

void ShiftReceiptsTest::badges()
{
    QFETCH(Sale, sale);
    QFETCH(QString, badge);
    // The kind is dereferenced unchecked, so each row needs a sale that has one; a NaN total would
    // not do here.
    QCOMPARE(shiftReceiptBadge(sale, *classifyShiftReceipt(sale)), badge);
}

void ShiftReceiptsTest::lineTexts()
{
    QCOMPARE(productCountText(1), QStringLiteral("1 producto"));
    QCOMPARE(productCountText(2), QStringLiteral("2 productos"));
    QCOMPARE(receiptQuantityText(2.5), QStringLiteral("2.5"));
    QCOMPARE(receiptQuantityText(3.0), QStringLiteral("3"));
    Sale unnamed = sale(1, 10);
    unnamed.clientName = QString();
    QCOMPARE(receiptClientName(unnamed), QStringLiteral("Consumidor Final"));
}

QTEST_GUILESS_MAIN(ShiftReceiptsTest)
#include "tst_shift_receipts.moc"
