/*
 * Runs saveProductForm against a CatalogFixture and checks what reaches storage, along with the
 * helpers around the form: loading a product, splitting VAT, labels and the variant table. A save
 * case builds a ProductEditorState, usually through form(), and passes it on with the catalog, a
 * flag and a callback that answers similar-name questions. The outcome is a variant holding the
 * saved Product or a FormRefusal, while storage trouble arrives as an exception. Table-driven
 * cases carry their edits as functions in the rows, so the test bodies stay generic. Several cases
 * save one state twice, or change storage between load and save, because the state remembers what
 * it was loaded with.
 */
#include "support/CatalogFixture.h"

#include "catalog/ProductRepository.h"
#include "catalog/editor/ProductEditorState.h"
#include "catalog/editor/ProductVat.h"
#include "catalog/editor/VariantTable.h"
#include "data/storage/DatabaseError.h"

#include <QDateTime>
#include <QTest>

namespace {

using Edit = std::function<void(ProductEditorState &)>;

// A form with a name and a price, changed by the case.
ProductEditorState form(const Edit &edit = {})
{
    // The edit runs after these values are set, so a case can replace or clear them: the comma
    // price row ends up with "1500,50" and no stock.
    ProductEditorState state = productEditorDefaults();
    state.name = QStringLiteral("Yerba");
    state.salePrice = QStringLiteral("100");
    state.stock = QStringLiteral("3");
    // An empty std::function tests false, and calling it would throw std::bad_function_call. That
    // is how form() and rows with a bare Edit() keep the values above.
    if (edit)
        edit(state);
    return state;
}

// Gives KeepNew whatever the names are, so cases that are not about similar names never get
// cancelled or renamed by the question.
const SimilarNameAsker kKeepNew = [](const QString &, const QString &, const QString &) {
    return std::optional<SimilarChoice>(SimilarChoice::KeepNew);
};

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace although
// Edit is defined inside it.
Q_DECLARE_METATYPE(Edit)

class ProductEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once per row. Renaming one without the other breaks the pair.
    void savesTheFormFields_data();
    void savesTheFormFields();
    void refusesTheForm_data();
    void refusesTheForm();
    void keepsTheStoredCodeAndMakesOneProduct();
    void keepsStockSoldWhileTheFormIsOpen();
    void keepsVariantStockLoadedWithItsSku();
    void refusesADuplicateCode();
    void refusesAProductDeletedWhileOpen();
    void goingBackFromTheBrandQuestionStoresNothing();
    void splitsThePriceAtTheRate_data();
    void splitsThePriceAtTheRate();
    void appendsAnUnknownRate();
    void generatesVariantCombinations();
    void namesManualVariants();
};

