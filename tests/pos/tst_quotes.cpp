/*
 * Checks quotes through their whole life: saved from cart lines, printed to PDF, shared, loaded
 * back into a cart and marked as converted. Tests that save usually go through the fixture's
 * service and read the row back with quoteCollection, so they check what the database holds. Tests
 * of the PDF, the file name and a missing product build the quote in memory instead. The dialog
 * tests drive the widgets and collect shared files in a RecordingShareSink created before anything
 * is shared.
 */
#include "support/SalesTestFixture.h"

#include "support/PdfReader.h"

#include "pos/cart/CartState.h"
#include "pos/quotes/QuoteItems.h"
#include "pos/quotes/QuotePdf.h"
#include "pos/screens/quotes/QuoteDialogs.h"

#include "data/QuoteQueries.h"

#include "support/FixedClock.h"
#include "support/ProductSamples.h"
#include "support/RecordingShareSink.h"
#include "support/WidgetDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a quote in memory only; nothing is stored. The total is taken as given, not summed from
// the items, so callers keep the two in step, as in 1.5 x 100 + 2 x 10 = 170. The PDF test expects
// the fixed date as 5/3/2025 9:07.
Quote quoteOf(qint64 id, QList<QuoteItem> items, double total)
{
    Quote quote = initQuote();
    quote.id = id;
    quote.date = DateTime::fromLocal(2025, 3, 5, 9, 7);
    quote.items = std::move(items);
    quote.total = total;
    return quote;
}

// Works out the subtotal but sets no product id; a test that needs one assigns it afterwards.
QuoteItem item(const QString &name, double quantity, double price)
{
    QuoteItem i = initQuoteItem();
    i.productName = name;
    i.quantity = quantity;
    i.unitPrice = price;
    i.subtotal = quantity * price;
    return i;
}

} // namespace

class QuotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedQuoteKeepsTheCartWithoutItsDiscount();
    void pdfShowsNumberDateClientAndQuantities();
    void shareNamesTheFile();
    void paidAndFreeUnitsComeBackAsTwoLines();
    void loadingAddsToAMatchingLineAndKeepsVariants();
    void deletedProductComesBackAtTheQuotesPrice();
    void conversionMarksTheQuoteAndKeepsTheCart();
    void failedSaveKeepsTheDialogOpen();
};

void QuotesTest::savedQuoteKeepsTheCartWithoutItsDiscount()
{
    SalesTestFixture f;
    // 2 x 10 + 1 x 5.5 gives the 25.5 expected below. The note of three blanks must be stored as
    // no note at all, not as an empty string.
    const QList<CartLine> lines{cartLine(f.product(QStringLiteral("Yerba"), 10, 5), 2),
                                cartLine(f.product(QStringLiteral("Mate"), 5.5, 5), 1)};
    // A promotion took 3.00 off at the counter; the quote keeps the subtotal.
    const Quote quote = f.service().saveQuote(lines, std::nullopt, QStringLiteral("   "),
                                              cartSubtotal(lines));
    const Quote stored = *quoteCollection(f.db()).get(quote.id);
    QCOMPARE(stored.total, 25.5);
    QVERIFY(!stored.notes);
    QVERIFY(!stored.clientName);
    QCOMPARE(stored.items.size(), 2);
    QCOMPARE(stored.items[0].subtotal, std::optional<double>(20));
    QVERIFY(!stored.isConvertedToSale);
    QVERIFY(stored.syncId);
    // A quote is not a sale: the stock stays at the 5 units it started with and no Sale row
    // appears.
    QCOMPARE(f.stored(lines[0].product).stock, 5.0);
    QVERIFY(f.all<Sale>().isEmpty());
}

