/*
 * Checks the texts of a promotion, the repository that writes it, and the list and editor widgets,
 * against a profile database of its own per test. A typical test builds a PromotionsFixture,
 * drives a widget through WidgetDriver and then reads the promotion back from the database, so
 * what counts is what was stored. The fixture holds the shared state: the granted keys, the list
 * and the active promotions that a write must refresh. Modal questions block the call that opens
 * them, so their answer has to be arranged beforehand. The text and status tests work on
 * promotions in memory and need no fixture.
 */
#include "pos/promotions/ActivePromotions.h"
#include "pos/promotions/PromotionRepository.h"
#include "pos/promotions/PromotionTexts.h"
#include "pos/screens/promotions/PromotionEditorDialog.h"
#include "pos/screens/promotions/PromotionsScreen.h"

#include "support/ConfirmDialogAnswer.h"
#include "support/FixedClock.h"
#include "support/ProfileDatabaseFixture.h"
#include "support/WidgetDriver.h"

#include "data/PromotionQueries.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// Lets a whole Promotion be a column of the data tables below.
Q_DECLARE_METATYPE(Promotion)

namespace {

// A profile database with the promotions list, the counter's active promotions and a
// repository over them, with the granted keys.
struct PromotionsFixture
{
    // `profile` is declared before the members that use its database, so it is built before them
    // and destroyed after them. Keep that order.
    PromotionsFixture() : list(profile.db()), active(profile.db())
    {
        // Registers this object as the shared instance for as long as the fixture lives. The
        // destructor takes it back, so that the pointer does not outlive the object.
        ActivePromotions::setInstance(&active);
    }
    ~PromotionsFixture() { ActivePromotions::setInstance(nullptr); }

    // Writes straight to the database, past the repository, so it works whatever keys are granted.
    // Every type gets the numbers 3 and 2, even those whose rule does not use them.
    Promotion store(const QString &name, const QString &type, bool isActive = true)
    {
        Promotion p = initPromotion();
        p.name = name;
        p.type = type;
        p.isActive = isActive;
        p.companyId = companyIdValue();
        p.triggerQty = 3;
        p.payQty = 2;
        return profile.store(p);
    }
    // Reads the row afresh from the database. The id must belong to a stored promotion, as the
    // result is dereferenced at once; a deleted one still qualifies, since its row is kept.
    Promotion stored(qint64 id) { return *promotionCollection(profile.db()).get(id); }

    ProfileDatabaseFixture profile;
    // The repository looks keys up here at each check, so clearing the set in mid-test takes the
    // permission away from a repository that already exists.
    QSet<QString> granted{QStringLiteral("promotions.manage")};
    PromotionList list;
    ActivePromotions active;
    // The lambda holds `this` and the repository holds the address of `list`, so the fixture has
    // to stay where it was built.
    PromotionRepository repository{
        profile.db(), [this](const QString &key) { return granted.contains(key); }, &list};
};

// Sets the type alone, so that tests can see what the texts say when a rule has no numbers.
Promotion promotionOf(const QString &type)
{
    Promotion p = initPromotion();
    p.type = type;
    return p;
}

// Presses the named button of the next modal dialog.
void answerNextDialog(const QString &button)
{
    // The timer fires inside the dialog's own event loop, so this has to be called before the code
    // that opens the dialog. If events were processed in between, it would fire too early and find
    // no dialog.
    QTimer::singleShot(0, [button] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    });
}

Product product(qint64 id, const QString &name)
{
    Product p = initProduct();
    p.id = id;
    p.name = name;
    return p;
}

} // namespace

