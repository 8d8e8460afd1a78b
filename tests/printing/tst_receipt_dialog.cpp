/*
 * Opens the receipt dialog of a sample sale over a plain screen widget, presses its buttons and
 * checks what comes out: the texts on screen, the files handed to the print and share sinks, the
 * links opened and the text copied. The sinks, the link opener and the clipboard are replaced by
 * test objects that a test creates before it presses anything. The dialog runs as a coroutine
 * whose task is kept in m_showing, and cleanup has to close the dialogs before it can wait for
 * that task. Two tests skip the dialog and check the record that saleReceiptData builds from a
 * sale.
 */
#include "OpenDialog.h"
#include "support/PdfReader.h"
#include "support/ReceiptSamples.h"
#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"
#include "support/RecordingPrintSink.h"
#include "support/RecordingShareSink.h"
#include "support/ShellStateFixture.h"
#include "support/WidgetDriver.h"

#include "data/ClientQueries.h"
#include "printing/PrintingError.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/screens/ReceiptDialog.h"
#include "printing/screens/ReceiptEditorDialog.h"
#include "printing/screens/WhatsAppShareDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <QCoroSignal>
#include <QCoroTask>

#include <memory>

namespace {

// Holds every document offered until released, as a print dialog open on screen does.
class GatedPrintSink final : public QObject, public PrintSink
{
    Q_OBJECT

public:
    // Installs itself as the sink that printing goes to, and the destructor takes it out again.
    // Since the destructor clears the instance whatever it is, two sinks must not overlap; a local
    // variable in the test keeps to that.
    GatedPrintSink() { PrintSink::setInstance(this); }
    ~GatedPrintSink() override { PrintSink::setInstance(nullptr); }

    QCoro::Task<> print(PdfFile file) override
    {
        // The name is recorded before the wait, so a test can see that a document has arrived
        // while its printing is still unfinished.
        names.append(file.name);
        // Suspends until the test emits released. A later document waits for a new emission of its
        // own.
        co_await qCoro(this, &GatedPrintSink::released);
    }

    QStringList names;

Q_SIGNALS:
    void released();
};

// Takes the place of both sinks and fails each request with a message of its own, so a test can
// tell which failure the dialog reports.
class FailingSinks final : public PrintSink, public ShareSink
{
public:
    FailingSinks()
    {
        PrintSink::setInstance(this);
        ShareSink::setInstance(this);
    }
    ~FailingSinks() override
    {
        PrintSink::setInstance(nullptr);
        ShareSink::setInstance(nullptr);
    }

