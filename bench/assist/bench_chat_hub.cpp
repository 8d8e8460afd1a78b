// The chat hub's work on the interface thread when a poll answers and when the operator
// types a search: a 3 s poll of a 1,000-message conversation read from its reply and
// compared with the list held (unchanged, or with one new message, which the open
// conversation's view then adds, lays out and paints), and a keystroke over 500
// conversations (filtered, laid out and painted).
#include "assist/screens/ChatConversationList.h"
#include "assist/screens/ChatMessageList.h"
#include "assist/ChatRecords.h"

#include "cloud/CloudReplies.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"
#include "support/BenchClock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>

namespace {

// Times three paths through the chat models and views, on message and conversation data built in
// memory without a network. The two poll benchmarks share one open conversation that lasts for the
// whole run, and the appending one lengthens it. The unchanged poll therefore has to run first,
// while the list still holds the kMessages entries its reply contains. The search benchmark uses a
// view and model of its own.
constexpr int kMessages = 1000;
constexpr int kConversations = 500;

// Depends on nothing but i, so a reply of n + 1 messages starts with the same n messages as a
// reply of n; the comparison in the poll benchmarks relies on this. Message 4, for example, has
// the role "bot" (4 % 3 = 1) and the time 09:01:20 UTC (80 s after nine).
QJsonObject message(int i)
{
    static const char *roles[] = {"cliente", "bot", "humano"};
    const QDateTime at = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC).addSecs(i * 20);
    return {{QStringLiteral("id"), QStringLiteral("m-%1").arg(i)},
            {QStringLiteral("conversationId"), QStringLiteral("c-1")},
            {QStringLiteral("role"), QLatin1String(roles[i % 3])},
            {QStringLiteral("content"),
             QStringLiteral("Mensaje %1: ¿tienen la remera azul en talle M? Si es así, "
                            "¿cuánto sale el envío a Rosario?")
                 .arg(i)},
            {QStringLiteral("createdAt"), at.toString(Qt::ISODateWithMs)},
            {QStringLiteral("meta"), QJsonValue::Null}};
}

// The body of the messages reply as the service sends it.
QByteArray threadReply(int count)
{
    QJsonArray messages;
    for (int i = 0; i < count; ++i)
        messages.append(message(i));
    const QJsonObject data{
        {QStringLiteral("conversation"),
         QJsonObject{{QStringLiteral("id"), QStringLiteral("c-1")},
                     {QStringLiteral("status"), QStringLiteral("humano")}}},
        {QStringLiteral("contact"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Ana")}}},
        {QStringLiteral("messages"), messages}};
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), data}})
        .toJson(QJsonDocument::Compact);
}

// Starts from the raw bytes, so a caller that times it counts the JSON decoding as well as the
// building of the thread.
ChatThread readReply(const QByteArray &body)
{
    return chatThreadFromJson(replyData(decodeJsonObject(body)));
}

// The open conversation's list, laid out and painted with its 1,000 messages.
struct OpenConversation
{
    QListView view;
    ChatMessageModel model;
    // The list a poll is compared with. It has to match what the model shows, so whoever replaces
    // it also appends the new messages to the model.
    QList<ChatMessage> held;

    OpenConversation()
    {
        view.setModel(&model);
        view.setItemDelegate(new ChatBubbleDelegate(&view));
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setResizeMode(QListView::Adjust);
        view.resize(760, 520);
        view.show();
        // The first list takes the same route from JSON as each later poll, so the comparison is
        // between lists built alike.
        held = readReply(threadReply(kMessages)).messages;
        model.setMessages(held);
        // Lays the items out now instead of leaving it to a later event; no event loop runs
        // between these calls.
        view.doItemsLayout();
        view.scrollToBottom();
        // Grabbing the viewport paints it at once, so the first paint of the view falls here and
        // not in a timed loop.
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
};

// One for the run: each repetition polls the conversation as it stands.
OpenConversation &openConversation()
{
    // Created on the first call, which has to come after main has made the QApplication. It is
    // never deleted, so no widget is destroyed after that application has gone.
    static OpenConversation *open = new OpenConversation;
    return *open;
}

void BM_PollUnchanged(benchmark::State &state)
{
    OpenConversation &open = openConversation();
    // Built once outside the loop: writing the reply is the service's work and stays out of the
    // measured time.
    const QByteArray body = threadReply(kMessages);
    for (auto _ : state) {
        const ChatThread fetched = readReply(body);
        if (chatListChange(open.held, fetched.messages) != ChatListChange::Same)
            state.SkipWithError("the list changed");
    }
}
// One iteration per repetition gives 31 separate samples, of which only the aggregates are
// printed.
BENCHMARK(BM_PollUnchanged)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

void BM_PollOneNewMessage(benchmark::State &state)
{
    OpenConversation &open = openConversation();
    for (auto _ : state) {
        state.PauseTiming();
        // One message more than the list holds, so the reply grows with the conversation: 1,001
        // messages in the first repetition, 1,002 in the second. Building it is paused out of the
        // time.
        const QByteArray body = threadReply(int(open.held.size()) + 1);
        state.ResumeTiming();
        const ChatThread fetched = readReply(body);
        if (chatListChange(open.held, fetched.messages) != ChatListChange::Appended)
            state.SkipWithError("no new message");
        // Taken before held is replaced: with 1,000 messages held it is 1000, the index of the new
        // one. Read afterwards it would be 1001, past the last message.
        const int first = int(open.held.size());
        open.held = fetched.messages;
        open.model.appendFrom(open.held, first);
        open.view.doItemsLayout();
        open.view.scrollToBottom();
        benchmark::DoNotOptimize(open.view.viewport()->grab());
    }
    // Rises by one with each repetition, because the conversation outlives them.
    state.counters["messages"] = double(open.model.rowCount());
}
BENCHMARK(BM_PollOneNewMessage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

void BM_SearchKeystroke(benchmark::State &state)
{
    QList<ChatConversation> conversations;
    for (int i = 0; i < kConversations; ++i) {
        ChatConversation conversation;
        conversation.id = QStringLiteral("c-%1").arg(i);
        // Every fourth conversation waits for a person, 125 of the 500.
        conversation.status = i % 4 ? QStringLiteral("bot") : QStringLiteral("esperando_humano");
        conversation.contactName = QStringLiteral("Cliente %1 Pérez").arg(i);
        // Identifiers step by 7, so "vis-49" belongs to conversation 7 and also begins those of
        // conversations 70 (vis-490) and 71 (vis-497).
        conversation.visitorId = QStringLiteral("vis-%1").arg(i * 7);
        conversation.lastMessageAt = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(i * 60);
        conversations << conversation;
    }
    QListView view;
    ChatConversationModel model;
    view.setModel(&model);
    view.setItemDelegate(new ChatTileDelegate(&view));
    // Lets the view take one item's size for all of them instead of asking the delegate for each
    // row during layout.
    view.setUniformItemSizes(true);
    view.resize(340, 600);
    view.show();
    model.setConversations(conversations, QString());
    const QStringList typed{QStringLiteral("c"), QStringLiteral("cl"), QStringLiteral("cliente 4"),
                            QStringLiteral("vis-49"), QStringLiteral("")};
    int i = 0;
    for (auto _ : state) {
        model.setConversations(conversations, typed.at(i++ % typed.size()));
        view.doItemsLayout();
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
}
BENCHMARK(BM_SearchKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(41)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock clock;
    // Qt reads the platform when the application object is constructed, so this has to be set
    // before it; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyTheme(themeForPreset(QStringLiteral("Claro")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