// Each row pairs an edit of the form with a check of the product read back from storage.
void ProductEditorTest::savesTheFormFields_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<std::function<void(const Product &)>>("check");
    // The comma is the decimal mark, so "1500,50" is stored as 1500.5. Blank fields differ by
    // kind: an empty stock becomes 0, while empty cost, minimum stock and weight stay unset.
    QTest::newRow("decimal comma price, empty optional numbers")
        << Edit([](ProductEditorState &s) { s.salePrice = QStringLiteral("1500,50"); s.stock.clear(); })
        << std::function<void(const Product &)>([](const Product &p) {
               QCOMPARE(p.price, 1500.5);
               QCOMPARE(p.stock, 0.0);
               // Tests for absence, so a cost stored as 0 would fail here too.
               QVERIFY(!p.costPrice && !p.minStock && !p.weight);
           });
    QTest::newRow("12,5 as cost")
        << Edit([](ProductEditorState &s) { s.costPrice = QStringLiteral("12,5"); })
        << std::function<void(const Product &)>([](const Product &p) { QCOMPARE(*p.costPrice, 12.5); });
    // No row sets isFractional itself. It follows from the unit of measure: true for Kg here,
    // false for Caja in the next row.
    QTest::newRow("Kg is fractional")
        << Edit([](ProductEditorState &s) { s.unitOfMeasure = QStringLiteral("Kg"); })
        << std::function<void(const Product &)>([](const Product &p) { QVERIFY(p.isFractional); });
    QTest::newRow("Caja is not")
        << Edit([](ProductEditorState &s) { s.unitOfMeasure = QStringLiteral("Caja"); })
        << std::function<void(const Product &)>([](const Product &p) {
               QCOMPARE(p.unitOfMeasure, QStringLiteral("Caja"));
               QVERIFY(!p.isFractional);
           });
    QTest::newRow("code from milliseconds")
        << Edit()
        << std::function<void(const Product &)>([](const Product &p) {
               // A form without a code gets the current epoch milliseconds as its barcode. Time
               // passes between save and check, hence the one minute tolerance; a code that is not
               // a number converts to 0 and falls far outside it.
               QVERIFY(qAbs(p.barcode.toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 60000);
           });
    QTest::newRow("price list row without price skipped")
        << Edit([](ProductEditorState &s) {
               // Two rows go in and one comes out: Distribuidor has no price and is dropped
               // without refusing the form, while "80,5" becomes 80.5.
               s.priceListRows = {{QStringLiteral("Mayorista"), QStringLiteral("80,5")},
                                  {QStringLiteral("Distribuidor"), QString()}};
           })
        << std::function<void(const Product &)>([](const Product &p) {
               // Checked before first() is called, because a failed QCOMPARE returns and so the
               // list is never read while empty.
               QCOMPARE(p.customPrices->size(), 1);
               QCOMPARE(*p.customPrices->first().price, 80.5);
           });
    QTest::newRow("ABC-V1 and the stock sum")
        << Edit([](ProductEditorState &s) {
               // The rows get no name or SKU, so both are filled in from the position counted from
               // 1: index 0 is named "Variante 1" and index 1 gets the SKU "ABC-V2".
               s.barcode = QStringLiteral("ABC");
               s.hasVariants = true;
               s.variantRows = {VariantRow(), VariantRow()};
               s.variantRows[0].stock = QStringLiteral("2,5");
               s.variantRows[1].stock = QStringLiteral("3");
           })
        << std::function<void(const Product &)>([](const Product &p) {
               QCOMPARE(p.variants->at(0).name, QStringLiteral("Variante 1"));
               QCOMPARE(p.variants->at(1).sku, QStringLiteral("ABC-V2"));
               // The product's stock is the sum of its variants, 2.5 + 3 = 5.5, and replaces the
               // "3" that form() typed.
               QCOMPARE(p.stock, 5.5);
           });
    QTest::newRow("attributes and categories")
        << Edit([](ProductEditorState &s) {
               // The trailing comma and blank would give a third, empty attribute; it is dropped,
               // leaving Color and Talle.
               s.attributes = QStringLiteral("Color, Talle, ");
               s.selectedCategories = {QStringLiteral("Bebidas"), QStringLiteral("Gaseosas")};
           })
        << std::function<void(const Product &)>([](const Product &p) {
               QCOMPARE(*p.attributes, (QStringList{QStringLiteral("Color"), QStringLiteral("Talle")}));
               // With several categories selected, the first one becomes the product's category.
               QCOMPARE(*p.category, QStringLiteral("Bebidas"));
           });
}

void ProductEditorTest::savesTheFormFields()
{
    QFETCH(Edit, edit);
    QFETCH(std::function<void(const Product &)>, check);
    CatalogFixture fixture;
    ProductEditorState state = form(edit);
    const auto saved = saveProductForm(state, fixture.catalog(), true, kKeepNew);
    // std::get throws on the wrong alternative, so a refused form has to fail here before the id
    // is taken.
    QVERIFY(std::holds_alternative<Product>(saved));
    // Reads the product back by id instead of using the returned one, so the check covers what was
    // really stored.
    const std::optional<Product> stored = fixture.product(std::get<Product>(saved).id);
    QVERIFY(stored);
    // A failing QCOMPARE or QVERIFY inside the check returns from that lambda only. Keep this call
    // last, or the body would carry on after a failure.
    check(*stored);
}

