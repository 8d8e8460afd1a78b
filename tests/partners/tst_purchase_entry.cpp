/*
 * Exercises purchase entry at two levels: the plain functions that build and total a draft, and
 * the screen that edits that draft, books it, attaches receipts and takes in scanned invoices.
 * Every test starts from a fresh fixture holding one supplier and two products, and the screen is
 * built on that supplier. Tests act through widgets found by object name or through the screen's
 * own methods, then compare the draft, the visible texts and what the fixture has stored. Where
 * scanning is wanted, the scripted reader is created before the screen opens.
 */
#include "ScriptedInvoiceReader.h"
#include "SupplierFixture.h"

#include "support/RecordingFileDialogs.h"
#include "support/WidgetDriver.h"

#include "partners/screens/purchases/PurchaseEntryDialogs.h"
#include "partners/screens/purchases/PurchaseEntryScreen.h"
#include "partners/screens/purchases/PurchaseLineEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The subtotal is overwritten after line() has built the item, so it can differ from cost times
// quantity. The merge test relies on this: 160 × 6 is 960, but the scanned line says 950.
PurchaseItem scannedLine(std::optional<qint64> id, const QString &name, double cost,
                         double quantity, double subtotal)
{
    PurchaseItem item = line(id, name, cost, quantity);
    item.subtotal = subtotal;
    return item;
}

// Leaves the id as initProduct() gives it, so a test has to find the stored product again by its
// barcode.
Product newScannedProduct(const QString &name, const QString &barcode)
{
    Product product = initProduct();
    product.name = name;
    product.barcode = barcode;
    product.price = 130;
    product.costPrice = 100;
    product.stock = 0;
    product.companyId = QStringLiteral("1");
    return product;
}

} // namespace

// Qt Test runs each private slot as a test, except init() and cleanup(), which it calls before and
// after every one. Nothing a test stores reaches the next.
class TestPurchaseEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SupplierFixture> f;
    Supplier supplier;
    // Both products are copies taken when they were stored. A test that needs the current stock or
    // wants to change a product reads it again through the fixture.
    Product yerba;
    Product azucar;

    // The screen is shown because isVisible() on a child is false while its window is hidden. The
    // default width of 1200 lies above the 800 limit, so tests get both panes side by side unless
    // they ask for less.
    std::unique_ptr<PurchaseEntryScreen> openScreen(int width = 1200)
    {
        auto screen = std::make_unique<PurchaseEntryScreen>(supplier);
        screen->resize(width, 700);
        screen->show();
        return screen;
    }