// Slots that need a database each build a fixture, so promotions never carry over from one to the
// next and any slot can run alone.
class PromotionsScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ruleTextAndBadge_data();
    void ruleTextAndBadge();
    void scopeText_data();
    void scopeText();
    void status_data();
    void status();
    void writesNeedTheManageKey();
    void deletedPromotionStaysStoredUnsyncedAndStopsApplying();
    void screenWithoutManageHasNoButtonsAndSwitchChangesNothing();
    void switchStoresAtOnce();
    void cancelledDeleteWritesNothing();
    void emptyState();
    void editorSavesTypedNumbers_data();
    void editorSavesTypedNumbers();
    void editorBlankNameDoesNothing();
    void editorComboAndGift();
    void failedSaveShowsWhyAndStaysOpen();
    void listAndEditorTellWhatAPromotionAppliesTo();
    void savingARuleForEveryProductAsksOnce_data();
    void savingARuleForEveryProductAsksOnce();
};

void PromotionsScreenTest::ruleTextAndBadge_data()
{
    QTest::addColumn<Promotion>("promotion");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("badge");

    Promotion nForM = promotionOf(kPromotionNForM);
    nForM.triggerQty = 3;
    nForM.payQty = 2;
    QTest::newRow("3x2") << nForM << "Llevando 3 paga 2"
                         << "3x2";
    // Without numbers the rule falls back to the letters N and M, and the badge to "3x2".
    QTest::newRow("3x2 without numbers") << promotionOf(kPromotionNForM) << "Llevando N paga M"
                                         << "3x2";
    // The badge follows the numbers, not the type alone: 2 and 1 give "2x1".
    Promotion twoForOne = promotionOf(kPromotionNForM);
    twoForOne.triggerQty = 2;
    twoForOne.payQty = 1;
    QTest::newRow("2x1") << twoForOne << "Llevando 2 paga 1"
                         << "2x1";
    Promotion volume = promotionOf(kPromotionPercentageVolume);
    volume.discountPercent = 15;
    volume.minQty = 6;
    QTest::newRow("volume") << volume << "15% dto. comprando 6+ u."
                            << "%";
    Promotion fixed = promotionOf(kPromotionFixedPriceVolume);
    // One decimal in the value, two in the text: prices are shown as $12.50.
    fixed.fixedUnitPrice = 12.5;
    fixed.minQty = 10;
    QTest::newRow("fixed price") << fixed << "Precio especial $12.50 c/u desde 10+ u."
                                 << "$";
    // No gift quantity is set, and the text counts one.
    Promotion bonus = promotionOf(kPromotionBonusProduct);
    bonus.bonusProductName = QStringLiteral("Llavero");
    QTest::newRow("bonus") << bonus << "Llavero x1 GRATIS"
                           << "🎁";
    // No percentage is set, and the text says 50%.
    QTest::newRow("second unit") << promotionOf(kPromotionSecondUnitDiscount)
                                 << "2da unidad al 50% de dto."
                                 << "½";
    Promotion combo = promotionOf(kPromotionCombo);
    combo.comboProductNames = QStringList{QStringLiteral("Café"), QStringLiteral("Medialuna")};
    combo.discountPercent = 20;
    QTest::newRow("combo") << combo << "Combo: Café + Medialuna → 20% dto."
                           << "📦";
    // A type the texts do not know is shown as it is, with a star, so the list still has something
    // to display.
    QTest::newRow("unknown") << promotionOf(QStringLiteral("HAPPY_HOUR")) << "HAPPY_HOUR"
                             << "★";
}

void PromotionsScreenTest::ruleTextAndBadge()
{
    QFETCH(Promotion, promotion);
    QFETCH(QString, rule);
    QFETCH(QString, badge);
    QCOMPARE(promotionRuleText(promotion), rule);
    QCOMPARE(promotionBadge(promotion), badge);
}

