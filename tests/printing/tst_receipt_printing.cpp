/*
 * Follows a sale through printReceiptPdf() and shareReceiptPdf() to the finished PDF, then checks
 * the dialog sinks and printDocumentOn(), which take a PDF to a file or printer. The first tests
 * record the files in sinks that live as long as the test. The later ones open the real save and
 * print dialogs under a TempHome, so their output can be looked for there. Where a dialog is
 * expected, the test holds the task, answers the dialog and only then waits, because waiting first
 * would block with nobody to answer.
 */
#include "OpenDialog.h"
#include "printing/PrintSink.h"
#include "printing/PrintingError.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/ReceiptPdfService.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/screens/DialogSinks.h"
#include "printing/screens/ReceiptPrinting.h"
#include "printing/templates/EditedReceiptPdf.h"
#include "support/PdfReader.h"
#include "support/ReceiptSamples.h"
#include "support/RecordingPrintSink.h"
#include "support/RecordingShareSink.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <QCoroTask>

// Needed for ReceiptFormat to be a test data column, as in printerTakesTheRollsOwnPage().
Q_DECLARE_METATYPE(ReceiptFormat)

class ReceiptPrintingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsTheRollReceiptUnderItsName();
    void printsTheA4PageWhenAsked();
    void asksForTheKindFirst_data();
    void asksForTheKindFirst();
    void dismissedKindQuestionPrintsNothing();
    void noQuestionWhenTheExchangeTicketIsAskedFor();
    void normalCopyThenExchangeCopy();
    void sharesTheRollReceiptUnderTheReceiptsName();
    void saveDialogWritesTheSharedFile();
    void closingThePrintDialogPrintsNothing();
    void printDialogPrintsThePagesAtTheirOwnSize_data();
    void printDialogPrintsThePagesAtTheirOwnSize();
    void printerTakesTheRollsOwnPage_data();
    void printerTakesTheRollsOwnPage();
    void dialogsAreTheSinksWhileNoneIsInstalled();
};

void ReceiptPrintingTest::printsTheRollReceiptUnderItsName()
{
    RecordingPrintSink sink;
    // With no options given, the result is the roll receipt and no question is asked.
    QCoro::waitFor(printReceiptPdf(nullptr, sampleSettings(), fiscalSale()));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("Ticket_42.pdf"));
    PdfReader reader(sink.files().first().bytes);
    QCOMPARE(reader.pageCount(), 1);
    // 204.094 points are 72 mm: 72 / 25.4 * 72.
    QVERIFY(qAbs(reader.pageSize().width() - 204.094) < 0.001);
    QVERIFY(reader.text().contains(QStringLiteral("FACTURA B")));
    // The file name is also written into the PDF as its title.
    QCOMPARE(reader.title(), QStringLiteral("Ticket_42.pdf"));
}

void ReceiptPrintingTest::printsTheA4PageWhenAsked()
{
    RecordingPrintSink sink;
    Sale creditNote = fiscalSale();
    // The negative total alone makes this a credit note. The same sale left as it is prints as
    // "Factura_A4_42.pdf" in normalCopyThenExchangeCopy().
    creditNote.total = -242;
    QCoro::waitFor(printReceiptPdf(nullptr, sampleSettings(), creditNote, {.thermal = false}));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("Nota_de_Credito_A4_42.pdf"));
    // The height of A4 in points: 297 / 25.4 * 72 = 841.890.
    QVERIFY(qAbs(PdfReader(sink.files().first().bytes).pageSize().height() - 841.890) < 0.001);
}

void ReceiptPrintingTest::asksForTheKindFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("heading");
    // Both rows print the same internal sale, so the button pressed is all that decides the name
    // and the heading. The plain literals are turned into QString by the test data stream.
    QTest::newRow("exchange ticket") << "exchangeTicketButton" << "Ticket_Cambio_7.pdf" << "TICKET DE CAMBIO";
    QTest::newRow("normal receipt") << "normalReceiptButton"
                                    << "Ticket_7.pdf"
                                    << "COMPROBANTE DE VENTA (X)";
}

