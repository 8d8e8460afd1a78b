// The AI key text sent to the store builder's chatbot and fetched back from it, against the
// fake builder.
#include "assist/AiKeyExchange.h"

#include "support/StoreBuilderFixture.h"

#include "cloud/StoreBuilderService.h"
#include "sync/MachineIdentifier.h"

#include <QJsonDocument>
#include <QTest>

// Exercises both directions of the AI key exchange with the fake store builder:
// StoreGeminiKeyPusher sends the key text and fetchChatConfigKey brings it back. Every test starts
// with a new StoreBuilderFixture on which this machine is registered, so stored settings and
// recorded requests do not carry over. Push tests look at the JSON that was sent or at the text
// returned for a failure. Fetch tests set up the local key and the remote one, then check both the
// returned value and what is stored afterwards.
class TstAiKeyExchange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<StoreBuilderFixture>();
        // The machine identifier is obtained asynchronously, so it is awaited here; the builder
        // has to know it before a test makes a request.
        m_f->builder().registerMachine(QCoro::waitFor(machineIdentifier()));
    }
    void cleanup()
    {
        // One test lowers the limit to 200 ms. Restoring it here rather than in that test also
        // covers the case where a failed check returns early.
        StoreBuilderService::instance().setTimeLimit(std::chrono::seconds(20));
        m_f.reset();
    }

    void pushSendsTheWholeTextInTheAiMember()
    {
        // Two lines with different kinds of key: the text must arrive unsplit, line break and
        // label included.
        const QString text = QStringLiteral("AIzaUno\ngroq: gsk_dos");
        const GeminiKeyPushResult pushed = QCoro::waitFor(StoreGeminiKeyPusher().push(text));
        QVERIFY(pushed.ok);
        QCOMPARE(pushed.message, QStringLiteral("Clave de IA Gemini sincronizada con el sitio web."));
        const QList<RecordedRequest> requests = m_f->builder().requestsTo(QStringLiteral("/sync/push"));
        // Checked before requests[0] is read, which would be out of range on an empty list.
        QCOMPARE(requests.size(), 1);
        const QJsonObject data = QJsonDocument::fromJson(requests[0].body).object().value("data").toObject();
        QCOMPARE(data.value("ai").toObject().value("gemini_api_key").toString(), text);
        // toArray gives an empty array for an absent member too, so these two checks pass whether
        // the push leaves the lists out or sends them empty. What they rule out is catalogue data
        // travelling along with the key.
        QVERIFY(data.value("products").toArray().isEmpty());
        QVERIFY(data.value("categories").toArray().isEmpty());
    }

    // Both rows answer with HTTP 200, so failure has to be recognised from the body. A "message"
    // from the builder is passed on as it stands; a body without "status" gives a fixed text.
    void pushFailuresComeBackAsTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 200 << QByteArray(R"({"status":"error","message":"No hay un sitio vinculado"})")
                                 << "No hay un sitio vinculado";
        QTest::newRow("no status") << 200 << QByteArray("{}") << "Respuesta inválida del Builder";
    }
    void pushFailuresComeBackAsTexts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        ScriptedAnswer answer = ScriptedAnswer::withStatus(status, body);
        answer.contentType = "application/json";
        m_f->builder().http().enqueue(answer);
        const GeminiKeyPushResult pushed = QCoro::waitFor(StoreGeminiKeyPusher().push(QStringLiteral("AIzaUno")));
        QVERIFY(!pushed.ok);
        QCOMPARE(pushed.message, message);
    }

    void aPushWithoutAnAnswerTellsThereIsNoConnection()
    {
        // Short, so that the hanging answer runs into the limit quickly.
        StoreBuilderService::instance().setTimeLimit(std::chrono::milliseconds(200));
        m_f->builder().http().enqueue(ScriptedAnswer::hang());
        const GeminiKeyPushResult pushed = QCoro::waitFor(StoreGeminiKeyPusher().push(QStringLiteral("AIzaUno")));
        QVERIFY(!pushed.ok);
        QCOMPARE(pushed.message, QStringLiteral("Sin conexión. Revisá tu internet e intentá de nuevo."));
        // Texts of network errors often quote the request's URL or details, so the message is also
        // checked for the account key.
        QVERIFY(!pushed.message.contains(m_f->builder().accountKey()));
    }

    // The returned value and the stored value are separate columns because they can differ: with
    // AIzaLocal stored, the fetch still returns AIzaRemota but leaves AIzaLocal in place.
    void fetchStoresTheKeyOnlyWhenNoneIsStored_data()
    {
        QTest::addColumn<QJsonValue>("remote");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("storedAfter");
        // The blanks around the remote key are trimmed both in the returned value and in the
        // stored one.
        QTest::newRow("taken") << QJsonValue(" AIzaRemota ") << QString() << std::optional<QString>("AIzaRemota")
                               << "AIzaRemota";
        QTest::newRow("kept local") << QJsonValue("AIzaRemota") << "AIzaLocal" << std::optional<QString>("AIzaRemota")
                                    << "AIzaLocal";
        // Blank text, a number and a missing member all count as no key: the answer is an empty
        // optional and nothing is stored.
        QTest::newRow("blank") << QJsonValue("   ") << QString() << std::optional<QString>() << QString();
        QTest::newRow("not text") << QJsonValue(5) << QString() << std::optional<QString>() << QString();
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString() << std::optional<QString>()
                                << QString();
    }
    void fetchStoresTheKeyOnlyWhenNoneIsStored()
    {
        QFETCH(QJsonValue, remote);
        QFETCH(QString, stored);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, storedAfter);
        // Must come before the fetch, which decides by the stored key whether to save the remote
        // one.
        storeKey(stored);
        m_f->builder().setChatGeminiKey(remote);
        QCOMPARE(QCoro::waitFor(fetchChatConfigKey()), answer);
        QCOMPARE(storedAiKeyText(), storedAfter);
        const RecordedRequest request = m_f->builder().requestsTo(QStringLiteral("/erp/chat/config")).value(0);
        // FullyDecoded undoes percent-encoding, so the comparison holds for keys with characters
        // that a URL has to escape.
        QCOMPARE(request.query.queryItemValue("license_key", QUrl::FullyDecoded), m_f->builder().accountKey());
    }

    void fetchFailuresGiveNone_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401") << 401;
        QTest::newRow("500") << 500;
        // Status 0 is not an HTTP code here; the test turns it into a dropped connection.
        QTest::newRow("dropped") << 0;
    }
    void fetchFailuresGiveNone()
    {
        QFETCH(int, status);
        // The error answers carry a well-formed key on purpose. A fetch that read the body without
        // looking at the status would return and store AIzaX, and both checks below would fail.
        m_f->builder().http().enqueue(status ? ScriptedAnswer::withStatus(status, R"({"data":{"geminiApiKey":"AIzaX"}})")
                                             : ScriptedAnswer::dropConnection());
        QCOMPARE(QCoro::waitFor(fetchChatConfigKey()), std::optional<QString>());
        QCOMPARE(storedAiKeyText(), QString());
    }

private:
    // Loads the whole profile and changes one field, so the other settings are saved back as they
    // were. An empty key is written as nullopt, the form for "no key stored".
    void storeKey(const QString &key)
    {
        BusinessProfile profile = m_f->state().settings().loadOrCreateSettings();
        profile.geminiApiKey = key.isEmpty() ? std::nullopt : std::optional<QString>(key);
        m_f->state().settings().saveSettings(profile);
    }

    // Held by pointer so that init can build a new fixture for each test and cleanup can end it at
    // a fixed point.
    std::unique_ptr<StoreBuilderFixture> m_f;
};

QTEST_MAIN(TstAiKeyExchange)
#include "tst_ai_key_exchange.moc"
