// The "Mercado Libre" screen as the user sees it, against the fake bridge: the status and its
// error view, the accounts with linking and unlinking, the tabs loading on their first visit,
// the questions with their filter, sync and answers, and a user without "marketplace.manage".

#include "MarketplaceScreenFixture.h"

#include "marketplace/screens/MarketplaceModule.h"
#include "marketplace/screens/MeliAccountsTab.h"
#include "marketplace/MeliLinkPolling.h"
#include "shell/ShellPages.h"
#include "ui/ChangeCounter.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "ui/ScreenGuides.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Records the tours the screens schedule.
class RecordingGuides final : public ScreenGuides
{
public:
    // Construction installs the recorder as the ScreenGuides instance and destruction clears it,
    // so the tests keep one recorder at a time; destroying an older one would also remove a newer
    // one.
    RecordingGuides() { setInstance(this); }
    ~RecordingGuides() override { setInstance(nullptr); }
    // Reports success without showing or recording anything; the scheduled list holds
    // scheduleScreenGuide() calls alone.
    bool startScreenGuide(QWidget *, const QStringList &) override { return true; }
    void scheduleScreenGuide(QWidget *, const QString &screenKey, const QStringList &keys) override
    {
        // Calls are kept in order and with duplicates, so comparing the whole list also proves how
        // often a tour was scheduled.
        scheduled.append({screenKey, keys});
    }
    QList<QPair<QString, QStringList>> scheduled;
};

// A linked account as the status reply lists it. Only id and nickname vary; tests that need
// another state overwrite or remove single keys afterwards.
QJsonObject account(qint64 id, const QString &nickname)
{
    return {{"id", id},         {"nickname", nickname}, {"status", "ACTIVE"},
            {"site_id", "MLA"}, {"meli_user_id", 5551}, {"token_valid", true}};
}

// A question that belongs to connection 3, not to account 7 from init(), so a test can tell that
// an answer carries the question's own connection_id. The fixed date is shown as "04/03 09:05".
QJsonObject question(qint64 id, const QString &status, const QString &text)
{
    return {{"question_id", id},    {"connection_id", 3},
            {"item_id", "MLA-Y"},   {"status", status},
            {"question_text", text}, {"date_created", "2026-03-04T09:05:00.000-03:00"}};
}

} // namespace

// Each test starts with a new fixture whose bridge knows one account. Replies that the first load
// must see are set before open(); replies set later affect only the requests that follow, which
// the tests use to change the server's state under an open screen.
class MarketplaceScreenTest : public QObject
{
    Q_OBJECT

private:
    // Left to themselves, members are destroyed in reverse order, the recorder before the fixture.
    // cleanup() resets both by hand to get the opposite order.
    std::unique_ptr<MarketplaceScreenFixture> m_f;
    std::unique_ptr<RecordingGuides> m_guides;

    MarketplaceScreenFixture &f() { return *m_f; }
    QString snack() { return f().driver().snackText(); }
    std::optional<SnackKind> snackKind() { return f().driver().snackKind(); }
    QPushButton *button(const QString &name) { return f().driver().find<QPushButton>(name); }
    QString label(const QString &name) { return f().driver().find<QLabel>(name)->text(); }
    // Counts what the bridge has received so far, including the load made by open(). Tests about
    // later traffic take this number first and compare against it.
    qsizetype requests(const QString &path) { return f().bridge().requestsTo(path).size(); }
    // Replaces the fixture from init() with one whose user has exactly these permission keys. The
    // bridge belongs to the fixture, so its accounts have to be set again before opening.
    void openWith(const QStringList &keys)
    {
        // Emptying the pointer first destroys the old fixture before the new one is built; a plain
        // assignment would have both alive for a moment.
        m_f.reset();
        m_f = std::make_unique<MarketplaceScreenFixture>(keys);
        f().bridge().setConnections({account(7, "TIENDA_ANA")});
        QVERIFY(f().open());
    }
    // Has to be called before the click that opens the dialog, because it only registers a
    // handler. Text and choice are captured by value, as the handler runs after this function has
    // returned.
    void answerNextDialog(const QString &text, bool send)
    {
        f().onNextDialog<ConfirmDialog>([text, send](ConfirmDialog *dialog) {
            // A dialog without the answer field is still accepted or rejected, just without
            // typing.
            if (auto *field = dialog->findChild<QPlainTextEdit *>("meliAnswerText"))
                field->setPlainText(text);
            send ? dialog->accept() : dialog->reject();
        });
    }

private Q_SLOTS:
    void init()
    {
        // The recorder is installed before the fixture exists, so no tour scheduled by the screen
        // can be missed.
        m_guides = std::make_unique<RecordingGuides>();
        m_f = std::make_unique<MarketplaceScreenFixture>();
        f().bridge().setConnections({account(7, "TIENDA_ANA")});
    }
    void cleanup()
    {
        // The reverse of init(): the recorder stays installed for as long as the screen exists.
        m_f.reset();
        m_guides.reset();
    }