void ReceiptPrintingTest::asksForTheKindFirst()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, heading);
    RecordingPrintSink sink;
    QWidget screen;
    screen.show();
    // The task is kept, not awaited: it stops at the question and goes on once a button is
    // pressed.
    QCoro::Task<> printing = printReceiptPdf(&screen, sampleSettings(), internalSale(), {.askKind = true});
    QDialog *dialog = openDialog<QDialog>(QStringLiteral("receiptKindDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Opciones de Impresión"));
    // Nothing may be printed while the question is still open.
    QVERIFY(sink.files().isEmpty());
    auto *choice = dialog->findChild<QPushButton *>(button);
    QVERIFY(choice);
    QTest::mouseClick(choice, Qt::LeftButton);
    QCoro::waitFor(std::move(printing));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, name);
    QVERIFY(PdfReader(sink.files().first().bytes).text().contains(heading));
}

void ReceiptPrintingTest::dismissedKindQuestionPrintsNothing()
{
    RecordingPrintSink sink;
    QCoro::Task<> printing = printReceiptPdf(nullptr, sampleSettings(), internalSale(), {.askKind = true});
    QDialog *dialog = openDialog<QDialog>(QStringLiteral("receiptKindDialog"));
    QVERIFY(dialog);
    // Closing the question is an answer too: the task ends normally, with no file for the sink.
    dialog->reject();
    QCoro::waitFor(std::move(printing));
    QVERIFY(sink.files().isEmpty());
}

void ReceiptPrintingTest::noQuestionWhenTheExchangeTicketIsAskedFor()
{
    RecordingPrintSink sink;
    // Asking for the exchange ticket outright wins over askKind. If the question did open, this
    // wait would not end, since nothing here answers it.
    QCoro::waitFor(printReceiptPdf(nullptr, sampleSettings(), internalSale(), {.askKind = true, .exchangeTicket = true}));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("Ticket_Cambio_7.pdf"));
}

void ReceiptPrintingTest::normalCopyThenExchangeCopy()
{
    RecordingPrintSink sink;
    // As the receipt dialog does: the exchange copy starts once the normal copy is printed.
    QCoro::waitFor([]() -> QCoro::Task<> {
        QCoro::Task<> normal = printReceiptPdf(nullptr, sampleSettings(), fiscalSale(), {.thermal = false});
        co_await normal;
        QCoro::Task<> exchange =
            printReceiptPdf(nullptr, sampleSettings(), fiscalSale(), {.exchangeTicket = true, .thermal = false});
        co_await exchange;
    }());
    QCOMPARE(sink.files().size(), 2);
    QCOMPARE(sink.files()[0].name, QStringLiteral("Factura_A4_42.pdf"));
    QCOMPARE(sink.files()[1].name, QStringLiteral("Ticket_Cambio_A4_42.pdf"));
    // The exchange copy must not show prices, so no "$" may appear anywhere in its text.
    QVERIFY(!PdfReader(sink.files()[1].bytes).text().contains(QLatin1Char('$')));
}

void ReceiptPrintingTest::sharesTheRollReceiptUnderTheReceiptsName()
{
    RecordingShareSink sink;
    // The text below shows that this shares the exchange ticket. Its name is still
    // "Comprobante_42.pdf", whereas printing one gives a name starting with "Ticket_Cambio".
    QCoro::waitFor(shareReceiptPdf(sampleSettings(), fiscalSale(), true));
    QCOMPARE(sink.files().size(), 1);
    QCOMPARE(sink.files().first().name, QStringLiteral("Comprobante_42.pdf"));
    PdfReader reader(sink.files().first().bytes);
    QVERIFY(qAbs(reader.pageSize().width() - 204.094) < 0.001);
    QVERIFY(reader.text().contains(QStringLiteral("TICKET DE CAMBIO")));
}

