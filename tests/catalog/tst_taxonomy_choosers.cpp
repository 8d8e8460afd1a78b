// The name choosers of the product editor: suggestions while typing, the full list, the picker
// of several names with its create action, and the categories card.
#include "support/CatalogFixture.h"

#include "catalog/TaxonomyRepository.h"
#include "catalog/screens/editor/ProductEditorScreen.h"
#include "catalog/screens/editor/TaxonomyPickerDialog.h"
#include "catalog/screens/editor/TaxonomySuggestionField.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

// Answers the next modal dialog by clicking the named button.
void answerDialog(const QString &button)
{
    // Tries once, with no second attempt, so the dialog has to be open when the event loop next
    // runs. Call it right before the step that opens the dialog.
    QTimer::singleShot(0, [button] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QTest::mouseClick(modal->findChild<QPushButton *>(button), Qt::LeftButton);
    });
}

// The last two texts cover an empty list: the fourth when no option is left to choose, the fifth
// when a search finds nothing, followed by the search text in quotes.
TaxonomyPickerTexts categoryTexts()
{
    return {QStringLiteral("Seleccionar Categorías"),
            QStringLiteral("Buscar o crear categoría..."),
            QStringLiteral("Ej: Cucharitas"),
            QStringLiteral("No hay más categorías registradas."),
            QStringLiteral("No hay categorías que coincidan con"),
            IconKind::Category};
}

// Reads the chips in child order, which the tests take as the order of the chosen names. The main
// name shows up as "★ name (Principal)".
QStringList chipNames(QWidget *parent)
{
    QStringList names;
    for (QToolButton *name :
         parent->findChildren<QToolButton *>(QStringLiteral("taxonomyChipName")))
        names << name->text();
    return names;
}

} // namespace

// Goes from the plain text functions to the suggestion field, then the picker dialog alone, and
// last the editor screen that uses them. The choosers take their options as plain lists, so those
// tests need no catalog.
class TaxonomyChoosersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void suggestionsAndChoices_data();
    void suggestionsAndChoices();
    void fieldSuggestsWhileTypingAndOffersTheFullList();
    void pickerListsCreatesAndKeepsTheMainFirst();
    void pickerCreateAsksAboutSimilarNames_data();
    void pickerCreateAsksAboutSimilarNames();
    void categoriesCardFollowsTheMainCategory();
    void editorOffersTheNamesProductsUse();
    void removingTheLastTagShowsTheNoTagsText();
};

// Each row starts from the options Color, Talle and Peso. With several set, the text is a
// comma-separated list of names; otherwise the whole text is one name.
void TaxonomyChoosersTest::suggestionsAndChoices_data()
{
    QTest::addColumn<bool>("several");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QString>("accepted"); // with the first suggestion
    QTest::addColumn<QString>("chosen");   // with "Peso" from the full list
    // The part after the last comma is what gets matched. Accepting a suggestion replaces that
    // part, so "Tal" becomes "Talle", while a choice from the full list keeps "Tal" as a name of
    // its own and adds Peso after it.
    QTest::newRow("several, part typed")
        << true << "Color, Tal" << QStringList{"Talle"} << "Color, Talle, "
        << "Color, Tal, Peso, ";
    // An empty last part matches every option, including Color, which the text already holds;
    // accepting it writes Color twice.
    QTest::newRow("several, after a comma")
        << true << "Color, " << QStringList{"Color", "Talle", "Peso"} << "Color, Color, "
        << "Color, Peso, ";
    // The two ways of choosing differ on an empty text: a suggestion adds the separator for the
    // next name, a list choice does not.
    QTest::newRow("several, empty")
        << true << "" << QStringList{"Color", "Talle", "Peso"} << "Color, "
        << "Peso";
    QTest::newRow("single, any case") << false << "TAL" << QStringList{"Talle"} << "Talle"
                                      << "Peso";
    // The text is trimmed to "o" and looked for anywhere in the name, which finds Color and Peso
    // but not Talle.
    QTest::newRow("single, inside the name")
        << false << " o" << QStringList{"Color", "Peso"} << "Color"
        << "Peso";
    // The accepted column is not read in this row, since there is no first suggestion to apply.
    QTest::newRow("single, nothing") << false << "ñandú" << QStringList{} << ""
                                     << "Peso";
}

