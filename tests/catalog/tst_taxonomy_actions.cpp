/*
 * Checks that creating, renaming and deleting taxonomy items match names by a key instead of by
 * exact spelling, and that the products follow. Each test builds its own fixture, puts items or
 * products in it, calls the action and reads the catalog back. The dialog tests arm a callback
 * before the call that opens a modal dialog, because that call does not return until the dialog
 * closes. A recording web store, registered while it lives, notes what a save pushes.
 */
#include "support/CatalogFixture.h"

#include "catalog/ProductCategories.h"
#include "catalog/editor/WebStoreChannel.h"
#include "catalog/screens/inventory/TaxonomyActions.h"
#include "catalog/screens/inventory/TaxonomyDialogs.h"
#include "data/MessageError.h"
#include "data/TaxonomyItemQueries.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Records the taxonomy pushes asked of the web store.
class RecordingWebStore final : public WebStoreChannel
{
public:
    // Registration lasts as long as the object. A store declared after the fixture is destroyed
    // first, so it is unregistered while the catalog still exists.
    RecordingWebStore() { install(this); }
    ~RecordingWebStore() override { install(nullptr); }

    QCoro::Task<> pushProductToWoo(Product, bool) override { co_return; }
    void deleteWooProduct(const QString &) override {}
    QCoro::Task<> pushTaxonomyItem(QString type, QString name, std::optional<QString> description,
                                   std::optional<QStringList> values) override
    {
        // One push becomes "type:name:description:values". A missing description is written as
        // "-", so it differs from an empty one, while missing values and an empty list both leave
        // nothing after the last colon.
        pushes << type + ":" + name + ":" + description.value_or("-") + ":" + values.value_or(QStringList()).join('|');
        co_return;
    }
    QCoro::Task<ChannelResult> importFromWooCommerce() override { co_return ChannelResult{}; }
    QCoro::Task<ChannelResult> runCatalogSync() override { co_return ChannelResult{}; }

    QStringList pushes;
};

// Runs fn on the next modal dialog that opens.
void onNextDialog(const std::function<void(QWidget *)> &fn)
{
    // The zero timer fires once an event loop runs, normally the one inside the dialog. With no
    // modal open yet it arms itself again, so it keeps trying until one appears. The lambda copies
    // fn because the caller's reference may be gone by then.
    QTimer::singleShot(0, [fn] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return onNextDialog(fn);
        fn(modal);
    });
}

// Keeps the order of the repository, which the comparisons depend on: Gorra is expected before
// Remera although Remera is created first.
QStringList itemNames(CatalogFixture &f, const QString &type)
{
    QStringList names;
    for (const TaxonomyItem &item : f.catalog().taxonomy().listTaxonomyItems(type))
        names << item.name;
    return names;
}

} // namespace

class TestTaxonomyActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void create_data();
    void create();
    void createStoresValuesOnlyForAttributes();
    void renameFollowsTheKey();
    void deleteUnlinksByKey();
    void createDialogFlow();
    void deleteDialogFlow();
    void refusedWithoutTheRight();
};

void TestTaxonomyActions::create_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("createAnyway");
    // The existing name handed to the similarity question; empty means that the question must not
    // be asked.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("other capitals: no question, no second item") << "REMERA" << false << "" << true
                                                                 << QStringList{"Remera"};
    // Answering yes still adds nothing here: Remerá differs enough to be asked about, but its key
    // is that of Remera, so the save ends on the stored item.
    QTest::newRow("other accents: asked, same key ends on the item") << "Remerá" << true << "Remera" << true
                                                                     << QStringList{"Remera"};
    QTest::newRow("plural, going back") << "Remeras" << false << "Remera" << false << QStringList{"Remera"};
    QTest::newRow("plural, created anyway") << "Remeras" << true << "Remera" << true
                                            << QStringList{"Remera", "Remeras"};
    QTest::newRow("nothing similar") << "Gorra" << false << "" << true << QStringList{"Gorra", "Remera"};
}

