/*
 * Exercises the path from an image or PDF to text lines, partly with the real OCR program and
 * partly with a scripted process runner. The program is linked into the folder where the reader
 * looks for it, and the tests share that link and one temporary folder. Some cases follow the
 * result on into the invoice parser, others check the messages for refusals, time limits and a
 * missing program. One starts the program against stub tools to see that neither a child process
 * nor a temporary file outlives it. A last one reads text embedded in a PDF without any OCR.
 */
#include "InvoiceImageSample.h"

#include "support/ProcessLiveness.h"

#include "app/ProcessRunner.h"
#include "partners/invoicereader/InvoiceLineMatching.h"
#include "partners/invoicereader/InvoiceOcr.h"
#include "partners/invoicereader/InvoiceTextParser.h"
#include "partners/invoicereader/PdfEmbeddedText.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

// Lets a test data column carry a whole ProcessResult, as programOutcomes_data does.
Q_DECLARE_METATYPE(ProcessResult)

namespace {

// Answers every run with one scripted result.
class ScriptedRunner final : public ProcessRunner
{
public:
    ProcessResult result;
    QStringList arguments;

    // Completes without ever suspending. The program path and time limit are ignored, and only the
    // arguments are kept for the test to compare.
    QCoro::Task<ProcessResult> run(QString, QStringList args, std::chrono::milliseconds) override
    {
        arguments = args;
        co_return result;
    }
};

// Stands for a process that started and ended by itself; timedOut and errorText keep their
// defaults, so the timed-out and not-started cases are built by hand.
ProcessResult finished(int exitCode, const QByteArray &output, const QByteArray &error = {})
{
    ProcessResult result;
    result.started = true;
    result.exitCode = exitCode;
    result.standardOutput = output;
    result.standardError = error;
    return result;
}

// Needs the application object for its folder, so it can only be called while the tests run, not
// from a static initialiser.
QString installedProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/bin/win_ocr"));
}

// Gives one compact text per invoice, such as "3×1250=3750 5×900=4500", so a single comparison
// covers count, order and amounts. Doubles are printed with six significant digits, so larger
// sample amounts would turn into exponent form.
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
    void programEndsItsChildAndFolder_data();
    void programEndsItsChildAndFolder();
    void pdfEmbeddedText();

private:
    // Shared by all tests and removed with the test object. File names must stay distinct where
    // content matters: no-existe.png, for one, has to remain unwritten.
    QTemporaryDir m_dir;
};

void InvoiceOcrTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The reader looks for the program beside the executable: the test's own folder here.
    QVERIFY(QDir().mkpath(QFileInfo(installedProgram()).path()));
    // A link left by an interrupted run would make QFile::link fail, since it does not overwrite.
    // Removing a link that is not there only returns false, which is ignored.
    QFile::remove(installedProgram());
    QVERIFY(QFile::link(QStringLiteral(WIN_OCR_PROGRAM), installedProgram()));
}

void InvoiceOcrTest::cleanupTestCase()
{
    // Removes the link itself; the built program it points to stays.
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

    // waitFor spins an event loop until the coroutine ends, so the real program can run while the
    // test waits.
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(path));
    QVERIFY2(read.ok, qPrintable(read.error.value_or(QString())));
    const ParsedInvoice invoice = parseInvoiceText(InvoiceCatalogue(), read.lines);
    QCOMPARE(invoice.invoiceNumber, std::optional<QString>(QStringLiteral("0003-00029154")));
    // The total agrees with the two items: 3 × 1250 + 5 × 900 = 3750 + 4500 = 8250.
    QCOMPARE(invoice.total, std::optional<double>(8250));
    QCOMPARE(itemAmounts(invoice), QStringLiteral("3×1250=3750 5×900=4500"));
}

void InvoiceOcrTest::programRefusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    // No row creates this file, so the program itself has to report that it is absent.
    QTest::newRow("missing file") << "no-existe.png" << "El archivo no existe";
    QTest::newRow("not an image") << "notas.txt" << "Formato no admitido";
}