void TaxonomyChoosersTest::suggestionsAndChoices()
{
    QFETCH(bool, several);
    QFETCH(QString, text);
    QFETCH(QStringList, suggestions);
    QFETCH(QString, accepted);
    QFETCH(QString, chosen);
    const QStringList options{"Color", "Talle", "Peso"};
    QCOMPARE(taxonomySuggestions(options, text, several), suggestions);
    if (!suggestions.isEmpty())
        QCOMPARE(textWithSuggestion(text, suggestions.first(), several), accepted);
    QCOMPARE(textWithListChoice(text, QStringLiteral("Peso"), several), chosen);
}

void TaxonomyChoosersTest::fieldSuggestsWhileTypingAndOffersTheFullList()
{
    QWidget window;
    // Both fields belong to the window, which deletes them.
    auto *field = new TaxonomySuggestionField(QStringLiteral("Atributos"),
                                              {"Color", "Talle", "Peso"}, true, &window);
    auto *empty = new TaxonomySuggestionField(QStringLiteral("Marca"), {}, false, &window);
    window.show();
    QCOMPARE(field->listAction()->toolTip(), QStringLiteral("Ver lista completa"));
    QCOMPARE(empty->listAction()->toolTip(), QStringLiteral("Aún no hay opciones guardadas"));
    QTest::keyClicks(field, QStringLiteral("Color, tal"));
    QAbstractItemView *popup = field->findChild<QCompleter *>()->popup();
    // The popup may open a little after the last key, so this waits for it.
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->model()->rowCount(), 1);
    QCOMPARE(popup->model()->index(0, 0).data().toString(), QStringLiteral("Talle"));
    // The key goes to the popup, because it is the popup that holds the suggestion to accept. The
    // typed "tal" is then replaced by "Talle, ".
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("Color, Talle, "));
    // Returns while the menu exists, so the menu can be found by name and its actions triggered
    // without a real click.
    field->showFullList();
    auto *menu = field->findChild<QMenu *>(QStringLiteral("taxonomyFullList"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 3);
    menu->actions().at(2)->trigger();
    // The text already ended in a separator, so Peso is added without a second comma.
    QCOMPARE(field->text(), QStringLiteral("Color, Talle, Peso, "));
}

// Bebidas is known: typing "bebidas" offers no create tile and Enter adds "Bebidas"; a new
// name is created and added; every option chosen shows the empty text; removing the main
// name makes the next one main, and a tap makes another one main.
void TaxonomyChoosersTest::pickerListsCreatesAndKeepsTheMainFirst()
{
    // The picker changes this list directly, as the checks on it below show, so it has to outlive
    // the picker and is declared first.
    QStringList chosen{"Almacén"};
    QStringList created;
    // The callback stands for the editor's create step: the name it returns is the one added. This
    // one accepts whatever is typed and notes it, so the test can tell creating from choosing a
    // known name.
    TaxonomyPickerDialog picker(categoryTexts(), {"Almacén", "Bebidas", "Lácteos"}, chosen, true,
                                [&](const QString &typed) {
                                    created << typed;
                                    return std::optional<QString>(typed);
                                });
    QSignalSpy changes(&picker, &TaxonomyPickerDialog::chosenChanged);
    // Names already chosen are left out of what is on offer, so Almacén is missing.
    QCOMPARE(picker.view().available, (QStringList{"Bebidas", "Lácteos"}));
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("pickerOptionsTitle"))->text(),
             QStringLiteral("Disponibles (2):"));
    QCOMPARE(chipNames(&picker), QStringList{"★ Almacén (Principal)"});

    picker.setSearchText(QStringLiteral("bebidas"));
    QVERIFY(!picker.view().canCreate);
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("pickerOptionsTitle"))->text(),
             QStringLiteral("Coincidencias (1):"));
    // Asks for isHidden because the picker is never shown here; isVisible would be false for the
    // tile in either case.
    QVERIFY(picker.findChild<QPushButton *>(QStringLiteral("pickerCreateTile"))->isHidden());
    QTest::keyClick(picker.findChild<QLineEdit *>(QStringLiteral("pickerSearch")), Qt::Key_Return);
    QCOMPARE(chosen, (QStringList{"Almacén", "Bebidas"}));
    QVERIFY(created.isEmpty());

    // The spaces are trimmed before the name reaches the tile text and the callback, so both see
    // "Helados".
    picker.setSearchText(QStringLiteral("  Helados "));
    QVERIFY(picker.view().canCreate);
    QCOMPARE(picker.findChild<QPushButton *>(QStringLiteral("pickerCreateTile"))->text(),
             QStringLiteral("+ Crear y añadir \"Helados\""));
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("pickerCreate")),
                      Qt::LeftButton);
    QCOMPARE(created, QStringList{"Helados"});
    QCOMPARE(chosen, (QStringList{"Almacén", "Bebidas", "Helados"}));
    // The search is cleared after creating, ready for the next name.
    QCOMPARE(picker.findChild<QLineEdit *>(QStringLiteral("pickerSearch"))->text(), QString());

    picker.setSearchText(QStringLiteral("xyz"));
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("pickerEmpty"))->text(),
             QStringLiteral("No hay categorías que coincidan con \"xyz\"."));
    // Cleared first, because with a search text in place the empty label would show the no-match
    // message instead.
    picker.setSearchText(QString());
    picker.addName(QStringLiteral("lácteos"));
    // Differs from the name just added in capitals alone, so it is ignored. The list stays at four
    // names and keeps the first spelling, "lácteos", which also takes the known "Lácteos" off the
    // offer.
    picker.addName(QStringLiteral("Lácteos"));
    QCOMPARE(chosen.size(), 4);
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("pickerOptionsTitle"))->text(),
             QStringLiteral("Disponibles (0):"));
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("pickerEmpty"))->text(),
             QStringLiteral("No hay más categorías registradas."));

    // The list is now Almacén, Bebidas, Helados, lácteos. Position 0 is the main name by
    // definition, so removing it promotes Bebidas with no further step.
    picker.removeName(0);
    QCOMPARE(chipNames(&picker).first(), QStringLiteral("★ Bebidas (Principal)"));
    // Moves position 2, lácteos, to the front; Bebidas and Helados keep their order behind it.
    picker.makeMain(2);
    QCOMPARE(chosen, (QStringList{"lácteos", "Bebidas", "Helados"}));
    // Three names added, one removed and one made main. The ignored duplicate must not signal a
    // change.
    QCOMPARE(changes.size(), 5);
}

