// The chat hub screen offscreen against the fake store builder's chat API: the list with its
// filter and search, wide and compact layouts, the status actions, the copilot, the reply
// field, the kept scroll position and the hours dialog.
#include "assist/ChatApi.h"
#include "assist/screens/ChatConversationView.h"
#include "assist/screens/ChatHubScreen.h"
#include "assist/ChatInbox.h"
#include "assist/screens/HumanHoursDialog.h"
#include "assist/HumanHoursJson.h"

#include "support/StoreBuilderFixture.h"
#include "support/WidgetDriver.h"

#include "sync/MachineIdentifier.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace std::chrono_literals;

namespace {

// Drives ChatHubScreen through its widgets while ChatInbox talks to the fake builder's chat
// service. Setup loads five conversations, one per status, and waits for the list; tests then
// click, type or open a conversation and compare widgets, inbox state and what the fake has
// stored. Results that need a request are awaited with QTRY macros, whereas local effects are
// compared at once, which also shows that they happen synchronously. Scripted answers queued on
// the fake's HTTP server replace its normal reply, so a test waits for running loads to end before
// queuing one. Modal dialogs block the click that opens them, so their steps are scheduled
// beforehand.
QStringList rows(const QListView *list)
{
    QStringList shown;
    // Reads the display text in model order, so the result reflects both the filtering and the
    // sorting the user sees.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        shown << list->model()->index(row, 0).data().toString();
    return shown;
}

// Runs the step on the next modal dialog once it shows.
void onNextDialog(std::function<void(QDialog *)> step)
{
    // The timer fires once an event loop runs, normally the one inside the dialog's exec. The call
    // therefore has to come before the click that opens the dialog. The step is copied into the
    // lambda because this function returns long before it runs.
    QTimer::singleShot(0, [step] {
        // On a timeout the macro returns from the lambda, so the step is never called with a null
        // dialog.
        QTRY_VERIFY(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        step(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
    });
}

// Finds a button by its exact label, for dialog buttons looked up without an object name. qFatal
// ends the program when there is no match, so callers may use the result without a null check.
QPushButton *dialogButton(QDialog *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
}

} // namespace

// The tests lean on the data from init: c1 waits for a person, c2 is attended, c3 is with the bot,
// c4 is closed and c5 has a status for which the screen offers no action. Changing a status, name
// or visitor there affects the search, filter and action tests alike.
class TstChatHub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<StoreBuilderFixture>();
        m_f->builder().registerMachine(QCoro::waitFor(machineIdentifier()));
        FakeChatService &chat = m_f->builder().chat();
        // Bruno's visitor id contains "ana" so that a search for that word finds him by visitor
        // and not by name.
        chat.setConversations(
            {chatConversationJson("c1", "esperando_humano", "Ana Pérez", "vis-1", "whatsapp"),
             chatConversationJson("c2", "humano", "Bruno", "vis-ana-7"),
             chatConversationJson("c3", "bot", "Carla", "vis-3", "instagram"),
             chatConversationJson("c4", "cerrada", "Dario", "vis-4", "meli"),
             chatConversationJson("c5", "archivada", "Elena", "vis-5", "telegram")});
        chat.setMessages("c1", {chatMessageJson("cliente", "Hola, ¿tienen stock?", 1),
                                chatMessageJson("bot", "Te paso con una persona.", 2)});
        chat.setMessages("c2", {chatMessageJson("cliente", "Soy Bruno", 1)});
        // The scroll test depends on the inbox picking up new messages by itself within QTRY's
        // default five seconds. The 100 ms period makes that possible; 10 s would be too long.
        m_inbox = std::make_unique<ChatInbox>(ChatInbox::Periods{10s, 100ms});
        m_screen = std::make_unique<ChatHubScreen>(*m_inbox);
        m_screen->resize(1100, 700);
        m_screen->show();
        // The driver is a plain member that survives from test to test, so it needs the new screen
        // as its root each time.
        m_d.setRoot(m_screen.get());
        // Tests read the rows straight away, so the first load has to be over before they start.
        QTRY_VERIFY(!m_inbox->isListLoading());
    }
    void cleanup()
    {
        // The screen goes first because it works on the inbox, and the inbox goes before the
        // fixture whose server it talks to.
        m_screen.reset();
        m_inbox.reset();
        // Undoes the 300 ms limits of the failed-send test, even when that test stopped at a
        // failed check.
        ChatApi::instance().setTimeLimits(15s, 30s);
        m_f.reset();
    }

