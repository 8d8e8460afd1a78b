/*
 * Turns one sample voucher into a ticket and checks it from three sides: the text of the rendered
 * PDF, the barcode decoded from the page image, and the file that reaches the print sink. Codes
 * that the barcode cannot carry are tried both on the document builder, which throws directly, and
 * on the printing coroutine, whose error is collected through failureOf.
 */
#include "support/PdfReader.h"
#include "printing/PrintingError.h"
#include "printing/layout/PdfRenderer.h"
#include "printing/receipts/VoucherTicket.h"
#include "support/ReceiptSamples.h"
#include "support/RecordingPrintSink.h"

#include <QTest>

#include <QCoroTask>

namespace {

// The full and remaining amounts differ on purpose for the tests: 1500 against 200 shows which of
// them the ticket prints.
Voucher sampleVoucher()
{
    Voucher voucher = initVoucher();
    voucher.code = QStringLiteral("VCH-3F9A01BC");
    voucher.amount = 1500;
    voucher.remainingAmount = 200;
    voucher.issueDate = DateTime::fromLocal(2025, 2, 3, 10, 0);
    voucher.expiryDate = DateTime::fromLocal(2025, 3, 5, 10, 0);
    return voucher;
}

// Runs the task to its end and gives the text of the PrintingError it failed with, if any.
// (QCoro::waitFor never returns from a task that throws.)
std::optional<QString> failureOf(QCoro::Task<> task)
{
    std::optional<QString> failure;
    // The wrapper catches the error inside the coroutine, so the task that waitFor sees ends
    // normally. Capturing by reference holds because waitFor blocks until the coroutine is done,
    // while the closure and the locals of this function are still alive.
    QCoro::waitFor([&]() -> QCoro::Task<> {
        try {
            // An error from the task surfaces at this co_await, which is why it has to be inside
            // the try. Only PrintingError is turned into a result.
            co_await std::move(task);
        } catch (const PrintingError &error) {
            failure = error.message();
        }
    }());
    return failure;
}

} // namespace

class VoucherTicketTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticketShowsTheVoucher();
    void clientLineOnlyWithAClient();
    void codeReadsBackFromTheBars();
    void codeThatCode128CannotHoldIsAClearError_data();
    void codeThatCode128CannotHoldIsAClearError();
    void printsUnderTheVouchersName();
};

void VoucherTicketTest::ticketShowsTheVoucher()
{
    PdfReader reader(renderPdf(voucherTicketDocument(sampleSettings(), sampleVoucher())));
    QCOMPARE(reader.pageCount(), 1);
    // The width is held to within 0.001, the height only to a range, so a small change in the
    // content's height does not fail the test.
    QVERIFY(qAbs(reader.pageSize().width() - 226.772) < 0.001);
    QVERIFY(reader.pageSize().height() > 200 && reader.pageSize().height() < 500);
    const QString text = reader.text();
    // The literals are UTF-8 bytes and are decoded before the search so that accented letters
    // match. The date is expected without leading zeros, 5/3/2025.
    for (const char *expected : {"Almacén Don Pepe", "TICKET DE CAMBIO / VOUCHER", "Monto a Favor:", "$1500.00",
                                 "Código del Voucher:", "VCH-3F9A01BC", "Válido hasta: 5/3/2025",
                                 "Conserve este ticket para futuras compras."})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // A partly used voucher still prints the amount it was made for.
    QVERIFY(!text.contains(QStringLiteral("$200.00")));
    QVERIFY(!text.contains(QStringLiteral("Cliente:")));
}

void VoucherTicketTest::clientLineOnlyWithAClient()
{
    Voucher voucher = sampleVoucher();
    voucher.clientName = QStringLiteral("María Gómez");
    QVERIFY(PdfReader(renderPdf(voucherTicketDocument(sampleSettings(), voucher))).text().contains(QStringLiteral("Cliente: María Gómez")));
    // An empty name must drop the whole line, label included.
    voucher.clientName = QString();
    QVERIFY(!PdfReader(renderPdf(voucherTicketDocument(sampleSettings(), voucher))).text().contains(QStringLiteral("Cliente:")));
}

void VoucherTicketTest::codeReadsBackFromTheBars()
{
    PdfReader reader(renderPdf(voucherTicketDocument(sampleSettings(), sampleVoucher())));
    // Comparing with a list of one also fails if a second Code 128 barcode is found on the page.
    QCOMPARE(decodeBarcodes(reader.render(0, 300), QStringLiteral("Code128")), QStringList{QStringLiteral("VCH-3F9A01BC")});
}

void VoucherTicketTest::codeThatCode128CannotHoldIsAClearError_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    // The euro sign is U+20AC, above the last Latin-1 character, U+00FF.
    QTest::newRow("outside Latin-1") << QStringLiteral("VCH-€1") << QStringLiteral("caracteres que este código no admite");
    QTest::newRow("empty") << QString() << QStringLiteral("el texto está vacío");
    QTest::newRow("too long") << QString(300, QLatin1Char('A')) << QStringLiteral("demasiado largo");
}

void VoucherTicketTest::codeThatCode128CannotHoldIsAClearError()
{
    QFETCH(QString, code);
    QFETCH(QString, reason);
    Voucher voucher = sampleVoucher();
    voucher.code = code;
    try {
        // Building the document must already throw; no rendering is needed to find the bad code.
        voucherTicketDocument(sampleSettings(), voucher);
        QFAIL("the ticket was built");
    } catch (const PrintingError &error) {
        // The message has to quote the offending code; for the empty row the quotation marks
        // enclose nothing.
        QVERIFY2(error.message().startsWith(QStringLiteral("No se pudo generar el código de barras Code 128 del voucher «%1»").arg(code)),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }

    // The sink is not passed to the print call, so it is created first and kept alive until its
    // files are checked.
    RecordingPrintSink sink;
    const std::optional<QString> failure = failureOf(printVoucherTicket(sampleSettings(), voucher));
    // Testing the optional first makes a print that wrongly succeeded fail here instead of
    // dereferencing an empty value.
    QVERIFY(failure && failure->contains(reason));
    QVERIFY(sink.files().isEmpty());
}

void VoucherTicketTest::printsUnderTheVouchersName()
{
    RecordingPrintSink sink;
    QCoro::waitFor(printVoucherTicket(sampleSettings(), sampleVoucher()));
    // The count is checked before first() is called, which needs a non-empty list.
    QCOMPARE(sink.files().size(), 1);
    // The file name is the voucher's code between a fixed prefix and the extension.
    QCOMPARE(sink.files().first().name, QStringLiteral("Voucher_VCH-3F9A01BC.pdf"));
    QVERIFY(PdfReader(sink.files().first().bytes).text().contains(QStringLiteral("$1500.00")));
}

QTEST_MAIN(VoucherTicketTest)
#include "tst_voucher_ticket.moc"