    QCoro::Task<> print(PdfFile) override
    {
        throw PrintingError(QStringLiteral("la impresora no responde"));
        // Never reached, but it makes the function a coroutine. The exception is then stored in
        // the task and comes out where the task is awaited, as with a real failure; without this
        // line it would be thrown at the call itself.
        co_return;
    }
    QCoro::Task<> share(PdfFile) override
    {
        throw PrintingError(QStringLiteral("disco lleno"));
        co_return;
    }
};

// The sale's id is 57 while its invoice number is 42, so a test can see which of the two a title
// or a file name uses.
Sale invoice57()
{
    Sale sale = fiscalSale(2);
    sale.id = 57;
    return sale;
}

Sale creditNote57()
{
    Sale sale = internalSale();
    sale.id = 57;
    // With no letter, the negative total is what marks this sale as a credit note. The figures are
    // stored with a minus sign and are expected on screen and in the record without it.
    sale.invoiceLetter.reset();
    sale.total = -121;
    sale.items = {sampleItem(QStringLiteral("Yerba"), -1, 121)};
    return sale;
}

// Everything the dialog writes: its labels and the cells of its item table's shown columns.
QString shownText(const QWidget *dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    // The headings and each row become one line with the cells joined by a bar, as in
    // "Fideos|21%|3|$10.00|$30.00". A test can so match a row as a whole, cells in order. Leaving
    // hidden columns out makes a missing "IVA %" heading a real check.
    if (const auto *table = dialog->findChild<QTableView *>(QStringLiteral("receiptItems"))) {
        const QAbstractItemModel *model = table->model();
        QStringList heads;
        for (int column = 0; column < model->columnCount(); ++column)
            if (!table->isColumnHidden(column))
                heads << model->headerData(column, Qt::Horizontal).toString();
        texts << heads.join(QLatin1Char('|'));
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                if (!table->isColumnHidden(column))
                    cells << model->index(row, column).data().toString();
            texts << cells.join(QLatin1Char('|'));
        }
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

// Needed for the table columns of these types, in figures_data and editorRecord_data.
Q_DECLARE_METATYPE(Sale)
Q_DECLARE_METATYPE(ReceiptFormat)

class ReceiptDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void figures_data();
    void figures();
    void editorRecord_data();
    void editorRecord();
    void editorLines();
    void giftCopyPrintsTheExchangeTicketAfterTheReceipt_data();
    void giftCopyPrintsTheExchangeTicketAfterTheReceipt();
    void untickingDuringTheFirstCopyStopsTheSecond();
    void failuresAreToldAndTheDialogStays();
    void whatsAppOpensTwiceForTheExchangeText();
    void callerActionsRunAfterClosing_data();
    void callerActionsRunAfterClosing();
    void editButtonOpensTheEditorOnTheSale();
    void whatsAppNumberStartsFromTheClientsPhone_data();
    void whatsAppNumberStartsFromTheClientsPhone();
    void whatsAppSendsTheEditedTexts();
    void whatsAppNotOpenedCopiesTheMessage();
    void whatsAppCopyAndSharePdf();

private:
    // Opens the receipt dialog of the sale over the screen and waits for it.
    ReceiptDialog *open(const Sale &sale, std::function<void()> onExchange = {},
                        std::function<void()> onAnnul = {});

    std::unique_ptr<ShellStateFixture> m_shell;
    std::unique_ptr<QWidget> m_screen;
    // Keeps the coroutine of the open dialog alive after open() returns. It is empty when nothing
    // has been opened, or when a test has already waited for the task itself.
    std::optional<QCoro::Task<>> m_showing;
};

void ReceiptDialogTest::init()
{
    m_shell = std::make_unique<ShellStateFixture>();
    m_screen = std::make_unique<QWidget>();
    m_screen->resize(1280, 800);
    m_screen->show();
}

void ReceiptDialogTest::cleanup()
{
    // The task ends only after its dialog has closed, so waiting before rejecting the dialogs
    // would never return. Dialogs opened from the receipt, such as the WhatsApp one or the editor,
    // are closed by the same loop.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    // Lets the coroutine run to its end while the screen and the shell state still exist; both are
    // destroyed afterwards. Moving the task out leaves the optional filled, hence the reset that
    // follows.
    if (m_showing)
        QCoro::waitFor(std::move(*m_showing));
    m_showing.reset();
    m_screen.reset();
    m_shell.reset();
}

ReceiptDialog *ReceiptDialogTest::open(const Sale &sale, std::function<void()> onExchange,
                                       std::function<void()> onAnnul)
{
    // The actions are optional, and the defaults pass empty functions. Callers check the returned
    // pointer before they use it, since the dialog may fail to appear.
    m_showing.emplace(showReceiptDialog(m_screen.get(), sampleSettings(), sale,
                                        std::move(onExchange), std::move(onAnnul)));
    return openDialog<ReceiptDialog>();
}

void ReceiptDialogTest::figures_data()
{
    // The texts in present and absent are looked for as parts of what shownText gives.
    // callerActions tells whether the exchange and annulment buttons are expected, which the
    // credit notes here do not have.
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<bool>("callerActions");

    // The stored total of -121 is shown as $121.00 under the heading for refunds. The net $100.00
    // must not appear, as an internal document does not separate VAT.
    QTest::newRow("credit note without letter")
        << creditNote57() << QStringLiteral("NOTA DE CRÉDITO NC-X #57")
        << QStringList{QStringLiteral("TOTAL ACREDITADO / DEVUELTO:"), QStringLiteral("$121.00"),
                       QStringLiteral("Comprobante interno: IVA no discriminado.")}
        << QStringList{QStringLiteral("TOTAL DEL COMPROBANTE:"), QStringLiteral("$100.00"),
                       QStringLiteral("IVA Débito Fiscal:")}
        << false;
    // The other way to be a credit note: the letter decides here although the total is positive.
    Sale noteB = invoice57();
    noteB.invoiceLetter = QStringLiteral("NC-B");
    QTest::newRow("positive total, letter NC-B")
        << noteB << QStringLiteral("NOTA DE CRÉDITO NC-B Nº 0001-00000042")
        << QStringList{QStringLiteral("TOTAL ACREDITADO / DEVUELTO:")} << QStringList() << false;
    // Without a letter the title falls back to B. The sale has no client name either, so the final
    // consumer is named and the lines for document and VAT condition are left out.
    Sale noLetter = invoice57();
    noLetter.invoiceLetter.reset();
    QTest::newRow("invoice without letter")
        << noLetter << QStringLiteral("FACTURA B Nº 0001-00000042")
        << QStringList{QStringLiteral("COMPROBANTE AUTORIZADO POR AFIP / ARCA"),
                       QStringLiteral("CAE: 74123456789012"),
                       QStringLiteral("Vencimiento CAE: 15/03/2024"),
                       QStringLiteral("TOTAL DEL COMPROBANTE:"),
                       QStringLiteral("📅 Fecha: 05/03/2024 09:07"),
                       QStringLiteral("💰 Pago: Efectivo"),
                       QStringLiteral("👤 Cliente: Consumidor Final")}
        << QStringList{QStringLiteral("💳 CUIT/DNI: "), QStringLiteral("🏛️ Condición IVA: ")}
        << true;
    // The fiscal number needs its point of sale. When that is missing, the title shows the sale's
    // id instead.
    Sale noPoint = noLetter;
    noPoint.pointOfSale.reset();
    QTest::newRow("invoice without point of sale")
        << noPoint << QStringLiteral("FACTURA B #57") << QStringList() << QStringList() << true;
    Sale x = internalSale();
    QTest::newRow("X receipt discriminates no VAT")
        << x << QStringLiteral("COMPROBANTE DE VENTA (X) #7")
        << QStringList{QStringLiteral("Comprobante interno: IVA no discriminado."),
                       QStringLiteral("TOTAL DEL COMPROBANTE:"), QStringLiteral("$121.00"),
                       QStringLiteral("Producto|Cant.|P. Unit|Subtotal")}
        << QStringList{QStringLiteral("COMPROBANTE AUTORIZADO"),
                       QStringLiteral("Base Imponible Neta:"), QStringLiteral("$100.00"),
                       QStringLiteral("IVA Débito Fiscal:"), QStringLiteral("IVA %")}
        << true;
    // A CAE that is set but empty counts as none: the authorisation block disappears while the
    // fiscal title stays.
    Sale emptyCae = invoice57();
    emptyCae.cae = QString();
    QTest::newRow("fiscal with an empty CAE")
        << emptyCae << QStringLiteral("FACTURA B Nº 0001-00000042") << QStringList()
        << QStringList{QStringLiteral("COMPROBANTE AUTORIZADO")} << true;
    Sale noDue = invoice57();
    noDue.caeVoidDate.reset();
    QTest::newRow("CAE without due date")
        << noDue << QStringLiteral("FACTURA B Nº 0001-00000042")
        << QStringList{QStringLiteral("CAE: 74123456789012")}
        << QStringList{QStringLiteral("Vencimiento CAE: ")} << true;
    // A VAT amount of zero drops the VAT line but keeps the net base.
    Sale noVat = invoice57();
    noVat.vatAmount = 0;
    noVat.netAmount = 242;
    QTest::newRow("no VAT, no exempt")
        << noVat << QStringLiteral("FACTURA B Nº 0001-00000042")
        << QStringList{QStringLiteral("Base Imponible Neta:")}
        << QStringList{QStringLiteral("IVA Débito Fiscal:"), QStringLiteral("Exento / No Gravado:")}
        << true;
    Sale client = invoice57();
    // The exempt amount is also shown without its sign, -50 as $50.00.
    client.exemptAmount = -50;
    client.clientName = QStringLiteral("Juan Pérez");
    client.clientDocument = QStringLiteral("20-12345678-9");
    // Set but empty, unlike the unset condition of the row without a letter: here the label is
    // printed with nothing after it.
    client.clientVatCondition = QString();
    QTest::newRow("client, exempt amount")
        << client << QStringLiteral("FACTURA B Nº 0001-00000042")
        << QStringList{QStringLiteral("👤 Cliente: Juan Pérez"),
                       QStringLiteral("💳 CUIT/DNI: 20-12345678-9"),
                       QStringLiteral("🏛️ Condición IVA: "),
                       QStringLiteral("Exento / No Gravado:"), QStringLiteral("$50.00")}
        << QStringList() << true;
    Sale items = invoice57();
    // An item with nothing filled in still gives a complete row, with a general name, quantity 1
    // and zero prices.
    SaleItem none = initSaleItem();
    SaleItem three = sampleItem(QStringLiteral("Fideos"), 3.0, 10);
    // Whole quantities are written without decimals, 3.0 as "3", and others with two, 2.5 as
    // "2.50".
    SaleItem half = sampleItem(QStringLiteral("Queso"), 2.5, 10);
    half.vatRate = 10.5;
    SaleItem back = sampleItem(QStringLiteral("Aceite"), -2, 10);
    // A missing VAT rate reads as 21%. The quantity of -2 keeps its sign, yet the subtotal is
    // shown as a positive $20.00.
    back.vatRate.reset();
    items.items = {none, three, half, back};
    QTest::newRow("item texts") << items << QStringLiteral("FACTURA B Nº 0001-00000042")
                                << QStringList{QStringLiteral(
                                                   "Producto|IVA %|Cant.|P. Unit|Subtotal"),
                                               QStringLiteral("Ítem|21%|1|$0.00|$0.00"),
                                               QStringLiteral("Fideos|21%|3|$10.00|$30.00"),
                                               QStringLiteral("Queso|10.5%|2.50|$10.00|$25.00"),
                                               QStringLiteral("Aceite|21%|-2|$10.00|$20.00")}
                                << QStringList{QStringLiteral("11%")} << true;
    Sale vouchers = internalSale();
    vouchers.total = 6800;
    vouchers.totalDiscount = 500;
    vouchers.appliedPromoNames = QStringList{QStringLiteral("2x1 Gaseosa Cola")};
    vouchers.appliedVoucherCodes = QStringList{QStringLiteral("VCH-1A2B3C4D"),
                                               QStringLiteral("VCH-00FF00FF")};
    // Amounts go with the codes by position, 500 with the first and 300 with the second. The total
    // stays at $6800.00, and what was paid in cash is 6800 - 800 = 6000. With the codes known
    // there is a line for each, so the general "Vales:" line must be missing.
    vouchers.appliedVoucherAmounts = QList<double>{500, 300};
    vouchers.appliedVouchersAmount = 800;
    QTest::newRow("promotions and vouchers")
        << vouchers << QStringLiteral("COMPROBANTE DE VENTA (X) #7")
        << QStringList{QStringLiteral("Descuento Promociones: (2x1 Gaseosa Cola)"),
                       QStringLiteral("-$500.00"),
                       QStringLiteral("$6800.00"),
                       QStringLiteral("Vale VCH-1A2B3C4D:"),
                       QStringLiteral("Vale VCH-00FF00FF:"),
                       QStringLiteral("-$300.00"),
                       QStringLiteral("Pagado con Efectivo:"),
                       QStringLiteral("$6000.00")}
        << QStringList{QStringLiteral("Vales:")} << true;
    Sale card = invoice57();
    card.paymentMethod = QStringLiteral("Tarjeta Crédito");
    // The number of instalments is added after the payment method. No vouchers were used, so the
    // line with the remaining payment must not appear.
    card.cardInstallments = 3;
    QTest::newRow("card instalments")
        << card << QStringLiteral("FACTURA B Nº 0001-00000042")
        << QStringList{QStringLiteral("💰 Pago: Tarjeta Crédito (3 cuotas)")}
        << QStringList{QStringLiteral("Pagado con"), QStringLiteral("Descuento Promociones")}
        << true;
}

void ReceiptDialogTest::figures()
{
    QFETCH(Sale, sale);
    QFETCH(QString, title);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(bool, callerActions);
    // Both actions are passed for every row, so a missing button is due to the sale and not to a
    // missing function.
    ReceiptDialog *dialog = open(
        sale, [] {}, [] {});
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("receiptTitle"))->text(), title);
    const QString text = shownText(dialog);
    for (const QString &part : present)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
    // The absent texts are as important as the present ones: they catch a line printed with an
    // empty or zero value where it should have been left out.
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" shown in:\n") + text));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("exchangeButton")) != nullptr,
             callerActions);
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("annulButton")) != nullptr,
             callerActions);
    QVERIFY(!dialog->giftCopy());
}