    void theSearchKeepsNamesAndVisitors_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("empty");
        QTest::newRow("none") << "" << QStringList{"Ana Pérez", "Bruno", "Carla", "Dario", "Elena"}
                              << "";
        // The search trims blanks and ignores case: "  ANA " matches "Ana Pérez" by name and
        // "vis-ana-7" by visitor.
        QTest::newRow("name or visitor") << "  ANA " << QStringList{"Ana Pérez", "Bruno"} << "";
        QTest::newRow("no match") << "zzz" << QStringList()
                                  << "No se encontraron conversaciones con \"zzz\".";
    }
    void theSearchKeepsNamesAndVisitors()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, empty);
        m_d.type("chatSearch", typed);
        // No wait here: the search has to narrow the rows already loaded by the time typing ends.
        QCOMPARE(rows(m_d.find<QListView>("chatList")), shown);
        QCOMPARE(m_d.find<QLabel>("chatListEmpty")->isVisible(), !empty.isEmpty());
        if (!empty.isEmpty())
            QCOMPARE(m_d.find<QLabel>("chatListEmpty")->text(), empty);
    }

    void aFilterChipLoadsItsList()
    {
        // Of the five conversations just c1 has the status "esperando_humano", hence the count of
        // 1.
        QCOMPARE(m_d.find<QLabel>("chatWaitingBadge")->text(),
                 QStringLiteral("1 esperando atención"));
        m_d.click("chatFilter_cerrada");
        // Works as a wait because the click marks the list as loading before it returns; otherwise
        // the old rows could be read.
        QTRY_VERIFY(!m_inbox->isListLoading());
        QCOMPARE(rows(m_d.find<QListView>("chatList")), QStringList{"Dario"});
        QVERIFY(m_d.find<QPushButton>("chatFilter_cerrada")->isChecked());
        QVERIFY(!m_d.find<QPushButton>("chatFilter_todas")->isChecked());
        // The badge is hidden under this filter although the inbox still counts one waiting
        // conversation, as the next line shows.
        QVERIFY(!m_d.find<QLabel>("chatWaitingBadge")->isVisible());
        QCOMPARE(m_inbox->waitingCount(), 1);
        // Emptied on the server, so the list changes only after the refresh click. The text for an
        // empty tab differs from the one for a search without matches.
        m_f->builder().chat().setConversations({});
        m_d.click("chatRefresh");
        QTRY_VERIFY(m_d.find<QLabel>("chatListEmpty")->isVisible());
        QCOMPARE(m_d.find<QLabel>("chatListEmpty")->text(),
                 QStringLiteral("No hay conversaciones en esta pestaña."));
    }

    void statusesOfferTheirActions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("waiting") << "c1" << QStringList{"chatAttend"};
        QTest::newRow("attended") << "c2" << QStringList{"chatToBot", "chatClose"};
        QTest::newRow("bot") << "c3" << QStringList{"chatAttend"};
        QTest::newRow("closed") << "c4" << QStringList{"chatReopen"};
        // A status the screen does not handle must offer no button at all rather than a default
        // one.
        QTest::newRow("unknown") << "c5" << QStringList();
    }
    void statusesOfferTheirActions()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, actions);
        m_inbox->openConversation(id);
        QStringList shown;
        // Names are collected in this order, so the expected lists in the data rows have to follow
        // it: chatToBot before chatClose.
        for (const QString name : {"chatAttend", "chatToBot", "chatClose", "chatReopen"}) {
            if (m_d.find(name)->isVisible())
                shown << name;
        }
        QCOMPARE(shown, actions);
    }

    void takingOverMovesTheConversation()
    {
        QListView *list = m_d.find<QListView>("chatList");
        // Item views receive mouse events on their viewport, so the click goes there, at the
        // centre of the first row in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(m_inbox->openConversationId(), std::optional<QString>("c1"));
        QCOMPARE(m_d.find<QLabel>("chatContactName")->text(), QStringLiteral("Ana Pérez"));
        QCOMPARE(m_d.find<QLabel>("chatChannel")->text(), QStringLiteral("Canal: WHATSAPP"));
        QCOMPARE(m_d.find<QLabel>("chatAvatar")->text(), QStringLiteral("A"));
        // Contact name, channel and avatar come from the loaded list and are there at once; the
        // messages need a request and are awaited.
        QTRY_COMPARE(rows(m_d.find<QListView>("chatMessages")),
                     (QStringList{"Hola, ¿tienen stock?", "Te paso con una persona."}));
        m_d.click("chatAttend");
        // The button appears once the status has become "humano", so this waits for the takeover
        // before closing the conversation.
        QTRY_VERIFY(m_d.find("chatToBot")->isVisible());
        QVERIFY(!m_d.find("chatAttend")->isVisible());
        m_d.click("chatClose");
        QTRY_VERIFY(m_d.find("chatReopen")->isVisible());
        // Read from the fake itself, which proves that the change reached the server and not just
        // the buttons. Index 0 is c1, the first one set in init.
        QCOMPARE(m_f->builder().chat().conversations()[0]["status"].toString(),
                 QStringLiteral("cerrada"));
    }

    // Under the "humano" filter the list holds just c2, so c1 is opened without its list entry.
    // The header falls back to a generic visitor on the web channel and no action is offered,
    // since the status is unknown. The messages still load, because they are fetched by
    // conversation id.
    void aHiddenConversationShowsAVisitorWithoutActions()
    {
        m_d.click("chatFilter_humano");
        QTRY_VERIFY(!m_inbox->isListLoading());
        m_inbox->openConversation(QStringLiteral("c1"));
        QCOMPARE(m_d.find<QLabel>("chatContactName")->text(), QStringLiteral("Visitante"));
        QCOMPARE(m_d.find<QLabel>("chatChannel")->text(), QStringLiteral("Canal: WEB"));
        QCOMPARE(m_d.find<QLabel>("chatAvatar")->text(), QStringLiteral("?"));
        for (const QString name : {"chatAttend", "chatToBot", "chatClose", "chatReopen"})
            QVERIFY(!m_d.find(name)->isVisible());
        QTRY_COMPARE(m_d.find<QListView>("chatMessages")->model()->rowCount(), 2);
    }

    void aCompactWindowShowsTheListOrTheConversation()
    {
        QVERIFY(m_d.find("chatPlaceholder")->isVisible());
        m_screen->resize(500, 700);
        // Lets the compact layout settle before the window shrinks further.
        QTest::qWait(20);
        m_screen->resize(320, 700); // the column's wide width does not hold a narrow window
        // A minimum width left over from the wide layout would stop the resize and leave the
        // window wider than 320.
        QCOMPARE(m_screen->width(), 320);
        QVERIFY(!m_d.find("chatConversationView")->isVisible());
        QVERIFY(!m_d.find("chatPlaceholder")->isVisible());
        m_inbox->openConversation(QStringLiteral("c2"));
        // In a compact window the two sides exclude each other: opening a conversation hides the
        // panel and brings up the view with its back button.
        QVERIFY(!m_d.find("chatConversationPanel")->isVisible());
        QVERIFY(m_d.find("chatConversationView")->isVisible());
        QVERIFY(m_d.find("chatBack")->isVisible());
        QVERIFY(!m_d.find("chatHoursButton")->isVisible());
        m_d.click("chatBack");
        // Going back closes the conversation in the inbox too, not just on the screen.
        QVERIFY(!m_inbox->openConversationId());
        QVERIFY(m_d.find("chatConversationPanel")->isVisible());
        QVERIFY(!m_d.find("chatBack")->isVisible());
    }

    void theCopilotDraftsIntoTheField()
    {
        m_inbox->openConversation(QStringLiteral("c2"));
        // The same suggestion is set in the fake and in the slow answer below, so the expected
        // text does not depend on which of them serves the request.
        m_f->builder().chat().setSuggestion(QStringLiteral("  Sí, te lo reservo.  "));
        ScriptedAnswer slow =
            jsonAnswer(200, {{"data", QJsonObject{{"suggestion", "  Sí, te lo reservo.  "}}}});
        // The delay leaves the busy state in place long enough to be checked after the click.
        slow.delayMs = 300;
        // A queued answer goes to the next request, whatever it is. A message load still under way
        // could use it up before the suggestion is asked for.
        QTRY_VERIFY(!m_inbox->areMessagesLoading());
        m_f->builder().http().enqueue(slow);
        QPushButton *suggest = m_d.find<QPushButton>("chatSuggest");
        QCOMPARE(suggest->text(), QStringLiteral("Sugerir respuesta"));
        m_d.click("chatSuggest");
        // The label and the disabled state must change within the click itself, so a second click
        // cannot start another draft.
        QCOMPARE(suggest->text(), QStringLiteral("Redactando..."));
        QVERIFY(!suggest->isEnabled());
        // The blanks around the suggestion are trimmed before it enters the field.
        QTRY_COMPARE(m_d.find<QPlainTextEdit>("chatReply")->toPlainText(),
                     QStringLiteral("Sí, te lo reservo."));
        QVERIFY(suggest->isEnabled());
        QCOMPARE(m_d.snackText(),
                 QStringLiteral("Sugerencia de Copiloto cargada. Podés editarla antes de enviar."));
    }

    void aFailedSendKeepsTheText()
    {
        // Lowered before anything is sent, so the hanging answer turns into a failure after 300 ms
        // instead of many seconds.
        ChatApi::instance().setTimeLimits(300ms, 300ms);
        m_inbox->openConversation(QStringLiteral("c2"));
        QTRY_VERIFY(!m_inbox->areMessagesLoading());
        QPlainTextEdit *reply = m_d.find<QPlainTextEdit>("chatReply");
        m_f->builder().http().enqueue(ScriptedAnswer::hang());
        reply->setPlainText(QStringLiteral("  Te llamo en 5 minutos "));
        m_d.click("chatSend");
        // The field is cleared right on sending, before the outcome is known; the failure then has
        // to bring the text back.
        QVERIFY(reply->toPlainText().isEmpty());
        QTRY_COMPARE(m_d.snackText(),
                     QStringLiteral("No se pudo enviar el mensaje. Revisá tu conexión."));
        // What returns is the trimmed text that was to be sent, not the original with its blanks.
        QCOMPARE(reply->toPlainText(), QStringLiteral("Te llamo en 5 minutos"));

        reply->setFocus();
        // The second try has no scripted answer, so the fake accepts it. Return must send the
        // message and not insert a line break.
        QTest::keyClick(reply, Qt::Key_Return);
        QTRY_COMPARE(rows(m_d.find<QListView>("chatMessages")),
                     (QStringList{"Soy Bruno", "Te llamo en 5 minutos"}));
        QVERIFY(reply->toPlainText().isEmpty());
    }

    void theListKeepsThePlaceUnlessAtTheEnd()
    {
        QJsonArray many;
        // Enough messages to overflow the view; without a scroll range the position checks would
        // mean nothing.
        for (int i = 0; i < 80; ++i)
            many.append(chatMessageJson("cliente", QStringLiteral("Mensaje %1").arg(i), i));
        m_f->builder().chat().setMessages("c2", many);
        m_inbox->openConversation(QStringLiteral("c2"));
        QScrollBar *bar = m_d.find<QListView>("chatMessages")->verticalScrollBar();
        // Until the rows are laid out the range is 0, and the next comparison would pass as 0
        // against 0.
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum()); // opened at the end

        bar->setValue(0);
        many.append(chatMessageJson("cliente", "¿Siguen ahí?", 90));
        m_f->builder().chat().setMessages("c2", many);
        QTRY_COMPARE(m_inbox->messages().size(), 81);
        // Waits about four refresh periods of 100 ms, so that a late jump of the scroll position
        // would show.
        QTest::qWait(400);
        QCOMPARE(bar->value(), 0);

        const int middle = bar->maximum() / 2;
        bar->setValue(middle);
        // An edit at the top, out of view, tests that a refresh keeps the position when existing
        // rows change and not just when rows are added.
        many[0] = chatMessageJson("cliente", "Mensaje 0 corregido", 0); // a change above
        m_f->builder().chat().setMessages("c2", many);
        QTRY_COMPARE(m_inbox->messages().first().content, QStringLiteral("Mensaje 0 corregido"));
        QTest::qWait(400);
        QCOMPARE(bar->value(), middle);

        // At the very end the rule is reversed: the view follows new messages, so the bar must
        // reach the new maximum.
        bar->setValue(bar->maximum());
        many.append(chatMessageJson("cliente", "¿Hola?", 91));
        m_f->builder().chat().setMessages("c2", many);
        QTRY_COMPARE(m_inbox->messages().size(), 82);
        QTRY_COMPARE(bar->value(), bar->maximum());
        // Guards the comparison above against a reset list where both value and maximum are 0.
        QVERIFY(bar->maximum() > 0);
    }

    void timesReadLeniently_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("plain") << "08:30" << QTime(8, 30);
        // Hour and minute are clamped separately: 25 becomes 23 and 99 becomes 59. Negative parts
        // go up to 0.
        QTest::newRow("clamped") << "25:99" << QTime(23, 59);
        // Text without numbers falls back to 09:00, whereas a lone hour such as "7" keeps its
        // value and takes minute 0.
        QTest::newRow("not numbers") << "xx:yy" << QTime(9, 0);
        QTest::newRow("no minute") << "7" << QTime(7, 0);
        QTest::newRow("negative") << "-3:-1" << QTime(0, 0);
    }
    void timesReadLeniently()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(parseTimeText(text), time);
        QCOMPARE(formatTimeText(QTime(7, 5)), QStringLiteral("07:05"));
    }

    void theHoursDialogSavesItsDraft()
    {
        HumanHoursSettings stored;
        stored.humanHoursEnabled = true;
        // An out-of-range time is stored on purpose; the picker has to open at the clamped 23:59.
        stored.endTime = QStringLiteral("25:99");
        stored.days = {1, 3};
        m_inbox->saveHumanHours(stored);
        QTime pickerAt;
        // Capturing by reference is sound because the click that opens the dialog returns only
        // after it has closed, so the locals are still alive while the step runs.
        onNextDialog([&](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("hoursBubbleMessage")->setText(QStringLiteral("   "));
            // Days 1 and 3 were stored as on, so a click turns them off. Day 0 is clicked twice
            // and ends where it began, which leaves no day selected.
            dialog->findChild<QPushButton *>("hoursDay_1")->click();
            dialog->findChild<QPushButton *>("hoursDay_3")->click();
            dialog->findChild<QPushButton *>("hoursDay_0")->click();
            dialog->findChild<QPushButton *>("hoursDay_0")->click();
            // Scheduled before "hoursTo" is clicked. No event loop runs in between, so when the
            // timer fires the active modal widget is the picker and not the hours dialog.
            onNextDialog([&](QDialog *picker) {
                QTimeEdit *edit = picker->findChild<QTimeEdit *>("timePickerEdit");
                pickerAt = edit->time();
                edit->setTime(QTime(7, 5));
                dialogButton(picker, QStringLiteral("Aceptar"))->click();
            });
            dialog->findChild<QPushButton *>("hoursTo")->click();
            QCOMPARE(dialog->findChild<QPushButton *>("hoursTo")->text(),
                     QStringLiteral("Hasta 07:05"));
            dialogButton(dialog, QStringLiteral("Guardar"))->click();
        });
        m_d.click("chatHoursButton");
        QCOMPARE(pickerAt, QTime(23, 59));
        const HumanHoursSettings saved = m_inbox->humanHours();
        // The message typed was blank, so saving puts the default text in its place.
        QCOMPARE(saved.bubbleMessage, HumanHoursSettings().bubbleMessage);
        QCOMPARE(saved.days, QList<int>());
        QCOMPARE(saved.endTime, QStringLiteral("07:05"));
        // Reads the stored preference as raw JSON, so the test covers what was written and not
        // just the inbox's copy in memory.
        const QJsonObject written =
            QJsonDocument::fromJson(
                m_f->preferences().stringValue(kHumanHoursPreference).value_or(QString()).toUtf8())
                .object();
        QVERIFY(written.value("days").toArray().isEmpty());
        QCOMPARE(written.value("bubbleMessage").toString(), HumanHoursSettings().bubbleMessage);

        // Changes live in the dialog's draft until "Guardar": cancelling after turning day 6 on
        // leaves the saved list empty.
        onNextDialog([&](QDialog *dialog) {
            dialog->findChild<QPushButton *>("hoursDay_6")->click();
            dialogButton(dialog, QStringLiteral("Cancelar"))->click();
        });
        m_d.click("chatHoursButton");
        QCOMPARE(m_inbox->humanHours().days, QList<int>());
    }

private:
    // Members are destroyed in reverse order, so even without cleanup the screen would go before
    // the inbox and the inbox before the fixture.
    std::unique_ptr<StoreBuilderFixture> m_f;
    std::unique_ptr<ChatInbox> m_inbox;
    std::unique_ptr<ChatHubScreen> m_screen;
    WidgetDriver m_d;
};

QTEST_MAIN(TstChatHub)
#include "tst_chat_hub.moc"
