/*
 * Drives the product editor through its widgets and its state, then checks what reached the
 * catalog, the marketplace, the link opener and the file dialogs. A test builds its CatalogFixture
 * first, then the fakes, then the screen, so that the screen is destroyed before the things it
 * talks to. Widgets are found by object name, which makes those names part of what the tests
 * depend on. A modal question blocks the call that opens it, so its answer is queued on a zero
 * timer beforehand. Results of coroutines are awaited with QTRY checks, while direct saves are
 * checked at once.
 */
#include "support/CatalogFixture.h"

#include "support/RecordingFileDialogs.h"
#include "support/RecordingLinkOpener.h"
#include "support/RecordingSettingsAssist.h"
#include "support/WidgetDriver.h"

#include "catalog/editor/ProductAiTexts.h"
#include "catalog/editor/ProductImages.h"
#include "catalog/editor/VariantTable.h"
#include "catalog/screens/editor/MarketplaceChannel.h"
#include "catalog/screens/editor/ProductEditorScreen.h"
#include "catalog/screens/editor/VariantPhotosDialog.h"
#include "data/ProductStock.h"
#include "data/RoleQueries.h"
#include "ui/ConfirmDialog.h"
#include "ui/ScreenGuideButton.h"
#include "ui/TopBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <qcorotimer.h>

namespace {

// A marketplace that records its calls and answers as told, after a delay when slow.
class FakeMarketplace final : public MarketplaceChannel
{
public:
    // The fake is the installed channel exactly as long as it lives. The destructor installs null
    // again, which is the state notInstalledChannelsAreDisabled needs, so a fake must not outlive
    // its test.
    FakeMarketplace() { MarketplaceChannel::install(this); }
    ~FakeMarketplace() override { MarketplaceChannel::install(nullptr); }

    // Answers without suspending, so the count and the reply are both ready when the call returns.
    // Tests fill items before they build the screen, because the screen fetches on its own.
    QCoro::Task<QVariantMap> fetchMeliItemsMap() override
    {
        ++fetches;
        co_return QVariantMap{{"success", true}, {"items", items}};
    }
    // The call is recorded before the wait and before the failure, so updates counts attempts and
    // not successes.
    QCoro::Task<QVariantMap> updateMeliItem(double price, QString syncId, int stock) override
    {
        updates.append({price, syncId, stock});
        // The pause holds the coroutine open for 100 ms, long enough for a test to see channelBusy
        // set and to try a second action meanwhile.
        if (slow) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(100);
            co_await timer;
        }
        // An exception thrown in a coroutine is kept in its task and reaches the caller at
        // co_await, so the screen sees it as a failed request.
        if (fails)
            throw MessageError(QStringLiteral("Exception: sin conexión"));
        co_return QVariantMap{{"success", true}};
    }
    // Reports failure through its result, where updateMeliItem throws; the one flag fails
    // therefore drives two kinds of error.
    QCoro::Task<bool> pushMeliPriceStock(QString syncId) override
    {
        pushes.append(syncId);
        co_return !fails;
    }
    // Gives back no result, as if nothing had been published; the tests only need to know that it
    // was called.
    QCoro::Task<std::optional<QVariantMap>> publish(QWidget *, Product, QStringList) override
    {
        ++publishes;
        co_return std::nullopt;
    }

    // The order of the fields matters: updateMeliItem fills them by position, as price, sync id
    // and stock.
    struct Update
    {
        double price;
        QString syncId;
        int stock;
    };
    QList<Update> updates;
    QStringList pushes;
    QVariantList items;
    int fetches = 0;
    int publishes = 0;
    bool slow = false;
    bool fails = false;
};

// Answers the next modal dialog by clicking the named button.
void answerDialog(const QString &button)
{
    // Must be called just before the action that opens the dialog. The timer fires inside the
    // dialog's own event loop, when it is the active modal widget; queued after the action, the
    // click would never come, since the action does not return until the dialog is answered. The
    // button name is captured by value because this function has long returned by then.
    QTimer::singleShot(0, [button] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QTest::mouseClick(modal->findChild<QPushButton *>(button), Qt::LeftButton);
    });
}