// Each row breaks a single thing in an otherwise acceptable form. Messages are compared whole,
// accents and quotes included, so rewording one in the editor means changing it here.
void ProductEditorTest::refusesTheForm_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("message");
    // The form itself is left valid, so the role is the only reason to refuse.
    QTest::newRow("no right") << QStringLiteral("CAJERO") << Edit()
                              << QStringLiteral("Tu usuario no tiene permiso para crear o editar productos.");
    // A name made of blanks counts as no name.
    QTest::newRow("no name") << QStringLiteral("ADMIN") << Edit([](ProductEditorState &s) { s.name = QStringLiteral("  "); })
                             << QStringLiteral("Por favor ingresá el nombre del producto antes de continuar.");
    // A negative price and an unreadable one share one message. The lambda copies price because it
    // runs in the test body, when the list this loop walks is long gone.
    for (const QString &price : {QStringLiteral("-1"), QStringLiteral("abc")})
        QTest::addRow("price %s", qPrintable(price))
            << QStringLiteral("ADMIN") << Edit([price](ProductEditorState &s) { s.salePrice = price; })
            << QStringLiteral("Por favor ingresá un precio de venta válido.");
    // The second character is the letter O, not a zero. The text has to be refused whole, not read
    // as 1 up to the letter.
    QTest::newRow("stock 1O") << QStringLiteral("ADMIN") << Edit([](ProductEditorState &s) { s.stock = QStringLiteral("1O"); })
                              << QStringLiteral("Revisá el campo \"Stock Actual\": no es un número válido.");
    QTest::newRow("weight") << QStringLiteral("ADMIN") << Edit([](ProductEditorState &s) { s.weight = QStringLiteral("1kg"); })
                            << QStringLiteral("Revisá el campo \"Peso de Envío en Kg (Logística)\": no es un número válido.");
    // The message names the price column, not the list: "Mayorista" does not appear in it.
    QTest::newRow("price list") << QStringLiteral("ADMIN")
                                << Edit([](ProductEditorState &s) { s.priceListRows = {{QStringLiteral("Mayorista"), QStringLiteral("x")}}; })
                                << QStringLiteral("Revisá el campo \"Precio $\": no es un número válido.");
    // Here the field label is built from the variant's name, so a row called Rojo is reported as
    // "Stock de Rojo".
    QTest::newRow("variant stock") << QStringLiteral("ADMIN")
                                   << Edit([](ProductEditorState &s) {
                                          s.hasVariants = true;
                                          s.variantRows = {VariantRow()};
                                          s.variantRows[0].name = QStringLiteral("Rojo");
                                          s.variantRows[0].stock = QStringLiteral("dos");
                                      })
                                   << QStringLiteral("Revisá el campo \"Stock de Rojo\": no es un número válido.");
}

void ProductEditorTest::refusesTheForm()
{
    QFETCH(QString, role);
    QFETCH(Edit, edit);
    QFETCH(QString, message);
    CatalogFixture fixture(role);
    ProductEditorState state = form(edit);
    const auto saved = saveProductForm(state, fixture.catalog(), true, kKeepNew);
    QVERIFY(std::holds_alternative<FormRefusal>(saved));
    QCOMPARE(std::get<FormRefusal>(saved).message, message);
    // A refusal must come before anything is written: the fixture holds no live product at the
    // start and must still hold none.
    QVERIFY(fixture.catalog().products().allLiveProducts().isEmpty());
}

// Saves one state twice. The state has to remember the product it created, or the second save
// would add another.
void ProductEditorTest::keepsTheStoredCodeAndMakesOneProduct()
{
    CatalogFixture fixture;
    ProductEditorState state = form([](ProductEditorState &s) { s.barcode = QStringLiteral("779"); });
    QVERIFY(std::holds_alternative<Product>(saveProductForm(state, fixture.catalog(), false, kKeepNew)));
    // A new product without a code would get one made from the clock. Since this one is already
    // stored, the blank field must fall back on "779".
    state.barcode.clear();
    state.hasVariants = false;
    const auto again = saveProductForm(state, fixture.catalog(), true, kKeepNew);
    QCOMPARE(std::get<Product>(again).barcode, QStringLiteral("779"));
    QCOMPARE(fixture.catalog().products().allLiveProducts().size(), 1);
}