void ReceiptDialogTest::editorRecord_data()
{
    QTest::addColumn<QString>("printFormat");
    QTest::addColumn<QString>("paperWidth");
    QTest::addColumn<ReceiptFormat>("format");
    // For a ticket, the exact text "80mm" gives the wide roll and the other widths here the narrow
    // one. The formats "a4" and "digital" do not depend on the paper width, and "A4" in capitals
    // is not recognised, so it is handled as a ticket.
    QTest::newRow("ticket 58mm") << QStringLiteral("ticket") << QStringLiteral("58mm")
                                 << ReceiptFormat::Thermal58;
    QTest::newRow("ticket 80mm") << QStringLiteral("ticket") << QStringLiteral("80mm")
                                 << ReceiptFormat::Thermal80;
    QTest::newRow("ticket 80MM in capitals")
        << QStringLiteral("ticket") << QStringLiteral("80MM") << ReceiptFormat::Thermal58;
    QTest::newRow("a4") << QStringLiteral("a4") << QStringLiteral("80mm")
                        << ReceiptFormat::A4Invoice;
    QTest::newRow("digital") << QStringLiteral("digital") << QStringLiteral("58mm")
                             << ReceiptFormat::DigitalVoucher;
    QTest::newRow("A4 in capitals is a roll")
        << QStringLiteral("A4") << QStringLiteral("80mm") << ReceiptFormat::Thermal80;
}