// Logs in a user whose role holds exactly the keys.
void loginWithKeys(CatalogFixture &fixture, const QStringList &keys)
{
    // The role is stored before the user is added, since the user refers to it by the code PROPIO.
    // Callers log in before they build the screen, because the rights decide which widgets it has:
    // there is no meliStatus label without marketplace.view.
    Role role;
    role.code = QStringLiteral("PROPIO");
    role.name = QStringLiteral("Propio");
    role.isActive = true;
    role.permissions = keys;
    fixture.db().write([&](WriteTxn &txn) { roleCollection(fixture.db()).put(txn, role); });
    fixture.shell().state().currentUser().set(
        fixture.shell().addUser(QStringLiteral("Beto"), QStringLiteral("PROPIO"), QStringLiteral("5678")));
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first, to get the rows for its namesake. There is no init or cleanup slot, so each test sets up
// its own state and none relies on the one before it.
class ProductEditorScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newProductShowsTheTourAndNoDescription();
    void saleDuringEditingSurvivesTheUpdate();
    void ctrlSSavesAndBackCloses();
    void vatBreakdownKeepsItsRoom();
    void deletedWhileOpenOffersToClose_data();
    void deletedWhileOpenOffersToClose();
    void fieldsKeepVisibleLabels();
    void backgroundPushNamesTheSavedProductAndStillCloses_data();
    void backgroundPushNamesTheSavedProductAndStillCloses();
    void marketplaceLineFollowsRightsAndStatus_data();
    void marketplaceLineFollowsRightsAndStatus();
    void secondChannelActionWhileOneRunsDoesNothing();
    void notInstalledChannelsAreDisabled();
    void sharesByWhatsApp();
    void descriptionLoadsAndFollowsNothing();
    void similarBrandQuestion_data();
    void similarBrandQuestion();
    void keepsTwentyCategories();
    void mainImageStaysInTheFolder();
    void galleryTakesSeveralFilesAndRemovesOne();
    void variantPhotosTakeThreeExtras();
    void descriptionWarningFollowsTextsAndSwitches();
    void hiddenCostIsKept();
};

// Building the screen with no product means a new one. That case alone schedules the guided tour,
// offers no sharing and shows the empty-description text.
void ProductEditorScreenTest::newProductShowsTheTourAndNoDescription()
{
    CatalogFixture fixture;
    RecordingSettingsAssist assist;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    QCOMPARE(screen.findChild<TopBar *>()->title(), QStringLiteral("Agregar Nuevo Producto"));
    const QStringList keys = screen.findChild<ScreenGuideButton *>()->highlightKeys();
    // The recorded entry is the tour's name, a colon and the guide button's keys joined by commas,
    // so this also proves that the tour and the button use the same keys in the same order.
    QCOMPARE(assist.scheduled, QStringList{"producto:" + keys.join(u',')});
    QCOMPARE(keys.size(), 4);
    // Each key is both the object name of a widget and its guideKey property; a renamed widget
    // would leave the tour pointing at nothing.
    for (const QString &key : keys) {
        QWidget *anchor = screen.findChild<QWidget *>(key);
        QCOMPARE(anchor->property("guideKey").toString(), key);
        QVERIFY(!anchor->property("guideText").toString().isEmpty());
    }
    // Opening a stored product must not schedule another tour, so the count stays at the 1 left by
    // the first screen.
    ProductEditorScreen edited(fixture.catalog(),
                               fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80")));
    QCOMPARE(assist.scheduled.size(), 1);
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("productShare")));
    QVERIFY(screen.findChild<QTextBrowser *>(QStringLiteral("shortDescriptionPreview"))->toPlainText()
                .contains(QStringLiteral("Sin descripción")));
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("productSave"))->text(), QStringLiteral("Guardar Producto"));
}

// The editor is opened with a stock of 10, then a sale takes 3 while it is open. Saving a new
// price must leave 7 in the catalog; writing back the 10 the form was loaded with would undo the
// sale.
void ProductEditorScreenTest::saleDuringEditingSurvivesTheUpdate()
{
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10);
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.show();
    WidgetDriver driver(&screen);
    // The sale has to come after the screen is built, otherwise the form would load 7 and the test
    // would prove nothing.
    fixture.catalog().products().adjustProductStock(stored.id, QStringLiteral("Venta"), -3);
    driver.retype(QStringLiteral("productPrice"), QStringLiteral("121"));
    // The net amount is 121 / 1.21 = 100.
    QVERIFY(driver.find<QLabel>(QStringLiteral("productVatBox"))->text().contains(QStringLiteral("$ 100.00")));
    // The spy is attached before the click and read right after it, without waiting: the save and
    // its signal both happen inside the click.
    QSignalSpy finished(&screen, &ProductEditorScreen::finished);
    driver.click(QStringLiteral("productSave"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fixture.product(stored.id)->stock, 7.0);
    QCOMPARE(fixture.product(stored.id)->price, 121.0);
}

