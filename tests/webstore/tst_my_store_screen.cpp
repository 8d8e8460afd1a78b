// The "Mi Tienda" panel as the user sees it, against the fake builder: the site in its
// states, creation, linking, publication, domains, the editor and site links, the automatic
// sync switch, busy and closed panels, and a user without "webstore.manage".

#include "MyStoreFixture.h"

#include "catalog/editor/WebStoreChannel.h"
#include "cloud/BuilderSession.h"
#include "data/ProductQueries.h"
#include "shell/SettingsAssist.h"
#include "ui/ScreenGuideButton.h"
#include "webstore/BuilderStoreChannel.h"
#include "webstore/CatalogSync.h"
#include "webstore/WebOrderImport.h"
#include "webstore/screens/StoreDialogs.h"

#include "support/ProductSamples.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

// A catalogue channel whose push only counts its runs.
class CountingChannel final : public WebStoreChannel
{
public:
    // Being constructed makes this the installed channel and being destroyed removes it, so a test
    // switches the catalogue feature on for as long as its local variable lives. Declare it before
    // opening the panel, as the tests here do.
    CountingChannel() { install(this); }
    ~CountingChannel() override { install(nullptr); }
    QCoro::Task<> pushProductToWoo(Product, bool) override { co_return; }
    void deleteWooProduct(const QString &) override {}
    QCoro::Task<> pushTaxonomyItem(QString, QString, std::optional<QString>,
                                   std::optional<QStringList>) override
    {
        co_return;
    }
    QCoro::Task<ChannelResult> importFromWooCommerce() override { co_return ChannelResult{}; }
    QCoro::Task<ChannelResult> runCatalogSync() override
    {
        // Counted before the result is returned, so a run shows up in runs even if nobody reads
        // its message.
        ++runs;
        co_return ChannelResult{true, QStringLiteral("Catálogo al día."), false};
    }
    int runs = 0;
};

// Records the guided tours the screens schedule.
class RecordingAssist final : public SettingsAssist
{
public:
    // Registers itself for its own lifetime, so it has to exist before the screen opens or the
    // scheduled tour goes elsewhere.
    RecordingAssist() { setInstance(this); }
    ~RecordingAssist() override { setInstance(nullptr); }
    QCoro::Task<std::optional<QString>> fetchChatConfigKey() override { co_return std::nullopt; }
    QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore() override { co_return {}; }
    bool isGuideModeEnabled() override { return true; }
    // Nothing is shown: the call is stored as it came, so a test can compare the screen, its key
    // and the order of the highlights afterwards.
    void scheduleScreenGuide(QWidget *screen, const QString &screenKey,
                             const QStringList &highlightKeys) override
    {
        scheduled.append({screen, screenKey, highlightKeys});
    }

    struct Guide
    {
        // A plain pointer that is not owned here. It is good for comparing while the screen lives,
        // not after the screen is deleted.
        QWidget *screen;
        QString key;
        QStringList highlights;
    };
    QList<Guide> scheduled;
};

} // namespace

// Each test prepares the fake builder through the fixture, opens the panel, acts through the
// widget driver and then reads labels, snack bar and recorded requests. What the builder should
// answer on the first load has to be set before open().
class MyStoreScreenTest : public QObject
{
    Q_OBJECT

private:
    // Built in init() and dropped in cleanup(), which Qt Test runs around each test function, so
    // sites, login and requests do not carry over from one test to the next.
    std::unique_ptr<MyStoreFixture> m_f;

    MyStoreFixture &f() { return *m_f; }
    WidgetDriver &d() { return m_f->driver(); }
    QPushButton *pushButton(const QString &name) { return d().find<QPushButton>(name); }
    QString labelText(const QString &name) { return d().find<QLabel>(name)->text(); }
    // findChild returns null for a missing widget, which lets a test assert absence. labelText()
    // dereferences what it finds, so it suits only labels that must be there.
    bool exists(const QString &name) { return f().window().findChild<QWidget *>(name) != nullptr; }
    // A failed QVERIFY returns from this helper, not from the test that called it: the failure is
    // recorded, but the caller runs on with its next line.
    void clickAndWait(const QString &name)
    {
        d().click(name);
        QVERIFY(f().waitIdle());
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<MyStoreFixture>();
        // Two sites the account already has, for the linking list. The second has an empty name so
        // that the fallback to its slug can be checked.
        f().builder().setSites(
            QJsonArray{QJsonObject{{"id", 7}, {"name", "Vieja"}, {"slug", "vieja"}},
                       QJsonObject{{"id", 8}, {"name", ""}, {"slug", "sin-nombre"}}});
    }
    void cleanup() { m_f.reset(); }