void PromotionsScreenTest::scopeText_data()
{
    QTest::addColumn<Promotion>("promotion");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<bool>("everyProduct");
    const Promotion all = promotionOf(kPromotionNForM);
    QTest::newRow("nothing named") << all << "Aplica a: todos los productos" << true;
    // A list that is present but empty restricts nothing and must read the same as one that is
    // absent.
    Promotion emptyLists = all;
    emptyLists.applicableProductIds = QList<qint64>();
    emptyLists.applicableCategories = QStringList();
    emptyLists.applicableBrands = QStringList();
    QTest::newRow("empty lists") << emptyLists << "Aplica a: todos los productos" << true;
    Promotion products = all;
    // The test passes a name for product 7 alone, so 99 has to appear by its number instead of
    // being dropped.
    products.applicableProductIds = QList<qint64>{7, 99};
    QTest::newRow("products, one unknown")
        << products << "Aplica a: Gaseosa Cola, producto #99" << false;
    // Products come first, without a heading, then categories and brands, parted by semicolons.
    Promotion everything = products;
    everything.applicableCategories = QStringList{QStringLiteral("Bebidas"),
                                                  QStringLiteral("Almacén")};
    everything.applicableBrands = QStringList{QStringLiteral("Cola Sur")};
    QTest::newRow("products, categories and brands")
        << everything
        << "Aplica a: Gaseosa Cola, producto #99; categorías: Bebidas, Almacén; marcas: Cola Sur"
        << false;
    // One brand is enough for the promotion to stop covering every product, even with no product
    // named.
    Promotion brand = all;
    brand.applicableBrands = QStringList{QStringLiteral("Cola Sur")};
    QTest::newRow("a brand") << brand << "Aplica a: marcas: Cola Sur" << false;
}

void PromotionsScreenTest::scopeText()
{
    QFETCH(Promotion, promotion);
    QFETCH(QString, scope);
    QFETCH(bool, everyProduct);
    QCOMPARE(promotionScopeText(promotion, {{7, QStringLiteral("Gaseosa Cola")}}), scope);
    QCOMPARE(promotionCoversEveryProduct(promotion), everyProduct);
}

void PromotionsScreenTest::status_data()
{
    QTest::addColumn<bool>("isActive");
    QTest::addColumn<int>("startsInDays");
    QTest::addColumn<int>("endsInDays");
    QTest::addColumn<QString>("status");
    // Stands for "no date". status() compares with the same 999 and then leaves the field unset,
    // so the two must change together.
    const int none = 999;
    QTest::newRow("active") << true << none << none << "Activa";
    // The end is today at midnight, 18 hours before the fixed clock, and the promotion is still
    // active: the last day counts in full.
    QTest::newRow("ends today") << true << none << 0 << "Activa";
    QTest::newRow("ended yesterday") << true << none << -1 << "Expirada";
    QTest::newRow("inactive") << false << none << none << "Desactivada";
    // The status says nothing about a start that lies ahead: the promotion reads "Activa" three
    // days before it begins.
    QTest::newRow("future start") << true << 3 << none << "Activa";
}

void PromotionsScreenTest::status()
{
    QFETCH(bool, isActive);
    QFETCH(int, startsInDays);
    QFETCH(int, endsInDays);
    FixedClock clock(DateTime::fromLocal(2025, 3, 12, 18));
    Promotion p = promotionOf(kPromotionNForM);
    p.isActive = isActive;
    // Counts from the day of the fixed clock, the 12th: -1 gives the 11th and 3 gives the 15th.
    // The offsets have to stay within March.
    const auto day = [](int offset) { return DateTime::fromLocal(2025, 3, 12 + offset); };
    if (startsInDays != 999)
        p.startsAt = day(startsInDays);
    if (endsInDays != 999)
        p.endsAt = day(endsInDays);
    QTEST(promotionStatusText(promotionStatus(p, clock.now())), "status");
}