void InvoiceOcrTest::programRefusesWhatItCannotRead()
{
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(fileName);
    // The file object ends with this block, which flushes and closes it before the program opens
    // the path.
    if (fileName.endsWith(QLatin1String(".txt"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hola");
    }
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(path));
    QVERIFY(!read.ok);
    // Only a part of the message is compared, so the program may add details such as the path
    // around it.
    QVERIFY2(read.error && read.error->contains(message), qPrintable(read.error.value_or(QString())));
}

void InvoiceOcrTest::programOutcomes_data()
{
    QTest::addColumn<ProcessResult>("result");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text"); // lines joined by "|", or the error

    // The two results that finished() cannot express: a process stopped at its limit, and one that
    // never started and carries only an error text.
    ProcessResult timedOut;
    timedOut.started = true;
    timedOut.timedOut = true;
    ProcessResult notStarted;
    notStarted.errorText = QStringLiteral("No such file or directory");

    // Output is cut at CR LF, a lone CR and a lone LF, each line is trimmed and empty ones are
    // dropped, which leaves three lines here.
    QTest::newRow("lines, any line end") << finished(0, "  FACTURA A \r\n\r\nTOTAL 10\rfin\n") << true << "FACTURA A|TOTAL 10|fin";
    // The byte 0xFF never occurs in UTF-8. It becomes U+FFFD and the rest of the line is kept, so
    // one bad byte does not fail the reading.
    QTest::newRow("invalid UTF-8") << finished(0, "caf\xff\n") << true << QStringLiteral("caf\uFFFD");
    // Exit code 0 is not enough for success: with no line left after trimming, the reader reports
    // that it found no text.
    QTest::newRow("blank lines only") << finished(0, " \n\r\n  \n") << false << "No se detectó texto legible en el documento.";
    // The generic message with the exit code is used when the error output is empty; in the next
    // row the program's own trimmed message takes its place.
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
    // The blank in the path shows that it reaches the program as one argument, with no quoting or
    // splitting.
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(QStringLiteral("/tmp/a b/factura.jpg")));
    // Reset before the comparisons, because a failed QCOMPARE returns at once and would leave the
    // global pointer aimed at a destroyed local runner.
    ProcessRunner::setInstance(nullptr);
    QCOMPARE(runner.arguments, QStringList{QStringLiteral("/tmp/a b/factura.jpg")});
    QCOMPARE(read.ok, ok);
    QCOMPARE(ok ? read.lines.join(QLatin1Char('|')) : read.error.value_or(QString()), text);
}

void InvoiceOcrTest::missingProgramIsNamed()
{
    QFile::remove(installedProgram());
    const OcrTextResult read = QCoro::waitFor(runWindowsOcr(m_dir.filePath(QStringLiteral("factura.png"))));
    // Put back before any check can return early, since later tests start the program through this
    // link.
    QVERIFY(QFile::link(QStringLiteral(WIN_OCR_PROGRAM), installedProgram()));
    QVERIFY(!read.ok);
    QCOMPARE(read.error, std::optional<QString>(QStringLiteral("No se encontró el ejecutable OCR de Windows (win_ocr.exe).")));
}

void InvoiceOcrTest::programEndsItsChildAndFolder_data()
{
    QTest::addColumn<QString>("stuck"); // the tool that does not end by itself
    QTest::addColumn<QString>("ending");
    // In each row "stuck" names the tool that hangs and "ending" what stops the program: its own
    // deadline, a SIGTERM, or the time limit of the runner that started it.
    QTest::newRow("its deadline while rendering") << "pdftoppm"
                                                  << "deadline";
    QTest::newRow("its deadline while reading a page") << "tesseract"
                                                       << "deadline";
    QTest::newRow("asked to end while reading a page") << "tesseract"
                                                       << "signal";
    QTest::newRow("the reader's time limit") << "tesseract"
                                             << "runner";
}