// The form works on a snapshot, so its stock field may be out of date by the time it is saved. An
// untouched field must not overwrite newer stock; an edited one must win.
void ProductEditorTest::keepsStockSoldWhileTheFormIsOpen()
{
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10);
    ProductEditorState state = loadProductIntoEditor(stored);
    // Takes 2 units out behind the form's back: storage now holds 8 while the state still shows
    // the loaded 10.
    fixture.catalog().products().adjustProductStock(stored.id, QStringLiteral("Venta"), -2);
    state.salePrice = QStringLiteral("150");
    QVERIFY(std::holds_alternative<Product>(saveProductForm(state, fixture.catalog(), true, kKeepNew)));
    // Only the price was edited, so the save keeps 8 instead of writing the old 10 back.
    QCOMPARE(fixture.product(stored.id)->stock, 8.0);
    QCOMPARE(fixture.product(stored.id)->price, 150.0);
    // A typed stock is taken as the new total, not as a change: the result is 20, not 20 - 2 = 18.
    state.stock = QStringLiteral("20");
    saveProductForm(state, fixture.catalog(), true, kKeepNew);
    QCOMPARE(fixture.product(stored.id)->stock, 20.0);
}

// The same rule for variants, decided row by row.
void ProductEditorTest::keepsVariantStockLoadedWithItsSku()
{
    CatalogFixture fixture;
    Product stored = fixture.storeProduct(QStringLiteral("Remera"), QStringLiteral("R"), 0, [](Product &p) {
        p.hasVariants = true;
        ProductVariant red = initProductVariant();
        red.name = QStringLiteral("Rojo");
        red.sku = QStringLiteral("R-1");
        red.stock = 4;
        // Copying red gives blue the same stock and all its other fields; only name and SKU tell
        // the two apart.
        ProductVariant blue = red;
        blue.name = QStringLiteral("Azul");
        blue.sku = QStringLiteral("R-2");
        p.variants = QList<ProductVariant>{red, blue};
        p.stock = 8;
    });
    ProductEditorState state = loadProductIntoEditor(stored);
    // Plays the part of a sale made elsewhere: red drops from 4 to 1 in storage after the form was
    // loaded, so the state still shows 4 for it.
    stored.variants->first().stock = 1;
    fixture.shell().profile().store(stored);
    state.variantRows[1].stock = QStringLiteral("6");
    saveProductForm(state, fixture.catalog(), true, kKeepNew);
    const Product after = *fixture.product(stored.id);
    // Red was not edited and keeps the stored 1, blue takes the typed 6, and the product's total
    // is summed again as 1 + 6 = 7 instead of staying at 8.
    QCOMPARE(after.variants->at(0).stock, 1.0);
    QCOMPARE(after.variants->at(1).stock, 6.0);
    QCOMPARE(after.stock, 7.0);
}

void ProductEditorTest::refusesADuplicateCode()
{
    CatalogFixture fixture;
    fixture.storeProduct(QStringLiteral("Otro"), QStringLiteral("779"));
    ProductEditorState state = form([](ProductEditorState &s) { s.barcode = QStringLiteral("779"); });
    // A repeated code is found by storage and thrown, unlike the form checks, which return a
    // FormRefusal. Reaching QFAIL means the save went through.
    try {
        saveProductForm(state, fixture.catalog(), true, kKeepNew);
        QFAIL("stored a repeated code");
    } catch (const UniqueViolation &error) {
        QCOMPARE(saveErrorMessage(error), QStringLiteral("Ya existe otro producto con el mismo Código de Barras / SKU."));
    }
    // Other database errors get a general opening followed by their own text, here "disco lleno".
    QCOMPARE(saveErrorMessage(DatabaseError(QStringLiteral("disco lleno"))),
             QStringLiteral("Error al guardar el producto: disco lleno"));
}

