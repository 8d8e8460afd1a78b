/*
 * Checks how confirmed invoice rows turn into a purchase. Two tests fill an InvoiceReaderState by
 * hand and pass it to buildScannedPurchase; the third drives the registered InvoiceReaderHook over
 * a small PDF until its dialog is confirmed. The resulting ScannedPurchase is compared by its
 * items, the products to create and the new sale prices keyed by product id. The hook is a
 * process-wide instance, so the third test registers it before use and clears it afterwards.
 */
#include "partners/invoicereader/InvoiceReaderHook.h"
#include "partners/purchases/ScannedPurchaseBuilding.h"
#include "partners/screens/invoicereader/InvoiceReaderModule.h"
#include "partners/screens/invoicereader/InvoiceReaderScreen.h"

#include <QApplication>
#include <QCoroTask>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

namespace {

using Cell = InvoiceReaderState::Cell;
// Fixed, so that the expected AUTO barcodes, which contain this value, can be written out.
constexpr qint64 kNow = 1735689600000;

// The cost and price given here set the margin that a linked row carries over to its new cost.
Product catalogueProduct(qint64 id, const QString &name, double cost, double price)
{
    Product product = initProduct();
    product.id = id;
    product.name = name;
    product.costPrice = cost;
    product.price = price;
    return product;
}

// A manual row with its description, quantity and cost typed.
void addRow(InvoiceReaderState &state, const QString &description, const QString &quantity, const QString &cost)
{
    // The new row is appended, so its index is the last one, and the setters below address it by
    // that index.
    state.addManualRow();
    const qsizetype row = state.rows().size() - 1;
    state.setDescription(row, description);
    state.setCellText(row, Cell::Quantity, quantity);
    state.setCellText(row, Cell::UnitCost, cost);
}

} // namespace

class ScannedPurchaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesProductsAndPrices();
    void rowsLeftOut();
    void theInstalledReaderHandsOverTheConfirmedRows();
};

void ScannedPurchaseTest::linesProductsAndPrices()
{
    Supplier supplier;
    supplier.name = QStringLiteral("Distribuidora Sol");
    InvoiceReaderState state(supplier, {}, {});
    addRow(state, QStringLiteral("Yerba"), QStringLiteral("2,75"), QStringLiteral("100"));
    // Going from 80 to 120 is a 50% margin. At the invoice cost of 100 that gives product 7 a new
    // sale price of 150.
    state.linkProduct(0, catalogueProduct(7, QStringLiteral("Yerba Suave 1kg"), 80, 120));
    // Two rows with the same description stay two items and become two new products; they are not
    // merged by name.
    addRow(state, QStringLiteral("Harina"), QStringLiteral("0,5"), QStringLiteral("40"));
    addRow(state, QStringLiteral("Harina"), QStringLiteral("3"), QStringLiteral("40"));
    state.setCellText(2, Cell::SuggestedPrice, QStringLiteral("0"));
    state.setInvoiceNumber(QStringLiteral("  0003-00029154 "));

    const ScannedPurchase purchase = buildScannedPurchase(state, kNow);
    QCOMPARE(purchase.invoiceNumber, std::optional<QString>(QStringLiteral("0003-00029154")));
    QCOMPARE(purchase.items.size(), 3);
    const PurchaseItem &linked = purchase.items[0];
    QCOMPARE(linked.productId, std::optional<qint64>(7));
    QCOMPARE(linked.productName, std::optional<QString>(QStringLiteral("Yerba Suave 1kg")));
    QCOMPARE(*linked.quantity, 2.75);
    // The decimal comma is read as 2.75, and 2.75 x 100 gives 275.
    QCOMPARE(*linked.subtotal, 275.0);
    QCOMPARE(*purchase.items[1].quantity, 0.5);
    QVERIFY(!purchase.items[1].productId);
    QCOMPARE(purchase.newSalePrices.value(7), 150.0); // the margin kept on the new cost

    QCOMPARE(purchase.newProducts.size(), 2);
    const Product &first = purchase.newProducts[0];
    QCOMPARE(first.name, QStringLiteral("Harina"));
    // The barcode joins the build time and a number, so two products created in the same call
    // still differ.
    QCOMPARE(first.barcode, QStringLiteral("AUTO-%1-1").arg(kNow));
    QCOMPARE(purchase.newProducts[1].barcode, QStringLiteral("AUTO-%1-2").arg(kNow));
    // Without a linked product there is no margin to keep: cost 40 is expected to suggest 52,
    // which is 30% on top.
    QCOMPARE(first.price, 52.0);
    QCOMPARE(purchase.newProducts[1].price, 0.0); // a suggested 0 stays 0
    QCOMPARE(*first.costPrice, 40.0);
    QCOMPARE(first.stock, 0.0);
    QCOMPARE(first.vatRate, 21.0);
    QCOMPARE(first.unitOfMeasure, QStringLiteral("Unidad"));
    QCOMPARE(first.supplierName, std::optional<QString>(QStringLiteral("Distribuidora Sol")));
    QCOMPARE(first.id, kAutoId);
    QVERIFY(!first.syncId);
    QVERIFY(first.syncWithNativeStore && first.syncWithWooCommerce && !first.isSynced);
}