void PromotionsScreenTest::writesNeedTheManageKey()
{
    PromotionsFixture f;
    const Promotion stored = f.store(QStringLiteral("3x2"), kPromotionNForM);
    // The promotion is stored first and the key removed afterwards, so the setting and deleting
    // calls below are aimed at a row that really exists.
    f.granted.clear();
    Promotion fresh = promotionOf(kPromotionNForM);
    fresh.name = QStringLiteral("Nueva");
    fresh.companyId = companyIdValue();
    QVERIFY(!f.repository.savePromotion(fresh).succeeded);
    QVERIFY(!f.repository.setPromotionActive(stored.id, false).succeeded);
    QVERIFY(!f.repository.deletePromotion(stored.id).succeeded);
    // A refusal must also leave the data alone: no new row, and the old one still active and not
    // deleted.
    QCOMPARE(promotionCollection(f.profile.db()).query().all().size(), 1);
    QVERIFY(f.stored(stored.id).isActive);
    QVERIFY(!f.stored(stored.id).isDeleted);
}

void PromotionsScreenTest::deletedPromotionStaysStoredUnsyncedAndStopsApplying()
{
    PromotionsFixture f;
    Promotion p = f.store(QStringLiteral("3x2"), kPromotionNForM);
    // Stored as synced first, so that the deletion has a flag to clear. Otherwise the check on
    // isSynced below could pass without the deletion doing anything.
    p.isSynced = true;
    f.profile.store(p);
    // Reads the active promotions once before deleting, so that the empty value at the end shows
    // the deletion reached a holder that had already loaded them.
    QCOMPARE(f.active.value().size(), 1);
    QVERIFY(f.repository.deletePromotion(p.id).succeeded);
    const Promotion after = f.stored(p.id);
    // Deleting marks the row and keeps it, and clears the synced flag so that the deletion still
    // counts as a change to be synced.
    QVERIFY(after.isDeleted);
    QVERIFY(!after.isSynced);
    QVERIFY(f.list.value().isEmpty());
    QVERIFY(f.active.value().isEmpty());
}

void PromotionsScreenTest::screenWithoutManageHasNoButtonsAndSwitchChangesNothing()
{
    PromotionsFixture f;
    const Promotion p = f.store(QStringLiteral("3x2"), kPromotionNForM);
    f.granted.clear();
    PromotionsScreen screen(f.repository, {});
    // At 900 pixels there is room for the full button and at 500, in the next test, the icon takes
    // its place. Both must be hidden here, so a width that merely swaps them would not pass.
    screen.resize(900, 600);
    screen.show();
    WidgetDriver driver(&screen);
    QVERIFY(!driver.find<QWidget>(QStringLiteral("newPromotion"))->isVisible());
    QVERIFY(!driver.find<QWidget>(QStringLiteral("newPromotionIcon"))->isVisible());
    // The row buttons are not created at all without the key, whereas the two buttons for a new
    // promotion exist and are hidden.
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("editPromotion")));
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("deletePromotion")));
    // The click flips the check box itself before the repository refuses the write. The screen
    // then has to put it back, which is why the box is looked up again once events have run.
    driver.find<QCheckBox>(QStringLiteral("activeSwitch"))->click();
    QCoreApplication::processEvents();
    QVERIFY(f.stored(p.id).isActive);
    QVERIFY(driver.find<QCheckBox>(QStringLiteral("activeSwitch"))->isChecked());
}

void PromotionsScreenTest::switchStoresAtOnce()
{
    PromotionsFixture f;
    const Promotion p = f.store(QStringLiteral("3x2"), kPromotionNForM);
    PromotionsScreen screen(f.repository, {});
    // Narrow enough for the icon to replace the full button. The window must also be shown, since
    // isVisible() is false for children of a hidden window.
    screen.resize(500, 600);
    screen.show();
    WidgetDriver driver(&screen);
    QVERIFY(driver.find<QWidget>(QStringLiteral("newPromotionIcon"))->isVisible());
    QVERIFY(!driver.find<QWidget>(QStringLiteral("newPromotion"))->isVisible());
    // Loads the active promotions before the click, so the empty value afterwards proves that the
    // switch refreshed them.
    QCOMPARE(f.active.value().size(), 1);
    driver.find<QCheckBox>(QStringLiteral("activeSwitch"))->click();
    QCoreApplication::processEvents();
    QVERIFY(!f.stored(p.id).isActive);
    QVERIFY(f.active.value().isEmpty());
    QCOMPARE(driver.find<QLabel>(QStringLiteral("promotionStatus"))->text(),
             QStringLiteral("Desactivada"));
}