void TestTaxonomyActions::create()
{
    QFETCH(QString, typed);
    QFETCH(bool, createAnyway);
    QFETCH(QString, asked);
    QFETCH(bool, saved);
    QFETCH(QStringList, items);
    CatalogFixture f;
    RecordingWebStore store;
    f.catalog().taxonomy().getOrCreateTaxonomyItem("tag", "Remera");
    QString question;
    // The callback receives the similar name already stored, and its answer decides whether the
    // save goes on. False makes the whole save return false.
    const bool result = saveNewTaxonomyItem(f.catalog(), "tag", {typed, " Verano ", "a, b"}, [&](const QString &existing) {
        question = existing;
        return createAnyway;
    });
    QCOMPARE(result, saved);
    QCOMPARE(question, asked);
    QCOMPARE(itemNames(f, "tag"), items);
    // Lets the event loop turn before the pushes are read, so that a queued one is recorded too.
    QTest::qWait(1);
    // The push carries the typed spelling even when the stored item keeps its own: "REMERA" gives
    // "tag:REMERA:Verano:" while the list still says Remera. The description arrives trimmed, and
    // "a, b" is dropped because a tag has no values.
    QCOMPARE(store.pushes, saved ? QStringList{"tag:" + typed.trimmed() + ":Verano:"} : QStringList{});
}

void TestTaxonomyActions::createStoresValuesOnlyForAttributes()
{
    CatalogFixture f;
    // The values text is split at commas, each part is trimmed and blank parts are dropped, so "
    // Rojo, ,Azul " becomes Rojo and Azul.
    saveNewTaxonomyItem(f.catalog(), "attribute", {"Color", "", " Rojo, ,Azul "}, {});
    saveNewTaxonomyItem(f.catalog(), "category", {"Bebidas", "", "Rojo"}, {});
    QCOMPARE(f.catalog().taxonomy().listTaxonomyItems("attribute")[0].values, std::optional<QStringList>(QStringList{"Rojo", "Azul"}));
    // Other types keep no values at all, not even an empty list.
    QCOMPARE(f.catalog().taxonomy().listTaxonomyItems("category")[0].values, std::nullopt);
}

void TestTaxonomyActions::renameFollowsTheKey()
{
    CatalogFixture f;
    const Product exact = f.storeProduct("A", "1", 0, [](Product &p) { p.brand = QStringLiteral("Adidas"); });
    const Product shouted = f.storeProduct("B", "2", 0, [](Product &p) { p.brand = QStringLiteral("ADIDAS"); });
    // Same spelling but another company, so the rename must leave this product alone.
    const Product other = f.storeProduct("C", "3", 0, [](Product &p) {
        p.brand = QStringLiteral("Adidas");
        p.companyId = QStringLiteral("1");
    });
    const TaxonomyItem item = f.catalog().taxonomy().getOrCreateTaxonomyItem("brand", "Adidas");
    // Reading the live list before the edit gives it a value that could go stale; the last check
    // of this test shows that the rename refreshes it.
    f.catalog().liveProducts().value();
    // The new name has the same key as the old one, so the edit must change the spelling in place
    // instead of treating the item as a duplicate of itself.
    saveTaxonomyEdit(f.catalog(), item, {" adidas ", "", ""});
    QCOMPARE(f.product(exact.id)->brand, std::optional<QString>("adidas"));
    QCOMPARE(f.product(shouted.id)->brand, std::optional<QString>("adidas"));
    QCOMPARE(f.product(other.id)->brand, std::optional<QString>("Adidas"));
    QCOMPARE(itemNames(f, "brand"), QStringList{"adidas"});
    QCOMPARE(f.catalog().liveProducts().value()[0].brand, std::optional<QString>("adidas"));
}

void TestTaxonomyActions::deleteUnlinksByKey()
{
    CatalogFixture f;
    // Product 2 spells the tag OFERTA. The count of 3 below and the removal both have to reach it
    // through the key.
    for (const QString code : {"1", "2", "3"})
        f.storeProduct("P" + code, code, 0, [&](Product &p) { p.tags = QStringList{code == "2" ? "OFERTA" : "Oferta", "Nuevo"}; });
    const TaxonomyItem item = f.catalog().taxonomy().getOrCreateTaxonomyItem("tag", "Oferta");
    QCOMPARE(f.catalog().taxonomy().countProductsWithTaxonomy("tag", "Oferta"), 3);
    removeTaxonomyItem(f.catalog(), item);
    for (const Product &p : f.catalog().products().allLiveProducts())
        QCOMPARE(p.tags, std::optional<QStringList>(QStringList{"Nuevo"}));
    // Seeding again collects names from the products. Oferta would come back here if one of them
    // still carried it in some spelling.
    f.catalog().taxonomy().markSeedNeeded();
    f.catalog().taxonomy().ensureTaxonomySeeded();
    QCOMPARE(itemNames(f, "tag"), QStringList{"Nuevo"});
}

