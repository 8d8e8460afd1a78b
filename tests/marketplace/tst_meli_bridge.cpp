// The bridge operations against the fake bridge: what each sends (method, path, members in
// order, members left out) and how a reply is read.

#include "support/FakeMeliBridge.h"
#include "support/JsonKeysInOrder.h"

#include "marketplace/MeliBridge.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QTest>

#include <functional>

namespace {

using Operation = std::function<QCoro::Task<QJsonObject>(CloudApiClient)>;

// Maps the name each data row carries to one bridge call with fixed arguments, because a row holds
// plain values while a call needs code. The expected paths and members in
// operationsSendTheirMembers_data belong to these arguments, so the two tables change together. A
// row naming an operation that is absent here gets an empty std::function, and calling that
// throws.
QHash<QString, Operation> operations()
{
    return {
        {"connect", [](CloudApiClient c) { return connectMeliAccount(c); }},
        {"status", [](CloudApiClient c) { return fetchMeliStatus(c); }},
        {"disconnect", [](CloudApiClient c) { return disconnectMeliAccount(c, 7); }},
        {"questions", [](CloudApiClient c) { return listMeliQuestions(c, "UNANSWERED", true); }},
        {"answer", [](CloudApiClient c) { return answerMeliQuestion(c, "  Sí, hay.  ", 3, 41); }},
        {"itemsMap", [](CloudApiClient c) { return fetchMeliItemsMap(c); }},
        {"itemStatus", [](CloudApiClient c) { return setMeliItemStatus(c, "MLA1", "paused"); }},
        {"itemStatusNoId", [](CloudApiClient c) { return setMeliItemStatus(c, "", "active"); }},
        {"unpublish", [](CloudApiClient c) { return unpublishMeliItem(c, "MLA1"); }},
        {"unpublishNoId", [](CloudApiClient c) { return unpublishMeliItem(c, QString()); }},
        {"updateAll", [](CloudApiClient c) { return updateMeliItem(c, 12.5, "p-1", 4, 3); }},
        {"updateStock", [](CloudApiClient c) { return updateMeliItem(c, std::nullopt, "p-1", 4); }},
        {"categories", [](CloudApiClient c) { return listMeliCategories(c); }},
        {"publishFull",
         [](CloudApiClient c) {
             // Every field is filled, so every member that may be left out shows up in the
             // request. The values differ from one another, which makes two swapped fields visible
             // in the expected JSON.
             return publishMeliItem(c, {"p-1",
                                        "MLA5",
                                        "Mate",
                                        "De calabaza",
                                        99.5,
                                        3,
                                        "used",
                                        true,
                                        {"https://img.test/1.png"}});
         }},
        {"publishBare",
         [](CloudApiClient c) {
             // Title, description and pictures are empty, and the matching row expects those three
             // members to be absent. Free shipping is false but still expected, since false is a
             // value and not a missing one.
             return publishMeliItem(c, {"p-1", "MLA5", "", "", 10, 1, "new", false, {}});
         }},
        {"orders", [](CloudApiClient c) { return fetchMeliOrders(c, true); }},
        {"shipments", [](CloudApiClient c) { return fetchMeliShipments(c); }},
        {"createShipment",
         [](CloudApiClient c) { return createMeliShipment(c, 2000001234567890); }},
        {"label", [](CloudApiClient c) { return fetchMeliShipmentLabel(c, 55); }},
        {"receivedSale", [](CloudApiClient c) { return markMeliOrderReceived(c, 9, "ML:9"); }},
        {"receivedError",
         [](CloudApiClient c) { return markMeliOrderReceived(c, 9, QString(), "Falló"); }},
    };
}

// Which error the call raised ("none" when it answered): waitFor cannot carry one.
QCoro::Task<QString> raisedBy(QCoro::Task<QJsonObject> call)
{
    try {
        // An error raised inside the call surfaces at this co_await, in the coroutine's own frame,
        // where the handlers below can turn it into a word the test compares.
        co_await std::move(call);
    } catch (const CloudReplyError &) {
        co_return QStringLiteral("reply");
    } catch (const HttpTransportError &) {
        co_return QStringLiteral("transport");
    }
    co_return QStringLiteral("none");
}

} // namespace

// The member test is driven by data: each row names an operation, the test runs it and inspects
// what the fake recorded. The other tests cover the status query, the readers for replies and the
// errors a call raises.
class MeliBridgeTest : public QObject
{
    Q_OBJECT

private:
    // One fake serves all tests of the class. init() clears only its recorded requests, so a test
    // that sets a delay has to put it back itself.
    FakeMeliBridge m_bridge;

