// The help centre as the user sees it: the assistant's answers from the rules, from a fake
// Gemini on 127.0.0.1 and the fallback; the guides tab's switch, repeat and "Iniciar".
#include "assist/screens/GuideService.h"
#include "assist/screens/HelpCenterScreen.h"
#include "assist/screens/MarkdownText.h"
#include "assist/screens/TrainingManualTab.h"

#include "support/FakeHttpServer.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"
#include "support/TempHome.h"

#include "app/InstallationSettings.h"
#include "data/ProfileKey.h"
#include "shell/ShellPages.h"
#include "ui/SnackBar.h"
#include "ui/ToggleSwitch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// Wraps the text in the nesting candidates, content, parts, text, with one candidate holding one
// part. The blanks around the text are kept here, so a test can see whether the reader trims them.
ScriptedAnswer geminiText(const QString &text)
{
    const QJsonObject part{{"text", text}};
    const QJsonObject candidate{{"content", QJsonObject{{"parts", QJsonArray{part}}}}};
    ScriptedAnswer answer = ScriptedAnswer::withStatus(200, QJsonDocument(QJsonObject{{"candidates", QJsonArray{candidate}}}).toJson());
    answer.contentType = "application/json";
    return answer;
}

} // namespace

// One object serves every test. init() builds a new screen and cleanup() destroys it, while the
// fake server and the settings object stay for the whole run. The screen reaches the test only
// through lambdas over the members, so a test steers it by writing m_key or m_permissions and
// reads the outcome from m_selected or the server's recorded requests.
class TstHelpCenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Made before the screen and dropped after it in cleanup(), so the screen's whole life
        // falls within that of the home.
        m_home = std::make_unique<TempHome>();
        m_installation.geminiApiBaseUrl = m_gemini.url().toString();
        InstallationSettings::setInstance(&m_installation);
        m_key = std::nullopt;
        m_selected.clear();
        HelpAssistant assistant;
        // The fallback's pause is cut to 20 ms to keep the run quick. The model's limit of 300 ms
        // lets the hanging case end well inside the 3000 ms that askAndWait() allows.
        assistant.fallbackDelay = std::chrono::milliseconds(20);
        assistant.geminiTimeLimit = std::chrono::milliseconds(300);
        // The lambdas read the members when they are called, not when they are made. A test can
        // therefore set a key or a permission after this point and the screen sees it on its next
        // question or click.
        m_screen = std::make_unique<HelpCenterScreen>(
            assistant, [this] { return m_key; }, [this](int module) { m_selected.append(module); },
            [this] { return m_permissions; },
            [] { return DiagnosticInputs{SyncStatus(), DiagnosticSettings()}; });
        m_screen->resize(900, 700);
        // isVisible() is true only when the ancestors are shown too, so the tests that check
        // labels, steps and buttons need the window itself shown.
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    }
    void cleanup()
    {
        // The screen goes first: its lambdas point into this object, and it is destroyed while the
        // settings instance and the temporary home are still in place.
        m_screen.reset();
        InstallationSettings::setInstance(nullptr);
        // The registry is one instance for the process, so a page added by one test would still be
        // there for the next.
        ShellPageRegistry::instance().clear();
        // Several tests compare the exact number of requests, or expect none, so each must start
        // counting from zero.
        m_gemini.clearRequests();
        m_home.reset();
    }

    void aRuleAnswersWithoutAskingTheModel()
    {
        // The key is set on purpose: with it the model could be asked, so the empty request list
        // shows that a matching rule is enough and ends the search.
        m_key = QStringLiteral("AIzaClave");
        const QString answer = askAndWait(QStringLiteral("¿Cómo cerrar caja con diferencia?"));
        QVERIFY(answer.contains(QStringLiteral("¿Cómo cerrar la Caja Diaria?")));
        QVERIFY(m_gemini.requests().isEmpty());
    }

    void withoutAKeyTheFallbackComesWithItsSuggestions()
    {
        AssistantChatTab *chat = m_screen->chat();
        // The question consists of stop words only, so no rule matches it, and m_key is empty
        // after init(). Only the fallback is left.
        chat->ask(QStringLiteral("hola, buenas"));
        // Checked right after ask(), before the event loop runs again, so the 20 ms pause cannot
        // have ended yet.
        QVERIFY(m_screen->findChild<QLabel *>(QStringLiteral("assistantWriting"))->isVisible());
        // The chat already holds one message when it opens; the question makes two and the answer
        // three.
        QTRY_COMPARE_WITH_TIMEOUT(chat->messageCount(), 3, 3000);
        QVERIFY(!chat->isWriting());
        // The rule text puts ** around the quoted question. The plain text of the rendered bubble
        // has no such marks, so the expected string leaves them out.
        const QString answer = lastBubble()->toPlainText();
        QVERIFY(answer.contains(QStringLiteral("No encontré un tema exacto para \"hola, buenas\"")));
        QCOMPARE(lastBubbleChips().size(), 5);
    }

    void theModelsAnswerShowsLiterallyAndFetchesNothing()
    {
        m_key = QStringLiteral("AIzaClave");
        // The two blanks at each end are missing from the expected answer below: the reply is
        // trimmed before it is shown.
        m_gemini.enqueue(geminiText(QStringLiteral("  Usá <b>negrita</b> ![x](http://h/x.png)  ")));
        const QString answer = askAndWait(QStringLiteral("qué hora es"));
        // A rendered tag would vanish from the plain text and a rendered image would leave a
        // placeholder character, so equality proves that both stayed as typed.
        QCOMPARE(answer, QStringLiteral("Usá <b>negrita</b> ![x](http://h/x.png)"));
        const QList<RecordedRequest> requests = m_gemini.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].path, QStringLiteral("/v1beta/models/gemini-3.8-flash:generateContent"));
        QCOMPARE(requests[0].header("x-goog-api-key"), QByteArray("AIzaClave"));
        // Together with the header check above, this pins down that the key travels in the header
        // and not in the address.
        QVERIFY(requests[0].query.isEmpty());
        const QJsonObject body = QJsonDocument::fromJson(requests[0].body).object();
        QCOMPARE(body["generationConfig"].toObject()["temperature"].toDouble(), 0.2);
        // The question is sent inside a longer prompt, in quotes after a fixed lead-in, so the
        // test looks for that fragment and not for the whole text.
        QVERIFY(body["contents"].toArray()[0].toObject()["parts"].toArray()[0].toObject()["text"].toString().contains(
            QStringLiteral("Pregunta del usuario: \"qué hora es\"")));
    }

    void modelFailuresEndInTheFallback_data()
    {
        QTest::addColumn<int>("kind"); // 0 status 401, 1 empty candidates, 2 hang
        // Number of suggestion buttons under the answer. A reply that arrives but is of no use
        // gives the fallback without buttons, while running out of time gives it with all five.
        QTest::addColumn<int>("chips");
        QTest::newRow("401") << 0 << 0;
        QTest::newRow("no candidates") << 1 << 0;
        QTest::newRow("no answer in time") << 2 << 5;
    }
    void modelFailuresEndInTheFallback()
    {
        QFETCH(int, kind);
        QFETCH(int, chips);
        m_key = QStringLiteral("AIzaClave");
        // The hanging answer never completes, so that row ends through the 300 ms limit set in
        // init(). The other two rows get a complete reply at once.
        m_gemini.enqueue(kind == 0   ? ScriptedAnswer::withStatus(401, "{}")
                         : kind == 1 ? ScriptedAnswer::withStatus(200, R"({"candidates":[]})")
                                     : ScriptedAnswer::hang());
        const QString answer = askAndWait(QStringLiteral("qué hora es"));
        // The source text starts with a ### heading mark; the rendered bubble drops it, so the
        // plain text begins at the emoji.
        QVERIFY(answer.startsWith(QStringLiteral("🤖 Asistente Virtual Vendrix")));
        // An error may be worded for the user, but the key must not appear in it.
        QVERIFY(!answer.contains(QStringLiteral("AIzaClave")));
        QCOMPARE(lastBubbleChips().size(), chips);
    }

    void markdownShowsNoHtmlAndNoImage()
    {
        MarkdownText text;
        text.setMarkdownText(QStringLiteral("**uno** <b>dos</b> ![x](http://h/x.png)"));
        QVERIFY(text.toPlainText().contains(QStringLiteral("<b>dos</b>")));
        // The word "uno" is bold through Markdown, so a bold weight may well occur in the HTML.
        // The pattern therefore ends in "dos", the word that only an HTML tag tries to make bold.
        QVERIFY(!text.toHtml().contains(QStringLiteral("font-weight:700;\">dos")));
    }

    void markdownFitsItsWholeTextInsideAFrame()
    {
        MarkdownText text;
        // Border and padding take 1 + 8 px on each side, 18 px from the height and 18 px from the
        // width. The widget must add the former to its own height, or the last line would be cut
        // off.
        text.setStyleSheet(QStringLiteral("QTextEdit { border: 1px solid gray; padding: 8px; }"));
        // The long fourth item has to wrap at this width, so the height depends on the wrapped
        // layout and not on the count of source lines.
        text.setFixedWidth(300);
        text.setMarkdownText(QStringLiteral(
            "1. uno\n2. dos\n   - tres\n3. cuatro con un texto largo que se parte en "
            "varias líneas al ancho fijado"));
        text.show();
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        QVERIFY(text.viewport()->height() >= int(text.document()->size().height()));
    }

    void theManualOpensEachModulesSteps()
    {
        // Doubled, the bar shows the ampersand itself instead of underlining the "T".
        QCOMPARE(m_screen->tabs()->tabText(1), QStringLiteral("Manual && Tutoriales Paso a Paso"));
        m_screen->tabs()->setCurrentIndex(1);
        const QList<QPushButton *> headers = m_screen->findChildren<QPushButton *>(QStringLiteral("trainingModuleHeader"));
        QCOMPARE(headers.size(), 11);
        // The steps are looked up from the header's parent, so a header and its text must stay
        // under one parent widget that holds no other module's text before it.
        MarkdownText *steps = headers[10]->parentWidget()->findChild<MarkdownText *>();
        // Modules start closed; the click on the header is what shows the steps.
        QVERIFY(!steps->isVisible());
        headers[10]->click();
        QVERIFY(steps->isVisible());
        QVERIFY(steps->toPlainText().contains(QStringLiteral("Límites: La reconciliación automática")));
    }

    void theSupportLinkOpensTheVendorsSite_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("label");

        QTest::newRow("web site") << QStringLiteral("https://www.vendrix.example/")
                                  << QStringLiteral("www.vendrix.example");
        QTest::newRow("with a path") << QStringLiteral(" http://vendrix.example/soporte ")
                                     << QStringLiteral("vendrix.example/soporte");
        // A scheme other than the web ones is handled like a missing address: the card is there,
        // the link is not.
        QTest::newRow("not a web address") << QStringLiteral("file:///etc/passwd") << QString();
        QTest::newRow("none") << QString() << QString();
    }
    void theSupportLinkOpensTheVendorsSite()
    {
        QFETCH(QString, address);
        QFETCH(QString, label);

        // Set before the tab is built, because the test looks for the link straight after
        // construction.
        m_installation.vendorWebUrl = address;
        RecordingLinkOpener opener;
        // The opener records the address but reports that it could not be opened.
        opener.setOpens(false);
        TrainingManualTab tab;
        auto *link = tab.findChild<QPushButton *>(QStringLiteral("supportLink"));
        // Holds for all rows: the support card does not depend on the address.
        QVERIFY(tab.findChild<QWidget *>(QStringLiteral("supportCard")));
        if (label.isEmpty()) {
            QVERIFY(!link);
            return;
        }
        QCOMPARE(link->text(), label);
        // A site the system cannot open changes nothing.
        link->click();
        // Exactly one address is opened, the trimmed one, although the setting may carry blanks
        // around it.
        QCOMPARE(opener.opened(), QList<QUrl>{QUrl(address.trimmed())});
    }

    void theDiagnosticIsCopiedForSupport()
    {
        RecordingClipboard clipboard;
        m_screen->tabs()->setCurrentIndex(2);
        // The copy button sits in a section that this click opens, hence the visibility check
        // before it is used.
        m_screen->findChild<QPushButton *>(QStringLiteral("miniDiagnosticHeader"))->click();
        QVERIFY(m_screen->findChild<QPushButton *>(QStringLiteral("copyDiagnostic"))->isVisible());
        m_screen->findChild<QPushButton *>(QStringLiteral("copyDiagnostic"))->click();
        // The lambda given to the screen in init() returns the same default values, so the text
        // built here must equal the copied one.
        QCOMPARE(clipboard.copied(), QStringList{miniDiagnosticText(SyncStatus(), DiagnosticSettings())});
        QCOMPARE(currentSnackBar(m_screen.get())->text(), QStringLiteral("Diagnóstico copiado al portapapeles."));
    }

    void theGuideSwitchAndRepeat()
    {
        auto *guideMode = m_screen->findChild<ToggleSwitch *>(QStringLiteral("guideModeSwitch"));
        QVERIFY(guideMode->isChecked());
        guideMode->setChecked(false);
        QVERIFY(!GuideService::instance().isGuideModeEnabled());
        // Marks one guide as seen so that the repeat button has something to clear.
        GuideService::instance().markGuideSeen(QStringLiteral("pos"));
        m_screen->tabs()->setCurrentIndex(2);
        m_screen->findChild<QPushButton *>(QStringLiteral("repeatGuides"))->click();
        QVERIFY(!GuideService::instance().isGuideSeen(QStringLiteral("pos")));
        // Repeating forgets which guides were seen but leaves the user's switch alone: it was
        // turned off above and has to stay off.
        QVERIFY(!guideMode->isChecked());
        QVERIFY(currentSnackBar(m_screen.get()));
    }

    void startOpensTheModuleOnlyWithItsViewKey()
    {
        // Only the entry with its view key "pos.view" matters here; the factory returns no widget
        // since the test opens no page.
        ShellPageRegistry::instance().add({PosModule, QStringLiteral("POS"), IconKind::PointOfSale,
                                           QStringLiteral("pos.view"),
                                           [](const ShellPageContext &, QWidget *) -> QWidget * { return nullptr; }});
        m_screen->tabs()->setCurrentIndex(2);
        auto *start = m_screen->findChild<QPushButton *>(QStringLiteral("startGuide_pos"));
        // init() does not reset m_permissions, so the test sets both states itself: first no key
        // at all, then the one the page asks for.
        m_permissions = {};
        start->click();
        QVERIFY(m_selected.isEmpty());
        m_permissions = {QStringLiteral("pos.view")};
        start->click();
        QCOMPARE(m_selected, QList<int>{PosModule});
        // The click does two things: it selects the module and leaves its guide pending under the
        // id "pos".
        QCOMPARE(GuideService::instance().peekPendingGuide(), std::optional<QString>(QStringLiteral("pos")));
    }