void TestTaxonomyActions::createDialogFlow()
{
    CatalogFixture f;
    f.catalog().taxonomy().getOrCreateTaxonomyItem("brand", "Nike");
    QWidget screen;
    screen.resize(600, 400);
    screen.show();
    onNextDialog([](QWidget *dialog) {
        WidgetDriver d(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Nueva Marca"));
        // Saving with no name shows the error and leaves the dialog open, so the same dialog can
        // be filled in and saved again.
        d.click("taxonomySave");
        QCOMPARE(d.find<QLabel>("taxonomyError")->text(), QString("Ingresá un nombre"));
        d.type("taxonomyName", "Nikes");
        // Armed before the second save, since that click opens the question and waits inside it.
        onNextDialog([](QWidget *similar) {
            // Takes the last label as the body, so a label added after it in the dialog would
            // break this check.
            const QString body = similar->findChildren<QLabel *>().last()->text();
            QCOMPARE(
                body,
                QString(
                    "Ya existe \"Marca\" con un nombre similar: \"Nike\".\n\n¿Deseás crear \"Nikes\" de "
                    "todas formas?"));
            WidgetDriver(similar).click("confirmButton");
        });
        d.click("taxonomySave");
    });
    createTaxonomyItem(&screen, f.catalog(), "brand");
    QCOMPARE(WidgetDriver(&screen).snackText(), QString("¡Marca creada exitosamente!"));
    QCOMPARE(itemNames(f, "brand"), (QStringList{"Nike", "Nikes"}));
}

void TestTaxonomyActions::deleteDialogFlow()
{
    CatalogFixture f;
    for (const QString code : {"1", "2", "3"})
        f.storeProduct("P" + code, code, 0, [](Product &p) { p.tags = QStringList{"Oferta"}; });
    const TaxonomyItem item = f.catalog().taxonomy().getOrCreateTaxonomyItem("tag", "Oferta");
    QWidget screen;
    screen.show();
    onNextDialog([](QWidget *dialog) {
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains("¿Estás seguro de que deseás eliminar Etiqueta: \"Oferta\"?"));
        QVERIFY(texts.contains("Hay 3 producto(s) asignados a esta Etiqueta. Se desvincularán automáticamente, pero "
                               "los productos no se borrarán."));
        WidgetDriver(dialog).click("confirmButton");
    });
    confirmDeleteTaxonomyItem(&screen, f.catalog(), item);
    QCOMPARE(WidgetDriver(&screen).snackText(), QString("Etiqueta \"Oferta\" eliminada."));
    // Removing the last tag leaves an empty list, not a missing one.
    QCOMPARE(f.catalog().products().allLiveProducts()[0].tags, std::optional<QStringList>(QStringList{}));
}

void TestTaxonomyActions::refusedWithoutTheRight()
{
    CatalogFixture f;
    // Created before the user changes, so that the refused edit and delete have a real item to act
    // on.
    const TaxonomyItem item = f.catalog().taxonomy().getOrCreateTaxonomyItem("brand", "Nike");
    f.shell().state().currentUser().set(f.shell().addUser("Beto", "VENDEDOR", "5678"));
    QVERIFY_THROWS_EXCEPTION(MessageError, saveNewTaxonomyItem(f.catalog(), "brand", {"Puma", "", ""}, {}));
    QVERIFY_THROWS_EXCEPTION(MessageError, saveTaxonomyEdit(f.catalog(), item, {"Otra", "", ""}));
    QVERIFY_THROWS_EXCEPTION(MessageError, removeTaxonomyItem(f.catalog(), item));
    QCOMPARE(itemNames(f, "brand"), QStringList{"Nike"});
    QWidget screen;
    screen.show();
    onNextDialog([](QWidget *dialog) {
        WidgetDriver d(dialog);
        d.type("taxonomyName", "Puma");
        d.click("taxonomySave");
    });
    // Here the refusal does not reach the caller as an exception: the dialog flow turns it into a
    // message on the screen.
    createTaxonomyItem(&screen, f.catalog(), "brand");
    QCOMPARE(WidgetDriver(&screen).snackText(),
             QString("No se pudo crear: Tu usuario no tiene permiso para gestionar el inventario."));
}

QTEST_MAIN(TestTaxonomyActions)
#include "tst_taxonomy_actions.moc"