    // The machine id holds a space, a slash, an accent, an ampersand and an equals sign on
    // purpose. Put into a query without encoding, it would be cut at the ampersand, leaving "PC
    // 1/á" and an extra item "b".
    CloudApiClient client() const
    {
        return {m_bridge.installation().cloudApiBaseUrl, m_bridge.accountKey(),
                QStringLiteral("PC 1/á&b=c"), std::chrono::milliseconds(5000)};
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, which is why the tests can
    // count requests from zero.
    void init() { m_bridge.http().clearRequests(); }

    // The column "keys" holds the order of the members as sent, the two shared ones first.
    // "ownMembers" holds the values without the shared ones, in alphabetical order, because
    // QJsonObject sorts its keys and so cannot tell the order on the wire.
    void operationsSendTheirMembers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("ownMembers");
        const QStringList auth{"license_key", "machine_id"};
        QTest::newRow("connect") << "connect"
                                 << "/meli/connect" << auth << QByteArray("{}");
        QTest::newRow("disconnect") << "disconnect"
                                    << "/meli/disconnect" << auth + QStringList{"connection_id"}
                                    << QByteArray("{\"connection_id\":7}");
        // The call passes only the status and the sync flag; the limit of 200 is added by the
        // operation itself.
        QTest::newRow("questions")
            << "questions"
            << "/meli/questions" << auth + QStringList{"status", "sync", "limit"}
            << QByteArray("{\"limit\":200,\"status\":\"UNANSWERED\",\"sync\":true}");
        // Outer blanks go and inner ones stay: "  Sí, hay.  " is sent as "Sí, hay.". The call
        // gives the connection (3) before the question (41), while the request has the question
        // first.
        QTest::newRow("answer trimmed")
            << "answer"
            << "/meli/answer" << auth + QStringList{"question_id", "connection_id", "answer"}
            << QByteArray("{\"answer\":\"Sí, hay.\",\"connection_id\":3,\"question_id\":41}");
        QTest::newRow("items map") << "itemsMap"
                                   << "/meli/items_map" << auth << QByteArray("{}");
        QTest::newRow("item status")
            << "itemStatus"
            << "/meli/item/status" << auth + QStringList{"status", "ml_item_id"}
            << QByteArray("{\"ml_item_id\":\"MLA1\",\"status\":\"paused\"}");
        // An empty item id leaves the member out of the body instead of sending an empty text.
        QTest::newRow("item status without id")
            << "itemStatusNoId"
            << "/meli/item/status" << auth + QStringList{"status"}
            << QByteArray("{\"status\":\"active\"}");
        QTest::newRow("unpublish") << "unpublish"
                                   << "/meli/item/unpublish" << auth + QStringList{"ml_item_id"}
                                   << QByteArray("{\"ml_item_id\":\"MLA1\"}");
        // Here the id is a null QString, which must be treated like the empty one above, leaving
        // only the shared members.
        QTest::newRow("unpublish without id") << "unpublishNoId"
                                              << "/meli/item/unpublish" << auth << QByteArray("{}");
        // The arguments 12.5, "p-1", 4, 3 are price, product, stock and connection, in another
        // order than the members sent.
        QTest::newRow("update everything")
            << "updateAll"
            << "/meli/item/update"
            << auth + QStringList{"product_sync_id", "connection_id", "price", "stock"}
            << QByteArray(
                   "{\"connection_id\":3,\"price\":12.5,\"product_sync_id\":\"p-1\",\"stock\":4}");
        // With no price and no connection given, both members are missing. Sending a zero or null
        // price instead would fail this row.
        QTest::newRow("update only stock")
            << "updateStock"
            << "/meli/item/update" << auth + QStringList{"product_sync_id", "stock"}
            << QByteArray("{\"product_sync_id\":\"p-1\",\"stock\":4}");
        // Unlike an empty item id, an empty parent is sent: parent_id with an empty text asks for
        // the top level.
        QTest::newRow("top categories") << "categories"
                                        << "/meli/categories" << auth + QStringList{"parent_id"}
                                        << QByteArray("{\"parent_id\":\"\"}");
        // Compare the two orders: product_sync_id leads in the request, but available_quantity
        // leads in the sorted JSON. A new member therefore goes into the key list by its place in
        // the request and into the JSON by the alphabet.
        QTest::newRow("publish everything")
            << "publishFull"
            << "/meli/publish"
            << auth + QStringList{"product_sync_id", "category_id",   "title",
                                  "description",     "price",         "available_quantity",
                                  "condition",       "free_shipping", "pictures"}
            << QByteArray(
                   "{\"available_quantity\":3,\"category_id\":\"MLA5\",\"condition\":\"used\",\"description\":\"De calabaza\",\"free_shipping\":true,\"pictures\":[\"https://img.test/1.png\"],\"price\":99.5,\"product_sync_id\":\"p-1\",\"title\":\"Mate\"}");
        QTest::newRow("publish without texts or pictures")
            << "publishBare"
            << "/meli/publish"
            << auth + QStringList{"product_sync_id",    "category_id", "price",
                                  "available_quantity", "condition",   "free_shipping"}
            << QByteArray(
                   "{\"available_quantity\":1,\"category_id\":\"MLA5\",\"condition\":\"new\",\"free_shipping\":false,\"price\":10,\"product_sync_id\":\"p-1\"}");
        QTest::newRow("orders") << "orders"
                                << "/meli/orders" << auth + QStringList{"sync", "limit"}
                                << QByteArray("{\"limit\":100,\"sync\":true}");
        // The call names no sync flag, yet the member is expected as false and not left out.
        QTest::newRow("shipments")
            << "shipments"
            << "/meli/shipments" << auth + QStringList{"sync"} << QByteArray("{\"sync\":false}");
        // The number does not fit 32 bits (at most 2147483647), so a narrower type on the way
        // would change it. It must also be written as plain digits, not in exponent form.
        QTest::newRow("create shipment, 16 digits")
            << "createShipment"
            << "/meli/shipment/create" << auth + QStringList{"meli_order_id"}
            << QByteArray("{\"meli_order_id\":2000001234567890}");
        QTest::newRow("label") << "label"
                               << "/meli/shipment/label" << auth + QStringList{"shipment_id"}
                               << QByteArray("{\"shipment_id\":55}");
        QTest::newRow("received as sale")
            << "receivedSale"
            << "/meli/orders/received" << auth + QStringList{"meli_order_id", "sale_sync_id"}
            << QByteArray("{\"meli_order_id\":9,\"sale_sync_id\":\"ML:9\"}");
        // The sale id is null and an error text is given, so "error" takes the place that
        // "sale_sync_id" has in the row before.
        QTest::newRow("received with error")
            << "receivedError"
            << "/meli/orders/received" << auth + QStringList{"meli_order_id", "error"}
            << QByteArray("{\"error\":\"Falló\",\"meli_order_id\":9}");
    }