private:
    // Asks and returns the answer's text once it arrived.
    QString askAndWait(const QString &question)
    {
        AssistantChatTab *chat = m_screen->chat();
        const int before = chat->messageCount();
        chat->ask(question);
        // On failure the QTRY and QVERIFY macros run a bare return, which would not compile in a
        // function returning QString, so each sits in a lambda. A failure then leaves only the
        // lambda: the test is marked as failed, yet this function goes on. The count grows by two,
        // the question and its answer.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(chat->messageCount(), before + 2, 3000); }();
        [&] { QVERIFY(!chat->isWriting()); }();
        return lastBubble()->toPlainText();
    }
    MarkdownText *lastBubble() const
    {
        // Relies on the newest bubble being the last one found among the children. constLast()
        // needs a list that is not empty, which holds as the chat opens with a message.
        return m_screen->chat()->findChildren<MarkdownText *>().constLast();
    }
    QList<QPushButton *> lastBubbleChips() const
    {
        // The buttons are siblings of the text, or lie below them, under the bubble's own parent,
        // so those of earlier bubbles are not counted.
        return lastBubble()->parentWidget()->findChildren<QPushButton *>();
    }

    std::unique_ptr<TempHome> m_home;
    FakeHttpServer m_gemini;
    InstallationSettings m_installation;
    // No value means that no key is stored, the state each test starts from.
    std::optional<QString> m_key;
    QSet<QString> m_permissions;
    QList<int> m_selected;
    // Declared last, so it is destroyed first and never outlives the members its lambdas read.
    std::unique_ptr<HelpCenterScreen> m_screen;
};

QTEST_MAIN(TstHelpCenter)
#include "tst_help_center.moc"