private Q_SLOTS:
    // The amounts expected below derive from these costs: 150 for Yerba and 80 for Azúcar. Yerba's
    // starting stock of 4 is what the booking test counts up from.
    void init()
    {
        f = std::make_unique<SupplierFixture>();
        supplier = f->storeSupplier(QStringLiteral("Molinos"));
        yerba = f->storeProduct(QStringLiteral("Yerba"), QStringLiteral("YB-100"), 4,
                                [](Product &p) { p.costPrice = 150; });
        azucar = f->storeProduct(QStringLiteral("Azúcar"), QStringLiteral("AZ-200"), 2,
                                 [](Product &p) { p.costPrice = 80; });
    }
    // Screens are locals of the test function, so they are already destroyed when the fixture
    // goes.
    void cleanup() { f.reset(); }

    // A second add of the same product raises the quantity of its line: 2 × 150 = 300. Adding
    // Azúcar then opens a second line and brings the total to 300 + 80 = 380.
    void addingTwiceMakesOneLine()
    {
        PurchaseDraft draft;
        addPurchaseLine(draft, yerba);
        addPurchaseLine(draft, yerba);
        QCOMPARE(draft.lines.size(), 1);
        QCOMPARE(draft.lines[0].quantity, std::optional<double>(2));
        QCOMPARE(draft.lines[0].subtotal, std::optional<double>(300));
        addPurchaseLine(draft, azucar);
        QCOMPARE(purchaseTotal(draft), 380.0);
    }

    // The draft may hold a due date under any payment method; purchaseRequest() decides whether it
    // is passed on. The same draft yields the date under kCurrentAccount and none under "Contado".
    // An invoice number made only of spaces becomes an absent one.
    void dueDateIsBookedOnlyOnCurrentAccount()
    {
        PurchaseDraft draft;
        addPurchaseLine(draft, yerba);
        draft.invoiceNumber = QStringLiteral("  ");
        draft.paymentMethod = kCurrentAccount;
        draft.dueDate = DateTime::fromLocal(2026, 7, 1);
        QCOMPARE(purchaseRequest(draft, supplier).dueDate, draft.dueDate);
        draft.paymentMethod = QStringLiteral("Contado");
        const PurchaseRequest request = purchaseRequest(draft, supplier);
        QVERIFY(!request.dueDate);
        QVERIFY(!request.invoiceNumber);
        QCOMPARE(request.total, 150.0);
    }

    // Typing filters the list on a part of the barcode, ignoring case, while Return adds a product
    // only when the whole barcode matches. After a match the search field is emptied, which brings
    // both products back into the list.
    void barcodeSubmitAddsOnlyAWholeMatch()
    {
        auto screen = openScreen();
        WidgetDriver driver(screen.get());
        QLineEdit *search = driver.input(QStringLiteral("purchaseSearch"));
        auto *products = driver.find<QListView>(QStringLiteral("purchaseProducts"));
        driver.type(QStringLiteral("purchaseSearch"), QStringLiteral("az-2"));
        QCOMPARE(products->model()->rowCount(), 1); // a part only filters
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(screen->draft().lines.isEmpty());
        // This continues the text already in the field, giving "az-200", which matches AZ-200 in
        // full.
        driver.type(QStringLiteral("purchaseSearch"), QStringLiteral("00"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(screen->draft().lines.size(), 1);
        QCOMPARE(screen->draft().lines[0].productId, std::optional<qint64>(azucar.id));
        QCOMPARE(search->text(), QString());
        QCOMPARE(products->model()->rowCount(), 2);
    }

    // The button is enabled exactly while the draft has lines, and the total label follows them:
    // 150 + 80 = 230.
    void bookButtonFollowsTheLines()
    {
        auto screen = openScreen();
        WidgetDriver driver(screen.get());
        auto *book = driver.find<QPushButton>(QStringLiteral("purchaseBook"));
        QVERIFY(!book->isEnabled());
        screen->addProduct(yerba);
        screen->addProduct(azucar);
        QVERIFY(book->isEnabled());
        QCOMPARE(driver.find<QLabel>(QStringLiteral("purchaseTotal"))->text(),
                 QStringLiteral("$230.00"));
        screen->removeLine(0);
        // Index 0 again, because the remaining line moved up when the first was removed.
        screen->removeLine(0);
        QVERIFY(!book->isEnabled());
        QVERIFY(driver.find<QLabel>(QStringLiteral("purchaseNoLines"))->isVisible());
    }

    // Checks both sides of the limit: 799 is still tabbed, 800 is side by side. While tabbed, a
    // badge shows the number of lines, since the lines may be on the tab that is not in front.
    void panesStandSideBySideFrom800()
    {
        auto screen = openScreen(799);
        QVERIFY(!screen->isSideBySide());
        screen->addProduct(yerba);
        auto *badge = screen->findChild<QLabel *>(QStringLiteral("purchaseLinesBadge"));
        QVERIFY(badge && badge->isVisible());
        QCOMPARE(badge->text(), QStringLiteral("1"));
        screen->resize(800, 700);
        QVERIFY(screen->isSideBySide());
        screen->resize(700, 700);
        QVERIFY(!screen->isSideBySide());
        // Going from tabs to side by side and back must leave two tabs, neither lost nor
        // duplicated.
        QCOMPARE(screen->findChild<QTabWidget *>(QStringLiteral("purchaseTabs"))->count(), 2);
    }

    // Lines are kept apart by variant, not only by product. The first dialog is rejected and adds
    // nothing, two choices of L share one line with quantity 2, and M gets a line of its own.
    void aVariantProductAsksForTheVariant()
    {
        const Product shirt = f->storeProduct(QStringLiteral("Remera"), QStringLiteral("RM"), 0,
                                              [](Product &p) {
                                                  p.hasVariants = true;
                                                  ProductVariant m = initProductVariant();
                                                  m.name = QStringLiteral("Talle M");
                                                  m.sku = QStringLiteral("R-M");
                                                  ProductVariant l = initProductVariant();
                                                  l.name = QStringLiteral("Talle L");
                                                  l.sku = QStringLiteral("R-L");
                                                  p.variants = QList<ProductVariant>{m, l};
                                              });
        auto screen = openScreen();
        // Must be called before addProduct(), which does not return until the modal dialog closes.
        // The timer fires inside the dialog's own event loop and answers it there. A negative
        // index cancels; others follow the order of the product's variants, so 0 is M and 1 is L.
        const auto choose = [](int index) {
            QTimer::singleShot(20, [index] {
                auto *dialog =
                    qobject_cast<VariantChoiceDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                if (index < 0) {
                    dialog->reject();
                    return;
                }
                dialog->choice()->setCurrentIndex(index);
                dialog->accept();
            });
        };
        choose(-1);
        screen->addProduct(shirt);
        QVERIFY(screen->draft().lines.isEmpty());
        choose(1);
        screen->addProduct(shirt);
        choose(1);
        screen->addProduct(shirt);
        choose(0);
        screen->addProduct(shirt);
        QCOMPARE(screen->draft().lines.size(), 2);
        QCOMPARE(screen->draft().lines[0].variantSku,
                 std::optional<QString>(QStringLiteral("R-L")));
        QCOMPARE(screen->draft().lines[0].quantity, std::optional<double>(2));
        QCOMPARE(screen->draft().lines[1].variantSku,
                 std::optional<QString>(QStringLiteral("R-M")));
    }

    // Follows a booking from typed fields to stored order. The invoice number is trimmed, the
    // stock goes from 4 to 5, and the screen ends as accepted.
    void bookingStoresThePurchaseAndCloses()
    {
        // The success message is read from this parent, because the screen itself has closed by
        // then.
        QWidget host;
        host.resize(1200, 800);
        host.show();
        PurchaseEntryScreen screen(supplier, &host);
        WidgetDriver driver(&screen);
        screen.addProduct(yerba);
        driver.type(QStringLiteral("purchaseInvoiceNumber"), QStringLiteral(" A-12 "));
        driver.find<QComboBox>(QStringLiteral("purchasePayment"))->setCurrentText(kCurrentAccount);
        screen.setDueDate(DateTime::fromLocal(2026, 3, 5));
        QCOMPARE(driver.find<QPushButton>(QStringLiteral("purchaseDueDate"))->text(),
                 QStringLiteral("Vence: 5/3/2026"));
        // The date was set under the current account; switching the method afterwards must keep it
        // out of the stored order.
        driver.find<QComboBox>(QStringLiteral("purchasePayment"))
            ->setCurrentText(QStringLiteral("Contado"));
        QVERIFY(screen.savePurchase());
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        const PurchaseOrder order = f->orders().first();
        QCOMPARE(order.invoiceNumber, std::optional<QString>(QStringLiteral("A-12")));
        QVERIFY(!order.dueDate);
        QCOMPARE(order.total, 150.0);
        QCOMPARE(f->product(yerba.id)->stock, 5.0);
        QCOMPARE(WidgetDriver(&host).snackText(),
                 QStringLiteral("¡Stock actualizado y compra registrada con éxito!"));
    }

    // A refused booking must lose nothing the user entered: the line stays, the button stays
    // enabled and no order is stored.
    void aFailedBookingKeepsTheScreen()
    {
        auto screen = openScreen();
        WidgetDriver driver(screen.get());
        screen->addProduct(yerba);
        // The product is marked deleted in the store after its line was added, so the draft still
        // refers to it and only the booking can notice.
        Product gone = *f->product(yerba.id);
        gone.isDeleted = true;
        f->shell().profile().store(gone);
        QVERIFY(!screen->savePurchase());
        QCOMPARE(
            driver.snackText(),
            QStringLiteral("El producto \"Yerba\" fue eliminado del catálogo: quitá la línea."));
        QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Error));
        QCOMPARE(screen->draft().lines.size(), 1);
        QVERIFY(driver.find<QPushButton>(QStringLiteral("purchaseBook"))->isEnabled());
        QVERIFY(f->orders().isEmpty());
    }

    // With no answer queued, the file dialog behaves as cancelled and the draft keeps no path.
    // Once a file is chosen, the label shows its name without the folders.
    void attachmentNamesTheChosenFile()
    {
        RecordingFileDialogs dialogs;
        auto screen = openScreen();
        WidgetDriver driver(screen.get());
        QCOMPARE(driver.find<QLabel>(QStringLiteral("purchaseAttachment"))->text(),
                 QStringLiteral("Sin comprobante"));
        screen->attachPurchaseReceipt(); // cancelled
        QVERIFY(!screen->draft().receiptAttachmentPath);
        dialogs.answer(QStringLiteral("/home/caja/Facturas/remito 12.pdf"));
        screen->attachPurchaseReceipt();
        QCOMPARE(driver.find<QLabel>(QStringLiteral("purchaseAttachment"))->text(),
                 QStringLiteral("Adjunto: remito 12.pdf"));
        QVERIFY(dialogs.requests().last().filter.contains(QStringLiteral("*.webp")));
    }

    // Without a reader, the bar and detail buttons exist but are hidden, while the banner button
    // is not created at all. The inner block closes that first screen before the reader comes into
    // being.
    void scanButtonsWaitForAReader()
    {
        {
            auto screen = openScreen();
            for (const char *name : {"purchaseBarScan", "purchaseDetailScan"})
                QVERIFY(!screen->findChild<QPushButton *>(QString::fromLatin1(name))->isVisible());
            QVERIFY(!screen->findChild<QPushButton *>(QStringLiteral("purchaseBannerScan")));
        }
        ScriptedInvoiceReader reader;
        auto screen = openScreen();
        for (const char *name : {"purchaseBarScan", "purchaseDetailScan", "purchaseBannerScan"})
            QVERIFY(screen->findChild<QPushButton *>(QString::fromLatin1(name))->isVisible());
    }

    // A scanned line without an id is tied to a product by name. Yerba replaces the line already
    // in the draft, so its quantity is 6 and not 7, and the scanned subtotal of 950 is kept.
    // Fideos is stored first as a new product, and its line then receives the new id.
    void scannedInvoiceMergesAndLinksNewProducts()
    {
        ScriptedInvoiceReader reader;
        auto screen = openScreen();
        WidgetDriver driver(screen.get());
        screen->addProduct(yerba);
        ScannedPurchase scanned;
        scanned.invoiceNumber = QStringLiteral("0001-00000077");
        scanned.receiptAttachmentPath = QStringLiteral("/tmp/factura.pdf");
        scanned.items = {scannedLine(std::nullopt, QStringLiteral("Yerba"), 160, 6, 950),
                         scannedLine(std::nullopt, QStringLiteral("Fideos"), 100, 2.5, 250)};
        scanned.newProducts = {
            newScannedProduct(QStringLiteral("Fideos"), QStringLiteral("AUTO-1-1"))};
        scanned.newSalePrices.insert(azucar.id, 99);
        reader.answer = scanned;
        screen->importScannedPurchase();

        QCOMPARE(reader.supplierSeen.id, supplier.id);
        // The reader is given the catalogue as it stood before the intake, so Fideos is not
        // counted.
        QCOMPARE(reader.productsSeen, 2);
        const PurchaseDraft &draft = screen->draft();
        QCOMPARE(draft.lines.size(), 2);
        QCOMPARE(draft.lines[0].productId, std::optional<qint64>(yerba.id)); // replaced, not added
        QCOMPARE(draft.lines[0].quantity, std::optional<double>(6));
        QCOMPARE(draft.lines[0].subtotal, std::optional<double>(950));
        const std::optional<Product> fideos =
            filterProductsByBarcode(productCollection(f->db()).query(), QStringLiteral("AUTO-1-1"))
                .first();
        QVERIFY(fideos);
        QCOMPARE(draft.lines[1].productId, std::optional<qint64>(fideos->id));
        QCOMPARE(draft.lines[1].quantity, std::optional<double>(2.5));
        // The sale price is kept in the draft even though Azúcar has no line in it.
        QCOMPARE(draft.newSalePrices.value(azucar.id), 99.0);
        QCOMPARE(driver.input(QStringLiteral("purchaseInvoiceNumber"))->text(),
                 QStringLiteral("0001-00000077"));
        QCOMPARE(driver.find<QLabel>(QStringLiteral("purchaseAttachment"))->text(),
                 QStringLiteral("Adjunto: factura.pdf"));
        QCOMPARE(driver.snackText(),
                 QStringLiteral("¡Se cargaron 2 productos desde la factura escaneada!"));

        // The next reading starts from the attached file.
        reader.answer = ScannedPurchase{std::nullopt, QStringLiteral("/tmp/foto.jpg"), {}, {}, {}};
        // This reading brings no invoice number, which leaves the earlier one in its field instead
        // of clearing it.
        screen->importScannedPurchase();
        QCOMPARE(reader.attachedSeen, std::optional<QString>(QStringLiteral("/tmp/factura.pdf")));
        QCOMPARE(driver.input(QStringLiteral("purchaseInvoiceNumber"))->text(),
                 QStringLiteral("0001-00000077"));
        QCOMPARE(driver.snackText(),
                 QStringLiteral("¡Se cargaron 0 productos desde la factura escaneada!"));
    }

    // The second new product reuses Yerba's barcode, YB-100, and is refused. Fideos, which came
    // before it, must not remain either, so the count stays at 2. The draft is left untouched too,
    // without lines or attachment.
    void anIntakeFailingAtItsSecondProductStoresNone()
    {
        ScriptedInvoiceReader reader;
        auto screen = openScreen();
        WidgetDriver driver(screen.get());
        ScannedPurchase scanned;
        scanned.receiptAttachmentPath = QStringLiteral("/tmp/factura.pdf");
        scanned.items = {scannedLine(std::nullopt, QStringLiteral("Fideos"), 100, 1, 100),
                         scannedLine(std::nullopt, QStringLiteral("Arroz"), 100, 1, 100)};
        scanned.newProducts = {
            newScannedProduct(QStringLiteral("Fideos"), QStringLiteral("AUTO-9-0")),
            newScannedProduct(QStringLiteral("Arroz"), QStringLiteral("YB-100"))};
        reader.answer = scanned;
        screen->importScannedPurchase();
        QCOMPARE(productCollection(f->db()).count(), 2);
        QVERIFY(screen->draft().lines.isEmpty());
        QVERIFY(!screen->draft().receiptAttachmentPath);
        QVERIFY(driver.snackText().startsWith(
            QStringLiteral("No se pudo guardar los productos nuevos de la factura: ")));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPurchaseEntry)
#include "tst_purchase_entry.moc"