void ScannedPurchaseTest::rowsLeftOut()
{
    InvoiceReaderState state(Supplier{}, {}, {});
    state.addManualRow(); // no cost, no amount
    addRow(state, QStringLiteral("Queso"), QStringLiteral("1"), QStringLiteral("100"));
    state.linkProduct(1, catalogueProduct(9, QStringLiteral("Queso"), 80, 130));
    // Keeping the old margin at cost 100 would suggest 162.50 (130 / 80 x 100), so 130 is typed to
    // match the current price. An unchanged price must not appear in newSalePrices.
    state.setCellText(1, Cell::SuggestedPrice, QStringLiteral("130")); // the product's own price
    // Trimming leaves nothing, so the number is expected to be absent rather than an empty string.
    state.setInvoiceNumber(QStringLiteral("   "));

    const ScannedPurchase purchase = buildScannedPurchase(state, kNow);
    QCOMPARE(purchase.items.size(), 1);
    QVERIFY(purchase.newProducts.isEmpty());
    QVERIFY(purchase.newSalePrices.isEmpty());
    QVERIFY(!purchase.invoiceNumber);
}

void ScannedPurchaseTest::theInstalledReaderHandsOverTheConfirmedRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("remito.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\nBT (0001-00000077) Tj ET\nBT (2 PAN LACTAL 250,00 500,00) Tj ET\n%%EOF\n");
    // Closed before the reader opens the path, so the buffered bytes have reached the file.
    file.close();

    registerInvoiceReader();
    InvoiceReaderHook *reader = InvoiceReaderHook::instance();
    QVERIFY(reader);
    // Confirms the reader's rows once they are read.
    std::function<void()> confirmWhenRead = [&] {
        // Any other modal widget, or none, gives null here, and the poll runs again 10 ms later.
        auto *screen = qobject_cast<InvoiceReaderScreen *>(QApplication::activeModalWidget());
        if (screen && !screen->state().rows().isEmpty())
            screen->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
        else
            QTimer::singleShot(10, confirmWhenRead);
    };
    // Queued before the wait, because waitFor runs the event loop in which this timer fires. The
    // lambda reschedules itself through a reference, so confirmWhenRead has to outlive the last
    // poll.
    QTimer::singleShot(10, confirmWhenRead);
    Supplier supplier;
    supplier.name = QStringLiteral("Sol");
    const std::optional<ScannedPurchase> purchase = QCoro::waitFor(reader->readInvoice(nullptr, supplier, {}, path));
    // Cleared ahead of the checks, since a failing QVERIFY returns from the test at once.
    InvoiceReaderHook::setInstance(nullptr);
    QVERIFY(purchase);
    QCOMPARE(purchase->invoiceNumber, std::optional<QString>(QStringLiteral("0001-00000077")));
    QCOMPARE(purchase->receiptAttachmentPath, path);
    QCOMPARE(purchase->items.size(), 1);
    // The leading quantity and the two trailing amounts are split off the PDF line, which leaves
    // the description as the product name.
    QCOMPARE(purchase->newProducts.first().name, QStringLiteral("PAN LACTAL"));
}

QTEST_MAIN(ScannedPurchaseTest)
#include "tst_scanned_purchase.moc"
