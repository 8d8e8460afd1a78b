/*
 * Runs readInvoiceFile from a file on disk to its outcome, over the ways an invoice can be read: a
 * structured Gemini answer, a Gemini transcription, the text inside a PDF, and the local OCR
 * program. FakeHttpServer gives the scripted Gemini answers in order, and ScriptedOcr takes the
 * place of the process runner. Each row of methods_data() sets up both and names the models asked
 * and whether OCR ran, so the order of the fallbacks is checked along with the result.
 */
#include "GeminiAnswers.h"

#include "app/ProcessRunner.h"
#include "partners/invoicereader/GeminiVisionService.h"
#include "partners/invoicereader/InvoiceLineMatching.h"
#include "partners/invoicereader/InvoiceReadingPipeline.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The test table stores its columns through Qt's meta-type system, which has to know these types.
Q_DECLARE_METATYPE(ScriptedAnswer)
Q_DECLARE_METATYPE(InvoiceReadingOutcome::Kind)

namespace {

// Stands in for the OCR program: records the files it is given and answers as scripted.
class ScriptedOcr final : public ProcessRunner
{
public:
    int exitCode = 0;
    QByteArray output;
    QStringList files;

    // Finishes without suspending, whatever time limit it is given. The program path is ignored as
    // well.
    QCoro::Task<ProcessResult> run(QString, QStringList arguments, std::chrono::milliseconds) override
    {
        // Adds every argument, so the later comparison with a single path also proves that the
        // file is the only argument passed.
        files.append(arguments);
        ProcessResult result;
        result.started = true;
        result.exitCode = exitCode;
        result.standardOutput = output;
        co_return result;
    }
};

// Each source carries its own invoice number: 0003 for OCR, 0004 for the PDF's text, 0007 for the
// transcription and 0009 for the structured answer. The number in the outcome therefore tells
// which source was used; keep them different.
const QByteArray kOcrText = "FACTURA A 0003-00029154\n3 GALLETITAS DULCES 1.250,00 3.750,00\nTOTAL 3.750,00\n";
const QByteArray kTextPdf = "%PDF-1.4\nstream\nBT (0004-00000001) Tj ET\nBT (2 PAN LACTAL 500,00 1.000,00) Tj ET\nendstream\n%%EOF\n";
// Names a compression filter and shows no plain text operators, so the reader has to turn to OCR.
const QByteArray kCompressedPdf = "%PDF-1.4\n1 0 obj << /Filter /FlateDecode >>\nstream\nx\x9c\x03\x00\nendstream\n%%EOF\n";

QString itemsOf(const ParsedInvoice &invoice)
{
    QStringList items;
    // Amounts are printed with at most six significant digits and no trailing zeros, so 3.750,00
    // appears as 3750.
    for (const ParsedInvoiceLine &line : invoice.lines)
        items.append(QStringLiteral("%1|%2").arg(line.description).arg(line.subtotal));
    return items.join(QLatin1Char(';'));
}

} // namespace

class InvoiceReadingPipelineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void methods_data();
    void methods();

private:
    QString programPath() const;
    QTemporaryDir m_dir;
};

QString InvoiceReadingPipelineTest::programPath() const
{
    // Lies beside the test executable and not in m_dir, which is why cleanupTestCase() has to
    // remove the file itself.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/bin/win_ocr"));
}

void InvoiceReadingPipelineTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The reader only starts a program it finds beside its executable.
    QVERIFY(QDir().mkpath(QFileInfo(programPath()).path()));
    QFile program(programPath());
    QVERIFY(program.open(QIODevice::WriteOnly));
    // The script only has to exist and be executable, since ScriptedOcr answers in its place. No
    // row expects code 9, so a real start would not pass unnoticed.
    program.write("#!/bin/sh\nexit 9\n");
    program.close();
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void InvoiceReadingPipelineTest::cleanupTestCase()
{
    QFile::remove(programPath());
}