    void statusFailureShowsTheErrorViewUntilARetry()
    {
        // Only one reply is broken, so the load in open() fails and the one started by the retry
        // button succeeds.
        f().bridge().breakNext("/meli/status", 1);
        QVERIFY(f().open());
        QCOMPARE(label("meliStatusError"), QStringLiteral("El servidor devolvió una respuesta inválida."));
        QVERIFY(button("meliRetry")->isVisible());
        QVERIFY(!f().shown("meliTabs"));

        f().click("meliRetry");
        QVERIFY(f().waitIdle());
        QVERIFY(f().shown("meliTabs"));
        QCOMPARE(f().cards("meliConnectionCard").size(), 1);
        // One entry after a failed and a successful load: the tour waits for the tabs. Scheduling
        // it on the failed load as well would give two entries here.
        QCOMPARE(m_guides->scheduled,
                 (QList<QPair<QString, QStringList>>{{"meli", GuideTours::meli}}));
    }

    void serverState_data()
    {
        // The column holds a QJsonValue, not a bool, so that a row can carry the text "true". Only
        // a real JSON true counts as configured.
        QTest::addColumn<QJsonValue>("configured");
        QTest::addColumn<QString>("state");
        QTest::newRow("configured") << QJsonValue(true) << "Servidor configurado";
        QTest::newRow("false") << QJsonValue(false) << "Servidor sin configurar";
        QTest::newRow("text true") << QJsonValue("true") << "Servidor sin configurar";
    }
    void serverState()
    {
        QFETCH(QJsonValue, configured);
        // The queued reply takes the place of the bridge's own answer to the status request made
        // by open(). It lists no connections, which is why the empty accounts view is expected at
        // the end although init() set an account.
        f().bridge().http().enqueue(ScriptedAnswer::withStatus(
            200, QJsonDocument(QJsonObject{{"success", true}, {"app_configured", configured}})
                     .toJson()));
        QVERIFY(f().open());
        QTEST(label("meliServerState"), "state");
        // QJsonValue equality compares the type too: the text "true" differs from true, so that
        // row expects a disabled link button and the hint about the missing settings.
        const bool on = configured == QJsonValue(true);
        QCOMPARE(button("meliLink")->isEnabled(), on);
        QCOMPARE(texts(f().driver().find<QWidget>("meliServerCard"))
                     .contains("Falta completar MELI_APP_ID / MELI_APP_SECRET / MELI_ENCRYPT_KEY en el "
                               "archivo de entorno del servidor. Consultá el plan de integración."),
                 !on);
        QVERIFY(f().shown("meliNoAccounts"));
    }