void QuotesTest::pdfShowsNumberDateClientAndQuantities()
{
    Quote quote = quoteOf(
        42, {item(QStringLiteral("Tela"), 1.5, 100), item(QStringLiteral("Hilo"), 2, 10)}, 170);
    BusinessProfile business = initBusinessProfile();
    business.businessName = QStringLiteral("Mercería Lola");
    business.taxId = QStringLiteral("27-12345678-3");
    business.vatCondition = QStringLiteral("Monotributo");
    business.address = QStringLiteral("San Martín 120");
    const QString text = PdfReader(buildQuotePdf(quote, business)).allText();
    // The business heads it as it heads a receipt.
    for (const QString &line :
         {QStringLiteral("Mercería Lola"), QStringLiteral("CUIT: 27-12345678-3"),
          QStringLiteral("Condición IVA: Monotributo"),
          QStringLiteral("Dirección: San Martín 120")})
        QVERIFY2(text.contains(line), qPrintable(text));
    // The id is padded with zeros to six digits, while day, month and hour are printed without
    // padding.
    QVERIFY2(text.contains(QStringLiteral("Nº: 000042")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Fecha: 5/3/2025 9:07")));
    // No client name was set, so a generic label takes its place; without notes their label is
    // left out altogether.
    QVERIFY(text.contains(QStringLiteral("Cliente: Consumidor Final")));
    QVERIFY(!text.contains(QStringLiteral("Observaciones")));
    // A quantity of 1.5 is printed with three decimals, and its line comes to 1.5 x 100.
    QVERIFY(text.contains(QStringLiteral("1.500")));
    QVERIFY(text.contains(QStringLiteral("$150.00")));
    QVERIFY(text.contains(QStringLiteral("TOTAL PRESUPUESTO: $170.00")));
    QVERIFY(text.contains(QStringLiteral("* Validez de este presupuesto: 7 días corridos.")));
    quote.notes = QStringLiteral("Entrega en 48 h");
    quote.clientName = QStringLiteral("Carla");
    const QString noted = PdfReader(buildQuotePdf(quote, business)).allText();
    QVERIFY(noted.contains(QStringLiteral("Observaciones: Entrega en 48 h")));
    QVERIFY(noted.contains(QStringLiteral("Cliente: Carla")));
    // A4 in points, rounded to whole numbers.
    QCOMPARE(PdfReader(buildQuotePdf(quote, business)).pageSize().toSize(), QSize(595, 842));
}

void QuotesTest::shareNamesTheFile()
{
    // The clock is set in microseconds and the file name uses milliseconds, so 1741176420123000
    // ends up as 1741176420123 after the quote id.
    FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1741176420123000));
    RecordingShareSink sink;
    QCoro::waitFor(shareQuotePdf(quoteOf(42, {item(QStringLiteral("Hilo"), 2, 10)}, 20),
                                 initBusinessProfile()));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("Presupuesto_42_1741176420123.pdf"));
}

void QuotesTest::paidAndFreeUnitsComeBackAsTwoLines()
{
    SalesTestFixture f;
    const Product yerba = f.product(QStringLiteral("Yerba"), 10, 20);
    // Same product as the paid line, but a bonus at price 0. Merging by product alone on load
    // would give one line of 4 units and lose the split between paid and free.
    CartLine free = cartLine(yerba, 1);
    free.isBonus = true;
    free.unitPrice = 0;
    free.promotionName = QStringLiteral("Lleva 3, regalo 1");
    const Quote quote = f.service().saveQuote({cartLine(yerba, 3), free}, std::nullopt,
                                              std::nullopt, 30);
    CartState cart;
    loadQuoteIntoCart(cart, *quoteCollection(f.db()).get(quote.id), {f.stored(yerba)});
    QCOMPARE(cart.lines().size(), 2);
    QCOMPARE(cart.lines()[0].quantity, 3.0);
    QVERIFY(!cart.lines()[0].isBonus);
    QCOMPARE(cart.lines()[0].unitPrice, 10.0);
    QCOMPARE(cart.lines()[1].quantity, 1.0);
    QVERIFY(cart.lines()[1].isBonus);
    QCOMPARE(cart.lines()[1].promotionName,
             std::optional<QString>(QStringLiteral("Lleva 3, regalo 1")));
}

void QuotesTest::loadingAddsToAMatchingLineAndKeepsVariants()
{
    SalesTestFixture f;
    const Product shirt =
        f.variantProduct(QStringLiteral("Remera"),
                         {variant(QStringLiteral("ROJA"), 3), variant(QStringLiteral("AZUL"), 2)});
    const Product mate = f.product(QStringLiteral("Mate"), 10, 20);
    CartLine typed = cartLine(mate, 2);
    typed.unitPrice = 8; // a price typed at the counter
    const Quote quote = f.service().saveQuote({cartLine(shirt, 1, shirt.variants->at(1)), typed},
                                              std::nullopt, std::nullopt, 116);
    CartState cart;
    // The cart already holds 1 unit when the quote brings 2 more, so the line ends at 3. The
    // quote's typed price of 8 then applies to the whole line, not just to the added units. The
    // shirt comes first in the quote but lands second, because the existing line keeps its place.
    cart.addToCart(mate, std::nullopt, false, 1);
    loadQuoteIntoCart(cart, *quoteCollection(f.db()).get(quote.id),
                      {f.stored(shirt), f.stored(mate)});
    QCOMPARE(cart.lines().size(), 2);
    QCOMPARE(cart.lines()[0].product.id, mate.id);
    QCOMPARE(cart.lines()[0].quantity, 3.0);
    QCOMPARE(cart.lines()[0].unitPrice, 8.0);
    QVERIFY(cart.lines()[1].variant);
    QCOMPARE(cart.lines()[1].variant->sku, QStringLiteral("AZUL"));
}

