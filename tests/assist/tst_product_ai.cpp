// The AI product texts against a fake Gemini on 127.0.0.1: the prompt's data block, the reply
// reading, the order of models over the keys in both passes and each failure's user text.
#include "assist/ProductAiService.h"

#include "support/FakeHttpServer.h"

#include "app/InstallationSettings.h"
#include "data/MessageError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

#include <QCoroTask>

namespace {

// Builds the smallest successful reply: one candidate with one part. The text may itself be JSON,
// in which case it is escaped as a string inside the outer document.
ScriptedAnswer geminiText(const QString &text)
{
    const QJsonObject part{{"text", text}};
    const QJsonObject candidate{{"content", QJsonObject{{"parts", QJsonArray{part}}}}};
    ScriptedAnswer answer =
        ScriptedAnswer::withStatus(200, QJsonDocument(QJsonObject{{"candidates", QJsonArray{candidate}}}).toJson());
    answer.contentType = "application/json";
    return answer;
}

// Takes the last path segment and cuts it at the colon:
// "/v1beta/models/gemini-3.5-flash:generateContent" gives "gemini-3.5-flash".
QString modelOf(const RecordedRequest &request)
{
    return request.path.section(QLatin1Char('/'), -1).section(QLatin1Char(':'), 0, 0);
}

} // namespace

// Each test makes its own service with short time limits, scripts the fake server, and runs one
// generation to its end through failureOf(). The result is then read from the returned text, from
// m_texts and from the requests the server recorded, whose order shows which key and model were
// tried.
class TstProductAi : public QObject
{
    Q_OBJECT

    // The user text a generation ends with, "" when it succeeded (caught inside the task:
    // waitFor does not hand a thrown error back).
    QString failureOf(ProductAiService &service)
    {
        // The service comes in as a parameter and not as a capture. Both it and the lambda stay
        // alive until the task ends, because waitFor below does not return earlier.
        auto run = [this](ProductAiService &made) -> QCoro::Task<QString> {
            try {
                // Only the name is given and the price is 0, so the prompt holds just name and
                // default category. The assignment happens on success only; after a failure
                // m_texts keeps the empty value from init().
                m_texts = co_await made.generateProductTexts({}, {}, {}, {}, QStringLiteral("Mate"), 0, {}, {});
                co_return QString();
            } catch (const MessageError &error) {
                co_return error.message();
            }
        };
        return QCoro::waitFor(run(service));
    }

    // The keys come as one string, separated by line breaks when there are several.
    ProductAiService service(const QString &keys)
    {
        ProductAiService made;
        // Captured by value, since the returned service calls this long after the parameter is
        // gone.
        made.storedKeys = [keys]() -> std::optional<QString> { return keys; };
        made.attemptLimit = std::chrono::milliseconds(300);
        // The pause between the two passes, cut to 10 ms so that the overload and timeout tests
        // stay short.
        made.passPause = std::chrono::milliseconds(10);
        return made;
    }

private Q_SLOTS:
    void init()
    {
        // Written again for each test, because one of them points the address at a closed port.
        m_installation.geminiApiBaseUrl = m_gemini.url().toString();
        InstallationSettings::setInstance(&m_installation);
        m_texts = {};
    }
    void cleanup()
    {
        InstallationSettings::setInstance(nullptr);
        m_gemini.clearRequests();
        // The server lives as long as the class, so a handler set by one test would otherwise
        // remain for the next.
        m_gemini.setHandler({});
    }

    void dataBlock_data()
    {
        QTest::addColumn<QString>("categories");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("block");
        // An empty category becomes "General", while a price of 0 leaves its line out altogether.
        QTest::newRow("no category, no price") << "" << 0.0 << "" << "- Nombre / Título: Mate\n- Categoría: General";
        // A whole price keeps one decimal, 1500 becoming "$1500.0", and the tags lose the blanks
        // and the line break around them.
        QTest::newRow("price with a decimal") << "Bazar, Regalos" << 1500.0 << " mate \n"
                                              << "- Nombre / Título: Mate\n- Categoría: Bazar, Regalos\n"
                                                 "- Precio: $1500.0\n- Palabras clave / Tags: mate";
        QTest::newRow("price with cents") << "Bazar" << 99.5 << ""
                                          << "- Nombre / Título: Mate\n- Categoría: Bazar\n- Precio: $99.5";
    }
    void dataBlock()
    {
        QFETCH(QString, categories);
        QFETCH(double, price);
        QFETCH(QString, tags);
        QFETCH(QString, block);
        // The fields passed as empty strings leave no line in the block, so the expected text
        // lists only those that were filled.
        QCOMPARE(productAiDataBlock(QStringLiteral("Mate"), categories, QString(), price, QString(), QString(),
                                    QString(), tags),
                 block);
    }