    void operationsSendTheirMembers()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, ownMembers);
        // The reply is ignored here, because this test is about the request alone. waitFor runs
        // the event loop until the call has finished, so the request is recorded by the next line.
        QCoro::waitFor(operations().value(operation)(client()));
        const QList<RecordedRequest> sent = m_bridge.requestsTo(path);
        // A failed QCOMPARE leaves the function, so the calls to first() below run only when there
        // is exactly one request.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().header("content-type"),
                 QByteArray("application/json; charset=utf-8"));
        // Reads the order from the raw bytes; once parsed into a QJsonObject the members would be
        // sorted and the check would prove nothing.
        QCOMPARE(keysInOrder(sent.first().body), keys);
        // take() removes a member while returning it. After the two shared ones are taken, the
        // rest must equal ownMembers exactly, so an unexpected extra member fails as well as a
        // missing one.
        QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QCOMPARE(body.take("license_key").toString(), m_bridge.accountKey());
        QCOMPARE(body.take("machine_id").toString(), client().machineId);
        QCOMPARE(QJsonDocument(body).toJson(QJsonDocument::Compact), ownMembers);
    }

    void statusIsAGetWithAFreshEncodedQuery()
    {
        const QJsonObject first = QCoro::waitFor(fetchMeliStatus(client()));
        // Lets the millisecond clock move on between the calls; within the same millisecond both
        // could carry the same "_t" and the comparison below would fail.
        QTest::qWait(2);
        QCoro::waitFor(fetchMeliStatus(client()));
        QVERIFY(bridgeSucceeded(first)); // the fake checked the decoded account key
        const QList<RecordedRequest> sent = m_bridge.requestsTo("/meli/status");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].method, QByteArray("GET"));
        QVERIFY(sent[0].body.isEmpty());
        QCOMPARE(sent[0].header("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(sent[0].query.queryItemValue("machine_id", QUrl::FullyDecoded),
                 client().machineId);
        // An ampersand left unencoded in the machine id would split it and make a fourth item.
        QCOMPARE(sent[0].query.queryItems().size(), 3);
        QVERIFY(sent[0].query.queryItemValue("_t") != sent[1].query.queryItemValue("_t"));
        const qint64 sentAt = sent[1].query.queryItemValue("_t").toLongLong();
        // Within a minute of now in milliseconds: a "_t" counted in seconds would be about a
        // thousand times too small and fail.
        QVERIFY(qAbs(QDateTime::currentMSecsSinceEpoch() - sentAt) < 60000);
    }

    // "Respaldo" is the fallback text the test hands in. The failure column is filled for the
    // succeeding row too, since bridgeFailureText is asked there as well and finds no error to
    // return.
    void repliesAreReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("failure");
        QTest::newRow("true") << QByteArray("{\"success\":true}") << true << "Respaldo";
        // Only the JSON value true means success. The text "true", the number 1 and a missing
        // member all count as failure.
        QTest::newRow("text true") << QByteArray("{\"success\":\"true\"}") << false << "Respaldo";
        QTest::newRow("one") << QByteArray("{\"success\":1}") << false << "Respaldo";
        QTest::newRow("missing") << QByteArray("{\"error\":\"Token vencido\"}") << false
                                 << "Token vencido";
        // A null error counts as no error text, so the fallback is used rather than an empty
        // message.
        QTest::newRow("null error")
            << QByteArray("{\"success\":false,\"error\":null}") << false << "Respaldo";
        // The "Exception: " prefix is not stripped; the bridge's text reaches the user unchanged.
        QTest::newRow("error kept as sent")
            << QByteArray("{\"success\":false,\"error\":\"Exception: sin cuenta\"}") << false
            << "Exception: sin cuenta";
    }

    void repliesAreReadStrictly()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, succeeded);
        QFETCH(QString, failure);
        const QJsonObject object = QJsonDocument::fromJson(reply).object();
        QCOMPARE(bridgeSucceeded(object), succeeded);
        QCOMPARE(bridgeFailureText(object, "Respaldo"), failure);
        // Without this flag a requireBridgeSuccess that never raised would pass, because the
        // comparison inside the handler would simply not run.
        bool raised = false;
        try {
            requireBridgeSuccess(object, "Respaldo");
        } catch (const MessageError &e) {
            raised = true;
            QCOMPARE(e.message(), failure);
        }
        QCOMPARE(raised, !succeeded);
    }

    void missingListsAndCountsAreEmpty()
    {
        const QJsonObject reply =
            QJsonDocument::fromJson(
                "{\"success\":true,\"used\":2.9,\"pending\":\"3\",\"orders\":[{\"a\":1},5]}")
                .object();
        // The fraction is cut off, not rounded: 2.9 gives 2. A count sent as text, like "3", is
        // not parsed and gives 0, the same as a missing one.
        QCOMPARE(bridgeCount(reply, "used"), 2);
        QCOMPARE(bridgeCount(reply, "pending"), 0);
        QCOMPARE(bridgeCount(reply, "unanswered"), 0);
        QVERIFY(bridgeList(reply, "questions").isEmpty());
        // The entry 5 is not an object, but it is kept as an empty one, so the list has the same
        // length and positions as in the reply.
        QCOMPARE(bridgeList(reply, "orders").size(), 2);
        QVERIFY(bridgeList(reply, "orders").at(1).isEmpty());
    }

    void orderNumbersStayExact()
    {
        const QJsonObject reply =
            QJsonDocument::fromJson(
                "{\"a\":2000001234567891,\"b\":\"2000001234567893\",\"c\":12.5,\"d\":\"x\"}")
                .object();
        // A whole number is accepted as a JSON number or as text, with all 16 digits intact. A
        // fraction such as 12.5 is refused rather than cut, since a cut order number would name
        // another order.
        QCOMPARE(bridgeWholeNumber(reply["a"]), std::optional<qint64>(2000001234567891));
        QCOMPARE(bridgeWholeNumber(reply["b"]), std::optional<qint64>(2000001234567893));
        QCOMPARE(bridgeWholeNumber(reply["c"]), std::nullopt);
        QCOMPARE(bridgeWholeNumber(reply["d"]), std::nullopt);
        // Amounts may come as text with a decimal point. Unreadable text and null give no value,
        // which keeps "unknown" apart from a price of 0.
        QCOMPARE(bridgeAmount(QJsonValue("1500.50")), std::optional<double>(1500.5));
        QCOMPARE(bridgeAmount(QJsonValue("abc")), std::nullopt);
        QCOMPARE(bridgeAmount(QJsonValue()), std::nullopt);
    }

    void undecodableReplyOrNoAnswerRaises()
    {
        // The queued answer is given to the next request in place of the usual one. Its body is
        // HTML, so it cannot be decoded and the call raises the reply error.
        m_bridge.http().enqueue(ScriptedAnswer::withStatus(502, "<html>Bad gateway</html>"));
        QCOMPARE(QCoro::waitFor(raisedBy(fetchMeliItemsMap(client()))), QStringLiteral("reply"));
        CloudApiClient impatient = client();
        // Shortens the wait for the case below: the delay of -1 keeps the bridge from answering,
        // and the call ends by this limit of 200 ms instead of 5 seconds.
        impatient.timeLimit = std::chrono::milliseconds(200);
        m_bridge.setDelay("/meli/orders", -1);
        QCOMPARE(QCoro::waitFor(raisedBy(fetchMeliOrders(impatient, false))),
                 QStringLiteral("transport"));
        // The fake outlives this test, so the delay is taken back.
        m_bridge.setDelay("/meli/orders", 0);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(MeliBridgeTest)
#include "tst_meli_bridge.moc"
