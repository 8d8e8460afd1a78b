/*
 * Checks the invoice reading service against a fake HTTP server, without reaching the real one.
 * Each test queues a scripted answer, writes a small file to send, waits for the service's
 * coroutine to finish, and then looks at the result, at the recorded request, or at both.
 * Structured reading returns an invoice or a short failure reason; transcription returns plain
 * lines or an error text beside such a reason. The answer must be queued before the call, since
 * waitFor() returns only when the exchange is over.
 */
#include "GeminiAnswers.h"

#include "partners/invoicereader/GeminiVisionService.h"
#include "partners/invoicereader/InvoiceLineMatching.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// Lets a scripted answer be stored in a test data column, which holds its values by meta type.
Q_DECLARE_METATYPE(ScriptedAnswer)

namespace {

const QString kKey = QStringLiteral("AIzaSyTestKey123");

// Flattens an invoice so that one string comparison covers number, order and content of its lines.
// Each line is description, quantity, unit cost and subtotal, such as "Pan|1|500|500", and lines
// are joined with semicolons.
QString linesOf(const ParsedInvoice &invoice)
{
    QStringList lines;
    for (const ParsedInvoiceLine &line : invoice.lines)
        lines.append(QStringLiteral("%1|%2|%3|%4").arg(line.description).arg(line.quantity).arg(line.unitCost).arg(line.subtotal));
    return lines.join(QLatin1Char(';'));
}

// Without rules the parsing context stays unset, which is different from an empty text.
Supplier supplierNamed(const QString &name, const std::optional<QString> &rules = std::nullopt)
{
    Supplier supplier;
    supplier.name = name;
    supplier.aiParsingContext = rules;
    return supplier;
}

} // namespace

class GeminiVisionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void structuredRequest_data();
    void structuredRequest();
    void structuredAnswers_data();
    void structuredAnswers();
    void structuredLinesLinkByCode();
    void transcription_data();
    void transcription();
    void noConnection();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Shared by all tests of the run and removed with its files when the test object is destroyed.
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the whole class, so the tests needn't check the directory
// again.
void GeminiVisionTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the path, or an empty string if the file can't be opened. The QFile closes as it goes
// out of scope, so the bytes are on disk before the service reads them. A name used again replaces
// the earlier content.
QString GeminiVisionTest::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// The media type follows from the file name, since the bytes sent are the same in each row. The
// first row also has its extension in capitals.
void GeminiVisionTest::structuredRequest_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mediaType");
    QTest::newRow("bmp") << "factura.BMP" << "image/jpeg";
    QTest::newRow("jpg") << "factura.jpg" << "image/jpeg";
    QTest::newRow("png") << "factura.png" << "image/png";
    QTest::newRow("webp") << "factura.webp" << "image/webp";
    QTest::newRow("pdf") << "factura.pdf" << "application/pdf";
}