    void connectionFacts_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("facts");
        const QString base = "Sitio: MLA   Seller ID: 5551   Access token: vigente";
        QTest::newRow("no refresh") << QJsonObject{} << base;
        // The days are cut, not rounded: 12.7 left is shown as 12. The advice to link again
        // follows the refresh_warning flag.
        QTest::newRow("refresh warning")
            << QJsonObject{{"refresh_days_left", 12.7}, {"refresh_warning", true}}
            << base + "   Refresh token: 12 días (re-vincular pronto)";
        // Here QJsonValue() is a JSON null, which the test turns into a removed key, so the
        // missing site is shown as "-". Without refresh_warning the 30 days stand alone.
        QTest::newRow("refresh")
            << QJsonObject{{"refresh_days_left", 30}, {"token_valid", false}, {"site_id", QJsonValue()}}
            << "Sitio: -   Seller ID: 5551   Access token: vencido   Refresh token: 30 días";
    }
    void connectionFacts()
    {
        QFETCH(QJsonObject, extra);
        QJsonObject connection = account(7, "TIENDA_ANA");
        // Lays the row over a complete account: null removes a key, anything else replaces or adds
        // it. Both branches are cast to void because remove() returns nothing and insert() returns
        // an iterator, which a conditional expression can't combine.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            it->isNull() ? static_cast<void>(connection.remove(it.key()))
                         : static_cast<void>(connection.insert(it.key(), *it));
        QTEST(meliConnectionFacts(connection), "facts");
    }

    void accountCards()
    {
        // The three accounts cover the cases of last_error: an empty text still gives the error
        // line, with nothing after the colon; a text is appended to it; a null gives no line at
        // all. This first one also lacks a nickname and shows a replacement.
        QJsonObject unnamed{{"id", 8}, {"status", "EXPIRED"}, {"last_error", ""}};
        // The nickname contains tags so that a label in rich text mode would render them instead
        // of showing them as typed.
        QJsonObject failing = account(9, "<b>OTRA</b>");
        failing.insert("last_error", "invalid_grant");
        QJsonObject clean = account(10, "LIMPIA");
        clean.insert("last_error", QJsonValue::Null);
        f().bridge().setConnections({unnamed, failing, clean});
        f().bridge().setWebhookUrl("https://bridge.test/meli/webhook");
        QVERIFY(f().open());
        const QList<QWidget *> cards = f().cards("meliConnectionCard");
        QCOMPARE(cards.size(), 3);
        QVERIFY(texts(cards[0]).contains("Cuenta sin nombre"));
        QVERIFY(texts(cards[0]).contains("EXPIRED"));
        // Gives null when the card has no error line, which is what the third card is checked for.
        const auto errorLine = [](QWidget *card) { return card->findChild<MeliClampedLabel *>("meliConnectionError"); };
        QCOMPARE(errorLine(cards[0])->fullText(), QStringLiteral("Último error: "));
        QCOMPARE(errorLine(cards[1])->fullText(), QStringLiteral("Último error: invalid_grant"));
        QVERIFY(!errorLine(cards[2]));
        // Remote texts are never markup.
        for (QLabel *text : cards[1]->findChildren<QLabel *>())
            QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(label("meliWebhookUrl"), QStringLiteral("https://bridge.test/meli/webhook"));
    }

    void linkingWaitsForTheNewAccount()
    {
        QVERIFY(f().open());
        // Set before the click, so the polling that the click starts already runs at 20 ms and the
        // test needn't wait for the normal pace.
        f().screen().linkPolling().setInterval(std::chrono::milliseconds(20));
        // Taken after open(), so the screen's first load isn't counted as a poll.
        const qsizetype before = requests("/meli/status");
        f().click("meliLink");
        QVERIFY(f().waitIdle());
        QCOMPARE(f().opener().opened(),
                 QList<QUrl>{QUrl("https://auth.mercadolibre.test/authorization?id=1")});
        QCOMPARE(snack(), QStringLiteral("Autorizá la cuenta en el navegador. Esperando confirmación..."));
        QCOMPARE(snackKind(), SnackKind::Info);
        // The button is free again while the polling goes on, so the user can start another link
        // without waiting for the first to end.
        QVERIFY(button("meliLink")->isEnabled());
        // Two polls that find the same single account must neither end the wait nor announce a
        // success.
        QTRY_VERIFY(requests("/meli/status") >= before + 2);
        QVERIFY(f().cards("meliConnectionCard").size() == 1);

        // From here on a poll returns accounts 7 and 8 instead of 7 alone; the additional account
        // is what ends the wait.
        f().bridge().setConnections({account(7, "TIENDA_ANA"), account(8, "NUEVA")});
        QTRY_COMPARE(snack(), QStringLiteral("¡Cuenta de Mercado Libre vinculada!"));
        QCOMPARE(snackKind(), SnackKind::Success);
        QVERIFY(!f().screen().linkPolling().isActive());
        QCOMPARE(f().cards("meliConnectionCard").size(), 2);
        // With the polling stopped, the 100 ms that follow, enough for five ticks of 20 ms, must
        // add no request.
        const qsizetype after = requests("/meli/status");
        QTest::qWait(100);
        QCOMPARE(requests("/meli/status"), after);
    }

    void aSlowBridgeHasOnePollOut()
    {
        QVERIFY(f().open());
        f().screen().linkPolling().setInterval(std::chrono::milliseconds(10));
        // Set after open(), so that only the polls are slow. At 400 ms a reply takes as long as
        // forty ticks of 10 ms.
        f().bridge().setDelay("/meli/status", 400);
        const qsizetype before = requests("/meli/status");
        f().click("meliLink");
        QVERIFY(f().waitIdle());
        QTRY_COMPARE(requests("/meli/status"), before + 1);
        // About 25 ticks pass in 250 ms while the first reply is still out. Each must skip its
        // request, otherwise slow replies would pile up requests at the bridge.
        QTest::qWait(250);
        QCOMPARE(requests("/meli/status"), before + 1);
    }

    void pollingGivesUpAfterFortyTicks()
    {
        QVERIFY(f().open());
        // Forty ticks of 5 ms take about 200 ms, far below the 5000 ms limit. The message speaks
        // of two minutes whatever interval is set.
        f().screen().linkPolling().setInterval(std::chrono::milliseconds(5));
        f().click("meliLink");
        // No account is added in this test, so every poll finds the list unchanged and only the
        // tick limit can end the wait.
        QTRY_COMPARE_WITH_TIMEOUT(snack(),
                                  QStringLiteral("Se aguardó 2 minutos sin detectar la vinculación. "
                                                 "Revisá el navegador o intentá de nuevo."),
                                  5000);
        QCOMPARE(snackKind(), SnackKind::Warning);
        QVERIFY(!f().screen().linkPolling().isActive());
    }

    void aSecondLinkCountsAgainWithOneTimer()
    {
        QVERIFY(f().open());
        f().screen().linkPolling().setInterval(std::chrono::milliseconds(10));
        const qsizetype before = requests("/meli/status");
        f().click("meliLink");
        // Lets the first run use up at least ten of its forty ticks. If the second click didn't
        // restart the count, at most thirty would be left, about 300 ms, and the check for 380 ms
        // below would fail.
        QTRY_VERIFY(requests("/meli/status") >= before + 10);
        QVERIFY(f().waitIdle());
        f().click("meliLink");
        // Waits until the second click has reached the bridge, so that the clock isn't started
        // during the first run.
        QTRY_COMPARE(requests("/meli/connect"), 2);
        QVERIFY(f().waitIdle());
        // The clock starts after the connect request has ended, slightly later than the polling
        // may have begun. That is why 380 ms are asked for and not the full 400.
        QElapsedTimer secondRun;
        secondRun.start();
        QVERIFY(f().screen().linkPolling().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!f().screen().linkPolling().isActive(), 5000);
        // Forty ticks of 10 ms from the second start: the first run's ticks no longer count.
        QVERIFY2(secondRun.elapsed() >= 380, qPrintable(QString::number(secondRun.elapsed())));
        QCOMPARE(snack(), QStringLiteral("Se aguardó 2 minutos sin detectar la vinculación. "
                                         "Revisá el navegador o intentá de nuevo."));
        // One timer: nothing polls any more.
        const qsizetype polls = requests("/meli/status");
        QTest::qWait(100);
        QCOMPARE(requests("/meli/status"), polls);
    }

    void linkFailures_data()
    {
        QTest::addColumn<QString>("authUrl");
        QTest::addColumn<bool>("opens");
        // In this row the opener would succeed, so the error can come only from the address being
        // refused. In the next one the address is a web link and the opener itself reports
        // failure.
        QTest::newRow("file address") << "file:///etc/passwd" << true;
        QTest::newRow("browser fails") << "https://auth.mercadolibre.test/a" << false;
    }
    void linkFailures()
    {
        QFETCH(QString, authUrl);
        QFETCH(bool, opens);
        f().bridge().setAuthUrl(authUrl);
        f().opener().setOpens(opens);
        QVERIFY(f().open());
        f().click("meliLink");
        QVERIFY(f().waitIdle());
        QCOMPARE(snack(), QStringLiteral("No se pudo abrir el navegador."));
        QCOMPARE(snackKind(), SnackKind::Error);
        // The wait for a new account must not start when the user has had no page on which to
        // authorize it.
        QVERIFY(!f().screen().linkPolling().isActive());
        // With opens true, the address must never have reached the opener. With opens false the
        // second half already holds, as a failed attempt may well have been recorded.
        QVERIFY(!f().opener().opened().contains(QUrl(authUrl)) || !opens);
    }

    void unlinking_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void unlinking()
    {
        QFETCH(bool, confirm);
        QVERIFY(f().open());
        QString asked;
        // The handler copies the dialog's texts while the dialog still exists. They are checked
        // right after the click, so the dialog has to be finished by the time clickInCard()
        // returns.
        f().onNextDialog<ConfirmDialog>([&asked, confirm](ConfirmDialog *dialog) {
            asked = texts(dialog).join("|");
            confirm ? dialog->accept() : dialog->reject();
        });
        f().clickInCard("meliConnectionCard", 0, "meliUnlink");
        QVERIFY(asked.contains("Desvincular cuenta"));
        QVERIFY(asked.contains("Se desconectará la cuenta \"TIENDA_ANA\" de Mercado Libre. Las preguntas y "
                               "ventas ya registradas se conservan, pero el ERP dejará de sincronizar hasta "
                               "volver a vincularla."));
        // The card disappears only once the accounts have been loaded again, hence the repeated
        // check. After a cancel the single card stays and no disconnect request is sent.
        QTRY_COMPARE(f().cards("meliConnectionCard").size(), confirm ? 0 : 1);
        const QList<QJsonObject> sent = f().bridge().bodiesTo("/meli/disconnect");
        QCOMPARE(sent.size(), confirm ? 1 : 0);
        if (confirm)
            QCOMPARE(sent[0].value("connection_id").toInt(), 7);
        // Neither outcome shows a snack; the vanished card is the only feedback for a confirmed
        // unlink.
        QVERIFY(snack().isEmpty());
    }

    void withoutManageNothingChanges()
    {
        openWith({"marketplace.view"});
        // Setting the questions after openWith() is early enough, because they are requested on
        // the first visit to their tab.
        f().bridge().setQuestions({question(1, "UNANSWERED", "¿Tiene stock?")});
        QVERIFY(!f().shown("meliLink"));
        QVERIFY(!f().shown("meliUnlink"));
        QVERIFY(f().openTab(1));
        QCOMPARE(f().cards("meliQuestionCard").size(), 1);
        QVERIFY(!f().shown("meliAnswer"));
        // Fetching questions needs only the view right. Linking, unlinking and answering are
        // hidden without the manage right, while the buttons for sales, shipments and publishing
        // are visible but disabled.
        QVERIFY(button("meliQuestionsSync")->isEnabled());
        QVERIFY(f().openTab(3));
        QVERIFY(!button("meliSyncSales")->isEnabled());
        QVERIFY(!button("meliSyncShipments")->isEnabled());
        QVERIFY(f().openTab(2));
        QVERIFY(!button("meliPublicationsPublish")->isEnabled());
    }

    void tabsLoadOnTheirFirstVisit()
    {
        f().bridge().setQuestions({question(1, "UNANSWERED", "¿Tiene stock?"),
                                   question(2, "UNANSWERED", "¿Hacen envíos?")});
        QVERIFY(f().open());
        QCOMPARE(requests("/meli/questions"), 0);
        auto *tabs = f().driver().find<QTabWidget>("meliTabs");
        QVERIFY(f().openTab(1));
        // Leaving the tab and coming back must not load it again: two visits, one request. Only
        // the refresh button further down brings the count to two.
        QVERIFY(f().openTab(0));
        QVERIFY(f().openTab(1));
        QCOMPARE(requests("/meli/questions"), 1);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Preguntas (2)"));
        f().click("meliRefresh");
        QVERIFY(f().waitIdle());
        QCOMPARE(requests("/meli/questions"), 2);
        // One visit to the last tab loads both orders and shipments. The earlier refresh, made
        // while the questions were showing, must not cause a second request for these tabs.
        QVERIFY(f().openTab(2));
        QVERIFY(f().openTab(3));
        QCOMPARE(requests("/meli/items_map"), 1);
        QCOMPARE(requests("/meli/orders"), 1);
        QCOMPARE(requests("/meli/shipments"), 1);
        // Each highlighted element of the tour is on the screen, once, with its text.
        for (const QString &key : GuideTours::meli) {
            QList<QWidget *> carriers;
            for (QWidget *widget : f().window().findChildren<QWidget *>())
                if (widget->property("guideKey").toString() == key)
                    carriers.append(widget);
            QCOMPARE(carriers.size(), 1);
            QVERIFY(!carriers[0]->property("guideText").toString().isEmpty());
        }
    }

    void clampedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "2× Yerba" << 1 << false;
        // Eight repeats of 28 characters make 224, far more than two lines of 160 pixels can hold,
        // so the second line ends in an ellipsis.
        QTest::newRow("long") << QString("2× Mate de calabaza negro · ").repeated(8) << 2 << true;
    }
    void clampedTexts()
    {
        QFETCH(QString, text);
        MeliClampedLabel label(text, 2);
        // Shown before resizing, because Qt delivers the resize event of a hidden widget only when
        // it is shown; the label has to know its width before its lines can be read.
        label.show();
        label.resize(160, 100);
        // text() holds the lines as displayed, joined by line breaks, while fullText() keeps the
        // original string untouched.
        const QStringList shown = label.text().split('\n');
        QTEST(int(shown.size()), "lines");
        QTEST(label.text().endsWith(QStringLiteral("…")), "elided");
        QCOMPARE(label.fullText(), text);
        // The height follows the lines really shown: one line for the short text, two for the long
        // one, however many the full text would need.
        QCOMPARE(label.heightForWidth(160), int(shown.size()) * label.fontMetrics().lineSpacing());
    }

    void theModulePageIsTheScreen()
    {
        registerMarketplaceModule();
        const ShellPage *page = ShellPageRegistry::instance().find(MarketplaceModule);
        QVERIFY(page);
        QCOMPARE(page->title, QStringLiteral("Mercado Libre"));
        QCOMPARE(page->viewKey, QStringLiteral("marketplace.view"));
        // Declared before the screen, so it is destroyed after it; the context hands the counter
        // to the screen.
        ChangeCounter changes;
        const ShellPageContext context{f().shell().state(), changes, [](int) {}};
        // Created without a parent, so the unique_ptr is its only owner.
        std::unique_ptr<QWidget> screen(page->create(context, nullptr));
        QVERIFY(qobject_cast<MarketplaceScreen *>(screen.get()));
    }

    void questionCards()
    {
        QJsonObject answered = question(2, "ANSWERED", "¿Es original?");
        answered.insert("answer_text", "Sí, con garantía.");
        // Not a date, so the card shows a dash in its place.
        answered.insert("date_created", "ayer");
        QJsonObject closed = question(3, "CLOSED_UNANSWERED", "¿Sigue?");
        closed.remove("item_id");
        f().bridge().setQuestions({question(1, "UNANSWERED", "¿Tiene stock?"), answered, closed});
        QVERIFY(f().open());
        QVERIFY(f().openTab(1));
        // The tab opens on the unanswered questions, so one of the three is listed.
        QCOMPARE(f().cards("meliQuestionCard").size(), 1);
        QCOMPARE(button("meliFilterUnanswered")->text(), QStringLiteral("Sin responder (1)"));
        f().click("meliFilterAll");
        QVERIFY(f().waitIdle());
        QCOMPARE(f().bridge().bodiesTo("/meli/questions").last().value("status").toString(), QString());
        const QList<QWidget *> cards = f().cards("meliQuestionCard");
        QCOMPARE(cards.size(), 3);
        // The first three labels of a card are state, item and date, in this order. Only the
        // UNANSWERED state is translated; the other two cards show the server's word and have no
        // answer button.
        QCOMPARE(texts(cards[0]).mid(0, 3), (QStringList{"Sin responder", "MLA-Y", "04/03 09:05"}));
        QVERIFY(cards[0]->findChild<QPushButton *>("meliAnswer"));
        QVERIFY(texts(cards[1]).contains("ANSWERED"));
        QVERIFY(texts(cards[1]).contains("—"));
        QVERIFY(texts(cards[1]).contains("Sí, con garantía."));
        QVERIFY(!cards[1]->findChild<QPushButton *>("meliAnswer"));
        QVERIFY(texts(cards[2]).contains("CLOSED_UNANSWERED"));
        QVERIFY(!cards[2]->findChild<QPushButton *>("meliAnswer"));
    }

    void questionDates_data()
    {
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("shown");
        // The time is shown as written, without conversion to the local zone, so the rows give the
        // same result on any computer. Converted, 23:59 UTC on 31/12 could land on another day.
        QTest::newRow("offset kept") << "2026-03-04T09:05:00.000-03:00" << "04/03 09:05";
        QTest::newRow("utc") << "2026-12-31T23:59:59Z" << "31/12 23:59";
        QTest::newRow("no zone") << "2026-03-04T09:05:00" << "04/03 09:05";
        QTest::newRow("not a date") << "ayer" << "—";
        QTest::newRow("missing") << "" << "—";
    }
    void questionDates()
    {
        QFETCH(QString, created);
        QTEST(meliQuestionDate(created), "shown");
    }

    void questionsSync_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<SnackKind>("kind");
        // Zero rows is a normal result, so it is reported as information and not as an error.
        QTest::newRow("none") << 0 << "Sin novedades: MELI no devolvió preguntas nuevas." << SnackKind::Info;
        QTest::newRow("three") << 3 << "Sincronización completa: 3 pregunta(s) traída(s) de MELI."
                               << SnackKind::Success;
    }
    void questionsSync()
    {
        QFETCH(int, rows);
        QJsonArray questions;
        for (int i = 0; i < rows; ++i)
            questions.append(question(i + 1, "UNANSWERED", "¿Hay talle?"));
        f().bridge().setQuestions(questions);
        QVERIFY(f().open());
        QVERIFY(f().openTab(1));
        f().click("meliQuestionsSync");
        QVERIFY(f().waitIdle());
        QTEST(snack(), "message");
        QTEST(*snackKind(), "kind");
        // Opening the tab has already sent a plain load, so the sync request is the last body, not
        // the first.
        QVERIFY(f().bridge().bodiesTo("/meli/questions").last().value("sync").toBool());
        QCOMPARE(f().bridge().bodiesTo("/meli/questions").last().value("limit").toInt(), 200);
    }

    void syncWhileALoadRunsDoesNothing()
    {
        QVERIFY(f().open());
        f().bridge().setDelay("/meli/questions", 300);
        // The tab is switched directly and without waiting for the reply, so that the test goes on
        // while the load is still running.
        f().driver().find<QTabWidget>("meliTabs")->setCurrentIndex(1);
        QTRY_COMPARE(requests("/meli/questions"), 1);
        QVERIFY(f().screen().questions().loading());
        QVERIFY(!f().screen().questions().loaded());
        // Asks for a sync during the 300 ms delay. The returned task is dropped, since waitIdle()
        // does the waiting.
        static_cast<void>(f().screen().questions().loadMeliQuestions(true));
        QVERIFY(f().waitIdle());
        QCOMPARE(requests("/meli/questions"), 1);
        // The one request is the load's, without the sync flag: the second call was ignored,
        // neither sent nor kept for later.
        QVERIFY(!f().bridge().bodiesTo("/meli/questions").first().value("sync").toBool());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("send");
        QTest::addColumn<QString>("sent"); // empty: no request
        QTest::addColumn<QString>("message");
        QTest::newRow("one letter") << "s" << true << "" << "La respuesta es demasiado corta.";
        // The length is measured after trimming: these five characters count as one and are
        // refused.
        QTest::newRow("blanks around one letter") << "  s \n" << true << "" << "La respuesta es demasiado corta.";
        // The text would be long enough, so only the cancel explains that nothing is sent and no
        // message appears.
        QTest::newRow("cancelled") << "Sí, hay stock." << false << "" << "";
        QTest::newRow("sent trimmed") << "  Sí, hay stock.  " << true << "Sí, hay stock."
                                      << "Respuesta enviada a Mercado Libre.";
    }
    void answers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, send);
        QFETCH(QString, sent);
        f().bridge().setQuestions({question(41, "UNANSWERED", "¿Tiene stock?")});
        QVERIFY(f().open());
        QVERIFY(f().openTab(1));
        answerNextDialog(typed, send);
        f().clickInCard("meliQuestionCard", 0, "meliAnswer");
        QFETCH(QString, message);
        // The rows without a sent text stop after the request count; the checks on the body and
        // the list apply to the last row alone.
        QTRY_COMPARE(snack(), message);
        const QList<QJsonObject> bodies = f().bridge().bodiesTo("/meli/answer");
        QCOMPARE(bodies.size(), sent.isEmpty() ? 0 : 1);
        if (sent.isEmpty())
            return;
        QCOMPARE(bodies[0].value("answer").toString(), sent);
        QCOMPARE(bodies[0].value("question_id").toInt(), 41);
        QCOMPARE(bodies[0].value("connection_id").toInt(), 3);
        // The answered question leaves the "Sin responder" list.
        QTRY_COMPARE(f().cards("meliQuestionCard").size(), 0);
        QVERIFY(f().shown("meliQuestionsEmpty"));
    }

    void aRefusedAnswerShowsTheBridgesText()
    {
        f().bridge().setQuestions({question(41, "UNANSWERED", "¿Tiene stock?")});
        QVERIFY(f().open());
        QVERIFY(f().openTab(1));
        // The card is already on the screen when the bridge forgets question 41, so the answer is
        // sent and then refused.
        f().bridge().setQuestions({});
        answerNextDialog("Sí, hay stock.", true);
        f().clickInCard("meliQuestionCard", 0, "meliAnswer");
        QTRY_COMPARE(snack(), QStringLiteral("Pregunta no encontrada"));
        QCOMPARE(snackKind(), SnackKind::Error);
        // The card stays, so the question can be tried again. A reload after the refusal would
        // have emptied the list, as the bridge has no questions left.
        QCOMPARE(f().cards("meliQuestionCard").size(), 1);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MarketplaceScreenTest)
#include "tst_marketplace_screen.moc"