// Each row is one answer to typing Bebida while Bebidas is stored. Going back changes nothing,
// using the existing one chooses Bebidas without storing anything, and keeping the new one stores
// and chooses Bebida.
void TaxonomyChoosersTest::pickerCreateAsksAboutSimilarNames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("back") << "similarBack" << QStringList{} << QStringList{"Bebidas"};
    QTest::newRow("use") << "similarUse" << QStringList{"Bebidas"} << QStringList{"Bebidas"};
    QTest::newRow("keep") << "similarKeep" << QStringList{"Bebida"}
                          << QStringList{"Bebida", "Bebidas"};
}

// The editor's category picker creates through the similar-name question: "Volver a editar"
// stores and adds nothing.
void TaxonomyChoosersTest::pickerCreateAsksAboutSimilarNames()
{
    QFETCH(QString, button);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, stored);
    CatalogFixture fixture;
    fixture.catalog().taxonomy().getOrCreateTaxonomyItem(QStringLiteral("category"),
                                                         QStringLiteral("Bebidas"));
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    // Has to be armed before the picker opens, since openCategoryPicker does not return until the
    // picker is closed.
    QTimer::singleShot(0, [button] {
        auto *picker = qobject_cast<TaxonomyPickerDialog *>(QApplication::activeModalWidget());
        QVERIFY(picker);
        picker->setSearchText(QStringLiteral("Bebida"));
        // The question opens inside runCreate and blocks it, so its answer is prepared first.
        answerDialog(button);
        picker->runCreate();
        // Closes the picker, which lets openCategoryPicker return and the checks below run.
        picker->accept();
    });
    screen.openCategoryPicker();
    QCOMPARE(screen.state().selectedCategories, chosen);
    QStringList names;
    for (const TaxonomyItem &item : fixture.catalog().categoryItems().value())
        names << item.name;
    // Sorted so that the comparison depends on which names are stored and not on the order of the
    // catalog.
    names.sort();
    QCOMPARE(names, stored);
}