// Checks one request in full: address, headers, raw order of the JSON members, prompt and attached
// file. An answer with an empty item list counts as a successful reading without lines.
void GeminiVisionTest::structuredRequest()
{
    QFETCH(QString, fileName);
    QFETCH(QString, mediaType);
    FakeHttpServer gemini;
    gemini.enqueue(geminiAnswer(QStringLiteral(R"({"items": []})")));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. It counts 13 written bytes and the literal's closing zero, so the file holds bytes that
    // text handling would damage.
    const QByteArray bytes("\x00\x01\xff factura \x7f", 14);
    const QString path = writeFile(fileName, bytes);
    const GeminiVisionService service(gemini.url(), QString());
    const InvoiceCatalogue catalogue;

    const GeminiStructuredReading reading = QCoro::waitFor(service.extractStructuredInvoice(
        kKey, supplierNamed(QStringLiteral("Distribuidora Sol"), QStringLiteral("El precio está sin IVA")), catalogue, path));
    QVERIFY(reading.invoice);
    QVERIFY(reading.invoice->lines.isEmpty());

    QCOMPARE(gemini.requests().size(), 1);
    const RecordedRequest request = gemini.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QStringLiteral("/v1beta/models/gemini-3.6-flash:generateContent"));
    // The key travels in this header alone; the next lines make sure that neither the query nor
    // the body carries it.
    QCOMPARE(request.header("x-goog-api-key"), kKey.toUtf8());
    QVERIFY(request.query.isEmpty());
    QVERIFY(!request.body.contains(kKey.toUtf8()));
    QVERIFY(request.header("Content-Type").startsWith("application/json"));

    // Members in the order the service expects them.
    const QByteArray opening = R"({"contents":[{"parts":[{"text":")";
    const QByteArray closing = R"(}]}],"generationConfig":{"response_mime_type":"application/json","temperature":0.1}})";
    const QByteArray inlineOpening = R"({"inline_data":{"mime_type":")";
    QVERIFY(request.body.startsWith(opening));
    QVERIFY(request.body.endsWith(closing));
    QVERIFY(request.body.contains(inlineOpening));
    // Order was checked on the raw bytes above because QJsonObject sorts its members by name and
    // would hide it. From here on only the values matter.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonArray parts = body.value("contents").toArray().first().toObject().value("parts").toArray();
    const QString prompt = parts.at(0).toObject().value("text").toString();
    QVERIFY(prompt.contains(QStringLiteral("EL PROVEEDOR DE ESTA FACTURA ES: Distribuidora Sol\n")));
    QVERIFY(prompt.contains(QStringLiteral("REGLAS ESPECÍFICAS CONFIGURADAS PARA ESTE PROVEEDOR:\n\"El precio está sin IVA\"")));
    const QJsonObject inlineData = parts.at(1).toObject().value("inline_data").toObject();
    // keys() returns the names sorted, so this proves which members exist, not their order.
    QCOMPARE(inlineData.keys(), (QStringList{"data", "mime_type"}));
    QCOMPARE(inlineData.value("mime_type").toString(), mediaType);
    // Decoding must give back the exact file content.
    QCOMPARE(QByteArray::fromBase64(inlineData.value("data").toString().toLatin1()), bytes);
}

// "reason" is empty for a successful reading. "lines" has the form built by linesOf(), and "total"
// is unset when the answer has none.
void GeminiVisionTest::structuredAnswers_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<std::optional<double>>("total");
    QTest::addColumn<QString>("reason");

    const auto items = [](const char *json) { return geminiAnswer(QString::fromUtf8(json)); };
    // 10 units at 100 make 1000, but the first line says 1200, so the price becomes 1200 / 10 =
    // 120. The second line says 1030, a gap small enough to leave its price at 100.
    QTest::newRow("price repaired from the line's amount")
        << items(R"({"invoiceNumber": "0003-00029154", "invoiceDate": "2024-03-12", "total": 2230,
                   "items": [{"name": "Yerba 1kg", "quantity": 10, "costPrice": 100, "subtotal": 1200},
                             {"name": "Azúcar", "quantity": 10, "costPrice": 100, "subtotal": 1030}]})")
        << true << "Yerba 1kg|10|120|1200;Azúcar|10|100|1030" << std::optional<double>(2230) << "";
    // In text the point groups thousands and the comma marks decimals: "15.870,25" is 15870.25 and
    // "1.250" is 1250. Absent subtotals are worked out, 2.5 x 80 = 200 and 4 x 1250 = 5000. The
    // item's name and price are accepted under several member names.
    QTest::newRow("numbers as text")
        << items(R"({"total": "15.870,25", "items": [{"description": "Fideos", "quantity": "2,5", "price": "$ 80"},
                   {"name": "Harina", "quantity": 4, "unitPrice": "1.250"}]})")
        << true << "Fideos|2.5|80|200;Harina|4|1250|5000" << std::optional<double>(15870.25) << "";
    // A missing quantity becomes 1, and a zero amount is derived from the others: 500 / 1 = 500
    // for the first line, 3 x 50 = 150 for the second.
    QTest::newRow("missing amounts filled")
        << items(R"({"total": 15870.25, "items": [{"name": "Pan", "costPrice": 0, "subtotal": 500},
                   {"name": "Leche", "quantity": 3, "costPrice": 50, "subtotal": 0}]})")
        << true << "Pan|1|500|500;Leche|3|50|150" << std::optional<double>(15870.25) << "";
    QTest::newRow("letterhead, totals and empty items dropped")
        << items(R"({"items": [{"name": "Subtotal gravado", "subtotal": 100}, {"name": "FACTURA A", "subtotal": 1},
                   {"name": "x", "subtotal": 5}, {"name": "Total", "subtotal": 7}, {"name": "Vacío", "costPrice": 0, "subtotal": 0},
                   {"name": "DISTRIBUIDORA SOL S.A.", "subtotal": 9}, "suelto", {"name": "Queso", "subtotal": 10}]})")
        << true << "Total|1|7|7;Queso|1|10|10" << std::optional<double>() << "";
    // The answer's text has to be bare JSON. A Markdown fence around valid items is refused like
    // any other unexpected answer.
    QTest::newRow("fenced JSON") << geminiAnswer(QStringLiteral("```json\n{\"items\": [{\"name\": \"Pan\", \"subtotal\": 5}]}\n```"))
                                 << false << "" << std::optional<double>() << "respuesta inesperada";
    QTest::newRow("items not a list") << items(R"({"items": {"name": "Pan"}})") << false << "" << std::optional<double>() << "respuesta inesperada";
    QTest::newRow("no candidates") << geminiJson(R"({"candidates": []})") << false << "" << std::optional<double>() << "respuesta inesperada";
    // HTTP failures keep their status in the reason, while unreadable or misshapen answers share
    // one wording.
    QTest::newRow("refused key") << geminiError(400) << false << "" << std::optional<double>() << "código 400";
    QTest::newRow("server error") << geminiError(500) << false << "" << std::optional<double>() << "código 500";
    QTest::newRow("not JSON") << geminiJson("<html>hola</html>") << false << "" << std::optional<double>() << "respuesta inesperada";
    QTest::newRow("invalid UTF-8") << geminiJson("{\"candidates\": \"\xff\xfe\"}") << false << "" << std::optional<double>() << "respuesta inesperada";
    QTest::newRow("no answer in time") << ScriptedAnswer::hang() << false << "" << std::optional<double>() << "sin respuesta a tiempo";
}