void PromotionsScreenTest::cancelledDeleteWritesNothing()
{
    PromotionsFixture f;
    const Promotion p = f.store(QStringLiteral("3x2"), kPromotionNForM);
    PromotionsScreen screen(f.repository, {});
    screen.show();
    // Has to come before askToDelete, which does not return until its dialog is closed.
    answerNextDialog(QStringLiteral("cancelButton"));
    screen.askToDelete(p);
    QVERIFY(!f.stored(p.id).isDeleted);
    answerNextDialog(QStringLiteral("confirmButton"));
    screen.askToDelete(p);
    QVERIFY(f.stored(p.id).isDeleted);
    // The list is redrawn when events run. With its only promotion gone, the screen must then show
    // the empty state.
    QCoreApplication::processEvents();
    QVERIFY(screen.findChild<QLabel *>(QStringLiteral("emptyTitle")));
}

void PromotionsScreenTest::emptyState()
{
    PromotionsFixture f;
    PromotionsScreen screen(f.repository, {});
    // The screen is never shown here: the empty state has to be in place as soon as it is
    // constructed.
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("emptyTitle"))->text(),
             QStringLiteral("No hay promociones creadas"));
    QVERIFY(screen.findChild<QPushButton *>(QStringLiteral("createFirstPromotion")));
    // Clearing a plain set tells nobody. Invalidating the list is what makes the screen rebuild
    // and drop the button.
    f.granted.clear();
    f.list.invalidate();
    QCoreApplication::processEvents();
    QVERIFY(!screen.findChild<QPushButton *>(QStringLiteral("createFirstPromotion")));
}

void PromotionsScreenTest::editorSavesTypedNumbers_data()
{
    // A cell must have exactly the type of its column, hence the QString(...) around the type
    // constants.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error"); // empty: saved
    // A comma is accepted as the decimal mark: "12,50" has to be stored as 12.5.
    QTest::newRow("decimal comma price") << QString(kPromotionFixedPriceVolume) << "priceField"
                                         << "12,50"
                                         << "";
    // The message quotes what was typed, so an empty field appears as an empty pair of quotes.
    QTest::newRow("empty price")
        << QString(kPromotionFixedPriceVolume) << "priceField"
        << ""
        << "El precio especial: \"\" no es un número: escribilo como 10000, 10.000,50 o 4500.50.";
    // The test types only M. The row therefore relies on the editor starting a new promotion with
    // an N of at most 3.
    QTest::newRow("M equal to N") << QString(kPromotionNForM) << "payField"
                                  << "3"
                                  << "Paga (M) debe ser 0 o más y menor que lo que se lleva.";
    // "0,5" is a readable number, 0.5, so it is turned down for its range and not for its form.
    QTest::newRow("N below 1") << QString(kPromotionNForM) << "triggerField"
                               << "0,5"
                               << "Lleva (N) debe ser 1 o más.";
    QTest::newRow("percent above 100") << QString(kPromotionSecondUnitDiscount) << "percentField"
                                       << "120"
                                       << "El % de descuento debe estar entre 0 y 100.";
    // The quantity is fine; what is missing is the product to give away.
    QTest::newRow("gift-less bonus") << QString(kPromotionBonusProduct) << "giftQtyField"
                                     << "2"
                                     << "Elegí el producto de regalo.";
}