void InvoiceReadingPipelineTest::methods_data()
{
    QTest::addColumn<QString>("fileName");   // empty: a file that does not exist
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("keySetting"); // empty: no key
    QTest::addColumn<QList<ScriptedAnswer>>("gemini");
    QTest::addColumn<int>("ocrExit");
    QTest::addColumn<QStringList>("models");  // the Gemini models asked, in order
    QTest::addColumn<bool>("ocrRan");
    QTest::addColumn<InvoiceReadingOutcome::Kind>("kind");
    QTest::addColumn<QString>("number");      // or the error
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("notice");

    using Kind = InvoiceReadingOutcome::Kind;
    const QString structured = QStringLiteral(
        R"({"invoiceNumber": "0009-00000009", "invoiceDate": "2025-01-02", "total": 900,
            "items": [{"name": "Yerba", "quantity": 1, "costPrice": 900, "subtotal": 900}]})");
    // A well-formed answer with a number and a total, but no items, which is not enough to end the
    // reading.
    const QString noItems = QStringLiteral(R"({"invoiceNumber": "0009-00000009", "total": 900, "items": []})");
    const QString transcribed = QStringLiteral("0007-00000007\n4 HARINA 250,00 1.000,00");
    const QString structuredModel = QStringLiteral("gemini-3.6-flash");
    const QString transcriptionModel = QStringLiteral("gemini-3.8-flash");
    // One setting can hold keys of several providers, one to a line. Only the Google one may reach
    // the Gemini server, as methods() checks on each request.
    const QString twoKeys = QStringLiteral("groq: gsk_abc\nAIzaGoogle");

    QTest::newRow("no key: an image goes to OCR") << "f.jpg" << QByteArray("jpeg") << "" << QList<ScriptedAnswer>{} << 0
        << QStringList{} << true << Kind::Parsed << "0003-00029154" << "GALLETITAS DULCES|3750" << "";
    QTest::newRow("no key: a PDF's own text, no OCR") << "f.pdf" << kTextPdf << "" << QList<ScriptedAnswer>{} << 0
        << QStringList{} << false << Kind::Parsed << "0004-00000001" << "PAN LACTAL|1000" << "";
    QTest::newRow("no key: a compressed PDF goes to OCR") << "f.pdf" << kCompressedPdf << "" << QList<ScriptedAnswer>{} << 0
        << QStringList{} << true << Kind::Parsed << "0003-00029154" << "GALLETITAS DULCES|3750" << "";
    QTest::newRow("structured reading with items") << "f.jpg" << QByteArray("jpeg") << twoKeys
        << QList<ScriptedAnswer>{geminiAnswer(structured)} << 0
        << QStringList{structuredModel} << false << Kind::Parsed << "0009-00000009" << "Yerba|900" << "";
    // The outcome takes its number from the transcription, 0007, and nothing from the first
    // answer's 0009. The item is 4 x 250 = 1000.
    QTest::newRow("structured without items: transcription") << "f.jpg" << QByteArray("jpeg") << twoKeys
        << QList<ScriptedAnswer>{geminiAnswer(noItems), geminiAnswer(transcribed)} << 0
        << QStringList{structuredModel, transcriptionModel} << false << Kind::Parsed << "0007-00000007" << "HARINA|1000" << "";
    // Two errors are scripted because a refused structured reading is still followed by a
    // transcription request. OCR comes after both, and the notice gives the HTTP code.
    QTest::newRow("Gemini refuses: OCR, told why") << "f.jpg" << QByteArray("jpeg") << twoKeys
        << QList<ScriptedAnswer>{geminiError(500), geminiError(500)} << 0
        << QStringList{structuredModel, transcriptionModel} << true << Kind::Parsed << "0003-00029154" << "GALLETITAS DULCES|3750"
        << "La IA Gemini no pudo leer el comprobante (código 500). Se usó el lector local.";
    // Each unanswered request runs into the 400 ms limit set in methods(), so this row is slower
    // than the others.
    QTest::newRow("Gemini silent: OCR, told why") << "f.jpg" << QByteArray("jpeg") << twoKeys
        << QList<ScriptedAnswer>{ScriptedAnswer::hang(), ScriptedAnswer::hang()} << 0
        << QStringList{structuredModel, transcriptionModel} << true << Kind::Parsed << "0003-00029154" << "GALLETITAS DULCES|3750"
        << "La IA Gemini no pudo leer el comprobante (sin respuesta a tiempo). Se usó el lector local.";
    // The notice stays empty: it reports a failed Gemini reading, and here none was tried.
    QTest::newRow("a Groq key alone asks no Gemini") << "f.jpg" << QByteArray("jpeg") << "gsk_only"
        << QList<ScriptedAnswer>{} << 0 << QStringList{} << true << Kind::Parsed << "0003-00029154" << "GALLETITAS DULCES|3750" << "";
    // The scripted program still puts out kOcrText; the exit code of 3 alone makes the reading
    // fail and appears in the message.
    QTest::newRow("OCR fails without a word") << "f.jpg" << QByteArray("jpeg") << "" << QList<ScriptedAnswer>{} << 3
        << QStringList{} << true << Kind::NoTextFound << "Error al procesar la imagen con el OCR nativo (Código 3)." << "" << "";
    // The keys are set, yet neither the server nor the OCR program is reached: the missing file
    // ends the reading first.
    QTest::newRow("missing file asks nobody") << "" << QByteArray() << twoKeys << QList<ScriptedAnswer>{} << 0
        << QStringList{} << false << Kind::NoTextFound << "El archivo seleccionado no existe en el disco." << "" << "";
}