void GeminiVisionTest::structuredAnswers()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(bool, read);
    QFETCH(QString, lines);
    QFETCH(std::optional<double>, total);
    QFETCH(QString, reason);
    FakeHttpServer gemini;
    gemini.enqueue(answer);
    // The short time limit of 400 ms ends the row whose server never answers.
    const GeminiVisionService service(gemini.url(), QStringLiteral("Distribuidora Sol"), std::chrono::milliseconds(400));
    const InvoiceCatalogue catalogue;
    const GeminiStructuredReading reading = QCoro::waitFor(service.extractStructuredInvoice(
        kKey, supplierNamed(QStringLiteral("Sol")), catalogue, writeFile(QStringLiteral("f.jpg"), "jpeg")));
    QCOMPARE(reading.invoice.has_value(), read);
    QCOMPARE(reading.failureReason, reason);
    // A failed reading has no invoice, so dereferencing it is left to the successful rows.
    if (read) {
        QCOMPARE(linesOf(*reading.invoice), lines);
        QCOMPARE(reading.invoice->total, total);
    }
}

// The item's code " AB-12 " must find the barcode "ab-12" despite spaces and capitals, although
// the two names differ.
void GeminiVisionTest::structuredLinesLinkByCode()
{
    FakeHttpServer gemini;
    gemini.enqueue(geminiAnswer(QStringLiteral(
        R"({"invoiceNumber": "0001-00000077", "invoiceDate": "2025-01-02",
            "items": [{"code": " AB-12 ", "name": "Yerba Mate", "quantity": 1, "costPrice": 900, "subtotal": 900}]})")));
    Product yerba = initProduct();
    yerba.name = QStringLiteral("Yerba");
    yerba.barcode = QStringLiteral("ab-12");
    yerba.price = 1400;
    const InvoiceCatalogue catalogue(QList<Product>{yerba});
    const GeminiVisionService service(gemini.url(), QString());
    const GeminiStructuredReading reading = QCoro::waitFor(
        service.extractStructuredInvoice(kKey, supplierNamed(QStringLiteral("Sol")), catalogue, writeFile(QStringLiteral("f.png"), "png")));
    QVERIFY(reading.invoice);
    QCOMPARE(reading.invoice->invoiceNumber, std::optional<QString>(QStringLiteral("0001-00000077")));
    QCOMPARE(reading.invoice->date->date(), QDate(2025, 1, 2));
    QCOMPARE(reading.invoice->lines.first().product->name, QStringLiteral("Yerba"));
    // The suggestion equals the linked product's current price of 1400, not the invoice cost of
    // 900.
    QCOMPARE(*reading.invoice->lines.first().suggestedPrice, 1400.0);
}

void GeminiVisionTest::transcription_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text"); // lines joined by "|", or the error
    QTest::addColumn<QString>("reason");
    // "\r\n", a lone "\r" and "\n" all end a line. Outer spaces are trimmed and the blank line
    // disappears, which leaves three lines.
    QTest::newRow("lines") << geminiAnswer(QStringLiteral(" FACTURA A \r\n\r\n3 PAN 100 300\rTOTAL 300\n")) << true
                           << "FACTURA A|3 PAN 100 300|TOTAL 300" << "";
    QTest::newRow("empty text is a success without lines") << geminiAnswer(QString()) << true << "" << "";
    // Two texts describe one failure: the longer goes into the transcription's error, the shorter
    // into its reason. For a server error the longer one also quotes the status and the body.
    QTest::newRow("no candidates") << geminiJson(R"({"candidates": []})") << false
                                   << "Gemini no generó respuesta para este documento." << "respuesta inesperada";
    QTest::newRow("server error") << geminiJson("caído", 500) << false << "Error en Gemini Vision API (500): caído" << "código 500";
    QTest::newRow("no answer in time") << ScriptedAnswer::hang() << false << "sin respuesta a tiempo" << "sin respuesta a tiempo";
}