void ReceiptDialogTest::editorRecord()
{
    QFETCH(QString, printFormat);
    QFETCH(QString, paperWidth);
    QFETCH(ReceiptFormat, format);
    BusinessProfile settings = sampleSettings();
    settings.defaultPrintFormat = printFormat;
    settings.paperWidth = paperWidth;
    settings.returnPolicyNotes = QStringLiteral("Cambios en 30 días");
    // An internal credit note, so the record must be a refund with positive amounts, 100 + 21 =
    // 121, although the sale's total is stored as -121.
    Sale sale = creditNote57();
    sale.totalDiscount = 5;
    const ReceiptData receipt = saleReceiptData(settings, sale);
    QCOMPARE(receipt.format, format);
    QCOMPARE(receipt.number, QStringLiteral("57"));
    QCOMPARE(receipt.kind, ReceiptKind::Refund);
    QCOMPARE(receipt.title, QStringLiteral("NOTA DE CRÉDITO NC-X #57"));
    QCOMPARE(receipt.clientName, QStringLiteral("Consumidor Final"));
    QCOMPARE(receipt.clientDocument, QString());
    QCOMPARE(receipt.businessTaxId, QStringLiteral("30-71234567-8"));
    QCOMPARE(receipt.businessAddress, QString());
    QCOMPARE(receipt.policies, QStringLiteral("Cambios en 30 días"));
    QCOMPARE(receipt.footer, QStringLiteral("¡Gracias por su compra!"));
    QCOMPARE(receipt.paymentCondition, QStringLiteral("Efectivo"));
    QCOMPARE(receipt.netAmount, 100.0);
    QCOMPARE(receipt.taxAmount, 21.0);
    QCOMPARE(receipt.total, 121.0);
    QCOMPARE(receipt.discountAmount, 5.0);
    // An internal note discriminates no VAT; a fiscal one does.
    QVERIFY(!receipt.showTaxes && receipt.showDiscounts);
    // The same sale with nothing but the fiscal mark changed, which shows that this mark turns the
    // taxes on.
    sale.isFiscal = true;
    QVERIFY(saleReceiptData(settings, sale).showTaxes);
}