// Saves by keyboard first and then leaves by the back button with an unsaved price, all on one
// screen. The screen object lives on the stack, so it can still be used after it has emitted
// finished.
void ProductEditorScreenTest::ctrlSSavesAndBackCloses()
{
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10);
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.show();
    screen.activateWindow();
    // Keyboard focus and shortcuts depend on the active window, so the key press must wait until
    // the window system has activated this one.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    WidgetDriver driver(&screen);
    driver.retype(QStringLiteral("productPrice"), QStringLiteral("121"));
    QSignalSpy finished(&screen, &ProductEditorScreen::finished);
    // The key goes to the price field itself, which shows that the shortcut works while the user
    // is still typing there and that the typed value is included in the save.
    QTest::keyClick(driver.input(QStringLiteral("productPrice")), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fixture.product(stored.id)->price, 121.0);

    // "Volver" leaves without saving.
    driver.retype(QStringLiteral("productPrice"), QStringLiteral("150"));
    driver.click(QStringLiteral("productBack"));
    QVERIFY(!screen.isVisible());
    // Still the 1 from the earlier save: going back hides the screen without emitting finished,
    // and the 150 typed above does not reach the catalog.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fixture.product(stored.id)->price, 121.0);
}

void ProductEditorScreenTest::vatBreakdownKeepsItsRoom()
{
    CatalogFixture fixture;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    // A fixed size keeps the two heights comparable, since wrapping depends on the width.
    screen.resize(1000, 700);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    WidgetDriver driver(&screen);
    auto *box = driver.find<QLabel>(QStringLiteral("productVatBox"));
    // Read only after the window is exposed, when the layout has given the label its real height.
    const int empty = box->height();
    driver.retype(QStringLiteral("productPrice"), QStringLiteral("121"));
    QVERIFY(box->text().contains(QStringLiteral("$ 100.00")));
    // The breakdown fits the room it had before any price, so nothing under it moves.
    QVERIFY2(box->sizeHint().height() <= empty,
             qPrintable(QString::number(box->sizeHint().height())));
    // A changed text triggers a new layout through the event loop, so the height is polled and not
    // read once.
    QTRY_COMPARE(box->height(), empty);
}

// The column closed is the number of finished signals expected: 1 when the user accepts closing, 0
// when editing goes on.
void ProductEditorScreenTest::deletedWhileOpenOffersToClose_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("closed");
    QTest::newRow("close") << "confirmButton" << 1;
    QTest::newRow("keep editing") << "cancelButton" << 0;
}

void ProductEditorScreenTest::deletedWhileOpenOffersToClose()
{
    QFETCH(QString, answer);
    QFETCH(int, closed);
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 10);
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.show();
    WidgetDriver driver(&screen);
    // Deleting only marks the row: the test can still read the product afterwards and finds
    // isDeleted set.
    fixture.catalog().products().deleteProduct(stored.id);
    driver.retype(QStringLiteral("productPrice"), QStringLiteral("121"));
    QSignalSpy finished(&screen, &ProductEditorScreen::finished);
    QString title;
    // Does the work of answerDialog by hand because it also checks which dialog came up and reads
    // its title. The title is taken before the click closes the dialog. Capturing it by reference
    // works because the click on productSave further down does not return until this has run.
    QTimer::singleShot(0, [&title, answer] {
        auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("productDeletedDialog"));
        title = dialog->windowTitle();
        QTest::mouseClick(dialog->findChild<QPushButton *>(answer), Qt::LeftButton);
    });
    driver.click(QStringLiteral("productSave"));
    // An empty title here would mean that the lambda never got to the dialog.
    QCOMPARE(title, QStringLiteral("El producto fue eliminado mientras lo editabas."));
    QCOMPARE(driver.snackText(), QStringLiteral("El producto fue eliminado mientras lo editabas."));
    QCOMPARE(driver.snackKind(), std::optional<SnackKind>(SnackKind::Warning));
    // The warning is shown for both answers; only the signal differs.
    QCOMPARE(finished.size(), closed);
    QVERIFY(fixture.product(stored.id)->isDeleted);
    // The price is still the 100 the fixture stored, so the typed 121 was not written to the
    // deleted product, whichever button was pressed.
    QCOMPARE(fixture.product(stored.id)->price, 100.0);
}