// Stub tools on PATH: the stuck one records its pid and sleeps; pdftoppm otherwise renders two
// pages, tesseract reads one line.
void InvoiceOcrTest::programEndsItsChildAndFolder()
{
    QFETCH(QString, stuck);
    QFETCH(QString, ending);
    QTemporaryDir stubs;
    QTemporaryDir temporary;
    const QString stuckPid = stubs.filePath(QStringLiteral("stuck.pid"));
    const auto writeStub = [&](const QString &name, const QByteArray &work) {
        QFile stub(stubs.filePath(name));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // The shell writes its own pid and then exec replaces it with sleep under that same pid,
        // so the recorded number is the process that must disappear. Without exec, sleep would be
        // a separate child with another pid.
        stub.write(
            "#!/bin/sh\n"
            + (name == stuck ? "echo $$ > '" + stuckPid.toUtf8() + "'\nexec sleep 30\n" : work));
        // Closed before use so the script is complete on disk; Linux also refuses to execute a
        // file that is still open for writing.
        stub.close();
        QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    // The fifth argument is taken as the output prefix, so prefix X yields the empty pages X-1.png
    // and X-2.png. The tesseract stub never looks at them.
    writeStub(QStringLiteral("pdftoppm"), ": > \"$5-1.png\"; : > \"$5-2.png\"\n");
    writeStub(QStringLiteral("tesseract"), "echo LINEA\n");
    const QString pdf = m_dir.filePath(QStringLiteral("atascada.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A bare header is enough, as the stub renderer does not open the PDF.
    file.write("%PDF-1.4\n");
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The stub folder comes first so that its tools hide installed ones; the old PATH stays behind
    // it because the stub still has to find sleep.
    environment.insert(QStringLiteral("PATH"),
                       stubs.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // A private temporary folder makes leftovers visible: whatever is in it at the end was left by
    // the program.
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    if (ending == QLatin1String("runner")) {
        // The system runner, as the reader uses it, with a time limit below the program's own.
        const QByteArray path = qgetenv("PATH");
        const QByteArray tmp = qgetenv("TMPDIR");
        // The runner takes no environment, so the variables are changed in the test process itself
        // and inherited from there. They are restored before the check below, which may return
        // early.
        qputenv("PATH", environment.value(QStringLiteral("PATH")).toUtf8());
        qputenv("TMPDIR", temporary.path().toUtf8());
        SystemProcessRunner runner;
        const QStringList arguments{pdf};
        const ProcessResult result = QCoro::waitFor(runner.run(
            QStringLiteral(WIN_OCR_PROGRAM), arguments, std::chrono::milliseconds(1500)));
        qputenv("PATH", path);
        qputenv("TMPDIR", tmp);
        QVERIFY(result.timedOut);
    } else {
        if (ending == QLatin1String("deadline"))
            environment.insert(QStringLiteral("WIN_OCR_TIME_LIMIT_MS"), QStringLiteral("1500"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(WIN_OCR_PROGRAM), {pdf});
        QVERIFY(program.waitForStarted());
        if (ending == QLatin1String("signal")) {
            // Waits until the stub has created its pid file, so the signal arrives while a child
            // is really running and not during start-up.
            QTRY_VERIFY(QFile::exists(stuckPid));
            ::kill(pid_t(program.processId()), SIGTERM);
        }
        // Ten seconds is well under the stub's 30 s sleep, so a program that merely waits for its
        // child fails here.
        QVERIFY(program.waitForFinished(10'000));
        // The exit code tells the two endings apart, 7 after the signal and 4 after the deadline,
        // and the deadline message also names the tool that hung.
        QCOMPARE(program.exitCode(), ending == QLatin1String("signal") ? 7 : 4);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(error.contains(ending == QLatin1String("signal")
                                    ? QStringLiteral("se interrumpió")
                                    : stuck + QStringLiteral(" no terminó a tiempo")),
                 qPrintable(error));
    }
    QFile pidFile(stuckPid);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 child = pidFile.readAll().trimmed().toLongLong();
    // Ending may take a moment after the program has gone, so this polls for up to 3 s; a
    // forgotten sleep would still be running by then.
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(child), 3000);
    QVERIFY2(
        QDir(temporary.path()).isEmpty(),
        qPrintable(
            QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ')));
}

void InvoiceOcrTest::pdfEmbeddedText()
{
    const QString path = m_dir.filePath(QStringLiteral("texto.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Strings shown within one BT…ET block join without a blank, even across the -20 spacing:
    // "Hola (1)" and "Casa". An escaped newline starts a new line, whose leading blanks go, a
    // doubled backslash becomes one, and the empty string adds no line. No cross-reference table
    // is present and the text is still found.
    file.write("%PDF-1.4\n1 0 obj << /Length 90 >>\nstream\n"
               "BT /F1 12 Tf 10 10 Td (Hola \\(1\\)) Tj [(Ca) -20 (sa)] TJ ET\n"
               "BT (Linea uno\\n  Linea dos \\\\ fin) Tj ET\nBT () Tj ET\nendstream\nendobj\n%%EOF\n");
    file.close();
    const OcrTextResult read = extractPdfText(path);
    QVERIFY(read.ok);
    QCOMPARE(read.lines, (QStringList{QStringLiteral("Hola (1)Casa"), QStringLiteral("Linea uno"), QStringLiteral("Linea dos \\ fin")}));

    // Compares just the 18 characters of the fixed prefix, since the reason after it may vary.
    QCOMPARE(extractPdfText(m_dir.filePath(QStringLiteral("falta.pdf"))).error.value_or(QString()).left(18),
             QStringLiteral("Error leyendo PDF:"));
}

// An application object is needed here, for the program's folder and for the event loop behind
// waitFor.
QTEST_MAIN(InvoiceOcrTest)
#include "tst_invoice_ocr.moc"