void ReceiptDialogTest::editorLines()
{
    Sale sale = internalSale();
    SaleItem four = sampleItem(QStringLiteral("Galletitas"), 4, 30);
    // The unit price of a line is worked out from its subtotal and quantity: 100 / 4 = 25, not the
    // 30 stored in the item.
    four.subtotal = 100;
    SaleItem zero = sampleItem(QStringLiteral("Bonificado"), 0, 10);
    // A quantity of 0 with a subtotal of 5 must give a unit price of 0 instead of a division by
    // zero.
    zero.subtotal = 5;
    SaleItem bare = initSaleItem();
    // The item's own quantity is not set here and counts as 1, so its unit price is 7 / 1 = 7.
    bare.subtotal = 7;
    sale.items = {four, zero, bare};
    const ReceiptData receipt = saleReceiptData(sampleSettings(), sale);
    QCOMPARE(receipt.kind, ReceiptKind::SaleTicket);
    QCOMPARE(receipt.lines.size(), 3);
    QCOMPARE(receipt.lines[0].unitPrice, 25.0);
    QCOMPARE(receipt.lines[0].subtotal, 100.0);
    QCOMPARE(receipt.lines[1].unitPrice, 0.0);
    QCOMPARE(receipt.lines[2].description, QStringLiteral("Ítem"));
    QCOMPARE(receipt.lines[2].quantity, 1.0);
    QCOMPARE(receipt.lines[2].unitPrice, 7.0);
}

void ReceiptDialogTest::giftCopyPrintsTheExchangeTicketAfterTheReceipt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exchangeName");
    // The widths are in points: 595.28 is A4, and 204.09 is a 72 mm page, which the ticket button
    // uses. File names carry the sale's id, 57.
    QTest::newRow("Factura A4") << QStringLiteral("printA4Button") << 595.28
                                << QStringLiteral("Factura_A4_57.pdf")
                                << QStringLiteral("Ticket_Cambio_A4_57.pdf");
    QTest::newRow("Ticket 80mm") << QStringLiteral("printTicketButton") << 204.09
                                 << QStringLiteral("Ticket_57.pdf")
                                 << QStringLiteral("Ticket_Cambio_57.pdf");
}