void InvoiceReadingPipelineTest::methods()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, keySetting);
    QFETCH(QList<ScriptedAnswer>, gemini);
    QFETCH(int, ocrExit);
    QFETCH(QStringList, models);
    QFETCH(bool, ocrRan);
    QFETCH(InvoiceReadingOutcome::Kind, kind);
    QFETCH(QString, number);
    QFETCH(QString, items);
    QFETCH(QString, notice);

    // A new server for each row, so the recorded requests belong to this row alone.
    FakeHttpServer server;
    for (const ScriptedAnswer &answer : gemini)
        server.enqueue(answer);
    const GeminiVisionService service(server.url(), QString(), std::chrono::milliseconds(400));
    ScriptedOcr ocr;
    ocr.exitCode = ocrExit;
    ocr.output = kOcrText;
    ProcessRunner::setInstance(&ocr);

    InvoiceReadingRequest request;
    request.filePath = m_dir.filePath(fileName.isEmpty() ? QStringLiteral("no-existe.jpg") : fileName);
    if (!fileName.isEmpty()) {
        QFile file(request.filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    request.supplier.name = QStringLiteral("Sol");
    request.catalogue = std::make_shared<const InvoiceCatalogue>();
    if (!keySetting.isEmpty())
        request.aiKeySetting = keySetting;
    // A plain pointer to a local object. It stays valid because waitFor() below blocks until the
    // reading has ended.
    request.gemini = &service;
    // Runs an event loop until the coroutine is finished, so its network replies and timeouts can
    // be handled meanwhile.
    const InvoiceReadingOutcome outcome = QCoro::waitFor(readInvoiceFile(request));
    // Done ahead of the comparisons, because a failed QCOMPARE returns at once and would leave the
    // runner pointing at the local ocr.
    ProcessRunner::setInstance(nullptr);

    QStringList asked;
    for (const RecordedRequest &recorded : server.requests()) {
        // Cuts the model out of the request path: the last segment, up to its colon, so
        // "gemini-3.6-flash:method" gives "gemini-3.6-flash".
        asked.append(recorded.path.section(QLatin1Char('/'), -1).section(QLatin1Char(':'), 0, 0));
        QCOMPARE(recorded.header("x-goog-api-key"), QByteArray("AIzaGoogle"));
    }
    QCOMPARE(asked, models);
    QCOMPARE(!ocr.files.isEmpty(), ocrRan);
    if (ocrRan)
        QCOMPARE(ocr.files, QStringList{request.filePath});
    QCOMPARE(outcome.kind, kind);
    if (kind == InvoiceReadingOutcome::Kind::Parsed) {
        QCOMPARE(outcome.invoice.invoiceNumber.value_or(QString()), number);
        QCOMPARE(itemsOf(outcome.invoice), items);
    } else {
        // For a failed reading the number column holds the error text, and the items column is not
        // looked at.
        QCOMPARE(outcome.error.value_or(QString()), number);
    }
    // An absent notice becomes an empty string, so an empty column means that no notice is
    // expected.
    QCOMPARE(outcome.geminiNotice.value_or(QString()), notice);
}

QTEST_GUILESS_MAIN(InvoiceReadingPipelineTest)
#include "tst_invoice_reading_pipeline.moc"