void PromotionsScreenTest::editorSavesTypedNumbers()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    PromotionsFixture f;
    // Without a promotion the editor creates a new one. Passing a stored one, as later tests do,
    // edits it.
    PromotionEditorDialog editor(nullptr, f.repository, std::nullopt, {});
    WidgetDriver driver(&editor);
    driver.type(QStringLiteral("nameField"), QStringLiteral("Promo"));
    auto *typeCombo = driver.find<QComboBox>(QStringLiteral("typeCombo"));
    typeCombo->setCurrentIndex(typeCombo->findData(type));
    driver.input(QStringLiteral("minQtyField"))->setText(QStringLiteral("2"));
    driver.retype(field, typed);
    // Says yes to the question asked about a rule for every product. Unanswered, it would block
    // the save of the price row.
    answeringQuestion([&] { editor.save(); }, true);
    const QList<Promotion> stored = promotionCollection(f.profile.db()).query().all();
    if (!error.isEmpty()) {
        // An error must leave all three untouched or visible: nothing stored, the message shown,
        // the dialog not accepted.
        QVERIFY(stored.isEmpty());
        QCOMPARE(driver.find<QLabel>(QStringLiteral("editorError"))->text(), error);
        QVERIFY(editor.result() != QDialog::Accepted);
        return;
    }
    QCOMPARE(stored.size(), 1);
    // The price row is the only one that gets this far, so the check can name 12.5. Another row
    // that saves would need its own expected value.
    QCOMPARE(stored.first().fixedUnitPrice, std::optional<double>(12.5));
    // The test fills in neither the company nor the sync id; both have to be set on the way to the
    // database.
    QCOMPARE(stored.first().companyId, companyIdValue());
    QVERIFY(stored.first().syncId);
}

void PromotionsScreenTest::editorBlankNameDoesNothing()
{
    PromotionsFixture f;
    Promotion p = f.store(QStringLiteral("Lleva 2,5"), kPromotionNForM);
    p.triggerQty = 2.5;
    p.payQty = 1;
    f.profile.store(p);
    {
        PromotionEditorDialog editor(nullptr, f.repository, std::nullopt, {});
        // A name made only of spaces counts as blank. The one row found below is the promotion
        // stored at the start.
        WidgetDriver(&editor).type(QStringLiteral("nameField"), QStringLiteral("   "));
        editor.save();
        QVERIFY(promotionCollection(f.profile.db()).query().all().size() == 1);
    }
    PromotionEditorDialog editor(nullptr, f.repository, p, {});
    WidgetDriver driver(&editor);
    // Typed numbers may use a comma, but the editor fills its fields with a dot.
    QCOMPARE(driver.input(QStringLiteral("triggerField"))->text(), QStringLiteral("2.5"));
    QCOMPARE(driver.find<QPushButton>(QStringLiteral("saveButton"))->text(),
             QStringLiteral("Actualizar"));
    // Saving without touching a field must give back the same 2.5, not a rounded or misread
    // number. No answer is arranged, since editing a rule that already covered every product asks
    // nothing.
    editor.save();
    QCOMPARE(f.stored(p.id).triggerQty, std::optional<double>(2.5));
}