    // Version 0 stands for a site that was never published: the state reads as a draft and
    // unpublishing is disabled, while the editor is already available. Publishing then takes the
    // version from 0 to 1.
    void draftSite()
    {
        f().linkSite(0);
        QVERIFY(f().open());
        QCOMPARE(labelText("storeSiteName"), QStringLiteral("Almacén Ana"));
        QCOMPARE(labelText("storeSiteState"), QStringLiteral("Borrador (todavía no publicado)"));
        QCOMPARE(pushButton("storePublish")->text(), QStringLiteral("Publicar sitio"));
        QVERIFY(!pushButton("storeUnpublish")->isEnabled());
        QVERIFY(pushButton("storeOpenEditor")->isEnabled());
        QCOMPARE(labelText("storePublicUrl"), QStringLiteral("https://almacen-ana.tienda.test"));
        // The first load is silent.
        QVERIFY(d().snackText().isEmpty());

        d().click("storePublish");
        // The click only starts the request, so the text is polled for. waitIdle() then lets the
        // refresh that follows the action finish before the labels are read.
        QTRY_COMPARE(d().snackText(), QStringLiteral("Sitio publicado (versión 1)."));
        QVERIFY(f().waitIdle());
        QCOMPARE(labelText("storeSiteState"), QStringLiteral("Publicado (versión 1)"));
        QCOMPARE(pushButton("storePublish")->text(), QStringLiteral("Republicar sitio"));
        QVERIFY(pushButton("storeUnpublish")->isEnabled());
    }

    // Domain rows are numbered from 0 in the order of the list. Row 0 is verified and so has no
    // verify button; row 1 is pending and has one until it is verified.
    void publishedSiteWithDomains()
    {
        f().linkSite(
            4, QJsonArray{
                   QJsonObject{{"domain", "www.ana.com.ar"}, {"verified", true}, {"detail", ""}},
                   QJsonObject{
                       {"domain", "ana.shop"}, {"verified", false}, {"detail", "falta el CNAME"}}});
        f().builder().setNewOrders(2);
        QVERIFY(f().open());
        QCOMPARE(labelText("storeSiteState"), QStringLiteral("Publicado (versión 4)"));
        QCOMPARE(labelText("storeNewOrders"), QStringLiteral("2 nuevos"));
        QVERIFY(!exists("storeVerifyDomain_0"));
        QVERIFY(exists("storeVerifyDomain_1"));
        QCOMPARE(labelText("storeDnsHint"),
                 QStringLiteral("DNS: registro A hacia 203.0.113.7 o CNAME hacia tienda.test."));

        d().click("storeVerifyDomain_1");
        QTRY_COMPARE(d().snackText(), QStringLiteral("Dominio verificado."));
        QVERIFY(f().waitIdle());
        QVERIFY(!exists("storeVerifyDomain_1"));
        // Two domains lose one, and the one left is shown as row 0. That is why row 1 must be gone
        // although row 0 was removed.
        d().click("storeRemoveDomain_0");
        QTRY_COMPARE(d().snackText(), QStringLiteral("Dominio eliminado."));
        QVERIFY(f().waitIdle());
        QVERIFY(!exists("storeRemoveDomain_1"));
    }

