// The screen as a whole: its two layouts, the cart tab's count, the price-list names, the
// title bar's hooks, the tour elements and its place in the shell's page registry.
#include "PosScreenFixture.h"
#include "support/RecordingScreenGuides.h"

#include "pos/screens/PosModule.h"

#include "catalog/CatalogState.h"
#include "shell/ShellPages.h"
#include "ui/ChangeCounter.h"
#include "ui/GuideKeys.h"
#include "ui/ScreenGuideButton.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

// Drives the whole point-of-sale screen through its widgets and checks what a cashier would see or
// reach. A test builds its own PosScreenFixture, puts hooks or database changes in place, and then
// calls open(), so the screen comes up with them. After that it changes the cart or clicks buttons
// and reads the result from widgets looked up by object name. The fixture is local to a test, but
// the page registry and the state instances are global, so the test that fills them also empties
// them.
class PosScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");

        // The rows sit on both limits: 900 by 550 is still wide, while one pixel less in either
        // direction gives the tabs. Width and height must both be large enough.
        QTest::newRow("900 × 550") << QSize(900, 550) << true;
        QTest::newRow("899 wide") << QSize(899, 550) << false;
        QTest::newRow("549 high") << QSize(900, 549) << false;
    }
    void layoutFollowsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, wide);

        PosScreenFixture f;
        f.open(size);
        QCOMPARE(f.screen->isWideLayout(), wide);
        // The tab widget exists in both layouts and is merely hidden in the wide one, so this
        // pointer can be asked again after the resize.
        auto *tabs = f.driver.find<QTabWidget>(QStringLiteral("posTabs"));
        QCOMPARE(tabs->isVisible(), !wide);
        QVERIFY(f.searchField()->isVisible());
        QCOMPARE(f.driver.find<QWidget>(QStringLiteral("cartPane"))->isVisible(), wide);
        if (!wide) {
            QCOMPARE(tabs->tabText(0), QStringLiteral("Productos"));
            QCOMPARE(tabs->tabText(1), QStringLiteral("Ticket / Cobrar"));
        }

        // Resizing switches layouts, the panes keep their state.
        f.pos.cart().addToCart(f.samples.yerba);
        // Each row crosses to the other layout: a wide start shrinks to 800 × 500, a narrow one
        // grows to 1000 × 600. The checks follow without a wait, so the switch has to happen
        // during resize() itself.
        f.screen->resize(wide ? QSize(800, 500) : QSize(1000, 600));
        QCOMPARE(f.screen->isWideLayout(), !wide);
        QCOMPARE(tabs->isVisible(), wide);
        // The line was added before the resize, so finding it now shows that the cart pane came
        // through the switch with its content.
        QVERIFY(f.driver.find<QWidget>(QStringLiteral("cartLine_0")));
    }

    void theCartTabCountsLines()
    {
        PosScreenFixture f;
        f.open(QSize(800, 600));
        QTabBar *bar = f.driver.find<QTabWidget>(QStringLiteral("posTabs"))->tabBar();
        // An empty cart leaves the tab without data, an invalid QVariant and not a 0. Whatever
        // reads the tab data can tell "no count" from a number.
        QVERIFY(!bar->tabData(1).isValid());
        // The first quantity alone is 5, so a sum of units would exceed 3. Only counting lines
        // gives the 3 expected below.
        f.pos.cart().addToCart(f.samples.yerba, {}, false, 5);
        f.pos.cart().addToCart(f.samples.mate);
        f.pos.cart().addToCart(f.samples.queso, {}, false, 0.5);
        QCOMPARE(bar->tabData(1).toInt(), 3);
        f.pos.cart().clearCart();
        QVERIFY(!bar->tabData(1).isValid());
    }

    void priceListNamesAreTrimmedAndOnce()
    {
        PosScreenFixture f;
        f.open();
        auto *lists = f.driver.find<QComboBox>(QStringLiteral("priceListSelector"));
        QStringList names;
        for (int i = 0; i < lists->count(); ++i)
            names << lists->itemText(i);
        // Comparing the whole list also fixes the order, with Minorista first. A repeated or
        // untrimmed name would make it differ.
        QCOMPARE(names, (QStringList{QStringLiteral("Minorista"), QStringLiteral("Mayorista")}));
    }

    void anUnreadableCatalogueFindsNothing()
    {
        PosScreenFixture f;
        // The table goes before open(), so the catalogue is already unreadable when the screen
        // comes up.
        f.shell.db().exec(QStringLiteral("DROP TABLE \"Product\""));
        f.open();
        // The selector keeps one entry even without products, which agrees with an empty
        // PreparedProducts still naming Minorista.
        QCOMPARE(f.driver.find<QComboBox>(QStringLiteral("priceListSelector"))->count(), 1);
        // The scan tests use this same barcode to add Yerba Mate, so here it is the failed
        // catalogue that keeps the cart empty. The field is cleared all the same, ready for the
        // next code.
        QTest::keyClicks(f.searchField(), QStringLiteral("7790001"));
        QTest::keyClick(f.searchField(), Qt::Key_Return);
        QVERIFY(f.lines().isEmpty());
        QVERIFY(f.searchField()->text().isEmpty());
    }

    void theFieldIsFocusedFromTheFirstFrame()
    {
        PosScreenFixture f;
        f.open();
        // Focus may settle only once events have run, so the check is repeated until it holds or
        // times out.
        QTRY_COMPARE(f.screen->focusWidget(), f.searchField());
    }

    void titleBarActionsFollowTheirHooks()
    {
        // Without hooks the two buttons differ: quotes is disabled, while new product is not shown
        // at all.
        PosScreenFixture bare;
        bare.open();
        QVERIFY(!bare.driver.find<QToolButton>(QStringLiteral("quotesButton"))->isEnabled());
        QVERIFY(!bare.driver.find<QToolButton>(QStringLiteral("newProductButton"))->isVisible());

        PosScreenFixture f;
        int quotes = 0;
        int products = 0;
        f.pos.hooks().openQuotes = [&quotes](PosScreen &) { ++quotes; };
        // Calling closed at once plays a product dialog that ends immediately, so the focus check
        // at the end sees the screen after the hook has finished.
        f.pos.hooks().openNewProduct = [&products](PosScreen &,
                                                   const std::function<void()> &closed) {
            ++products;
            closed();
        };
        // The hook sets no object name, yet the badge is found below as "drawerBadge", so the
        // screen names it. The property proves that the widget found is the one made here.
        f.pos.hooks().createDrawerBadge = [](QWidget *parent) -> QWidget * {
            auto *badge = new QLabel(QStringLiteral("Gaveta: $0.00"), parent);
            badge->setProperty("installed", true);
            return badge;
        };
        f.open();
        QVERIFY(
            f.driver.find<QWidget>(QStringLiteral("drawerBadge"))->property("installed").toBool());
        f.driver.click(QStringLiteral("quotesButton"));
        QCOMPARE(quotes, 1);
        QCOMPARE(f.driver.find<QToolButton>(QStringLiteral("quotesButton"))->toolTip(),
                 QStringLiteral("Ver Presupuestos"));
        f.driver.click(QStringLiteral("newProductButton"));
        QCOMPARE(products, 1);
        QCOMPARE(f.screen->focusWidget(), f.searchField());
    }

    void theTourShowsEachElementInOrderWithItsText_data()
    {
        // The position is the key's index in the tour's highlight keys, counted from 0, and the
        // text is what the anchor widget carries as guideText.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        QTest::newRow("search") << 0 << GuideKeys::posSearch
                                << QStringLiteral(
                                       "Buscá productos por nombre, código de barras o SKU "
                                       "para agregarlos al carrito.");
        QTest::newRow("new product") << 1 << GuideKeys::posNewProduct
                                     << QStringLiteral("Tocá acá para cargar un producto nuevo al "
                                                       "catálogo sin salir del POS.");
        QTest::newRow("client")
            << 2 << GuideKeys::posClient
            << QStringLiteral("Acá asignás el cliente de la venta. También podés registrar un "
                              "cliente nuevo con el ícono de la persona \"+\" para venta a "
                              "fiado o cuenta corriente.");
        QTest::newRow("cart") << 3 << GuideKeys::posCart
                              << QStringLiteral("Aquí verás los productos agregados. Podés cambiar "
                                                "cantidades, descuentos y seleccionar un cliente.");
        QTest::newRow("promotions")
            << 4 << GuideKeys::posPromotions
            << QStringLiteral(
                   "Acá se aplican solas las promociones del catálogo (2x1, descuentos por "
                   "volumen, bonificaciones). El detalle y el descuento total se ven en "
                   "este panel.");
        QTest::newRow("charge") << 5 << GuideKeys::posCharge
                                << QStringLiteral("Cuando estés listo, presioná aquí para cobrar. "
                                                  "Podrás elegir el método de pago.");
    }
    void theTourShowsEachElementInOrderWithItsText()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(QString, text);

        // Declared before the fixture, so it is in place when open() schedules the tour and is
        // destroyed only after the screen.
        RecordingScreenGuides guides;
        PosScreenFixture f;
        // The new product button is hidden without this hook, and its row would then fail the
        // visibility check below. An empty function is enough.
        f.pos.hooks().openNewProduct = [](PosScreen &, const std::function<void()> &) {};
        f.open();
        // Scheduled once, as "pos", with the guide button's keys in the element's place.
        QCOMPARE(guides.scheduled().size(), 1);
        const RecordingScreenGuides::Scheduled &tour = guides.scheduled().first();
        QCOMPARE(tour.screen.data(), static_cast<QWidget *>(f.screen.get()));
        QCOMPARE(tour.screenKey, QStringLiteral("pos"));
        QCOMPARE(
            tour.highlightKeys,
            f.driver.find<ScreenGuideButton>(QStringLiteral("screenGuideButton"))->highlightKeys());
        // indexOf gives -1 for an absent key, which equals no position in the table.
        QCOMPARE(tour.highlightKeys.indexOf(key), position);
        QWidget *anchor = guideAnchor(f.screen.get(), key);
        QVERIFY(anchor);
        QVERIFY(anchor->isVisible());
        QCOMPARE(anchor->property("guideText").toString(), text);
    }

    void registersAsModulePageOne()
    {
        PosScreenFixture f;
        // The instances are set before the page is created, since the page's create function is
        // handed only the shell's state, a change counter and a callback.
        CatalogState catalog(f.shell.state());
        CatalogState::setInstance(&catalog);
        PosState::setInstance(&f.pos);
        registerPosPage();
        const ShellPage *page = ShellPageRegistry::instance().find(PosModule);
        QVERIFY(page);
        QCOMPARE(page->title, QStringLiteral("Punto de Venta"));
        QCOMPARE(page->viewKey, QStringLiteral("pos.view"));
        ChangeCounter changes;
        // The page is created without a parent, so the unique_ptr is its sole owner.
        std::unique_ptr<QWidget> built(
            page->create({f.shell.state(), changes, [](int) {}}, nullptr));
        QVERIFY(qobject_cast<PosScreen *>(built.get()));
        // Both instances point at objects on this function's stack, and the registry outlives the
        // test. Left in place, they would hand dangling pointers or a stale page to later code.
        PosState::setInstance(nullptr);
        CatalogState::setInstance(nullptr);
        ShellPageRegistry::instance().clear();
    }
};

QTEST_MAIN(PosScreenTest)
#include "tst_pos_screen.moc"
