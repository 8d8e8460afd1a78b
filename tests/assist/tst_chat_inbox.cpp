// The operator chat inbox against the fake store builder: the five calls, the records they
// read, the polled list and open conversation, and the banner and hours settings. JSON texts
// of the tables are written with ' for ".
#include "assist/ChatApi.h"
#include "assist/ChatInbox.h"
#include "assist/HumanHoursJson.h"

#include "support/FixedClock.h"
#include "support/JsonKeysInOrder.h"
#include "support/StoreBuilderFixture.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"
#include "sync/MachineIdentifier.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(ScriptedAnswer)

namespace {

const QString kList = QStringLiteral("/erp/chat/conversations");

ScriptedAnswer delayed(const QJsonObject &data, int ms)
{
    ScriptedAnswer answer = jsonAnswer(200, {{QStringLiteral("data"), data}});
    answer.delayMs = ms;
    return answer;
}

QJsonObject listOf(const QJsonArray &items)
{
    return {{QStringLiteral("items"), items}};
}

QStringList ids(const QList<ChatConversation> &conversations)
{
    QStringList found;
    for (const ChatConversation &conversation : conversations)
        found << conversation.id;
    return found;
}

QStringList contents(const QList<ChatMessage> &messages)
{
    QStringList found;
    for (const ChatMessage &message : messages)
        found << message.content;
    return found;
}

} // namespace

class TstChatInbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<StoreBuilderFixture>();
        m_f->builder().registerMachine(QCoro::waitFor(machineIdentifier()));
        FakeChatService &chat = m_f->builder().chat();
        chat.setConversations({chatConversationJson("c1", "esperando_humano", "Ana Pérez"),
                               chatConversationJson("c2", "humano", "Bruno", "vis-2"),
                               chatConversationJson("c3", "esperando_humano", "Carla")});
        chat.setMessages("c1", {chatMessageJson("cliente", "Hola", 1),
                                chatMessageJson("bot", "¿En qué te ayudo?", 2)});
        chat.setMessages("c2", {chatMessageJson("cliente", "Soy Bruno", 1)});
    }
    void cleanup()
    {
        ChatApi::instance().setTimeLimits(15s, 30s);
        m_f.reset();
    }

    void recordsTakeTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("fields"); // id, status, channel, contactName, visitorId
        QTest::newRow("bare") << QByteArray("{}") << QStringList{"", "bot", "web", "Visitante", ""};
        QTest::newRow("nulls") << QByteArray(
            "{'id':null,'status':null,'channel':null,'contact':null}")
                               << QStringList{"", "bot", "web", "Visitante", ""};
        QTest::newRow("numbers as text") << QByteArray(
            "{'id':42,'status':'humano','channel':'meli','contact':{'name':'Ana','visitorId':7}}")
                                         << QStringList{"42", "humano", "meli", "Ana", "7"};
        QTest::newRow("unknown status kept")
            << QByteArray("{'status':'archivada'}")
            << QStringList{"", "archivada", "web", "Visitante", ""};
    }
    void recordsTakeTheirDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, fields);
        const ChatConversation read =
            chatConversationFromJson(QJsonDocument::fromJson(json.replace('\'', '"')).object());
        QCOMPARE(
            (QStringList{read.id, read.status, read.channel, read.contactName, read.visitorId}),
            fields);
    }

    void unreadableTimesGiveTheMomentOfReading()
    {
        const DateTime now = DateTime::fromLocal(2026, 3, 2, 11, 30);
        FixedClock clock(now);
        const QJsonObject bad{{QStringLiteral("lastMessageAt"), QStringLiteral("ayer")},
                              {QStringLiteral("createdAt"), 5}};
        QCOMPARE(chatConversationFromJson(bad).lastMessageAt, now.toLocalQDateTime());
        QCOMPARE(chatMessageFromJson(bad).createdAt, now.toLocalQDateTime());
        const ChatMessage message = chatMessageFromJson(chatMessageJson("bot", "x", 5));
        QCOMPARE(message.createdAt, QDateTime(QDate(2026, 3, 2), QTime(10, 5), Qt::UTC));
        QCOMPARE(message.createdAt.timeSpec(), Qt::LocalTime);
        QCOMPARE(chatMessageFromJson({}).role, QStringLiteral("cliente"));
    }

    void membersOfAnotherKindMakeTheReplyUnreadable()
    {
        QVERIFY_THROWS_EXCEPTION(
            UnreadableChatReply,
            chatConversationFromJson({{QStringLiteral("assignedAccountId"), 3}}));
        QVERIFY_THROWS_EXCEPTION(UnreadableChatReply,
                                 chatMessageFromJson({{QStringLiteral("meta"), "x"}}));
        chatConversationFromJson({{QStringLiteral("assignedAccountId"), "acc-1"}});
        chatMessageFromJson({{QStringLiteral("meta"), QJsonValue::Null}});
    }

    void aFetchedListIsTheSameLongerOrReplaced_data()
    {
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("fetched");
        QTest::addColumn<int>("change");
        QTest::newRow("same") << QStringList{"a", "b"} << QStringList{"a", "b"}
                              << int(ChatListChange::Same);
        QTest::newRow("both empty") << QStringList() << QStringList() << int(ChatListChange::Same);
        QTest::newRow("more at the end")
            << QStringList{"a"} << QStringList{"a", "b", "c"} << int(ChatListChange::Appended);
        QTest::newRow("first arrive")
            << QStringList() << QStringList{"a"} << int(ChatListChange::Appended);
        QTest::newRow("changed above")
            << QStringList{"a", "b"} << QStringList{"x", "b", "c"} << int(ChatListChange::Replaced);
        QTest::newRow("shorter") << QStringList{"a", "b"} << QStringList{"a"}
                                 << int(ChatListChange::Replaced);
    }
    void aFetchedListIsTheSameLongerOrReplaced()
    {
        QFETCH(QStringList, held);
        QFETCH(QStringList, fetched);
        QFETCH(int, change);
        const auto messages = [](const QStringList &texts) {
            QList<ChatMessage> list;
            for (const QString &text : texts)
                list.append(chatMessageFromJson(chatMessageJson("cliente", text, 1)));
            return list;
        };
        QCOMPARE(int(chatListChange(messages(held), messages(fetched))), change);
    }

    void theListAsksForTheStatusAfterTheAuthQuery_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all") << QString() << QStringList{"c1", "c2", "c3"};
        QTest::newRow("waiting") << "esperando_humano" << QStringList{"c1", "c3"};
    }
    void theListAsksForTheStatusAfterTheAuthQuery()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(QCoro::waitFor(ChatApi::instance().fetchConversations(status))), expected);
        const RecordedRequest request = m_f->builder().requestsTo(kList).last();
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        const QString query = request.query.toString(QUrl::FullyEncoded);
        QVERIFY(query.startsWith(QStringLiteral("license_key=")));
        QCOMPARE(query.endsWith(QStringLiteral("&status=") + status), !status.isEmpty());
        QCOMPARE(request.query.hasQueryItem(QStringLiteral("status")), !status.isEmpty());
    }

    void failedListsAreEmpty_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::newRow("500") << jsonAnswer(500,
                                           {{QStringLiteral("error"), QStringLiteral("caído")}});
        QTest::newRow("not JSON") << ScriptedAnswer::withStatus(200, "<html>");
        QTest::newRow("unreadable member")
            << jsonAnswer(200, {{QStringLiteral("data"),
                                 listOf({QJsonObject{{QStringLiteral("id"), "x"},
                                                     {QStringLiteral("assignedAccountId"), 1}}})}});
        QTest::newRow("hang") << ScriptedAnswer::hang();
    }
    void failedListsAreEmpty()
    {
        QFETCH(ScriptedAnswer, answer);
        ChatApi::instance().setTimeLimits(300ms, 300ms);
        m_f->builder().http().enqueue(answer);
        QVERIFY(QCoro::waitFor(ChatApi::instance().fetchConversations(QString())).isEmpty());
    }

    void failuresAreLoggedWithoutKeyOrAddress()
    {
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        ChatApi::instance().setTimeLimits(300ms, 300ms);
        m_f->builder().http().enqueue(
            jsonAnswer(500, {{QStringLiteral("error"), QStringLiteral("caído")}}));
        QCoro::waitFor(ChatApi::instance().fetchConversations(QStringLiteral("humano")));
        m_f->builder().http().enqueue(ScriptedAnswer::hang());
        QCoro::waitFor(ChatApi::instance().sendHumanReply("c1", "hola"));
        qInstallMessageHandler(previous);
        QCOMPARE(logged, (QStringList{"Error en fetchConversations (500): {\"error\":\"caído\"}",
                                      "Excepción en sendHumanReply: El servidor no respondió."}));
    }

    void aThreadJoinsTheContactToItsConversation()
    {
        const ChatThread thread = QCoro::waitFor(ChatApi::instance().fetchMessages("c2"));
        QVERIFY(thread.conversation);
        QCOMPARE(thread.conversation->contactName, QStringLiteral("Bruno"));
        QCOMPARE(thread.conversation->visitorId, QStringLiteral("vis-2"));
        QCOMPARE(contents(thread.messages), QStringList{"Soy Bruno"});
        const ChatThread missing = QCoro::waitFor(ChatApi::instance().fetchMessages("nadie"));
        QVERIFY(!missing.conversation);
        QVERIFY(missing.messages.isEmpty());
    }

    void anIdStaysOnePathSegment()
    {
        const QString id = QStringLiteral("a/../b?x");
        m_f->builder().chat().setConversations({chatConversationJson(id, "humano", "Raro")});
        m_f->builder().chat().setMessages(id, {chatMessageJson("cliente", "hola", 1)});
        const ChatThread thread = QCoro::waitFor(ChatApi::instance().fetchMessages(id));
        QCOMPARE(contents(thread.messages), QStringList{"hola"});
        QVERIFY(QCoro::waitFor(ChatApi::instance().updateStatus(id, "cerrada")));
        const QList<RecordedRequest> requests = m_f->builder().http().requests();
        QCOMPARE(requests[requests.size() - 2].encodedPath, kList + "/a%2F..%2Fb%3Fx/messages");
        QCOMPARE(requests.last().encodedPath, kList + "/a%2F..%2Fb%3Fx");
        QCOMPARE(requests.last().method, QByteArray("PATCH"));
        QCOMPARE(m_f->builder().chat().conversations()[0]["status"].toString(),
                 QStringLiteral("cerrada"));
    }

    void writesPutTheirOwnKeysBeforeTheAuth()
    {
        const std::optional<ChatMessage> sent = QCoro::waitFor(
            ChatApi::instance().sendHumanReply("c1", QStringLiteral("  Ya te ayudo  ")));
        QVERIFY(sent);
        QCOMPARE(sent->role, QStringLiteral("humano"));
        QCOMPARE(sent->content, QStringLiteral("Ya te ayudo"));
        QVERIFY(QCoro::waitFor(ChatApi::instance().updateStatus("c1", "humano")));
        const QList<RecordedRequest> requests = m_f->builder().http().requests();
        const RecordedRequest post = requests[requests.size() - 2];
        QCOMPARE(keysInOrder(post.body), (QStringList{"content", "license_key", "machine_id"}));
        QVERIFY(post.query.hasQueryItem(QStringLiteral("license_key")));
        QCOMPARE(keysInOrder(requests.last().body),
                 (QStringList{"status", "license_key", "machine_id"}));
    }

    void failedWritesGiveNothing()
    {
        ChatApi::instance().setTimeLimits(300ms, 300ms);
        m_f->builder().http().enqueue(jsonAnswer(500, {}));
        QVERIFY(!QCoro::waitFor(ChatApi::instance().sendHumanReply("c1", "hola")));
        m_f->builder().http().enqueue(ScriptedAnswer::hang());
        QVERIFY(!QCoro::waitFor(ChatApi::instance().getCopilotSuggestion("c1")));
        QVERIFY(!QCoro::waitFor(ChatApi::instance().updateStatus("nadie", "bot")));
    }

    void theCopilotDraftIsTextOrNothing()
    {
        m_f->builder().chat().setSuggestion(QStringLiteral("Tenemos stock, ¿te lo reservo?"));
        QCOMPARE(QCoro::waitFor(ChatApi::instance().getCopilotSuggestion("c1")),
                 std::optional<QString>(QStringLiteral("Tenemos stock, ¿te lo reservo?")));
        QCOMPARE(keysInOrder(m_f->builder().http().requests().last().body),
                 (QStringList{"license_key", "machine_id"}));
        m_f->builder().chat().setSuggestion(std::nullopt);
        QVERIFY(!QCoro::waitFor(ChatApi::instance().getCopilotSuggestion("c1")));
    }

    void theListLoadsWhenWatchedAndCountsTheWaiting()
    {
        ChatInbox inbox;
        QVERIFY(inbox.isListLoading());
        inbox.setWatched(true);
        QTRY_VERIFY(!inbox.isListLoading());
        QCOMPARE(ids(inbox.conversations()), (QStringList{"c1", "c2", "c3"}));
        QCOMPARE(inbox.waitingCount(), 2);
    }

    void theCountIgnoresTheFilter()
    {
        ChatInbox inbox;
        inbox.setFilter("humano");
        inbox.setWatched(true);
        QTRY_VERIFY(!inbox.isListLoading());
        QCOMPARE(ids(inbox.conversations()), QStringList{"c2"});
        QTRY_COMPARE(inbox.waitingCount(), 2);
        const RecordedRequest last = m_f->builder().requestsTo(kList).last();
        QCOMPARE(last.query.queryItemValue("status"), QStringLiteral("esperando_humano"));
    }

    void aFilterChangeDuringALoadShowsOnlyTheNewList()
    {
        ChatInbox inbox;
        QList<QStringList> shown;
        connect(&inbox, &ChatInbox::conversationsChanged, this, [&] {
            if (!inbox.isListLoading())
                shown << ids(inbox.conversations());
        });
        m_f->builder().http().enqueue(
            delayed(listOf({chatConversationJson("viejo", "bot", "Viejo")}), 300));
        inbox.setWatched(true);
        QTRY_COMPARE(m_f->builder().requestsTo(kList).size(), 1);
        inbox.setFilter("humano");
        inbox.refreshConversations();
        QVERIFY(inbox.isListLoading());
        QTRY_VERIFY(!inbox.isListLoading());
        QCOMPARE(shown, QList<QStringList>{QStringList{"c2"}});
    }

    void ticksDuringALoadDoNothing()
    {
        ChatInbox inbox({50ms, 10s});
        m_f->builder().http().enqueue(delayed(listOf({}), 400));
        inbox.setWatched(true);
        QTest::qWait(300);
        QCOMPARE(m_f->builder().requestsTo(kList).size(), 1);
        QTRY_COMPARE(ids(inbox.conversations()), (QStringList{"c1", "c2", "c3"}));
    }

    void aRefreshDuringALoadRunsOnceMoreAfterIt()
    {
        ChatInbox inbox;
        m_f->builder().http().enqueue(delayed(listOf({}), 300));
        inbox.setWatched(true);
        QTRY_COMPARE(m_f->builder().requestsTo(kList).size(), 1);
        inbox.refreshConversations();
        inbox.refreshConversations();
        QTRY_COMPARE(ids(inbox.conversations()), (QStringList{"c1", "c2", "c3"}));
        QTest::qWait(100);
        QCOMPARE(m_f->builder().requestsTo(kList).size(), 2);
    }

    void theOpenConversationPollsItsMessages()
    {
        ChatInbox inbox({10s, 50ms});
        inbox.setScreenWatching(true);
        inbox.openConversation(QStringLiteral("c1"));
        QVERIFY(inbox.areMessagesLoading());
        QTRY_COMPARE(contents(inbox.messages()), (QStringList{"Hola", "¿En qué te ayudo?"}));
        QSignalSpy appended(&inbox, &ChatInbox::messagesAppended);
        QSignalSpy reset(&inbox, &ChatInbox::messagesReset);
        QJsonArray grown = m_f->builder().chat().messages("c1");
        grown.append(chatMessageJson("cliente", "¿Hay talle M?", 3));
        m_f->builder().chat().setMessages("c1", grown);
        QTRY_COMPARE(appended.size(), 1);
        QCOMPARE(appended[0][0].toInt(), 2);
        QTest::qWait(200); // unchanged polls tell nothing
        QCOMPARE(appended.size(), 1);
        QCOMPARE(reset.size(), 0);

        inbox.openConversation(QStringLiteral(""));
        QVERIFY(!inbox.openConversationId());
        QVERIFY(inbox.messages().isEmpty());
        QTest::qWait(100); // a poll already under way
        const qsizetype asked = m_f->builder().http().requests().size();
        QTest::qWait(200);
        QCOMPARE(m_f->builder().http().requests().size(), asked);
    }

    void aLateLoadOrReplyForAnotherConversationIsDropped()
    {
        ChatInbox inbox;
        inbox.openConversation(QStringLiteral("c1"));
        QTRY_VERIFY(!inbox.areMessagesLoading());
        m_f->builder().http().enqueue(delayed(
            {{QStringLiteral("messages"), QJsonArray{chatMessageJson("cliente", "tarde", 9)}}},
            300));
        const qsizetype asked = m_f->builder().http().requests().size();
        inbox.reloadMessages();
        QTRY_COMPARE(m_f->builder().http().requests().size(), asked + 1);
        inbox.openConversation(QStringLiteral("c2"));
        QTRY_COMPARE(contents(inbox.messages()), QStringList{"Soy Bruno"});
        QTest::qWait(400);
        QCOMPARE(contents(inbox.messages()), QStringList{"Soy Bruno"});

        m_f->builder().http().enqueue(delayed(
            {{QStringLiteral("message"), chatMessageJson("humano", "para Bruno", 9)}}, 300));
        const qsizetype before = m_f->builder().http().requests().size();
        const auto sending = inbox.sendOperatorReply(QStringLiteral("para Bruno"));
        QTRY_COMPARE(m_f->builder().http().requests().size(), before + 1);
        inbox.openConversation(QStringLiteral("c1"));
        QVERIFY(QCoro::waitFor(sending));
        QTRY_COMPARE(contents(inbox.messages()), (QStringList{"Hola", "¿En qué te ayudo?"}));
    }

    void aReplyIsAppendedAndABlankOneSendsNothing()
    {
        ChatInbox inbox;
        QVERIFY(!QCoro::waitFor(inbox.sendOperatorReply(QStringLiteral("hola"))));
        inbox.openConversation(QStringLiteral("c2"));
        QTRY_VERIFY(!inbox.areMessagesLoading());
        const qsizetype asked = m_f->builder().http().requests().size();
        QVERIFY(!QCoro::waitFor(inbox.sendOperatorReply(QStringLiteral("   "))));
        QCOMPARE(m_f->builder().http().requests().size(), asked);
        QVERIFY(QCoro::waitFor(inbox.sendOperatorReply(QStringLiteral("Ya te atiendo"))));
        QCOMPARE(contents(inbox.messages()), (QStringList{"Soy Bruno", "Ya te atiendo"}));
        QVERIFY(inbox.isListLoading()); // the list reloads
        QTRY_VERIFY(!inbox.isListLoading());
        m_f->builder().http().enqueue(jsonAnswer(500, {}));
        QVERIFY(!QCoro::waitFor(inbox.sendOperatorReply(QStringLiteral("otra"))));
        QCOMPARE(inbox.messages().size(), 2);
    }

    void aStatusChangeReloadsTheConversationAndTheList()
    {
        ChatInbox inbox;
        QVERIFY(!QCoro::waitFor(inbox.changeConversationStatus("humano")));
        inbox.openConversation(QStringLiteral("c1"));
        QTRY_VERIFY(!inbox.areMessagesLoading());
        QVERIFY(QCoro::waitFor(inbox.changeConversationStatus("humano")));
        QTRY_VERIFY(!inbox.isListLoading());
        QCOMPARE(inbox.conversations()[0].status, QStringLiteral("humano"));
        QCOMPARE(inbox.waitingCount(), 1);
    }

    void theCopilotIsBusyWhileItDrafts()
    {
        ChatInbox inbox;
        m_f->builder().chat().setSuggestion(QStringLiteral("Borrador"));
        const auto asking = inbox.copilotSuggestion(QStringLiteral("c1"));
        QVERIFY(inbox.isCopilotBusy());
        QVERIFY(!QCoro::waitFor(inbox.copilotSuggestion(QStringLiteral("c1"))));
        QCOMPARE(QCoro::waitFor(asking), std::optional<QString>(QStringLiteral("Borrador")));
        QVERIFY(!inbox.isCopilotBusy());
    }

    void aNewSessionForgetsTheInbox()
    {
        ChatInbox inbox;
        inbox.setWatched(true);
        inbox.openConversation(QStringLiteral("c1"));
        QTRY_COMPARE(inbox.waitingCount(), 2);
        inbox.reset();
        QCOMPARE(inbox.waitingCount(), 0);
        QVERIFY(!inbox.openConversationId());
        QVERIFY(inbox.conversations().isEmpty());
    }

    void hoursReadMemberByMember_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("encoded");
        const QString message =
            QStringLiteral("Hay clientes esperando un asistente humano en el chatbot.");
        QTest::newRow("empty")
            << QByteArray("{}")
            << "{'bubbleEnabled':true,'bubbleMessage':'" + message
                   + "','humanHoursEnabled':false,'startTime':'09:00','endTime':'18:00','days':[1,2,3,4,5]}";
        QTest::newRow("days filtered")
            << QByteArray("{'days':['1',7,'x',0],'bubbleEnabled':'no','humanHoursEnabled':'true'}")
            << "{'bubbleEnabled':true,'bubbleMessage':'" + message
                   + "','humanHoursEnabled':false,'startTime':'09:00','endTime':'18:00','days':[1,0]}";
        QTest::newRow("shapes")
            << QByteArray("{'bubbleEnabled':false,'bubbleMessage':'  ','humanHoursEnabled':true,"
                          "'startTime':'9:00','endTime':' 25:99 ','days':[]}")
            << "{'bubbleEnabled':false,'bubbleMessage':'" + message
                   + "','humanHoursEnabled':true,'startTime':'09:00','endTime':'25:99','days':[]}";
        QTest::newRow("days not a list")
            << QByteArray("{'days':'1,2','bubbleMessage':' Ya vamos '}")
            << "{'bubbleEnabled':true,'bubbleMessage':'Ya vamos',"
               "'humanHoursEnabled':false,'startTime':'09:00','endTime':'18:00','days':[1,2,3,4,5]}";
    }
    void hoursReadMemberByMember()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, encoded);
        QCOMPARE(humanHoursToJson(
                     humanHoursFromJson(QJsonDocument::fromJson(json.replace('\'', '"')).object())),
                 encoded.replace(QLatin1Char('\''), QLatin1Char('"')));
    }

    void storedHoursAreSharedByEveryProfile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("days");
        QTest::newRow("object") << "{'days':[6,0]}" << QList<int>{6, 0};
        QTest::newRow("not an object") << "[1,2]" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("not JSON") << "{días" << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("message of another kind")
            << "{'days':[6],'bubbleMessage':5}" << QList<int>{1, 2, 3, 4, 5};
    }
    void storedHoursAreSharedByEveryProfile()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, days);
        m_f->preferences().setString(kHumanHoursPreference,
                                     stored.replace(QLatin1Char('\''), QLatin1Char('"')));
        ChatInbox inbox;
        QCOMPARE(inbox.humanHours().days, days);
        HumanHoursSettings saved;
        saved.days = {0};
        QSignalSpy changed(&inbox, &HelpdeskFeed::changed);
        inbox.saveHumanHours(saved);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(inbox.humanHours().days, QList<int>{0});
        QCOMPARE(m_f->preferences().stringValue("vdx_erp_chat_human_schedule_v1"),
                 std::optional<QString>(humanHoursToJson(saved)));
        QVERIFY(!m_f->preferences().contains(profileKey(kHumanHoursPreference)));
    }

private:
    std::unique_ptr<StoreBuilderFixture> m_f;
};

QTEST_MAIN(TstChatInbox)
#include "tst_chat_inbox.moc"