void ReceiptPrintingTest::saveDialogWritesTheSharedFile()
{
    // Created before the dialog, because the folder the dialog proposes is expected to lie inside
    // this home.
    TempHome home;
    const QByteArray bytes = renderPdf(buildReceiptPdf(false, true, sampleSettings(), fiscalSale()));
    QCoro::Task<> sharing = DialogShareSink().share(PdfFile{bytes, QStringLiteral("Comprobante_42.pdf")});
    QFileDialog *dialog = openDialog<QFileDialog>();
    QVERIFY(dialog);
    const QString expected = QDir(home.documents()).filePath(QStringLiteral("Comprobante_42.pdf"));
    // The dialog opens with the documents folder and the file's own name already filled in, so
    // accepting it unchanged is enough to save.
    QCOMPARE(dialog->selectedFiles(), QStringList{expected});
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog *>(dialog)->accept();
    QCoro::waitFor(std::move(sharing));
    QFile saved(expected);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Sharing writes the bytes as they are, without rendering the PDF again.
    QCOMPARE(saved.readAll(), bytes);
}

void ReceiptPrintingTest::closingThePrintDialogPrintsNothing()
{
    TempHome home;
    const QByteArray bytes = renderPdf(buildReceiptPdf(false, true, sampleSettings(), fiscalSale()));
    QCoro::Task<> printing = DialogPrintSink().print(PdfFile{bytes, QStringLiteral("Comprobante_42.pdf")});
    QPrintDialog *dialog = openDialog<QPrintDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->printer()->docName(), QStringLiteral("Comprobante_42.pdf"));
    // fullRectPoints() gives whole points, so the roll's 204.094 can only be matched to within
    // one. It also shows that the printer has the roll's page before the user touches the dialog.
    QVERIFY(qAbs(dialog->printer()->pageLayout().fullRectPoints().width() - 204) <= 1);
    dialog->reject();
    QCoro::waitFor(std::move(printing));
    // A rejected dialog must leave no PDF behind in the home folder.
    QVERIFY(QDir(home.home()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

void ReceiptPrintingTest::printDialogPrintsThePagesAtTheirOwnSize_data()
{
    QTest::addColumn<bool>("thermal");
    QTest::newRow("roll") << true;
    QTest::newRow("A4 over several pages") << false;
}

void ReceiptPrintingTest::printDialogPrintsThePagesAtTheirOwnSize()
{
    QFETCH(bool, thermal);
    TempHome home;
    // Five lines do for the roll, while 80 make the A4 receipt run over several pages, so the page
    // count below means something.
    const QByteArray bytes = renderPdf(buildReceiptPdf(false, thermal, sampleSettings(), fiscalSale(thermal ? 5 : 80)));
    PdfReader original(bytes);
    QCoro::Task<> printing = DialogPrintSink().print(PdfFile{bytes, QStringLiteral("Comprobante_42.pdf")});
    QPrintDialog *dialog = openDialog<QPrintDialog>();
    QVERIFY(dialog);
    // With no printer installed the dialog prints to a PDF file.
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    // The field is part of the dialog only where printing to a file is offered. Elsewhere the row
    // is skipped, not failed.
    if (!fileName || !fileName->isEnabled())
        QSKIP("this print dialog offers no file output");
    const QString output = QDir(home.home()).filePath(QStringLiteral("impreso.pdf"));
    fileName->setText(output);
    static_cast<QDialog *>(dialog)->accept();
    QCoro::waitFor(std::move(printing));
    QFile printed(output);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    PdfReader reader(printed.readAll());
    QCOMPARE(reader.pageCount(), original.pageCount());
    // The printer keeps page sizes in whole points.
    QVERIFY(qAbs(reader.pageSize().width() - original.pageSize().width()) <= 1);
    QVERIFY(qAbs(reader.pageSize().height() - original.pageSize().height()) <= 1);
    // Page indexes start at 0, so this is the last page. Comparing whole lists asks for exactly
    // one QR code there, still readable after the trip through the printer.
    QCOMPARE(decodeBarcodes(reader.render(reader.pageCount() - 1, 200), QStringLiteral("QRCode")), QStringList{kQrDataUrl});
}

void ReceiptPrintingTest::printerTakesTheRollsOwnPage_data()
{
    QTest::addColumn<ReceiptFormat>("format");
    QTest::addColumn<int>("lines");
    // The two ends of the range: a narrow, short roll and one too long for an A4 sheet.
    QTest::newRow("58 mm, 1 line") << ReceiptFormat::Thermal58 << 1;
    QTest::newRow("80 mm, 60 lines") << ReceiptFormat::Thermal80 << 60;
}

void ReceiptPrintingTest::printerTakesTheRollsOwnPage()
{
    QFETCH(ReceiptFormat, format);
    QFETCH(int, lines);
    TempHome home;
    ReceiptData receipt = saleReceiptData(sampleSettings(), fiscalSale(lines));
    // Replaces the format saleReceiptData() chose, so that each row gets the roll it names.
    receipt.format = format;
    const QByteArray bytes = renderPdf(buildEditedReceiptPdf(receipt));
    PdfReader original(bytes);
    // The document reads from this buffer, so it is declared first and thereby outlives the
    // document.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    QCOMPARE(document.status(), QPdfDocument::Status::Ready);

    // The printer starts on A4, as the print dialog would leave it.
    QPrinter printer(QPrinter::HighResolution);
    const QString output = QDir(home.home()).filePath(QStringLiteral("rollo.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    // If printDocumentOn() left this page in place, the width would come out near 595 points, not
    // near 227 for 80 mm or 164 for 58 mm.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printDocumentOn(document, printer);

    QFile printed(output);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    PdfReader reader(printed.readAll());
    // Even 60 lines must stay on one long page and not be cut into sheets.
    QCOMPARE(reader.pageCount(), 1);
    // The printer keeps page sizes in whole points.
    QVERIFY(qAbs(reader.pageSize().width() - original.pageSize().width()) <= 1);
    QVERIFY(qAbs(reader.pageSize().height() - original.pageSize().height()) <= 1);
    // Guards the test's own premise: above 900 points the long roll cannot fit on A4, which is
    // about 842 high. The one-line roll only has to exceed 200.
    QVERIFY(original.pageSize().height() > (lines == 60 ? 900 : 200));
}

void ReceiptPrintingTest::dialogsAreTheSinksWhileNoneIsInstalled()
{
    // The defaults belong to the whole process, so both are cleared first. With neither a default
    // nor an installed sink, instance() throws instead of returning something unusable.
    PrintSink::setProcessDefault(nullptr);
    ShareSink::setProcessDefault(nullptr);
    QVERIFY_THROWS_EXCEPTION(PrintingError, PrintSink::instance());
    QVERIFY_THROWS_EXCEPTION(PrintingError, ShareSink::instance());

    installDialogSinks();
    // A dynamic_cast on a pointer gives null for another type, so this checks which kind of sink
    // is in place.
    QVERIFY(dynamic_cast<DialogPrintSink *>(&PrintSink::instance()));
    QVERIFY(dynamic_cast<DialogShareSink *>(&ShareSink::instance()));
    {
        // While they live, these two come before the process defaults. When the block ends their
        // destructors give way, and the dialog sinks must be found again below.
        RecordingPrintSink printed;
        RecordingShareSink shared;
        QCOMPARE(&PrintSink::instance(), static_cast<PrintSink *>(&printed));
        QCOMPARE(&ShareSink::instance(), static_cast<ShareSink *>(&shared));
    }
    QVERIFY(dynamic_cast<DialogPrintSink *>(&PrintSink::instance()));
    QVERIFY(dynamic_cast<DialogShareSink *>(&ShareSink::instance()));
}

QTEST_MAIN(ReceiptPrintingTest)
#include "tst_receipt_printing.moc"