// An edited product's fields hold values, and each still shows its label above it.
void ProductEditorScreenTest::fieldsKeepVisibleLabels()
{
    CatalogFixture fixture;
    const Product stored =
        fixture.storeProduct(QStringLiteral("Yerba"), QStringLiteral("779"), 8, [](Product &p) {
            // A cost and a price list are set so that these parts of the form open with values
            // too, where a placeholder would no longer be seen.
            p.costPrice = 60;
            p.customPrices = QList<PriceTier>{{QStringLiteral("Mayorista"), 90}};
        });
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.resize(1366, 768);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // Maps each field to the text of the label that names it as its buddy. Qt uses the same link
    // for the label's mnemonic, so the test checks a real tie and not mere closeness on the page.
    QHash<QWidget *, QString> labels;
    for (QLabel *label : screen.findChildren<QLabel *>()) {
        if (label->buddy() && !label->text().isEmpty())
            labels.insert(label->buddy(), label->text());
    }
    const QList<std::pair<QString, QString>> expected = {
        {"productName", "Nombre del Producto *"},
        {"productBarcode", "Código de Barras / SKU (Opcional)"},
        {"productPrice", "Precio Venta *"},
        {"productCost", "Precio Costo"},
        {"priceListName", "Nombre de la lista (Ej: Mayorista)"},
        {"priceListPrice", "Precio"},
        {"productVat", "Alícuota de IVA"},
        {"productStock", "Stock Actual *"},
        {"productUnit", "Medida"},
        {"productMinStock", "Stock Mínimo (Alerta)"},
        {"productBrand", "Marca"},
        {"productSupplier", "Proveedor Principal"},
        {"productWeight", "Peso de Envío en Kg (Logística)"},
        {"productDimensions", "Dimensiones (ej. 10x15x20 cm)"},
        {"productAttributes", "Atributos (Separar por comas)"}};
    // A field without a label gives an empty string from the hash, which fails the comparison just
    // as a wrong text does.
    for (const auto &[name, text] : expected) {
        auto *field = screen.findChild<QWidget *>(name);
        QVERIFY2(field, qPrintable(name));
        QCOMPARE(labels.value(field), text);
    }
    // No other field of the form is left with a placeholder only.
    for (QLineEdit *edit : screen.findChildren<QLineEdit *>()) {
        // Fields hidden within the screen are skipped. So is the line edit inside an editable
        // combo box, because there the label belongs to the combo box around it.
        if (edit->isVisibleTo(&screen) && !qobject_cast<QComboBox *>(edit->parentWidget()))
            QVERIFY2(labels.contains(edit), qPrintable(edit->objectName()));
    }
}

// Both rows expect the same outcome: the marketplace's answer must not change what the user sees
// when saving.
void ProductEditorScreenTest::backgroundPushNamesTheSavedProductAndStillCloses_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("answered") << false;
    QTest::newRow("failed") << true;
}

// Saving closes the editor at once and leaves the marketplace push to run behind it. The push must
// reach the channel with the sync id of the saved product even though the screen is already gone.
void ProductEditorScreenTest::backgroundPushNamesTheSavedProductAndStillCloses()
{
    QFETCH(bool, fails);
    CatalogFixture fixture;
    FakeMarketplace market;
    market.fails = fails;
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 7.9);
    // Created on the heap so that the test can delete it in the middle, before it looks at the
    // push.
    auto *screen = new ProductEditorScreen(fixture.catalog(), stored);
    screen->show();
    WidgetDriver driver(screen);
    QSignalSpy finished(screen, &ProductEditorScreen::finished);
    driver.click(QStringLiteral("productSave"));
    // The save reports success in both rows, as it concerns the catalog and not the push.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(driver.snackText(), QStringLiteral("¡Producto actualizado con éxito!"));
    delete screen;
    // The fixture's sync id is the barcode with a suffix, so 80 becomes 80-sync. The fake records
    // the push before it answers, which is why the failed row finds it as well.
    QTRY_COMPARE(market.pushes, QStringList{QStringLiteral("80-sync")});
    // The push after a save goes through pushMeliPriceStock; updateMeliItem is kept for the button
    // in the editor.
    QVERIFY(market.updates.isEmpty());
}