void ProductEditorTest::refusesAProductDeletedWhileOpen()
{
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10);
    ProductEditorState state = loadProductIntoEditor(stored);
    // Deleted after loading, so the state still describes a live product.
    fixture.catalog().products().deleteProduct(stored.id);
    state.salePrice = QStringLiteral("150");
    // Stock is edited as well as price, so a save that got halfway would leave a trace in the
    // values or in the movements.
    state.stock = QStringLiteral("12");
    try {
        saveProductForm(state, fixture.catalog(), true, kKeepNew);
        QFAIL("a deleted product was saved");
    } catch (const DeletedProductError &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("El producto fue eliminado mientras lo editabas."));
    }
    // The product can still be fetched by id: deleting marks it with isDeleted and keeps its data.
    const Product after = *fixture.product(stored.id);
    QVERIFY(after.isDeleted);
    QCOMPARE(after.price, 100.0);
    QCOMPARE(after.stock, 10.0);
    // Going from 10 to 12 would call for a stock movement; none may be left behind by the failed
    // save.
    QVERIFY(fixture.movements().isEmpty());
    QVERIFY(fixture.catalog().liveProducts().value().isEmpty());
}

void ProductEditorTest::goingBackFromTheBrandQuestionStoresNothing()
{
    CatalogFixture fixture;
    // "Coca Colas" below is close enough to this stored brand for the save to ask which one is
    // meant.
    fixture.catalog().taxonomy().getOrCreateTaxonomyItem(QStringLiteral("brand"), QStringLiteral("Coca Cola"));
    ProductEditorState state = form([](ProductEditorState &s) { s.brand = QStringLiteral("Coca Colas"); });
    const auto back = saveProductForm(state, fixture.catalog(), true,
                                      [](const QString &, const QString &, const QString &) {
                                          return std::optional<SimilarChoice>(SimilarChoice::Cancel);
                                      });
    // Cancel comes back as a refusal with an empty message, which sets it apart from form errors,
    // whose messages have text.
    QCOMPARE(std::get<FormRefusal>(back).message, QString());
    QVERIFY(fixture.catalog().products().allLiveProducts().isEmpty());
    // The same state is saved again, so cancelling must leave it usable. UseExisting then swaps
    // the typed brand for the stored spelling.
    const auto used = saveProductForm(state, fixture.catalog(), true,
                                      [](const QString &, const QString &, const QString &) {
                                          return std::optional<SimilarChoice>(SimilarChoice::UseExisting);
                                      });
    QCOMPARE(*std::get<Product>(used).brand, QStringLiteral("Coca Cola"));
}

// Prices include VAT, so net is price / (1 + rate / 100): 121 at 21% gives 100 net and 21 VAT. At
// rate 0 the whole price is net.
void ProductEditorTest::splitsThePriceAtTheRate_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("vat");
    QTest::newRow("21") << QStringLiteral("121") << 21.0 << 100.0 << 21.0;
    QTest::newRow("exento") << QStringLiteral("121") << 0.0 << 121.0 << 0.0;
    QTest::newRow("comma") << QStringLiteral("1210,5") << 0.0 << 1210.5 << 0.0;
    // Dots group thousands when a comma marks the decimals: "1.210,00" is 1210, and 1210 / 1.21 =
    // 1000.
    QTest::newRow("grouped") << QStringLiteral("1.210,00") << 21.0 << 1000.0 << 210.0;
    // A group of two digits is not valid grouping, so the price counts as unreadable and both
    // parts are 0; it must not pass as 121.
    QTest::newRow("broken grouping") << QStringLiteral("1.21,00") << 21.0 << 0.0 << 0.0;
}