void PromotionsScreenTest::editorComboAndGift()
{
    PromotionsFixture f;
    Product cafe = initProduct();
    cafe.id = 7;
    cafe.name = QStringLiteral("Café");
    Product media = cafe;
    media.id = 8;
    media.name = QStringLiteral("Medialuna");
    {
        PromotionEditorDialog editor(nullptr, f.repository, std::nullopt, {});
        WidgetDriver driver(&editor);
        driver.type(QStringLiteral("nameField"), QStringLiteral("Desayuno"));
        auto *typeCombo = driver.find<QComboBox>(QStringLiteral("typeCombo"));
        typeCombo->setCurrentIndex(typeCombo->findData(QString(kPromotionCombo)));
        // A combo without products is turned down, and the same editor then goes on to be used, so
        // the error must not close it.
        editor.save();
        QCOMPARE(driver.find<QLabel>(QStringLiteral("editorError"))->text(),
                 QStringLiteral("Agregá al menos un producto al combo."));
        // The second Café must be ignored, and Medialuna is added, removed by clicking its chip
        // and added again. Ids and names have to come through all that in step, as 7 and 8 with
        // their names.
        editor.addComboProduct(cafe);
        editor.addComboProduct(cafe);
        editor.addComboProduct(media);
        driver.click(QStringLiteral("comboChip_8"));
        editor.addComboProduct(media);
        editor.save();
    }
    Promotion combo = promotionCollection(f.profile.db()).query().all().first();
    QCOMPARE(combo.comboProductIds, std::optional(QList<qint64>{7, 8}));
    QCOMPARE(combo.comboProductNames,
             std::optional(QStringList{QStringLiteral("Café"), QStringLiteral("Medialuna")}));

    Promotion bonus = f.store(QStringLiteral("Regalo"), kPromotionBonusProduct);
    bonus.bonusProductId = 7;
    bonus.bonusProductName = QStringLiteral("Café");
    f.profile.store(bonus);
    PromotionEditorDialog editor(nullptr, f.repository, bonus, {});
    WidgetDriver driver(&editor);
    // The editor receives no product source, so the name on the button can only come from the
    // stored promotion.
    QCOMPARE(driver.find<QPushButton>(QStringLiteral("giftBox"))->text(), QStringLiteral("✔ Café"));
    driver.retype(QStringLiteral("giftQtyField"), QStringLiteral("2"));
    editor.save();
    // Only the quantity was retyped; the gift chosen earlier must survive the save.
    QCOMPARE(f.stored(bonus.id).bonusProductId, std::optional<qint64>(7));
    QCOMPARE(f.stored(bonus.id).bonusQty, std::optional<double>(2));
}

void PromotionsScreenTest::failedSaveShowsWhyAndStaysOpen()
{
    PromotionsFixture f;
    // Makes each insert into the table fail inside SQLite, while updates would still pass. That is
    // why the editor below creates a new promotion instead of editing one.
    f.profile.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"Promotion\" "
                                       "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    PromotionEditorDialog editor(nullptr, f.repository, std::nullopt, {});
    WidgetDriver driver(&editor);
    driver.type(QStringLiteral("nameField"), QStringLiteral("3x2"));
    // The answer is yes so that the save gets past the question and reaches the failing insert.
    answeringQuestion([&] { editor.save(); }, true);
    // Only the start is compared, because the rest of the message comes from the database error.
    QVERIFY(driver.find<QLabel>(QStringLiteral("editorError"))
                ->text()
                .startsWith(QStringLiteral("No se pudo guardar la promoción: ")));
    QVERIFY(editor.result() != QDialog::Accepted);
}

void PromotionsScreenTest::listAndEditorTellWhatAPromotionAppliesTo()
{
    PromotionsFixture f;
    Promotion cola = f.store(QStringLiteral("2x1 Gaseosa Cola"), kPromotionNForM);
    cola.triggerQty = 2;
    cola.payQty = 1;
    cola.applicableProductIds = QList<qint64>{7};
    // `cola` already has its id from the first store, so this updates that row and the screen
    // lists a single promotion.
    f.profile.store(cola);
    // Supplies the name for product 7. The promotion holds only the id, and without a name its
    // scope would read "producto #7".
    const ProductSource products = [] {
        return QList<Product>{product(7, QStringLiteral("Gaseosa Cola"))};
    };
    {
        PromotionsScreen screen(f.repository, products);
        WidgetDriver driver(&screen);
        QCOMPARE(driver.find<QLabel>(QStringLiteral("promotionBadge"))->text(),
                 QStringLiteral("2x1"));
        QCOMPARE(driver.find<QLabel>(QStringLiteral("promotionScope"))->text(),
                 QStringLiteral("Aplica a: Gaseosa Cola"));
    }
    PromotionEditorDialog editor(nullptr, f.repository, cola, products);
    QCOMPARE(WidgetDriver(&editor).find<QLabel>(QStringLiteral("scopeText"))->text(),
             QStringLiteral("Aplica a: Gaseosa Cola"));
    PromotionEditorDialog fresh(nullptr, f.repository, std::nullopt, products);
    QCOMPARE(WidgetDriver(&fresh).find<QLabel>(QStringLiteral("scopeText"))->text(),
             QStringLiteral("Aplica a: todos los productos"));
}