// The first row joins two cases: a closed listing reads as not published, and a user who may only
// view gets a disabled button. In the last row the line is absent, so the test returns before it
// uses the status text.
void ProductEditorScreenTest::marketplaceLineFollowsRightsAndStatus_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shown");
    const QStringList base{QStringLiteral("inventory.manage")};
    const QStringList manage = base + QStringList{"marketplace.view", "marketplace.manage"};
    QTest::newRow("view only") << base + QStringList{"marketplace.view"} << "CLOSED" << true
                               << false << "No publicado";
    QTest::newRow("manage") << manage << "ACTIVE" << true << true << "Publicado";
    QTest::newRow("paused") << manage << "PAUSED" << true << true << "Pausado";
    QTest::newRow("under review") << manage << "UNDER_REVIEW" << true << true << "En revisión";
    QTest::newRow("no view") << base << "ACTIVE" << false << false << "";
}

// Published: "Actualizar" pushes price and stock, "Publicar otro…" opens the publishing dialog;
// not published: "Publicar" opens it and there is no second button.
void ProductEditorScreenTest::marketplaceLineFollowsRightsAndStatus()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, status);
    QFETCH(bool, present);
    QFETCH(bool, enabled);
    QFETCH(QString, shown);
    CatalogFixture fixture;
    loginWithKeys(fixture, keys);
    FakeMarketplace market;
    // The listing is tied to the product by product_sync_id, so it must equal the sync id of the
    // product stored below, barcode 80.
    market.items = {QVariantMap{{"ml_item_id", "MLA1"}, {"product_sync_id", "80-sync"}, {"ml_status", status}}};
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 2);
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.show();
    auto *line = screen.findChild<QLabel *>(QStringLiteral("meliStatus"));
    // The label may rightly be null here; the row decides, and nothing after this runs without it.
    QCOMPARE(line != nullptr, present);
    if (!present)
        return;
    // The status comes from the fetched items, so the text is read only once the fetch has
    // happened.
    QTRY_COMPARE(market.fetches, 1);
    QCOMPARE(line->text(), shown);
    // Only CLOSED counts as not published. A paused listing or one under review still exists, so
    // its button updates it and the second button is offered.
    const bool published = status != QLatin1String("CLOSED");
    auto *action = screen.findChild<QPushButton *>(QStringLiteral("meliAction"));
    auto *other = screen.findChild<QPushButton *>(QStringLiteral("meliPublishOther"));
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->text(), published ? QStringLiteral("Actualizar") : QStringLiteral("Publicar"));
    QCOMPARE(other->isVisible(), published);
    if (!enabled)
        return;
    QTest::mouseClick(action, Qt::LeftButton);
    // The next click must wait until the first action is over, because the screen ignores a
    // channel action while another one runs.
    QTRY_VERIFY(!screen.state().channelBusy);
    QCOMPARE(market.updates.size(), 1);
    QCOMPARE(market.publishes, 0);
    QTest::mouseClick(other, Qt::LeftButton);
    QTRY_COMPARE(market.publishes, 1);
}

// Starts the same push twice in a row and expects one update. Without the busy flag a double click
// would send price and stock twice.
void ProductEditorScreenTest::secondChannelActionWhileOneRunsDoesNothing()
{
    CatalogFixture fixture;
    FakeMarketplace market;
    market.slow = true;
    market.items = {QVariantMap{{"product_sync_id", "80-sync"}, {"ml_status", "ACTIVE"}}};
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 2);
    ProductEditorScreen screen(fixture.catalog(), stored);
    // Waits for the listing to load first, so that the push has something to update.
    QTRY_COMPARE(market.fetches, 1);
    // A QCoro task starts running when it is called and goes on after its handle is dropped. The
    // first call therefore runs up to the fake's timer and sets channelBusy before the second call
    // begins, and the second finds the flag set and returns.
    static_cast<void>(screen.pushMeliFromEditor());
    static_cast<void>(screen.pushMeliFromEditor());
    // Read before the event loop runs again, while the 100 ms timer is still pending.
    QVERIFY(screen.state().channelBusy);
    QTRY_VERIFY(!screen.state().channelBusy);
    QCOMPARE(market.updates.size(), 1);
    QCOMPARE(currentSnackBar(&screen)->text(), QStringLiteral("Precio y stock enviados a Mercado Libre."));
}