void GeminiVisionTest::transcription()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    FakeHttpServer gemini;
    gemini.enqueue(answer);
    const GeminiVisionService service(gemini.url(), QString(), std::chrono::milliseconds(400));
    const GeminiTranscription read = QCoro::waitFor(
        service.transcribeInvoice(writeFile(QStringLiteral("t.pdf"), "%PDF"), kKey, QStringLiteral(".pdf")));
    QCOMPARE(read.text.ok, ok);
    // One column serves both outcomes: the joined lines on success, the error text otherwise.
    QCOMPARE(ok ? read.text.lines.join(QLatin1Char('|')) : read.text.error.value_or(QString()), text);
    QCOMPARE(read.failureReason, reason);
    // Each row sends a request, even the one that times out, so there is a first entry to read.
    const RecordedRequest request = gemini.requests().first();
    // Transcription calls a different model from structured reading, and its body has no
    // generationConfig, as it asks for plain text and not for JSON.
    QCOMPARE(request.path, QStringLiteral("/v1beta/models/gemini-3.8-flash:generateContent"));
    QCOMPARE(request.header("x-goog-api-key"), kKey.toUtf8());
    QVERIFY(!QJsonDocument::fromJson(request.body).object().contains("generationConfig"));
}

void GeminiVisionTest::noConnection()
{
    // The address is copied out and the server destroyed at the end of the block, so nothing
    // listens there when the service calls. This must be reported as a missing connection, not as
    // a timeout.
    QUrl closed;
    {
        FakeHttpServer gemini;
        closed = gemini.url();
    }
    const GeminiVisionService service(closed, QString());
    const InvoiceCatalogue catalogue;
    const GeminiStructuredReading reading = QCoro::waitFor(service.extractStructuredInvoice(
        kKey, supplierNamed(QStringLiteral("Sol")), catalogue, writeFile(QStringLiteral("c.jpg"), "jpeg")));
    QVERIFY(!reading.invoice);
    QCOMPARE(reading.failureReason, QStringLiteral("sin conexión"));
}

// No widgets are used, but waitFor() needs an event loop, which the QCoreApplication made here
// supports.
QTEST_GUILESS_MAIN(GeminiVisionTest)
#include "tst_gemini_vision.moc"