void TaxonomyChoosersTest::categoriesCardFollowsTheMainCategory()
{
    CatalogFixture fixture;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    auto *card = screen.findChild<QWidget *>(QStringLiteral("productCategories"));
    auto *note = screen.findChild<QLabel *>(QStringLiteral("categoriesNote"));
    QVERIFY(note->text().startsWith(QStringLiteral("Sin categorías asignadas.")));
    // The names hold accented letters in a plain char array, so they are decoded as UTF-8. The
    // first one added becomes the main category.
    for (const char *name : {"Almacén", "Bebidas", "Lácteos"})
        screen.addCategory(QString::fromUtf8(name));
    QCOMPARE(chipNames(card), (QStringList{"★ Almacén (Principal)", "Bebidas", "Lácteos"}));
    QVERIFY(note->text().startsWith(QStringLiteral("La 1ª categoría (★) es la principal")));
    // Chip 2 is Lácteos. Tapping its name makes it main by moving it to the front, and the others
    // move down in their old order.
    QTest::mouseClick(card->findChildren<QToolButton *>(QStringLiteral("taxonomyChipName")).at(2),
                      Qt::LeftButton);
    // The click may take effect on a later turn of the event loop, so this waits for the new order
    // before the next chip is looked up by position.
    QTRY_COMPARE(screen.state().selectedCategories, (QStringList{"Lácteos", "Almacén", "Bebidas"}));
    // Chip 0 is now Lácteos, the main one; removing it hands that place back to Almacén.
    QTest::mouseClick(card->findChildren<QToolButton *>(QStringLiteral("taxonomyChipRemove")).at(0),
                      Qt::LeftButton);
    QTRY_COMPARE(chipNames(card), (QStringList{"★ Almacén (Principal)", "Bebidas"}));
    QCOMPARE(card->findChildren<QToolButton *>(QStringLiteral("taxonomyChipName")).at(1)->toolTip(),
             QStringLiteral("Tocar para hacer categoría principal"));
}

// Names of live products, trimmed and once each, sorted; a deleted product's are left out.
void TaxonomyChoosersTest::editorOffersTheNamesProductsUse()
{
    CatalogFixture fixture;
    fixture.storeProduct(QStringLiteral("Remera"), QStringLiteral("1"), 0, [](Product &p) {
        p.brand = QStringLiteral(" Nike ");
        p.supplierName = QStringLiteral("Textil Sur");
        p.attributes = QStringList{QStringLiteral("Talle"), QStringLiteral("Color")};
        p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 80.0}};
    });
    fixture.storeProduct(QStringLiteral("Short"), QStringLiteral("2"), 0, [](Product &p) {
        p.brand = QStringLiteral("Nike");
        p.category = QStringLiteral("Ropa");
    });
    // Textil Sur must stay the one supplier offered, since Cerrado appears on this deleted product
    // alone.
    fixture.storeProduct(QStringLiteral("Viejo"), QStringLiteral("3"), 0, [](Product &p) {
        p.supplierName = QStringLiteral("Cerrado");
        p.isDeleted = true;
    });
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    // Finds the field at each call, which matters for the price list name: it is asked for after
    // the button has added a row.
    const auto options = [&](const char *name) {
        return screen.findChild<TaxonomySuggestionField *>(QString::fromLatin1(name))->options();
    };
    QCOMPARE(options("productBrand"), QStringList{"Nike"});
    QCOMPARE(options("productSupplier"), QStringList{"Textil Sur"});
    QCOMPARE(options("productAttributes"), (QStringList{"Color", "Talle"}));
    screen.findChild<QPushButton *>(QStringLiteral("priceListAdd"))->click();
    QCOMPARE(options("priceListName"), QStringList{"Mayorista"});
}

void TaxonomyChoosersTest::removingTheLastTagShowsTheNoTagsText()
{
    CatalogFixture fixture;
    const Product stored =
        fixture.storeProduct(QStringLiteral("Alfajor"), QStringLiteral("5"), 0,
                             [](Product &p) { p.tags = QStringList{QStringLiteral("Sin TACC")}; });
    // Opened on a stored product, so the tag chip comes from its data and not from a step in the
    // test.
    ProductEditorScreen screen(fixture.catalog(), stored);
    // Without this the visibility checks would mean nothing, because a child of a hidden window
    // never counts as visible.
    screen.show();
    auto *card = screen.findChild<QWidget *>(QStringLiteral("productTags"));
    auto *empty = screen.findChild<QLabel *>(QStringLiteral("tagsEmpty"));
    QCOMPARE(chipNames(card), QStringList{"Sin TACC"});
    QVERIFY(!empty->isVisible());
    QTest::mouseClick(card->findChild<QToolButton *>(QStringLiteral("taxonomyChipRemove")),
                      Qt::LeftButton);
    // Waits for the label, as the card may be rebuilt after the click has returned. The chips and
    // the screen's state are read once it shows.
    QTRY_VERIFY(empty->isVisible());
    QVERIFY(chipNames(card).isEmpty());
    QVERIFY(screen.state().selectedTags.isEmpty());
}

QTEST_MAIN(TaxonomyChoosersTest)
#include "tst_taxonomy_choosers.moc"