void ProductEditorTest::splitsThePriceAtTheRate()
{
    QFETCH(QString, price);
    QFETCH(double, rate);
    QFETCH(double, net);
    QFETCH(double, vat);
    const VatBreakdown split = vatBreakdown(price, rate);
    // Compares the amounts as text with two decimals, because dividing by 1.21 in floating point
    // need not give exactly 100.
    QCOMPARE(QString::number(split.net, 'f', 2), QString::number(net, 'f', 2));
    QCOMPARE(QString::number(split.vat, 'f', 2), QString::number(vat, 'f', 2));
}

void ProductEditorTest::appendsAnUnknownRate()
{
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("X"), QStringLiteral("1"), 0,
                                                [](Product &p) { p.vatRate = 19; });
    const ProductEditorState state = loadProductIntoEditor(stored);
    // A stored rate outside the usual choices is added at the end, not sorted in, so the form can
    // show 19 without losing it.
    QCOMPARE(state.vatChoices, (QList<double>{21, 10.5, 27, 5, 2.5, 0, 19}));
    QCOMPARE(vatChoiceLabel(19), QStringLiteral("19.0%"));
    QCOMPARE(vatLineLabel(0), QStringLiteral("IVA (Exento)"));
    QCOMPARE(vatLineLabel(10.5), QStringLiteral("IVA 10.5%"));
    // A whole price is loaded as text with one decimal, so 100 becomes "100.0".
    QCOMPARE(state.salePrice, QStringLiteral("100.0"));
}

void ProductEditorTest::generatesVariantCombinations()
{
    ProductEditorState state = productEditorDefaults();
    state.barcode = QStringLiteral("779");
    // The middle axis holds only blanks and commas and so has no values. It must be skipped:
    // multiplying by its zero values would leave no combinations at all.
    state.attributeAxes = {{QStringLiteral("Color"), splitValues(QStringLiteral("Rojo, Azul"))},
                           {QStringLiteral("Vacío"), splitValues(QStringLiteral(" , ,"))},
                           {QStringLiteral("Talle"), splitValues(QStringLiteral("S,M, L"))}};
    // The model works on this state by reference and writes its rows into it, so the state has to
    // outlive the model.
    VariantTableModel model(state);
    model.generateCombinations();
    QStringList names;
    for (const VariantRow &row : state.variantRows)
        names.append(row.name);
    // The first axis changes slowest, giving 2 x 3 = 6 names in this order.
    QCOMPARE(names, (QStringList{"Rojo / S", "Rojo / M", "Rojo / L", "Azul / S", "Azul / M", "Azul / L"}));
    // The SKU joins the barcode and the name in capitals without blanks: "Rojo / S" becomes
    // "779-ROJO/S".
    QCOMPARE(state.variantRows.first().sku, QStringLiteral("779-ROJO/S"));
    QCOMPARE(state.variantRows.first().attributePairs, (QStringList{"Color:Rojo", "Talle:S"}));
    // With no usable axis left, generating again clears the six earlier rows instead of keeping
    // them.
    state.attributeAxes = {{QStringLiteral("Vacío"), splitValues(QStringLiteral(", "))}};
    model.generateCombinations();
    QCOMPARE(model.rowCount(), 0);
}

void ProductEditorTest::namesManualVariants()
{
    ProductEditorState state = productEditorDefaults();
    VariantTableModel model(state);
    for (int i = 0; i < 3; ++i)
        model.addManualVariant();
    // No barcode is typed here, so the SKU starts with "VAR" and ends with the row's position.
    QCOMPARE(state.variantRows.last().sku, QStringLiteral("VAR-3"));
    QCOMPARE(state.variantRows.last().name, QStringLiteral("Variante 3"));
    state.variantRows[0].stock = QStringLiteral("2,5");
    // The rows without a typed stock add nothing: 2.5 + 0 + 0. The total is shown with a dot
    // although the field used a comma.
    QCOMPARE(model.footer(), QStringLiteral("3 variantes • Stock total: 2.5 unidades"));
}

// The class with Q_OBJECT sits in a .cpp file, so its generated .moc file has to be included after
// the class.
QTEST_MAIN(ProductEditorTest)
#include "tst_product_editor.moc"