void ReceiptDialogTest::giftCopyPrintsTheExchangeTicketAfterTheReceipt()
{
    QFETCH(QString, button);
    QFETCH(double, pageWidth);
    RecordingPrintSink sink;
    ReceiptDialog *dialog = open(invoice57());
    QVERIFY(dialog);
    WidgetDriver driver(dialog);
    driver.click(button);
    // Printing goes on after the click returns, so the files are waited for. This first round,
    // with the box unticked, must give one file.
    QTRY_COMPARE(sink.files().size(), 1);
    driver.find<QCheckBox>(QStringLiteral("giftCopyBox"))->setChecked(true);
    driver.click(button);
    // The second round adds two files, the receipt at index 1 and the exchange ticket at index 2,
    // in that order.
    QTRY_COMPARE(sink.files().size(), 3);
    QTEST(sink.files()[1].name, "name");
    QTEST(sink.files()[2].name, "exchangeName");
    // The exchange ticket has to come out on the same paper as the receipt it goes with.
    for (const PdfFile &file : sink.files())
        QVERIFY(qAbs(PdfReader(file.bytes).pageSize().width() - pageWidth) < 0.5);
    QVERIFY(PdfReader(sink.files()[2].bytes).text().contains(QStringLiteral("TICKET DE CAMBIO")));
    QVERIFY(dialog->isVisible());
}

void ReceiptDialogTest::untickingDuringTheFirstCopyStopsTheSecond()
{
    // Holds the first document open, which gives the test time to change the box between the two
    // copies.
    GatedPrintSink sink;
    ReceiptDialog *dialog = open(invoice57());
    QVERIFY(dialog);
    WidgetDriver driver(dialog);
    auto *box = driver.find<QCheckBox>(QStringLiteral("giftCopyBox"));
    box->setChecked(true);
    driver.click(QStringLiteral("printA4Button"));
    QTRY_COMPARE(sink.names.size(), 1);
    // The box must be read again once the first copy is finished. If its state were taken at the
    // click, the exchange ticket would still follow.
    box->setChecked(false);
    Q_EMIT sink.released();
    // Nothing signals that a document will not come, so a short fixed pause gives a second one the
    // chance to arrive before the names are compared.
    QTest::qWait(50);
    QCOMPARE(sink.names, QStringList{QStringLiteral("Factura_A4_57.pdf")});
}

void ReceiptDialogTest::failuresAreToldAndTheDialogStays()
{
    FailingSinks sinks;
    ReceiptDialog *dialog = open(invoice57());
    QVERIFY(dialog);
    WidgetDriver driver(dialog);
    // The two failures are provoked one after the other in the same dialog, so the second also
    // shows that it is still usable after the first. The notice joins a fixed beginning to the
    // message of the exception.
    driver.click(QStringLiteral("printTicketButton"));
    QTRY_COMPARE(driver.snackText(),
                 QStringLiteral("No se pudo imprimir: la impresora no responde"));
    QCOMPARE(driver.snackKind(), SnackKind::Error);
    driver.click(QStringLiteral("sharePdfButton"));
    QTRY_COMPARE(driver.snackText(), QStringLiteral("No se pudo compartir el PDF: disco lleno"));
    QVERIFY(dialog->isVisible());
}

void ReceiptDialogTest::whatsAppOpensTwiceForTheExchangeText()
{
    ReceiptDialog *dialog = open(invoice57());
    QVERIFY(dialog);
    WidgetDriver driver(dialog);
    driver.find<QCheckBox>(QStringLiteral("giftCopyBox"))->setChecked(true);
    driver.click(QStringLiteral("whatsAppButton"));
    WhatsAppShareDialog *first = openDialog<WhatsAppShareDialog>();
    QVERIFY(first);
    QVERIFY(first->message().contains(QStringLiteral("📄 *FACTURA B*")));
    // Closing the first dialog is what lets the second open, so the receipt text and the exchange
    // text are never offered at once.
    QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("whatsAppClose")),
                      Qt::LeftButton);
    // The comparison with the first dialog keeps the wait from ending on the one that is just
    // closing.
    QTRY_VERIFY(openDialog<WhatsAppShareDialog>() && openDialog<WhatsAppShareDialog>() != first);
    WhatsAppShareDialog *second = openDialog<WhatsAppShareDialog>();
    QVERIFY(second->message().contains(QStringLiteral("🎁 *TICKET DE CAMBIO*")));
    QCOMPARE(second->windowTitle(), QStringLiteral("Compartir Comprobante por WhatsApp"));
    second->reject();
    // Gives the coroutine time to go on after the second dialog before checking that the receipt
    // is still open.
    QTest::qWait(20);
    QVERIFY(dialog->isVisible());
}