// No marketplace and no text writer is installed here, so their buttons must be present but
// disabled.
void ProductEditorScreenTest::notInstalledChannelsAreDisabled()
{
    CatalogFixture fixture;
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 2);
    ProductEditorScreen screen(fixture.catalog(), stored);
    QVERIFY(!screen.findChild<QPushButton *>(QStringLiteral("meliAction"))->isEnabled());
    QVERIFY(!screen.findChild<QPushButton *>(QStringLiteral("wooAction"))->isEnabled());
    QVERIFY(!screen.findChild<QPushButton *>(QStringLiteral("productAi"))->isEnabled());
    // A save would normally be followed by a push; with no channel it must finish without starting
    // one, or channelBusy could stay set.
    screen.saveProductAndClose();
    QVERIFY(!screen.state().channelBusy);
}

// Shares twice: once with an opener that accepts the link and once with one that refuses it.
void ProductEditorScreenTest::sharesByWhatsApp()
{
    CatalogFixture fixture;
    RecordingLinkOpener opener;
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 2);
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.show();
    WidgetDriver driver(&screen);
    // The price is typed but not saved. The message carries it exactly as typed, comma included,
    // and not the stored 100.
    driver.retype(QStringLiteral("productPrice"), QStringLiteral("1500,5"));
    answerDialog(QStringLiteral("shareSend"));
    screen.shareProductByWhatsApp();
    QCOMPARE(opener.opened().size(), 1);
    // The query is compared after decoding, so the asterisks and line breaks are checked as the
    // recipient would read them.
    QCOMPARE(opener.opened().first().query(QUrl::FullyDecoded),
             QStringLiteral("text=*Queso*\nSKU: 80\nPrecio: $1500,5\n"));
    // From here the opener reports failure, which the screen has to show as an error.
    opener.setOpens(false);
    answerDialog(QStringLiteral("shareSend"));
    screen.shareProductByWhatsApp();
    QCOMPARE(driver.snackText(), QStringLiteral("No se pudo abrir WhatsApp"));
    QCOMPARE(driver.snackBar()->kind(), SnackKind::Error);
}

// A description can hold any HTML, so showing it must neither load remote images nor open links.
void ProductEditorScreenTest::descriptionLoadsAndFollowsNothing()
{
    CatalogFixture fixture;
    RecordingLinkOpener opener;
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 2, [](Product &p) {
        p.description = QStringLiteral("<p>Rico <img src='http://127.0.0.1:9/x.png'> <a href='https://ejemplo.com'>ver</a></p>");
    });
    ProductEditorScreen screen(fixture.catalog(), stored);
    screen.resize(700, 900);
    screen.show();
    auto *preview = screen.findChild<QTextBrowser *>(QStringLiteral("longDescriptionPreview"));
    QVERIFY(preview->toPlainText().contains(QStringLiteral("Rico")));
    // Both switches matter: openLinks covers navigation inside the preview, openExternalLinks
    // covers handing a link to the system.
    QVERIFY(!preview->openLinks() && !preview->openExternalLinks());
    // Asks for the image directly, as the document does while laying out the page, and must get an
    // empty value and not a download.
    QVERIFY(preview->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:9/x.png"))).isNull());
    QCOMPARE(opener.opened().size(), 0);
}

namespace {

// Writes a real 8 by 8 PNG into the fixture's home folder and returns its path. The same name
// twice overwrites the first file, so tests that need several photos number them.
QString makePhoto(CatalogFixture &fixture, const QString &name)
{
    const QString path = QDir(fixture.shell().profile().home().home()).filePath(name);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(path, "PNG");
    return path;
}

} // namespace

// The column stored is the number of products left after the answer: going back saves nothing, the
// other two save one. The column brand is what the form holds afterwards.
void ProductEditorScreenTest::similarBrandQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("brand");
    QTest::newRow("back") << "similarBack" << 0 << "Coca Colas";
    QTest::newRow("use") << "similarUse" << 1 << "Coca Cola";
    QTest::newRow("keep") << "similarKeep" << 1 << "Coca Colas";
}