void QuotesTest::deletedProductComesBackAtTheQuotesPrice()
{
    QuoteItem gone = item(QStringLiteral("Termo viejo"), 2, 35);
    // Id 99 has no match in the empty product list passed to the load, so name and price can only
    // come from the quote item itself.
    gone.productId = 99;
    CartState cart;
    loadQuoteIntoCart(cart, quoteOf(1, {gone}, 70), {});
    QCOMPARE(cart.lines().size(), 1);
    QCOMPARE(cart.lines()[0].product.name, QStringLiteral("Termo viejo"));
    QCOMPARE(cart.lines()[0].unitPrice, 35.0);
    QCOMPARE(cart.lines()[0].quantity, 2.0);
}

void QuotesTest::conversionMarksTheQuoteAndKeepsTheCart()
{
    SalesTestFixture f;
    RecordingShareSink sink;
    const Product mate = f.product(QStringLiteral("Mate"), 10, 20);
    const Product yerba = f.product(QStringLiteral("Yerba"), 5, 20);
    const Quote quote = f.service().saveQuote({cartLine(mate, 2)}, std::nullopt, std::nullopt, 20);
    QuotesList quotes(f.db());
    CartState cart;
    // An unrelated product already in the cart, which must survive the conversion: 1 line here
    // plus 1 from the quote makes the 2 checked later.
    cart.addToCart(yerba);
    QuotesDialog dialog(nullptr, f.service(), quotes, cart,
                        [&] { return QList<Product>{f.stored(mate)}; });
    WidgetDriver driver(&dialog);
    QVERIFY(driver.find<QLabel>(QStringLiteral("quoteSubtitle"))
                ->text()
                .startsWith(QStringLiteral("Fecha: ")));
    QVERIFY(driver.find<QLabel>(QStringLiteral("quoteSubtitle"))
                ->text()
                .endsWith(QStringLiteral("Pendiente")));
    QCOMPARE(driver.find<QLabel>(QStringLiteral("quoteTitle"))->text(),
             QStringLiteral("Nº %1 - Consumidor Final").arg(quote.id));
    driver.click(QStringLiteral("reprintQuote"));
    QTRY_COMPARE(sink.files().size(), 1);
    driver.click(QStringLiteral("convertQuote"));
    QCOMPARE(cart.lines().size(), 2);
    QVERIFY(quoteCollection(f.db()).get(quote.id)->isConvertedToSale);
    // A second dialog over the same list shows the converted state and offers no convert button,
    // so the quote cannot be converted again from it.
    QuotesDialog again(nullptr, f.service(), quotes, cart, {});
    QVERIFY(again.findChild<QLabel *>(QStringLiteral("quoteSubtitle"))
                ->text()
                .endsWith(QStringLiteral("Convertido a Venta")));
    QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("convertQuote")));
}

void QuotesTest::failedSaveKeepsTheDialogOpen()
{
    SalesTestFixture f;
    RecordingShareSink sink;
    const QList<CartLine> lines{cartLine(f.product(QStringLiteral("Mate"), 10, 20), 2)};
    // Makes SQLite abort each insert into Quote, so the save fails at the row itself until the
    // trigger is dropped.
    f.db().exec(QStringLiteral("CREATE TRIGGER refuse_quotes BEFORE INSERT ON \"Quote\" "
                               "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    SaveQuoteDialog dialog(nullptr, f.service(), lines, std::nullopt, 20);
    WidgetDriver driver(&dialog);
    driver.type(QStringLiteral("quoteNote"), QStringLiteral("Entrega"));
    // An empty result means the save failed. The dialog reports the error in its own label and is
    // not accepted, which leaves it open for another try.
    QVERIFY(!dialog.saveAndShare());
    QVERIFY(driver.find<QLabel>(QStringLiteral("quoteError"))
                ->text()
                .startsWith(QStringLiteral("No se pudo guardar el presupuesto: ")));
    QVERIFY(dialog.result() != QDialog::Accepted);
    f.db().exec(QStringLiteral("DROP TRIGGER refuse_quotes"));
    // Second attempt on the same dialog with nothing typed again: the note must have outlived the
    // failure.
    const std::optional<Quote> saved = dialog.saveAndShare();
    QVERIFY(saved);
    QCOMPARE(saved->notes, std::optional<QString>(QStringLiteral("Entrega")));
    QTRY_COMPARE(sink.files().size(), 1);
    QVERIFY(sink.files().first().name.startsWith(QStringLiteral("Presupuesto_%1_").arg(saved->id)));
}

QTEST_MAIN(QuotesTest)
#include "tst_quotes.moc"