void PromotionsScreenTest::savingARuleForEveryProductAsksOnce_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("asks");
    QTest::newRow("N for M") << QString(kPromotionNForM) << true;
    QTest::newRow("percentage by volume") << QString(kPromotionPercentageVolume) << true;
    QTest::newRow("fixed price by volume") << QString(kPromotionFixedPriceVolume) << true;
    // The second unit type covers every product here as well, yet it is saved without a question.
    QTest::newRow("second unit") << QString(kPromotionSecondUnitDiscount) << false;
}

void PromotionsScreenTest::savingARuleForEveryProductAsksOnce()
{
    QFETCH(QString, type);
    QFETCH(bool, asks);
    PromotionsFixture f;
    const auto count = [&f] { return promotionCollection(f.profile.db()).query().all().size(); };
    PromotionEditorDialog editor(nullptr, f.repository, std::nullopt, {});
    WidgetDriver driver(&editor);
    driver.type(QStringLiteral("nameField"), QStringLiteral("Promo"));
    auto *typeCombo = driver.find<QComboBox>(QStringLiteral("typeCombo"));
    typeCombo->setCurrentIndex(typeCombo->findData(type));
    // Set for every row, though only the fixed price type needs it: with no price that type stops
    // at an error before any question.
    driver.input(QStringLiteral("priceField"))->setText(QStringLiteral("10"));
    const QString question =
        QStringLiteral("Esta promoción se aplicará a todos los productos. ¿Continuar?");
    // A refusal must store nothing and leave the editor open, so the same editor can be saved
    // again below.
    if (asks) {
        QVERIFY(answeringQuestion([&] { editor.save(); }, false).contains(question));
        QCOMPARE(count(), 0);
        QVERIFY(editor.result() != QDialog::Accepted);
    }
    // With yes as the answer the promotion is stored in every row. Where a question is due it has
    // to appear again, since the earlier refusal must not count as consent.
    QCOMPARE(answeringQuestion([&] { editor.save(); }, true).contains(question), asks);
    QCOMPARE(count(), 1);

    // Editing it again does not ask a second time; one made for a product never asks.
    Promotion stored = promotionCollection(f.profile.db()).query().all().first();
    PromotionEditorDialog again(nullptr, f.repository, stored, {});
    // The answer prepared is no, so a question here would both show up in the returned text and
    // stop the save.
    QCOMPARE(answeringQuestion([&] { again.save(); }, false), QString());
    // The later time stamp proves that the save went through and was not silently skipped.
    QCOMPARE(f.stored(stored.id).lastUpdated > stored.lastUpdated, true);
    // Prepares the harder case: a rule limited to product 7, of a type that never asks, is changed
    // in the editor to N for M, which asks when it covers every product. The limit on products
    // must be enough to keep it quiet.
    stored.applicableProductIds = QList<qint64>{7};
    stored.type = QString(kPromotionSecondUnitDiscount);
    f.profile.store(stored);
    PromotionEditorDialog scoped(nullptr, f.repository, f.stored(stored.id), {});
    auto *scopedType = WidgetDriver(&scoped).find<QComboBox>(QStringLiteral("typeCombo"));
    scopedType->setCurrentIndex(scopedType->findData(QString(kPromotionNForM)));
    QCOMPARE(answeringQuestion([&] { scoped.save(); }, false), QString());
    // The new type in the database shows that the save was carried out without an answer.
    QCOMPARE(f.stored(stored.id).type, QString(kPromotionNForM));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(PromotionsScreenTest)
#include "tst_promotions_screen.moc"