    void readsReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("longText");
        QTest::newRow("bare") << R"({"short_description":" Corto ","description":"<p>Largo</p>"})" << "Corto"
                              << "<p>Largo</p>";
        // Covers two things at once: a code fence with its language in capitals, and other
        // spellings of the two field names.
        QTest::newRow("fenced json") << "```JSON\n{\"shortDescription\":\"Corto\",\"long_description\":\"Largo\"}\n```"
                                     << "Corto" << "Largo";
        // The object is cut out of the surrounding words. A missing long text is no error and
        // gives an empty string.
        QTest::newRow("text around") << "Aquí va: {\"descripcion_corta\":\"Corto\"} listo" << "Corto" << "";
    }
    void readsReplies()
    {
        QFETCH(QString, reply);
        QFETCH(QString, shortText);
        QFETCH(QString, longText);
        const ProductTexts texts = parseProductAiReply(reply);
        QCOMPARE(texts.shortDescription, shortText);
        QCOMPARE(texts.description, longText);
        // Valid JSON that is not an object must still throw.
        QVERIFY_THROWS_EXCEPTION(MessageError, parseProductAiReply(QStringLiteral("[1, 2]")));
    }

    void noKeyAnywhere()
    {
        // The stored value exists but is empty, which has to count as no key, so the service goes
        // on to ask for the builder's.
        ProductAiService made = service(QString());
        bool asked = false;
        made.builderKeys = [&asked]() -> QCoro::Task<std::optional<QString>> {
            asked = true;
            co_return std::nullopt;
        };
        QCOMPARE(failureOf(made), QStringLiteral("La clave de API de Google Gemini no está configurada. Dirigite a "
                                                 "Configuración → Inteligencia Artificial para ingresarla."));
        QVERIFY(asked);
        // With no key from either source the generation ends before any request is sent.
        QVERIFY(m_gemini.requests().isEmpty());
    }

    void builderKeyUsed()
    {
        ProductAiService made = service(QString());
        // This key is used only because the stored one is empty; the header check below proves
        // which one was sent.
        made.builderKeys = []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("AIzaTienda"); };
        m_gemini.enqueue(geminiText(QStringLiteral("{\"short_description\":\"Corto\"}")));
        QCOMPARE(failureOf(made), QString());
        QCOMPARE(m_texts.shortDescription, QStringLiteral("Corto"));
        QCOMPARE(m_gemini.requests().at(0).header("x-goog-api-key"), QByteArray("AIzaTienda"));
    }

    // Every key with each model of pass 1, then of pass 2; the key only in its header.
    void overloadRunsBothPasses()
    {
        ProductAiService made = service(QStringLiteral("AIzaUno\nAIzaDos"));
        // A handler gives the same answer to every request, so the test does not have to queue one
        // per attempt and the service alone decides how many there are.
        m_gemini.setHandler([](const RecordedRequest &) {
            return ScriptedAnswer::withStatus(503, R"({"error":{"status":"UNAVAILABLE"}})");
        });
        QVERIFY(failureOf(made).startsWith(QStringLiteral("El servicio de Inteligencia Artificial de Google está "
                                                          "experimentando una alta demanda")));
        QStringList seen;
        for (const RecordedRequest &request : m_gemini.requests()) {
            seen.append(QString::fromUtf8(request.header("x-goog-api-key")) + QLatin1Char(' ') + modelOf(request));
            // Both keys start with "AIza", so looking for that prefix in the path covers either
            // one.
            QVERIFY(!request.path.contains(QLatin1String("AIza")));
            QVERIFY(request.query.isEmpty());
        }
        const QStringList first{"gemini-3.5-flash", "gemini-3.6-flash", "gemini-3.5-flash-lite", "gemini-3.8-flash"};
        // The second pass is shorter and ordered differently. With two keys the run makes 2 × 4 +
        // 2 × 3 = 14 requests.
        const QStringList second{"gemini-3.5-flash", "gemini-3.5-flash-lite", "gemini-3.6-flash"};
        QStringList expected;
        // The nesting is the expected order: the pass outermost, then the key, then the model. The
        // first key goes through all models of a pass before the second key gets its turn.
        for (const QStringList &models : {first, second})
            for (const QString key : {"AIzaUno", "AIzaDos"})
                for (const QString &model : models)
                    expected.append(key + QLatin1Char(' ') + model);
        QCOMPARE(seen, expected);

        const QJsonObject body = QJsonDocument::fromJson(m_gemini.requests().at(0).body).object();
        QCOMPARE(body["generationConfig"].toObject()["temperature"].toDouble(), 0.3);
        QCOMPARE(body["generationConfig"].toObject()["responseMimeType"].toString(), QStringLiteral("application/json"));
        const QString prompt = body["contents"][0]["parts"][0]["text"].toString();
        // Checks the block's place as well: it follows its heading directly and one blank line
        // parts it from the closing instruction.
        QVERIFY(prompt.contains(QStringLiteral("Datos del Producto:\n- Nombre / Título: Mate\n- Categoría: General\n\n"
                                               "Devuelve únicamente")));
    }

    void lastFailureDecides_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // One key with the four models of the first pass. Unlike a 503 or a timeout, none of these
        // failures starts the second pass, which would bring the count to 7.
        QTest::addColumn<int>("attempts");
        QTest::newRow("quota") << 429 << "Se alcanzó el límite temporal de consultas" << 4;
        QTest::newRow("refused key") << 403 << "La clave de API de Google Gemini configurada no es válida" << 4;
        QTest::newRow("server fault") << 500 << "No se pudo generar la descripción automáticamente" << 4;
        QTest::newRow("empty candidates") << 200 << "No se pudo generar la descripción automáticamente" << 4;
    }
    void lastFailureDecides()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(int, attempts);
        ProductAiService made = service(QStringLiteral("AIzaUno"));
        m_gemini.setHandler([status](const RecordedRequest &) {
            // A 200 without candidates is a failure too and gets the same general text as a server
            // fault.
            return ScriptedAnswer::withStatus(status, status == 200 ? R"({"candidates":[]})" : "{}");
        });
        QVERIFY2(failureOf(made).startsWith(text), qPrintable(text));
        QCOMPARE(m_gemini.requests().size(), attempts);
    }

    void timeoutRunsPassTwo()
    {
        ProductAiService made = service(QStringLiteral("AIzaUno"));
        // Each of the seven attempts waits this long, about 350 ms in all, plus the pause between
        // the passes.
        made.attemptLimit = std::chrono::milliseconds(50);
        m_gemini.setHandler([](const RecordedRequest &) { return ScriptedAnswer::hang(); });
        QVERIFY(failureOf(made).startsWith(QStringLiteral("El servidor de Inteligencia Artificial tardó demasiado")));
        // Four models in the first pass and three in the second, with a single key.
        QCOMPARE(m_gemini.requests().size(), 7);
    }

    void refusedConnectionIsNetworkText()
    {
        // Listening and closing again yields a port number on which nothing answers, so the
        // connection is refused at once instead of timing out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // Overrides the address of the fake server for this test only; init() puts it back.
        m_installation.geminiApiBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
        ProductAiService made = service(QStringLiteral("AIzaUno"));
        QCOMPARE(failureOf(made), QStringLiteral("No se pudo conectar con el servicio de Inteligencia Artificial. "
                                                 "Verificá que tengas conexión a internet activa e intentá nuevamente."));
    }

    void firstUsableAnswerWins()
    {
        ProductAiService made = service(QStringLiteral("AIzaUno"));
        // Two unusable replies come first: a blank text, then proper JSON whose two fields are
        // empty or blank. Each sends the service on to the next model, and the third reply ends
        // the search, hence 3 requests and not 4.
        m_gemini.enqueue(geminiText(QStringLiteral("  ")));
        m_gemini.enqueue(geminiText(QStringLiteral("{\"short_description\":\"\",\"description\":\" \"}")));
        // The closing fence follows the object on the same line, and the reply must still be read.
        m_gemini.enqueue(geminiText(QStringLiteral("```json\n{\"short_description\":\"Corto\",\"description\":\"Largo\"}```")));
        QCOMPARE(failureOf(made), QString());
        QCOMPARE(m_texts.shortDescription, QStringLiteral("Corto"));
        QCOMPARE(m_texts.description, QStringLiteral("Largo"));
        QCOMPARE(m_gemini.requests().size(), 3);
    }

private:
    FakeHttpServer m_gemini;
    InstallationSettings m_installation;
    // The texts of the last generation that succeeded, emptied before each test.
    ProductTexts m_texts;
};

// Runs without a GUI application: the service needs an event loop for its network calls and timers
// but no widgets.
QTEST_GUILESS_MAIN(TstProductAi)
#include "tst_product_ai.moc"