void ProductEditorScreenTest::similarBrandQuestion()
{
    QFETCH(QString, button);
    QFETCH(int, stored);
    QFETCH(QString, brand);
    CatalogFixture fixture;
    // The brand already on file differs from the typed one by a single letter, which is what
    // brings up the question.
    fixture.catalog().taxonomy().getOrCreateTaxonomyItem(QStringLiteral("brand"), QStringLiteral("Coca Cola"));
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    WidgetDriver driver(&screen);
    // Name and price are filled in so that the answer to the brand question alone decides whether
    // the product is saved.
    driver.type(QStringLiteral("productName"), QStringLiteral("Gaseosa"));
    driver.type(QStringLiteral("productPrice"), QStringLiteral("10"));
    driver.type(QStringLiteral("productBrand"), QStringLiteral("Coca Colas"));
    answerDialog(button);
    screen.saveProductAndClose();
    const QList<Product> products = fixture.catalog().products().allLiveProducts();
    QCOMPARE(products.size(), stored);
    // Choosing the existing brand also replaces the text in the form; the other two answers leave
    // it as typed.
    QCOMPARE(screen.state().brand, brand);
    // Going back is the user's own choice, so no message is shown for it.
    if (stored == 0)
        QCOMPARE(driver.snackText(), QString());
}

void ProductEditorScreenTest::keepsTwentyCategories()
{
    CatalogFixture fixture;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    // Adds 21 names, from bbbbbb (a + 1) to vvvvvv (a + 21). They share no letter with each other,
    // so none can pass for a variant of another.
    for (int i = 1; i <= 21; ++i)
        screen.addCategory(QString(QChar(u'a' + i)).repeated(6));
    QCOMPARE(screen.state().selectedCategories.size(), 20);
    // The first one is still there, so at the limit the newcomer is turned away and the oldest is
    // not pushed out.
    QCOMPARE(screen.state().selectedCategories.first(), QStringLiteral("bbbbbb"));
}

void ProductEditorScreenTest::mainImageStaysInTheFolder()
{
    CatalogFixture fixture;
    RecordingFileDialogs dialogs;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    // The barcode holds a step to the parent folder. If it went unchanged into the file name, the
    // copy would land outside the images folder.
    screen.state().barcode = QStringLiteral("../x");
    dialogs.answer(makePhoto(fixture, QStringLiteral("foto.png")));
    screen.pickMainImage();
    QVERIFY(screen.state().mainImagePath);
    // Canonical paths resolve dots and symbolic links, so the folders are compared as they are on
    // disk. They are empty for a file that does not exist, so this also shows that the copy was
    // written.
    QCOMPARE(QFileInfo(*screen.state().mainImagePath).canonicalPath(),
             QFileInfo(productImagesFolder()).canonicalFilePath());
    QVERIFY(dialogs.requests().first().filter.contains(QStringLiteral("*.webp")));
}

// Five files picked at once, one of them gone: four copies in the dialog's order; removing the
// second keeps the others in order.
void ProductEditorScreenTest::galleryTakesSeveralFilesAndRemovesOne()
{
    CatalogFixture fixture;
    RecordingFileDialogs dialogs;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    QVERIFY(screen.findChild<QLabel *>(QStringLiteral("galleryEmpty")));
    QStringList files;
    for (int i = 0; i < 5; ++i)
        files << makePhoto(fixture, QStringLiteral("g%1.png").arg(i));
    // The file vanishes between being chosen and being copied; it must be skipped without losing
    // those after it.
    QFile::remove(files[2]);
    dialogs.answerFiles(files);
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("productGalleryAdd")),
                      Qt::LeftButton);
    QVERIFY(dialogs.requests().first().several);
    QStringList names;
    // Takes the part after the last underscore, which drops the prefix given to the copy and
    // leaves the original name. The photo names must have no underscore of their own for this.
    for (const QString &path : screen.state().galleryImagePaths)
        names << QFileInfo(path).fileName().section(u'_', -1);
    QCOMPARE(names, (QStringList{"g0.png", "g1.png", "g3.png", "g4.png"}));
    const QStringList picked = screen.state().galleryImagePaths;
    const auto removes = screen.findChildren<QToolButton *>(QStringLiteral("galleryImageRemove"));
    QCOMPARE(removes.size(), 4);
    // The second button belongs to g1. Removing it leaves the first, third and fourth copies, that
    // is g0, g3 and g4.
    QTest::mouseClick(removes[1], Qt::LeftButton);
    QTRY_COMPARE(screen.state().galleryImagePaths, (QStringList{picked[0], picked[2], picked[3]}));
    // The thumbnails are polled as well, since the gallery is refreshed through the event loop.
    QTRY_COMPARE(screen.findChildren<QLabel *>(QStringLiteral("galleryImage")).size(), 3);
}

