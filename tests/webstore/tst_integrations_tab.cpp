// "Integraciones" of the settings screen: the connection test with the typed values, the
// import's checks before it runs, the typed shop stored before the import (key and secret in
// the secret store, never in the database) and the snack bars a user reads.

#include "support/SettingsScreenFixture.h"

#include "support/FakeSecretStore.h"
#include "support/FakeWooShop.h"

#include "data/ProfileKey.h"
#include "data/ProductQueries.h"
#include "data/storage/Statement.h"
#include "ui/SnackBar.h"
#include "ui/ToggleSwitch.h"
#include "app/ShellJobs.h"
#include "sync/SyncLog.h"
#include "webstore/screens/WooCommerceModule.h"
#include "webstore/woo/WooCommerceService.h"

#include <QLineEdit>
#include <QPushButton>

// Each test works with its own settings fixture, secret store, fake shop and import service. It
// types into the tab by object name, presses a button and reads the snack bar, the stored profile
// and the requests that reached the shop. The tab and the periodic job are registered once for the
// whole run, while init() sets a new service instance for every test. The service is built on the
// fixture's database, so the fixture has to be created before it and destroyed after it.
class IntegrationsTabTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsScreenFixture> m_s;
    std::unique_ptr<FakeSecretStore> m_secrets;
    std::unique_ptr<FakeWooShop> m_shop;
    std::unique_ptr<WooCommerceService> m_service;
    std::unique_ptr<SettingsScreen> m_screen;

    void openTab()
    {
        m_screen = m_s->open();
        // The index is looked up among the visible tabs, since a tab's position depends on which
        // others are shown.
        m_screen->tabBar()->setCurrentIndex(int(m_screen->visibleTabKeys().indexOf(QStringLiteral("integraciones"))));
        QCoreApplication::processEvents();
    }
    void type(const QString &name, const QString &text)
    {
        QLineEdit *edit = SettingsScreenFixture::child<QLineEdit>(m_screen.get(), name);
        // Selecting and deleting first empties the field even when text is empty, as keyClicks
        // would then type nothing and leave the old value.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void typeShop(const QString &url, const QString &key, const QString &secret)
    {
        type(QStringLiteral("wooStoreUrl"), url);
        type(QStringLiteral("wooConsumerKey"), key);
        type(QStringLiteral("wooConsumerSecret"), secret);
    }
    void click(const QString &name)
    {
        QTest::mouseClick(SettingsScreenFixture::child<QPushButton>(m_screen.get(), name), Qt::LeftButton);
    }
    QString snack() const
    {
        SnackBar *bar = currentSnackBar(m_screen.get());
        return bar ? bar->text() : QString();
    }
    bool waitForSnack(const QString &text) const
    {
        // The wait gives up after ten seconds; callers then print the snack bar that was showing
        // instead.
        return QTest::qWaitFor([&] { return snack() == text; }, 10000);
    }
    void switchOn()
    {
        ToggleSwitch *toggle = SettingsScreenFixture::child<ToggleSwitch>(m_screen.get(), QStringLiteral("wooEnableSync"));
        // The click flips the switch, so it is made only when the switch is off.
        if (!toggle->isChecked())
            toggle->click();
    }

private Q_SLOTS:
    // Registration fills registries shared by the process. Running it once is what lets the test
    // below expect exactly one import job.
    void initTestCase() { registerWooCommerce(); }

    void registersThePageAndTheHalfHourlyImport()
    {
        bool paged = false;
        // The tab counts only if it has a builder function and asks for the manage permission.
        for (const SettingsTab &tab : SettingsTabRegistry::instance().tabs())
            paged = paged || (tab.key == SettingsTabKey::integrations && tab.build && tab.permission == "settings.manage");
        QVERIFY(paged);
        QList<PeriodicJob> imports;
        for (const PeriodicJob &job : ShellJobRegistry::instance().periodicJobs()) {
            // The job is recognised by the prefix of its failure text.
            if (job.failurePrefix == QStringLiteral("Error in woo background sync: "))
                imports << job;
        }
        QCOMPARE(imports.size(), 1);
        QCOMPARE(imports.first().period, std::chrono::milliseconds(std::chrono::minutes(30)));

        // Without a shop connection the job neither asks anything nor logs anything.
        QCoro::waitFor(imports.first().run());
        QVERIFY(readSyncLog(m_s->f().profile().home().preferences(), QStringLiteral("prueba")).isEmpty());
        m_s->storeRecord([this](BusinessProfile &record) {
            record.wooEnableSync = true;
            record.wooStoreUrl = m_shop->rootUrl();
            record.wooConsumerKey = m_shop->consumerKey();
            record.wooConsumerSecret = m_shop->consumerSecret();
        });
        // The same job object runs again after the shop was stored, so it must read the connection
        // at each run and not at registration.
        QCoro::waitFor(imports.first().run());
        // The shop has no products yet: one request is made, and the empty answer is logged as
        // advice to the user.
        QCOMPARE(m_shop->requestsTo("GET", QStringLiteral("/wc/v3/products")).size(), 1);
        QCOMPARE(readSyncLog(m_s->f().profile().home().preferences(), QStringLiteral("prueba")).first().message,
                 QStringLiteral("WooCommerce: La tienda no devolvió productos: verificá que la tienda tenga productos "
                                "o que la API key apunte a la tienda correcta."));
    }
    void init()
    {
        m_s = std::make_unique<SettingsScreenFixture>();
        m_secrets = std::make_unique<FakeSecretStore>(); // over the home's own store
        m_shop = std::make_unique<FakeWooShop>();
        m_service = std::make_unique<WooCommerceService>(m_s->f().profile().db());
        WooCommerceService::setInstance(m_service.get());
    }
    void cleanup()
    {
        // Teardown reverses the set-up: the screen goes first, the instance is cleared before its
        // service is deleted, and the fixture with the database goes last.
        m_screen.reset();
        WooCommerceService::setInstance(nullptr);
        m_service.reset();
        m_shop.reset();
        m_secrets.reset();
        m_s.reset();
    }

    void connectionTest_data()
    {
        // Qt Test calls this function before init(), when m_shop does not exist yet. Rows
        // therefore say "shop", and the test puts in the real address.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("secret");
        // This is the text expected right after the click. It is empty where the input is turned
        // down without a connection attempt, so that only the last text is checked.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const QString testing = QStringLiteral("Probando conexión con WooCommerce...");
        QTest::newRow("empty secret") << "shop"
                                      << ""
                                      << ""
                                      << "Por favor, completá la URL, la Key y el Secret primero.";
        QTest::newRow("accepted") << "shop" << "cs_test_secret" << testing << "¡Conexión exitosa con WooCommerce!";
        QTest::newRow("refused")
            << "shop"
            << "cs_otro" << testing
            << "Error al conectar. Verificá la URL y las credenciales REST API.";
        // The address is refused for its scheme, so the shop is never contacted in this row.
        QTest::newRow("not https") << "http://tienda.com.ar" << "cs_test_secret" << ""
                                   << "La URL de la tienda debe empezar con https://.";
    }
    void connectionTest()
    {
        QFETCH(QString, url);
        QFETCH(QString, secret);
        QFETCH(QString, first);
        QFETCH(QString, last);
        openTab();
        // The trailing slash and space, and the space before the key, are there to be cleaned off:
        // the "accepted" row succeeds in spite of them.
        typeShop(url == QLatin1String("shop") ? m_shop->rootUrl() + QStringLiteral("/ ") : url,
                 QStringLiteral(" ck_test_key"), secret);
        click(QStringLiteral("wooTestConnection"));
        // The progress text is read without waiting, since the answer would soon replace it.
        if (!first.isEmpty())
            QCOMPARE(snack(), first);
        QVERIFY2(waitForSnack(last), qPrintable(snack()));
        QCOMPARE(m_s->stored().wooConsumerKey, std::nullopt); // the test stores nothing
        QVERIFY(m_secrets->values().isEmpty());
    }

    void importWithTheSwitchOffWarns()
    {
        openTab();
        // All three values are valid, so the switch alone can be what stops the import.
        typeShop(m_shop->rootUrl(), m_shop->consumerKey(), m_shop->consumerSecret());
        click(QStringLiteral("wooImportProducts"));
        QCOMPARE(snack(), QStringLiteral("Primero activá la sincronización y guardá los cambios."));
        QVERIFY(m_shop->http().requests().isEmpty());
        // A refused import must not store the switch or turn it on by itself.
        QVERIFY(!m_s->stored().wooEnableSync);
    }

    void importWithoutKeysWarns()
    {
        openTab();
        switchOn();
        // A secret made of two spaces counts as empty. The switch is on and the other two fields
        // are filled, so this is the only reason to stop.
        typeShop(m_shop->rootUrl(), m_shop->consumerKey(), QStringLiteral("  "));
        click(QStringLiteral("wooImportProducts"));
        QCOMPARE(snack(), QStringLiteral("Completá la URL, el Consumer Key y el Consumer Secret primero."));
        QVERIFY(m_shop->http().requests().isEmpty());
    }

    void importStoresTheTypedShopThenImports()
    {
        m_shop->addProduct(FakeWooShop::sampleProduct(QStringLiteral("Yerba"), QStringLiteral("779"),
                                                      QStringLiteral("1500"), 3));
        openTab();
        switchOn();
        // The key is typed with a leading space, and the stored value below must come without it.
        typeShop(m_shop->rootUrl(), QStringLiteral(" ") + m_shop->consumerKey(), m_shop->consumerSecret());
        click(QStringLiteral("wooImportProducts"));
        QCOMPARE(snack(), QStringLiteral("Importando productos desde WooCommerce... Esto puede demorar unos segundos."));
        // The count in the text is the single product that the fake shop was given.
        QVERIFY2(waitForSnack(QStringLiteral("¡Importación completada! Se importaron/actualizaron 1 productos.")),
                 qPrintable(snack()));
        QCOMPARE(currentSnackBar(m_screen.get())->kind(), SnackKind::Success);

        const BusinessProfile stored = m_s->stored();
        QVERIFY(stored.wooEnableSync);
        QCOMPARE(stored.wooStoreUrl, std::optional<QString>(m_shop->rootUrl()));
        QCOMPARE(stored.wooConsumerKey, std::optional<QString>(m_shop->consumerKey()));
        QCOMPARE(m_secrets->read(profileKey(QStringLiteral("woo_consumer_secret"))),
                 std::optional<QString>(m_shop->consumerSecret()));
        // The profile read above does return the key, so only the raw row can show that the
        // database holds neither key nor secret.
        StatementHandle row = m_s->f().profile().db().statement(
            QStringLiteral("SELECT wooConsumerKey, wooConsumerSecret FROM BusinessProfile WHERE id = 1"));
        QVERIFY(row->step());
        QVERIFY(row->isNull(0) && row->isNull(1));
        QCOMPARE(productCollection(m_s->f().profile().db()).count(), 1);
    }

    void failedImportIsToldInOrange()
    {
        // The shop refuses the first page of products, so the import ends with nothing fetched.
        m_shop->failProductsPage(1, 401);
        openTab();
        switchOn();
        typeShop(m_shop->rootUrl(), m_shop->consumerKey(), m_shop->consumerSecret());
        click(QStringLiteral("wooImportProducts"));
        // The bare status 401 is turned into advice about the keys and their read permission.
        QVERIFY2(waitForSnack(QStringLiteral("No se importaron productos: Credenciales rechazadas (HTTP 401): revisá el "
                                             "Consumer Key y Secret y que la clave REST API tenga permisos de Lectura "
                                             "(Read).")),
                 qPrintable(snack()));
        // A failed import is shown as a warning, where the successful one above used the success
        // kind.
        QCOMPARE(currentSnackBar(m_screen.get())->kind(), SnackKind::Warning);
    }
};

QTEST_MAIN(IntegrationsTabTest)
#include "tst_integrations_tab.moc"
