#include "InvoiceImageSample.h"

#include "app/ProcessRunner.h"
#include "partners/InvoiceLineMatching.h"
#include "partners/InvoiceOcr.h"
#include "partners/InvoiceTextParser.h"
#include "partners/PdfEmbeddedText.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ProcessResult)

namespace {

// Answers every run with one scripted result.
class ScriptedRunner final : public ProcessRunner
{
public:
    ProcessResult result;
    QStringList arguments;

    QCoro::Task<ProcessResult> run(QString, QStringList args, std::chrono::milliseconds) override
    {
        arguments = args;
        co_return result;
    }
};

ProcessResult finished(int exitCode, const QByteArray &output, const QByteArray &error = {})
{
    ProcessResult result;
    result.started = true;
    result.exitCode = exitCode;
    result.standardOutput = output;
    result.standardError = error;
    return result;
}

QString installedProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/bin/win_ocr"));
}

QString itemAmounts(const ParsedInvoice &invoice)
{
    QStringList amounts;
    for (const ParsedInvoiceLine &line : invoice.lines)
        amounts.append(QStringLiteral("%1×%2=%3").arg(line.quantity).arg(line.unitCost).arg(line.subtotal));
    return amounts.join(QLatin1Char(' '));
}

} // namespace

class InvoiceOcrTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsADrawnInvoice_data();
    void readsADrawnInvoice();
    void programRefusesWhatItCannotRead_data();
    void programRefusesWhatItCannotRead();
    void programOutcomes_data();
    void programOutcomes();
    void missingProgramIsNamed();
    void pdfEmbeddedText();

private:
    QTemporaryDir m_dir;
};

void InvoiceOcrTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The reader looks for the program beside the executable: the test's own folder here.
    QVERIFY(QDir().mkpath(QFileInfo(installedProgram()).path()));
    QFile::remove(installedProgram());
    QVERIFY(QFile::link(QStringLiteral(WIN_OCR_PROGRAM), installedProgram()));
}

void InvoiceOcrTest::cleanupTestCase()
{
    QFile::remove(installedProgram());
}

void InvoiceOcrTest::readsADrawnInvoice_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("image") << "factura.png";
    QTest::newRow("image-only PDF") << "factura.pdf";
}

void InvoiceOcrTest::readsADrawnInvoice()
{
    QFETCH(QString, fileName);
    const QString path = m_dir.filePath(fileName);
    if (fileName.endsWith(QLatin1String(".pdf"))) {
        QVERIFY(writeImageOnlyPdf(path));
        QVERIFY(!extractPdfText(path).ok); // no text layer: only OCR reads it
    } else {
        QVERIFY(drawnInvoice().save(path));
    }

    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(path));
    QVERIFY2(read.ok, qPrintable(read.error.value_or(QString())));
    const ParsedInvoice invoice = parseInvoiceText(InvoiceCatalogue(), read.lines);
    QCOMPARE(invoice.invoiceNumber, std::optional<QString>(QStringLiteral("0003-00029154")));
    QCOMPARE(invoice.total, std::optional<double>(8250));
    QCOMPARE(itemAmounts(invoice), QStringLiteral("3×1250=3750 5×900=4500"));
}

void InvoiceOcrTest::programRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "no-existe.png" << "El archivo no existe";
    QTest::newRow("not an image") << "notas.txt" << "Formato no admitido";
}

void InvoiceOcrTest::programRefusesWhatItCannotRead()
{
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(fileName);
    if (fileName.endsWith(QLatin1String(".txt"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hola");
    }
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(path));
    QVERIFY(!read.ok);
    QVERIFY2(read.error && read.error->contains(message), qPrintable(read.error.value_or(QString())));
}

void InvoiceOcrTest::programOutcomes_data()
{
    QTest::addColumn<ProcessResult>("result");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text"); // lines joined by "|", or the error

    ProcessResult timedOut;
    timedOut.started = true;
    timedOut.timedOut = true;
    ProcessResult notStarted;
    notStarted.errorText = QStringLiteral("No such file or directory");

    QTest::newRow("lines, any line end") << finished(0, "  FACTURA A \r\n\r\nTOTAL 10\rfin\n") << true << "FACTURA A|TOTAL 10|fin";
    QTest::newRow("invalid UTF-8") << finished(0, "caf\xff\n") << true << QStringLiteral("caf\uFFFD");
    QTest::newRow("blank lines only") << finished(0, " \n\r\n  \n") << false << "No se detectó texto legible en el documento.";
    QTest::newRow("exit 3, nothing said") << finished(3, "") << false << "Error al procesar la imagen con el OCR nativo (Código 3).";
    QTest::newRow("exit 1 with a message") << finished(1, "", " No se pudo leer. \n") << false << "No se pudo leer.";
    QTest::newRow("time limit") << timedOut << false << "Excepción durante la ejecución de OCR: el programa no terminó en 120 s";
    QTest::newRow("not started") << notStarted << false << "Excepción durante la ejecución de OCR: No such file or directory";
}

void InvoiceOcrTest::programOutcomes()
{
    QFETCH(ProcessResult, result);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    ScriptedRunner runner;
    runner.result = result;
    ProcessRunner::setInstance(&runner);
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(QStringLiteral("/tmp/a b/factura.jpg")));
    ProcessRunner::setInstance(nullptr);
    QCOMPARE(runner.arguments, QStringList{QStringLiteral("/tmp/a b/factura.jpg")});
    QCOMPARE(read.ok, ok);
    QCOMPARE(ok ? read.lines.join(QLatin1Char('|')) : read.error.value_or(QString()), text);
}

void InvoiceOcrTest::missingProgramIsNamed()
{
    QFile::remove(installedProgram());
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(m_dir.filePath(QStringLiteral("factura.png"))));
    QVERIFY(QFile::link(QStringLiteral(WIN_OCR_PROGRAM), installedProgram()));
    QVERIFY(!read.ok);
    QCOMPARE(read.error, std::optional<QString>(QStringLiteral("No se encontró el ejecutable OCR de Windows (win_ocr.exe).")));
}

void InvoiceOcrTest::pdfEmbeddedText()
{
    const QString path = m_dir.filePath(QStringLiteral("texto.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n1 0 obj << /Length 90 >>\nstream\n"
               "BT /F1 12 Tf 10 10 Td (Hola \\(1\\)) Tj [(Ca) -20 (sa)] TJ ET\n"
               "BT (Linea uno\\n  Linea dos \\\\ fin) Tj ET\nBT () Tj ET\nendstream\nendobj\n%%EOF\n");
    file.close();
    const OcrTextResult read = extractPdfText(path);
    QVERIFY(read.ok);
    QCOMPARE(read.lines, (QStringList{QStringLiteral("Hola (1)Casa"), QStringLiteral("Linea uno"), QStringLiteral("Linea dos \\ fin")}));

    QCOMPARE(extractPdfText(m_dir.filePath(QStringLiteral("falta.pdf"))).error.value_or(QString()).left(18),
             QStringLiteral("Error leyendo PDF:"));
}

QTEST_MAIN(InvoiceOcrTest)
#include "tst_invoice_ocr.moc"