// Tries to add four extra photos to a variant that takes three.
void ProductEditorScreenTest::variantPhotosTakeThreeExtras()
{
    CatalogFixture fixture;
    RecordingFileDialogs dialogs;
    QWidget window;
    window.resize(800, 600);
    // The code contains a slash, which has to be replaced before it becomes part of a file name:
    // 779-ROJO/S turns into 779-ROJO_S.
    VariantPhotosDialog dialog(QStringLiteral("Rojo / S"), QStringLiteral("779-ROJO/S"), std::nullopt, {}, &window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fotos de variante: Rojo / S"));
    for (int i = 0; i < 4; ++i) {
        dialogs.answer(makePhoto(fixture, QStringLiteral("extra%1.png").arg(i)));
        dialog.pickVariantExtraPhotos();
    }
    QCOMPARE(dialog.extraPhotos().size(), 3);
    // Three requests for four tries: the fourth is refused before a file dialog opens, so the user
    // is not asked for a photo that would be dropped.
    QCOMPARE(dialogs.requests().size(), 3);
    QVERIFY(QFileInfo(dialog.extraPhotos().first()).fileName().startsWith(QStringLiteral("var_gal_779-ROJO_S_")));
    // At the limit the button for adding is gone too.
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("variantExtraPhoto")));
}

namespace {

// Writes fixed descriptions.
class FakeAiTexts final : public ProductAiTexts
{
public:
    // Installed while it lives, like FakeMarketplace. It has to exist before the screen is built,
    // because productAi is disabled when there is no writer.
    FakeAiTexts() { ProductAiTexts::install(this); }
    ~FakeAiTexts() override { ProductAiTexts::install(nullptr); }
    QCoro::Task<ProductTexts> generate(ProductAiRequest request) override
    {
        // The short text repeats the name from the request, which lets the test prove that the
        // name typed in the form was passed on.
        co_return ProductTexts{QStringLiteral("Corta de ") + request.name,
                               QStringLiteral("<p>Larga</p>")};
    }
};

} // namespace

// The warning depends on two things: whether a channel is switched on and whether the descriptions
// are filled in. The test changes the switches first and the texts afterwards.
void ProductEditorScreenTest::descriptionWarningFollowsTextsAndSwitches()
{
    CatalogFixture fixture;
    FakeAiTexts writer;
    ProductEditorScreen screen(fixture.catalog(), std::nullopt);
    screen.show();
    WidgetDriver driver(&screen);
    auto *warning = driver.find<QLabel>(QStringLiteral("channelWarning"));
    QVERIFY(warning->isVisible());
    driver.find<QCheckBox>(QStringLiteral("channelNative"))->setChecked(false);
    driver.find<QCheckBox>(QStringLiteral("channelWoo"))->setChecked(false);
    // With both channels off, nobody would see the missing description, so there is nothing to
    // warn about.
    QVERIFY(!warning->isVisible());
    // One channel is enough to bring the warning back.
    driver.find<QCheckBox>(QStringLiteral("channelWoo"))->setChecked(true);
    QVERIFY(warning->isVisible());
    driver.type(QStringLiteral("productName"), QStringLiteral("Yerba"));
    driver.click(QStringLiteral("productAi"));
    QTRY_COMPARE(screen.state().shortDescription, QStringLiteral("Corta de Yerba"));
    QCOMPARE(screen.state().description, QStringLiteral("<p>Larga</p>"));
    // The channel is still on, so it is the new texts that hide the warning.
    QVERIFY(!warning->isVisible());
    QVERIFY(driver.find<QTextBrowser>(QStringLiteral("longDescriptionPreview"))->toPlainText().contains(QStringLiteral("Larga")));
}

// This user may manage the inventory but has no right to see costs, so the form has no cost field.
// Saving must carry the stored 55.5 through; treating the absent field as an empty one would erase
// it.
void ProductEditorScreenTest::hiddenCostIsKept()
{
    CatalogFixture fixture;
    loginWithKeys(fixture, {QStringLiteral("inventory.manage")});
    const Product stored = fixture.storeProduct(QStringLiteral("Queso"), QStringLiteral("80"), 2,
                                                [](Product &p) { p.costPrice = 55.5; });
    ProductEditorScreen screen(fixture.catalog(), stored);
    QVERIFY(!screen.findChild<QLineEdit *>(QStringLiteral("productCost")));
    screen.saveProductAndClose();
    QCOMPARE(fixture.product(stored.id)->costPrice, std::optional<double>(55.5));
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// after it, or Q_OBJECT would leave symbols undefined at link time.
QTEST_MAIN(ProductEditorScreenTest)
#include "tst_product_editor_screen.moc"