    // The button and the Return key lead to the same action, and both ignore a field that holds
    // nothing but spaces.
    void addingADomain()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        d().type("storeDomainField", "   ");
        d().click("storeAddDomain");
        QTest::keyClick(d().input("storeDomainField"), Qt::Key_Return);
        QVERIFY(f().builder().requestsTo("/erp/domains").isEmpty());
        d().retype("storeDomainField", " tienda.ana.ar ");
        QTest::keyClick(d().input("storeDomainField"), Qt::Key_Return);
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(d().snackText(), QStringLiteral("Dominio agregado: falta el registro DNS"));
        // The missing DNS record is part of the message but not an error: the domain was added, so
        // the snack bar is a success and the field is emptied for the next one.
        QCOMPARE(d().snackKind(), std::optional(SnackKind::Success));
        QCOMPARE(d().input("storeDomainField")->text(), QString());
        // This total also covers the two blank attempts above: had either sent something late, the
        // count would be higher than 1.
        QCOMPARE(f().builder().requestsTo("/erp/domains").size(), 1);
        QCOMPARE(d().find<QLabel>("storeDomain_0")->text().isEmpty(), false);
    }

    void siteLinksOpenAndCopy()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        d().click("storeCopyLink");
        QCOMPARE(f().clipboard().copied(), QStringList{"https://almacen-ana.tienda.test"});
        QTRY_COMPARE(d().snackText(), QStringLiteral("Link copiado: https://almacen-ana.tienda.test"));
        QCOMPARE(d().snackKind(), std::optional(SnackKind::Success));
        d().click("storeOpenSite");
        QCOMPARE(f().opener().opened(), QList<QUrl>{QUrl("https://almacen-ana.tienda.test")});
        // From here the opener reports failure, which the panel has to turn into an error message
        // instead of staying silent.
        f().opener().setOpens(false);
        d().click("storeOpenSite");
        QTRY_COMPARE(d().snackText(), QStringLiteral("No se pudo abrir la URL del sitio."));
        QCOMPARE(d().snackKind(), std::optional(SnackKind::Error));
    }

    // The site answer has no public_url, so the copy button is missing, yet openPublishedSite()
    // still has an address to use: the store URL the account server gives.
    void publicAddressFallsBackToTheAccountServer()
    {
        f().builder().setSite(
            QJsonObject{{"name", "Ana"}, {"slug", "ana"}, {"publishedVersion", 1}});
        f().builder().setStoreUrl(QStringLiteral("https://ana.tienda.test"));
        QVERIFY(f().open());
        QVERIFY(!exists("storeCopyLink"));
        f().panel().openPublishedSite();
        QCOMPARE(f().opener().opened(), QList<QUrl>{QUrl("https://ana.tienda.test")});
    }

    // With neither a linked site nor a store URL the buttons are left out altogether. The method
    // is called directly to check that it also copes alone: an error message and nothing opened.
    void withoutAnyPublicAddress()
    {
        QVERIFY(f().open());
        QVERIFY(!exists("storeOpenPublished"));
        QVERIFY(!exists("storeCopyLink"));
        QVERIFY(!exists("storeOpenSite"));
        f().panel().openPublishedSite();
        QTRY_COMPARE(d().snackText(), QStringLiteral("No se pudo abrir la URL del sitio."));
        QVERIFY(f().opener().opened().isEmpty());
    }

    void failedStatusShowsItsMessage()
    {
        f().builder().setStoreUrl(QStringLiteral("https://ana.tienda.test"));
        // The status path of the account server keeps working while all other paths get a 502 with
        // an HTML body. This separates the two sources, so the published address stays usable when
        // the builder is down.
        f().builder().http().setHandler([](const RecordedRequest &request) {
            if (request.path == QLatin1String("/api/store/status"))
                return jsonAnswer(200, {{"success", true},
                                        {"has_store", true},
                                        {"store_url", "https://ana.tienda.test"}});
            return ScriptedAnswer::withStatus(502, "<html>caído</html>");
        });
        QVERIFY(f().open());
        const QString down = QStringLiteral(
            "No se pudo conectar con el servicio de tiendas. Intentá de nuevo en unos minutos.");
        // The same text appears on the site card and beside the disabled editor button, so the
        // user sees the reason in both places.
        QCOMPARE(labelText("storeSiteError"), down);
        QCOMPARE(labelText("storeEditorHint"), down);
        QVERIFY(!pushButton("storeOpenEditor")->isEnabled());
        d().click("storeOpenPublished");
        QCOMPARE(f().opener().opened(), QList<QUrl>{QUrl("https://ana.tienda.test")});
        // A refresh asked for by the user tells its result.
        d().click("storeRefresh");
        // Unlike the silent first load, this refresh was requested with the button, so its failure
        // also reaches the snack bar.
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(d().snackText(), down);
        QCOMPARE(d().snackKind(), std::optional(SnackKind::Error));
    }

    // Automatic sync starts off and is turned on by a successful link. Both the stored setting and
    // the panel's own state are checked, since one could change without the other.
    void linkingAnExistingSiteTurnsTheSwitchOn()
    {
        QVERIFY(f().open());
        QVERIFY(!f().panelState().autoSyncEnabled);
        // Nothing is chosen yet, and the panel does not preselect a site, so linking has to wait
        // for a choice.
        QVERIFY(!pushButton("storeLinkSite")->isEnabled());
        // Site 8 has an empty name, so its slug takes the title line as well as the path on the
        // second line.
        QCOMPARE(d().find<QRadioButton>("storeSite_8")->text(),
                 QStringLiteral("sin-nombre\n/sitios/sin-nombre"));
        // On its circle: the row is as wide as the card, its text and circle only take the left.
        auto *choice = d().find<QRadioButton>("storeSite_7");
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
        QVERIFY(f().waitIdle());
        QVERIFY(pushButton("storeLinkSite")->isEnabled());
        d().click("storeLinkSite");
        QTRY_COMPARE(d().snackText(), QStringLiteral("Sitio vinculado."));
        QVERIFY(f().waitIdle());
        QVERIFY(f().storedAutoSync());
        QVERIFY(f().panelState().autoSyncEnabled);
        QCOMPARE(labelText("storeSiteName"), QStringLiteral("Vieja"));
        // The list gives the id as the number 7, but it is sent as text. toString() yields an
        // empty string for a JSON number, so this comparison fails if the type changes.
        QCOMPARE(QJsonDocument::fromJson(f().builder().requestsTo("/erp/link").last().body)
                     .object()
                     .value("site_id")
                     .toString(),
                 QStringLiteral("7"));
    }

    // Follows the creation dialog from its empty state to the request it sends, then checks that
    // creating a store turns the automatic sync on, just as linking does.
    void creatingTheStore()
    {
        // The second template has no label, so the list must show its key, "kiosco", instead.
        f().builder().setTemplates(QJsonArray{QJsonObject{{"key", "moda"}, {"label", "Moda"}},
                                              QJsonObject{{"key", "kiosco"}}});
        QVERIFY(f().open());
        bool seen = false;
        // The handler has to be set before the click that opens the dialog. Its checks are
        // gathered into one flag because a QVERIFY in the lambda would return from the lambda
        // alone, before the dialog's create button is clicked.
        f().onNextDialog<StoreCreationDialog>([&](StoreCreationDialog *dialog) {
            WidgetDriver dialogDriver(dialog);
            auto *create = dialogDriver.find<QPushButton>("storeCreate");
            const bool disabledAtFirst = !create->isEnabled();
            // The name is not empty, but none of these characters can go into a slug, so creation
            // stays disabled.
            dialogDriver.type("storeName", "¡¿!");
            const bool symbolsOnly = !create->isEnabled();
            // The slug follows the name: lower case, accents dropped, the run " & " turned into
            // one hyphen and the final full stop left out, which gives "almacen-nandu-cia".
            dialogDriver.retype("storeName", "Almacén Ñandú & Cía.");
            const QString fromName = dialogDriver.input("storeSlug")->text();
            // type() adds to the text already there, whereas retype() replaces it. Once the slug
            // has been edited by hand it no longer follows the name, so "almacen-nandu-cia-2"
            // survives the new name below.
            dialogDriver.type("storeSlug", "-2");
            dialogDriver.retype("storeName", "Otro nombre");
            const QString kept = dialogDriver.input("storeSlug")->text();
            const QString preview = dialogDriver.find<QLabel>("storeSlugPreview")->text();
            auto *templates = dialogDriver.find<QComboBox>("storeTemplate");
            const bool labels = templates->itemText(0) == QLatin1String("Moda")
                                && templates->itemText(1) == QLatin1String("kiosco");
            seen = disabledAtFirst && symbolsOnly && fromName == QLatin1String("almacen-nandu-cia")
                   && kept == QLatin1String("almacen-nandu-cia-2")
                   && preview
                          == QStringLiteral("Tu web quedará en: almacen-nandu-cia-2.tienda.test")
                   && labels && create->isEnabled();
            create->click();
        });
        d().click("storeCreate");
        // Polled because the dialog's handler runs from the event loop. It stays false if the
        // dialog did not open or if one of the gathered checks failed.
        QTRY_VERIFY(seen);
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(d().snackText(),
                     QStringLiteral("Tienda creada en almacen-nandu-cia-2 (aún sin publicar)."));
        const QJsonObject sent =
            QJsonDocument::fromJson(f().builder().requestsTo("/erp/sites").last().body).object();
        // The name is the last one typed, although the slug still comes from the earlier one.
        QCOMPARE(sent.value("name").toString(), QStringLiteral("Otro nombre"));
        // No template was picked, so the key is left out of the request rather than sent empty.
        QVERIFY(!sent.contains("template_key"));
        QVERIFY(f().storedAutoSync());
        QCOMPARE(labelText("storeSiteState"), QStringLiteral("Borrador (todavía no publicado)"));
    }

    // The dialog starts with the current slug and cleans the text as it is typed. Saving changes
    // the address and leaves the site's name alone.
    void changingTheSubdomain()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        bool seen = false;
        f().onNextDialog<SubdomainDialog>([&](SubdomainDialog *dialog) {
            WidgetDriver dialogDriver(dialog);
            seen = dialogDriver.input("subdomainSlug")->text() == QLatin1String("almacen-ana");
            // The space and the exclamation mark each become a hyphen, giving "ana-nueva-" in the
            // field. The hyphen at the end is dropped on saving, as the message with "ana-nueva"
            // shows.
            dialogDriver.retype("subdomainSlug", "Ana Nueva!");
            seen = seen
                   && dialogDriver.input("subdomainSlug")->text() == QLatin1String("ana-nueva-");
            dialogDriver.click("subdomainSave");
        });
        d().click("storeChangeSubdomain");
        QTRY_VERIFY(seen);
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(
            d().snackText(),
            QStringLiteral("Tu web ahora vive en ana-nueva (el anterior dejó de funcionar)."));
        QCOMPARE(d().find<QLabel>("storeSiteName")->text(), QStringLiteral("Almacén Ana"));
    }

    // Creating or linking a site turns the switch on, but loading, publishing or refreshing a site
    // that is already linked must not undo the user's choice to keep it off.
    void theUsersOffHolds()
    {
        CountingChannel channel;
        f().linkSite(1);
        f().storeAutoSync(false);
        QVERIFY(f().open());
        QVERIFY(!f().panelState().autoSyncEnabled);
        // Opening, the refresh after publishing and the refresh button make three refreshes, which
        // is where the minimum of 3 channel runs below comes from.
        clickAndWait("storePublish");
        d().click("storeRefresh");
        QVERIFY(f().waitIdle());
        QVERIFY(!f().storedAutoSync());
        QVERIFY(!f().panelState().autoSyncEnabled);
        // The background push still follows every refresh of a linked site.
        QTRY_VERIFY(channel.runs >= 3);

        auto *toggle = d().find<QAbstractButton>("storeAutoSync");
        // The stored value is read straight after the click with no wait, so the switch has to be
        // saved within the click itself.
        toggle->click();
        QVERIFY(f().storedAutoSync());
        d().find<QAbstractButton>("storeAutoSync")->click();
        QVERIFY(!f().storedAutoSync());
    }

    // The panel writes its own switch value to storage before it runs an import, so the import
    // works with what the user sees on this screen, even if the stored value was changed
    // elsewhere.
    void theSwitchIsSavedBeforeAnImport()
    {
        CountingChannel channel;
        // Empty until the import runs, so an import that was not called is told apart from one
        // that found the switch off.
        std::optional<bool> storedWhenRun;
        // The lambda refers to a local variable of this test, so it must not stay installed once
        // the test has ended.
        installWebOrderImport([&]() -> QCoro::Task<BuilderResult> {
            storedWhenRun = f().storedAutoSync();
            co_return BuilderResult::success(QStringLiteral("Sincronización desactivada."));
        });
        f().linkSite(1);
        f().storeAutoSync(true);
        QVERIFY(f().open());
        f().panel().setAutoSyncEnabled(false);
        f().storeAutoSync(true); // another screen changed it meanwhile
        clickAndWait("storeImportOrders");
        // Removed ahead of the comparisons, because a failing QCOMPARE leaves the test at once and
        // would skip a removal placed after it.
        installWebOrderImport(nullptr);
        QCOMPARE(storedWhenRun, std::optional(false));
        QCOMPARE(d().snackKind(), std::optional(SnackKind::Success));

        d().click("storeCatalogSync");
        QTRY_COMPARE(d().snackText(), QStringLiteral("Catálogo al día."));
        QVERIFY(f().waitIdle());
    }

    void aSwitchedOffCatalogueSaysWhyInOrange()
    {
        // The real channel is used here instead of the counting one, since its own check of the
        // switch is what is tested. It is installed and removed by hand.
        BuilderStoreChannel channel;
        WebStoreChannel::install(&channel);
        f().linkSite(1);
        f().storeAutoSync(false);
        QVERIFY(f().open());
        clickAndWait("storeCatalogSync");
        WebStoreChannel::install(nullptr);
        // The expected text comes from the function the program offers for it, so rewording the
        // message does not break this test.
        QCOMPARE(d().snackText(), catalogSyncOffText());
        QCOMPARE(d().snackKind(), std::optional(SnackKind::Warning));
        // The request is stopped before it is sent: a warning alone would not prove that the
        // catalogue stayed on this computer.
        QVERIFY(f().builder().requestsTo(QStringLiteral("/sync/push")).isEmpty());
    }

    // Here the site is linked and the user may manage it, but no channel and no order import are
    // installed. That alone keeps both buttons disabled.
    void catalogueAndOrderButtonsWaitForTheirFeature()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        QVERIFY(!pushButton("storeCatalogSync")->isEnabled());
        QVERIFY(!pushButton("storeImportOrders")->isEnabled());
    }

    // The two site requests counted at the end both belong to open(): the first comes from a
    // computer the builder does not know, and the second repeats it after registration. The three
    // editor clicks add none.
    void editorLinks()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        d().click("storeOpenEditor");
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(f().opener().opened(),
                     QList<QUrl>{QUrl("https://editor.tienda.test/sesion/abc")});
        // The address comes from the service, so it is checked before use: a file: address is
        // reported in the message and the list of opened links stays at one.
        f().builder().setEditorUrl(QStringLiteral("file:///etc/passwd"));
        d().click("storeOpenEditor");
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(d().snackText(),
                     QStringLiteral("No se pudo abrir el navegador (file:///etc/passwd)."));
        QCOMPARE(f().opener().opened().size(), 1);
        // An empty address gets its own message, as there is no link to name in the previous one.
        f().builder().setEditorUrl(QString());
        d().click("storeOpenEditor");
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(d().snackText(), QStringLiteral("El Builder no devolvió la URL del editor."));
        // No refresh follows the editor.
        QCOMPARE(f().builder().requestsTo("/erp/site").size(), 2);
    }

    // The busy state is guarded twice: the buttons are disabled, and an action started without
    // them is turned away.
    void anActionWhileBusyDoesNothing()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        ScriptedAnswer slow = jsonAnswer(200, {{"data", QJsonObject{{"publishedVersion", 2}}}});
        slow.delayMs = 400;
        // Queued after open(), so that the publish request takes the slow answer and not one of
        // the loading requests. The 400 ms leave time to look at the panel in mid-action.
        f().builder().http().enqueue(slow);
        d().click("storePublish");
        QVERIFY(f().panelState().busy);
        QVERIFY(!pushButton("storePublish")->isEnabled());
        // Calls the panel directly, past the disabled buttons. The refusal has an empty message,
        // so there is nothing to show to the user.
        const BuilderResult second = QCoro::waitFor(f().panel().runPanelAction(unpublishSite));
        QVERIFY(!second.ok);
        QVERIFY(second.message.isEmpty());
        QVERIFY(f().waitIdle());
        // Checked once the first action is over, which also rules out that the second was kept
        // back and sent later.
        QVERIFY(f().builder().requestsTo("/erp/unpublish").isEmpty());
        QCOMPARE(f().builder().requestsTo("/erp/publish").size(), 1);
    }

    // The coroutine outlives its panel here: the answer arrives after the screen is gone, and the
    // rest of the action must neither use the deleted widgets nor report a result.
    void aPanelClosedMidActionLeavesNoSnackBar()
    {
        f().linkSite(1);
        QVERIFY(f().open());
        ScriptedAnswer slow = jsonAnswer(200, {{"data", QJsonObject{{"publishedVersion", 2}}}});
        slow.delayMs = 300;
        f().builder().http().enqueue(slow);
        d().click("storePublish");
        delete f().screen();
        // Twice the 300 ms delay of the answer, so it has arrived by the time the snack bar is
        // read.
        QTest::qWait(600);
        QVERIFY(d().snackText().isEmpty());
    }

    // The missing permission must hold in the buttons and again in the panel's methods, while
    // reading the site and copying its link remain possible.
    void withoutTheManageKey()
    {
        f().logInWithKeys(QStringLiteral("Consulta"), {QStringLiteral("webstore.view")});
        f().linkSite(1);
        // A channel and an order import are installed so that their two buttons have no other
        // reason to be disabled than the missing key.
        CountingChannel channel;
        installWebOrderImport(
            []() -> QCoro::Task<BuilderResult> { co_return BuilderResult::success(QString()); });
        QVERIFY(f().open());
        for (const char *name :
             {"storePublish", "storeUnpublish", "storeOpenEditor", "storeChangeSubdomain",
              "storeAddDomain", "storeCatalogSync", "storeImportOrders"})
            QVERIFY2(!pushButton(name)->isEnabled(), name);
        QVERIFY(!d().input("storeDomainField")->isEnabled());
        // Called directly because the button is disabled. The panel has to refuse by itself and
        // say why.
        QCoro::waitFor(f().panel().openSiteEditor());
        QTRY_COMPARE(d().snackText(),
                 QStringLiteral("Tu usuario no tiene permiso para gestionar la tienda web."));
        // A change is tried in the same way. The requests recorded so far are then searched for
        // anything that would alter the site.
        QCoro::waitFor(f().panel().runPanelAction(publishSite));
        QVERIFY(f().waitIdle());
        installWebOrderImport(nullptr);
        // Only reads and this computer's registration left.
        for (const RecordedRequest &request : f().builder().http().requests())
            QVERIFY2(request.method == "GET" || request.path == QLatin1String("/erp/register"),
                     qPrintable(request.path));
        // Seeing and copying the site stays open to whoever sees the panel.
        d().click("storeCopyLink");
        QCOMPARE(f().clipboard().copied().size(), 1);
    }

    // The keys must agree in three places: the tour scheduled on opening, the guide button that
    // repeats it, and the guideKey property of the widgets to be highlighted.
    void theGuideCoversTheFourHighlights()
    {
        // Created before open(), because the tour is scheduled while the screen opens.
        RecordingAssist assist;
        QVERIFY(f().open());
        QCOMPARE(assist.scheduled.size(), 1);
        QCOMPARE(assist.scheduled.first().key, QStringLiteral("mitienda"));
        QCOMPARE(assist.scheduled.first().screen, f().screen());
        const QStringList keys = assist.scheduled.first().highlights;
        QCOMPARE(keys.size(), 4);
        QCOMPARE(d().find<ScreenGuideButton>("screenGuideButton")->highlightKeys(), keys);
        // Without a site the creation button, the site card, the catalogue button and the editor
        // button carry the keys in that order.
        QStringList found;
        for (const char *name :
             {"storeCreate", "storeSiteCard", "storeCatalogSync", "storeOpenEditor"})
            found.append(d().find<QWidget>(name)->property("guideKey").toString());
        // Compared as ordered lists, so a swapped pair of keys fails just like a missing one.
        QCOMPARE(found, keys);
        QVERIFY(!d().find<QWidget>("storeSiteCard")->property("guideText").toString().isEmpty());
    }

    // A deleted product is still stored with its flag set, and the label counts it: one kept and
    // one deleted give 2.
    void productCountIncludesDeletedProducts()
    {
        Product kept = sampleProduct(QStringLiteral("Yerba"), QStringLiteral("111"), 10);
        Product gone = sampleProduct(QStringLiteral("Azúcar"), QStringLiteral("222"), 10);
        gone.isDeleted = true;
        f().f().profile().store(kept);
        f().f().profile().store(gone);
        QVERIFY(f().open());
        QVERIFY(
            labelText("storeProductCount").startsWith(QStringLiteral("2 producto(s) en el POS.")));
    }
};

// Starts a full QApplication, which the widgets need. The moc file below is included because the
// class with Q_OBJECT is declared in this source file.
QTEST_MAIN(MyStoreScreenTest)
#include "tst_my_store_screen.moc"