void ReceiptDialogTest::callerActionsRunAfterClosing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ran");
    QTest::newRow("Cambio / Devolución")
        << QStringLiteral("exchangeButton") << QStringLiteral("cambio");
    QTest::newRow("Anular / NC") << QStringLiteral("annulButton") << QStringLiteral("anulación");
}

void ReceiptDialogTest::callerActionsRunAfterClosing()
{
    QFETCH(QString, button);
    QFETCH(QString, ran);
    QStringList runs;
    // Declared before the actions, which capture it by reference, and filled in when open()
    // returns. It turns null if the dialog is deleted, so the action accepts either a hidden
    // dialog or none.
    QPointer<ReceiptDialog> dialog;
    const auto action = [&](const QString &name) {
        // The name is copied into the inner function, because the parameter it comes from is gone
        // when the action finally runs. A failed QVERIFY only leaves this function; the name is
        // then not added, and the last comparison fails as well.
        return [&, name] {
            QVERIFY(!dialog || !dialog->isVisible());
            runs << name;
        };
    };
    dialog = open(invoice57(), action(QStringLiteral("cambio")),
                  action(QStringLiteral("anulación")));
    QVERIFY(dialog);
    WidgetDriver(dialog).click(button);
    // The action runs as part of the task, so waiting for its end makes sure that it has run. The
    // reset keeps cleanup from waiting again for a task that has been moved away.
    QCoro::waitFor(std::move(*m_showing));
    m_showing.reset();
    // Exactly one entry: the button must not run the other action too.
    QCOMPARE(runs, QStringList{ran});
}

void ReceiptDialogTest::editButtonOpensTheEditorOnTheSale()
{
    Sale sale = invoice57();
    sale.clientName = QStringLiteral("Juan Pérez");
    ReceiptDialog *dialog = open(sale);
    QVERIFY(dialog);
    WidgetDriver(dialog).click(QStringLiteral("editReceiptButton"));
    ReceiptEditorDialog *editor = openDialog<ReceiptEditorDialog>();
    QVERIFY(editor);
    // The receipt gives way to the editor and the two do not stay open together.
    QTRY_VERIFY(!dialog->isVisible() || !openDialog<ReceiptDialog>());
    // The parent must be the screen, since a child of the receipt dialog would depend on a window
    // that is closing.
    QCOMPARE(editor->parentWidget(), m_screen.get());
    QCOMPARE(WidgetDriver(editor).input(QStringLiteral("editorClientName"))->text(),
             QStringLiteral("Juan Pérez"));
}

void ReceiptDialogTest::whatsAppNumberStartsFromTheClientsPhone_data()
{
    QTest::addColumn<std::optional<QString>>("phone");
    QTest::addColumn<QString>("expected");
    QTest::newRow("client with a phone")
        << std::optional<QString>(QStringLiteral("+54 9 351 555-0199"))
        << QStringLiteral("+54 9 351 555-0199");
    // With no phone the field stays empty, even though client and sale both carry a document
    // number that consists of digits.
    QTest::newRow("client without phone: never the document")
        << std::optional<QString>() << QString();
}

void ReceiptDialogTest::whatsAppNumberStartsFromTheClientsPhone()
{
    QFETCH(std::optional<QString>, phone);
    QFETCH(QString, expected);
    Client client = initClient();
    client.name = QStringLiteral("Juan Pérez");
    client.documentNumber = QStringLiteral("20123456783");
    client.accountType = QStringLiteral("Consumidor Final");
    client.phone = phone;
    // store returns the record with its id, and the sale below refers to the client by that id.
    // The phone is not written on the sale, so the dialog has to look it up.
    client = m_shell->profile().store(client);
    Sale sale = invoice57();
    sale.clientId = client.id;
    sale.clientDocument = QStringLiteral("20123456783");
    ReceiptDialog *dialog = open(sale);
    QVERIFY(dialog);
    WidgetDriver(dialog).click(QStringLiteral("whatsAppButton"));
    WhatsAppShareDialog *share = openDialog<WhatsAppShareDialog>();
    QVERIFY(share);
    QCOMPARE(share->phone(), expected);
}

void ReceiptDialogTest::whatsAppSendsTheEditedTexts()
{
    RecordingLinkOpener opener;
    RecordingClipboard clipboard;
    ReceiptDialog *dialog = open(creditNote57());
    QVERIFY(dialog);
    WidgetDriver(dialog).click(QStringLiteral("whatsAppButton"));
    WhatsAppShareDialog *share = openDialog<WhatsAppShareDialog>();
    QVERIFY(share);
    QCOMPARE(share->windowTitle(), QStringLiteral("Compartir Nota de Crédito por WhatsApp"));
    WidgetDriver driver(share);
    // Brackets, spaces and the hyphen must be dropped, leaving the digits 0111522334455 for the
    // link.
    driver.retype(QStringLiteral("whatsAppPhone"), QStringLiteral("(011) 15-2233 4455"));
    // The text holds characters that mean something in a link. Left as they are, "&" would end the
    // text parameter and "#" would begin a fragment. They become %26 and %23, the line break %0A,
    // and the accented letters their UTF-8 bytes.
    driver.find<QPlainTextEdit>(QStringLiteral("whatsAppMessage"))
        ->setPlainText(QStringLiteral("Hola & chau #1\n¡ñ!"));
    driver.click(QStringLiteral("whatsAppOpen"));
    QCOMPARE(opener.opened(),
             QList<QUrl>{QUrl::fromEncoded(
                 "https://wa.me/0111522334455?text=Hola%20%26%20chau%20%231%0A%C2%A1%C3%B1%21")});
    // The clipboard is the fallback for a link that does not open, so it must stay untouched here.
    QVERIFY(clipboard.copied().isEmpty());
    QTRY_VERIFY(!share->isVisible());
    // The sharing dialog has closed, so the notice is shown on the receipt behind it.
    WidgetDriver receipt(dialog);
    QCOMPARE(receipt.snackText(), QStringLiteral("Abriendo WhatsApp..."));
    QCOMPARE(receipt.snackKind(), SnackKind::Success);
}

void ReceiptDialogTest::whatsAppNotOpenedCopiesTheMessage()
{
    RecordingLinkOpener opener;
    // The opener records the link but reports that it could not be opened.
    opener.setOpens(false);
    RecordingClipboard clipboard;
    ReceiptDialog *dialog = open(invoice57());
    QVERIFY(dialog);
    WidgetDriver(dialog).click(QStringLiteral("whatsAppButton"));
    WhatsAppShareDialog *share = openDialog<WhatsAppShareDialog>();
    QVERIFY(share);
    const QString message = share->message();
    WidgetDriver(share).click(QStringLiteral("whatsAppOpen"));
    QCOMPARE(opener.opened().size(), 1);
    // The first 20 characters reach to the end of "text=", which shows that without a phone number
    // the link has none and does not carry an empty field.
    QCOMPARE(opener.opened().first().toEncoded().left(20), QByteArray("https://wa.me/?text="));
    // The copied text is the plain message and not its encoded form from the link.
    QCOMPARE(clipboard.copied(), QStringList{message});
    WidgetDriver receipt(dialog);
    QCOMPARE(
        receipt.snackText(),
        QStringLiteral("No se pudo abrir WhatsApp: el mensaje quedó copiado al portapapeles."));
    QCOMPARE(receipt.snackKind(), SnackKind::Warning);
}

void ReceiptDialogTest::whatsAppCopyAndSharePdf()
{
    RecordingClipboard clipboard;
    RecordingShareSink shares;
    ReceiptDialog *dialog = open(invoice57());
    QVERIFY(dialog);
    // With the box ticked, a second dialog for the exchange text would follow when this one
    // closes.
    WidgetDriver(dialog).find<QCheckBox>(QStringLiteral("giftCopyBox"))->setChecked(false);
    WidgetDriver(dialog).click(QStringLiteral("whatsAppButton"));
    WhatsAppShareDialog *share = openDialog<WhatsAppShareDialog>();
    QVERIFY(share);
    WidgetDriver driver(share);
    driver.find<QPlainTextEdit>(QStringLiteral("whatsAppMessage"))
        ->setPlainText(QStringLiteral("Texto editado"));
    driver.click(QStringLiteral("whatsAppCopy"));
    QCOMPARE(clipboard.copied(), QStringList{QStringLiteral("Texto editado")});
    QCOMPARE(WidgetDriver(dialog).snackText(), QStringLiteral("Mensaje copiado al portapapeles."));
    // Copying leaves the dialog open, while sharing the PDF below closes it.
    QVERIFY(share->isVisible());
    driver.click(QStringLiteral("whatsAppSharePdf"));
    QTRY_COMPARE(shares.files().size(), 1);
    QCOMPARE(shares.files().first().name, QStringLiteral("Comprobante_57.pdf"));
    QVERIFY(!share->isVisible());
}

// The .moc include that follows covers both Q_OBJECT classes defined here, the test and
// GatedPrintSink, whose released signal depends on it.
QTEST_MAIN(ReceiptDialogTest)
#include "tst_receipt_dialog.moc"
