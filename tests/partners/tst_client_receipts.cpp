// The receipts tab of the client profile: kinds, headings, counts, filters and search, the
// items of an expanded card, and what each card action hands to printing and sharing.
#include "PartnersFixture.h"
#include "support/DialogDriver.h"
#include "support/PdfReader.h"

#include "partners/clients/ClientReceipts.h"
#include "partners/screens/clients/ClientProfileScreen.h"
#include "partners/screens/clients/ClientReceiptsModel.h"
#include "partners/screens/clients/ClientReceiptsTab.h"
#include "printing/screens/ReceiptDialog.h"
#include "printing/screens/WhatsAppShareDialog.h"
#include "support/RecordingPrintSink.h"
#include "support/RecordingShareSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Checks client receipts at two levels: the functions that turn a sale into heading, badge, amount
// and filters, and the profile's receipts tab with its chips, search, cards and actions. Sale is
// declared a metatype because whole sales travel through the data tables as columns. Test sales
// are built by small helpers that can be nested, then stored for a client before the tab opens, or
// the tab must be told to reload. Printing and sharing end in recording sinks, and dialogs are met
// by handlers armed before the action.
Q_DECLARE_METATYPE(Sale)

namespace {

// Covers what the tests vary. The id counts only for sales used directly, as in kinds_data();
// those passed to storeSaleOf() give 0, since it is replaced there. A negative total makes the
// sale a credit note.
Sale sale(qint64 id, double total, bool fiscal, std::optional<QString> letter = std::nullopt)
{
    Sale s = initSale();
    s.id = id;
    s.date = PartnersFixture::at(10, 30);
    s.total = total;
    s.isFiscal = fiscal;
    s.invoiceLetter = std::move(letter);
    s.paymentMethod = QStringLiteral("Efectivo");
    return s;
}

// Takes the sale by value and returns the changed copy, so calls can be nested. Either part may be
// nullopt, which one row needs to test a number that is only half known.
Sale withNumber(Sale s, std::optional<qint64> pointOfSale, std::optional<qint64> number)
{
    s.pointOfSale = pointOfSale;
    s.invoiceNumber = number;
    return s;
}

// Each sale passed through here gets the same CAE, so a search for it finds all of them.
Sale withCae(Sale s)
{
    s.cae = QStringLiteral("74123456789012");
    s.caeVoidDate = DateTime::fromLocal(2026, 6, 20, 0, 0);
    return s;
}

} // namespace

class ClientReceiptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_f = std::make_unique<PartnersFixture>(); }
    void cleanup()
    {
        // The screens use the fixture, so they are deleted while it is still there.
        PartnersFixture::deleteWindows();
        m_f.reset();
    }

    void kinds_data();
    void kinds();
    void itemQuantities();
    void countsFiltersAndSearch();
    void emptyStates();
    void cardActions();
    void whatsAppStartsFromThePhoneNeverTheDocument_data();
    void whatsAppStartsFromThePhoneNeverTheDocument();
    void annulmentOffer_data();
    void annulmentOffer();

private:
    // Returns only the tab; the profile screen around it has no parent and stays alive until
    // cleanup().
    ClientReceiptsTab *openTab(const Client &client)
    {
        auto *screen = new ClientProfileScreen(m_f->partners(), client);
        screen->resize(1100, 800);
        screen->show();
        return screen->receiptsTab();
    }
    // Puts kAutoId in place of the caller's id so the database assigns one. Take the id from the
    // returned sale, not from the one passed in.
    Sale storeSaleOf(const Client &client, Sale s)
    {
        s.id = kAutoId;
        s.clientId = client.id;
        return m_f->store(s);
    }

    std::unique_ptr<PartnersFixture> m_f;
};

// The heading carries "Nº" only when point of sale and number are both known, and otherwise falls
// back to "#" and the id. The badge is "INTERNO" for sales that aren't fiscal, "CAE AFIP" for
// fiscal ones with a CAE, and empty for fiscal ones without it.
void ClientReceiptsTest::kinds_data()
{
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("filters");
    const QString all = kAllReceipts;
    // The total of -50 alone makes this a credit note. Having no letter, it is headed NC-X, and
    // the minus goes before the currency sign.
    QTest::newRow("negative total, no letter")
        << sale(41, -50, false) << QStringLiteral("NOTA DE CRÉDITO NC-X #41")
        << QStringLiteral("INTERNO") << QStringLiteral("-$50.00")
        << QStringList{all, kCreditNoteReceipts, kInternalReceipts};
    // Point of sale 3 is padded to four digits and number 127 to eight, giving 0003-00000127.
    QTest::newRow("electronic credit note")
        << withCae(withNumber(sale(42, -121, true, QStringLiteral("NC-B")), 3, 127))
        << QStringLiteral("NOTA DE CRÉDITO NC-B Nº 0003-00000127") << QStringLiteral("CAE AFIP")
        << QStringLiteral("-$121.00") << QStringList{all, kCreditNoteReceipts, kFiscalReceipts};
    QTest::newRow("fiscal sale without CAE")
        << sale(43, 99.5, true, QStringLiteral("A")) << QStringLiteral("FACTURA A #43") << QString()
        << QStringLiteral("+$99.50") << QStringList{all, kInvoiceReceipts, kFiscalReceipts};
    // A fiscal sale with no letter is headed as a B invoice.
    QTest::newRow("invoice without letter")
        << withCae(sale(44, 10, true)) << QStringLiteral("FACTURA B #44")
        << QStringLiteral("CAE AFIP") << QStringLiteral("+$10.00")
        << QStringList{all, kInvoiceReceipts, kFiscalReceipts};
    // A point of sale without a number isn't enough for the "Nº" form, so the id 45 is shown.
    QTest::newRow("point of sale without number")
        << withNumber(sale(45, 10, true, QStringLiteral("C")), 3, std::nullopt)
        << QStringLiteral("FACTURA C #45") << QString() << QStringLiteral("+$10.00")
        << QStringList{all, kInvoiceReceipts, kFiscalReceipts};
    QTest::newRow("X receipt") << sale(46, 1210, false) << QStringLiteral("COMPROBANTE X #46")
                               << QStringLiteral("INTERNO") << QStringLiteral("+$1210.00")
                               << QStringList{all, kInvoiceReceipts, kInternalReceipts};
}

void ClientReceiptsTest::kinds()
{
    QFETCH(Sale, sale);
    QFETCH(QString, heading);
    QFETCH(QString, badge);
    QFETCH(QString, amount);
    QFETCH(QStringList, filters);
    QCOMPARE(clientReceiptHeading(sale), heading);
    QCOMPARE(clientReceiptBadge(sale), badge);
    QCOMPARE(clientReceiptAmount(sale), amount);
    // Collected in the order of clientReceiptFilters(), so the lists in the data rows have to
    // follow that order too.
    QStringList passed;
    for (const QString &filter : clientReceiptFilters()) {
        if (matchesReceiptFilter(sale, filter))
            passed << filter;
    }
    QCOMPARE(passed, filters);
}

void ClientReceiptsTest::itemQuantities()
{
    SaleItem item = initSaleItem();
    // Whole quantities lose their decimals, others show two, and a missing quantity counts as one.
    item.quantity = 2.0;
    QCOMPARE(receiptItemQuantity(item), QStringLiteral("2"));
    item.quantity = 1.5;
    QCOMPARE(receiptItemQuantity(item), QStringLiteral("1.50"));
    item.quantity = std::nullopt;
    QCOMPARE(receiptItemQuantity(item), QStringLiteral("1"));
}

void ClientReceiptsTest::countsFiltersAndSearch()
{
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    const Client beto = m_f->client(QStringLiteral("Beto"), QStringLiteral("20-2"));
    // Filled in storing order: 0 is the yerba sale on account, 1 the invoice 127, 2 the credit
    // note 128 and 3 the internal note of -20.
    QList<qint64> ids;
    Sale withItems = sale(0, 300, false);
    SaleItem yerba = initSaleItem();
    yerba.productName = QStringLiteral("Yerba Mate 1kg");
    yerba.quantity = 2;
    yerba.subtotal = 300;
    withItems.items = {yerba};
    withItems.paymentMethod = QStringLiteral("Cuenta Corriente");
    for (const Sale &s :
         {withItems, withCae(withNumber(sale(0, 121, true, QStringLiteral("B")), 3, 127)),
          withCae(withNumber(sale(0, -121, true, QStringLiteral("NC-B")), 3, 128)),
          sale(0, -20, false)})
        ids << storeSaleOf(ana, s).id;
    // Beto's sale and the deleted one below must stay out of the counts; either would turn the 4
    // into a 5.
    storeSaleOf(beto, sale(0, 5, false));
    Sale gone = sale(0, 7, false);
    gone.isDeleted = true;
    storeSaleOf(ana, gone);

    ClientReceiptsTab *tab = openTab(ana);
    QStringList chips;
    // The chips are numbered in display order: 0 all, 1 invoices, 2 credit notes, 3 fiscal, 4
    // internal.
    for (int i = 0; i < 5; ++i)
        chips << tab->findChild<QAbstractButton *>(QStringLiteral("receiptChip%1").arg(i))->text();
    // The same four sales are split twice, by sign and by fiscal state, so the last four counts
    // add up to 8 and not to 4.
    QCOMPARE(chips, (QStringList{
                        QStringLiteral("Todos (4)"), QStringLiteral("Facturas / Ventas (2)"),
                        QStringLiteral("Notas de Crédito (2)"), QStringLiteral("Fiscales AFIP (2)"),
                        QStringLiteral("Comprobantes X (2)")}));

    tab->findChild<QAbstractButton *>(QStringLiteral("receiptChip2"))->click();
    QCOMPARE(tab->model().rowCount(), 2);
    QVERIFY(tab->model().saleAt(0).isCreditNote());
    // Back to all receipts, so the searches below run over the four sales and not just the credit
    // notes.
    tab->findChild<QAbstractButton *>(QStringLiteral("receiptChip0"))->click();

    auto *search = tab->findChild<QLineEdit *>(QStringLiteral("receiptSearch"));
    // Reads the model right after setting the text, so the search has to apply at once. The ids
    // are sorted to keep the checks independent of the order on screen.
    const auto found = [&](const QString &text) {
        search->setText(text);
        QList<qint64> shown;
        for (int row = 0; row < tab->model().rowCount(); ++row)
            shown << tab->model().saleAt(row).id;
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    QCOMPARE(found(QStringLiteral("127")), QList<qint64>{ids.at(1)});
    // The number is matched as stored, 127, and not with the zeros the heading adds.
    QCOMPARE(found(QStringLiteral("00000127")), QList<qint64>());
    // Outer spaces and case are ignored, and the search reaches the product names of the items.
    QCOMPARE(found(QStringLiteral("  YERBA ")), QList<qint64>{ids.at(0)});
    // Matches the payment method, "Cuenta Corriente", which only the first sale has.
    QCOMPARE(found(QStringLiteral("cuenta")), QList<qint64>{ids.at(0)});
    // Part of the CAE is enough, and the invoice and the credit note carry the same one.
    QCOMPARE(found(QStringLiteral("7412345")), (QList<qint64>{ids.at(1), ids.at(2)}));
    QCOMPARE(found(QStringLiteral("nada")), QList<qint64>());
    QCOMPARE(tab->findChild<QLabel *>(QStringLiteral("receiptsMessage"))->text(),
             QStringLiteral("No se encontraron comprobantes con el filtro aplicado."));
    // The last search left the list empty. The loop below has no upper bound and relies on the
    // yerba sale being listed again.
    search->clear();

    // A tap on the card shows its items below it.
    QListView *list = tab->list();
    int yerbaRow = 0;
    while (tab->model().saleAt(yerbaRow).id != ids.at(0))
        ++yerbaRow;
    // Taken before the tap, as the height that the expanded card must exceed.
    const QRect card = list->visualRect(tab->model().index(yerbaRow));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, card.topLeft() + QPoint(60, 20));
    QVERIFY(tab->model().isExpanded(ids.at(0)));
    // The list may lay out its rows again only later, so the new height is waited for.
    QTRY_VERIFY(list->visualRect(tab->model().index(yerbaRow)).height() > card.height());
}

void ClientReceiptsTest::emptyStates()
{
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    ClientReceiptsTab *tab = openTab(ana);
    QCOMPARE(tab->findChild<QLabel *>(QStringLiteral("receiptsMessage"))->text(),
             QStringLiteral("No hay compras registradas para este cliente."));
    // Stored behind the back of the open tab, which learns of it only through the invalidate()
    // that follows.
    storeSaleOf(ana, sale(0, 10, false));
    m_f->partners().clientSales(ana.id).invalidate();
    QCOMPARE(tab->model().rowCount(), 1);
    // Chip 3 is the fiscal one and the single sale is internal. The message must now blame the
    // filter, not say that the client has bought nothing.
    tab->findChild<QAbstractButton *>(QStringLiteral("receiptChip3"))->click();
    QCOMPARE(tab->findChild<QLabel *>(QStringLiteral("receiptsMessage"))->text(),
             QStringLiteral("No se encontraron comprobantes con el filtro aplicado."));
}

void ClientReceiptsTest::cardActions()
{
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    const Sale note = storeSaleOf(ana, sale(0, -20, false));
    const Sale ticket = storeSaleOf(ana, sale(0, 1210, false));
    ClientReceiptsTab *tab = openTab(ana);
    // Neither sink is passed to the tab; they catch the files by being alive, so they come before
    // the first print.
    RecordingPrintSink printed;
    RecordingShareSink shared;
    // Both sales have the same date, so their order isn't assumed. With just two rows, the ticket
    // is in row 1 - noteRow.
    const int noteRow = tab->model().saleAt(0).id == note.id ? 0 : 1;
    // The checks below read the files by position, so the order of these calls matters: the note,
    // the ticket on the roll, then the A4 page from the menu.
    tab->printReceipt(noteRow, true);
    tab->printReceipt(1 - noteRow, true);
    QMenu *menu = tab->receiptMenu(1 - noteRow);
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << action->objectName();
    // The empty name is an action without an object name, between sharing and annulling. Comparing
    // the whole list first is what allows the entries to be triggered by position afterwards.
    QCOMPARE(entries, (QStringList{QStringLiteral("print_a4"), QStringLiteral("share_pdf"), QString(),
                                   QStringLiteral("anular")}));
    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    // The files may arrive after the calls return, so their number is waited for before any is
    // read.
    QTRY_COMPARE(printed.files().size(), 3);
    QTRY_COMPARE(shared.files().size(), 1);
    QCOMPARE(printed.files().at(0).name, QStringLiteral("Nota_de_Credito_%1.pdf").arg(note.id));
    // The roll and the A4 page of one sale never take the same name.
    QCOMPARE(printed.files().at(1).name, QStringLiteral("Ticket_%1.pdf").arg(ticket.id));
    QCOMPARE(printed.files().at(2).name, QStringLiteral("Factura_A4_%1.pdf").arg(ticket.id));
    QCOMPARE(shared.files().at(0).name, QStringLiteral("Comprobante_%1.pdf").arg(ticket.id));
    // The roll ticket is narrow; the A4 page is not.
    QVERIFY(PdfReader(printed.files().at(1).bytes).pageSize().width() < 250);
    QVERIFY(PdfReader(printed.files().at(2).bytes).pageSize().width() > 500);
    // What is shared is the narrow roll format, not the A4 page.
    QVERIFY(PdfReader(shared.files().at(0).bytes).pageSize().width() < 250);
}

void ClientReceiptsTest::whatsAppStartsFromThePhoneNeverTheDocument_data()
{
    QTest::addColumn<std::optional<QString>>("phone");
    QTest::addColumn<QString>("shown");
    // The dialog gets the phone as the client has it, spaces included.
    QTest::newRow("the client's phone")
        << std::optional<QString>(QStringLiteral("11 2233 4455")) << QStringLiteral("11 2233 4455");
    QTest::newRow("no phone: empty") << std::optional<QString>() << QString();
}

void ClientReceiptsTest::whatsAppStartsFromThePhoneNeverTheDocument()
{
    QFETCH(std::optional<QString>, phone);
    QFETCH(QString, shown);
    Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    ana.phone = phone;
    ana = m_f->store(ana);
    Sale s = sale(0, 10, false);
    // A document of digits alone could pass for a phone number. With no phone stored, the field
    // must stay empty and not fall back to it.
    s.clientDocument = QStringLiteral("27111222");
    storeSaleOf(ana, s);
    ClientReceiptsTab *tab = openTab(ana);
    // Tells a dialog that never opened from one that opened with an empty phone, which is a valid
    // result here.
    QString number = QStringLiteral("(not opened)");
    onNextDialog<WhatsAppShareDialog>([&](WhatsAppShareDialog *dialog) {
        number = dialog->phone();
        dialog->reject();
    });
    tab->sendReceiptWhatsApp(0);
    // The dialog may open after sendReceiptWhatsApp() has returned. The handler writes to a local
    // of this function, so the wait has to happen before the function ends.
    QTRY_VERIFY(number != QStringLiteral("(not opened)"));
    QCOMPARE(number, shown);
}

// The offer needs all three at once: a sale that isn't a credit note, that hasn't been returned,
// and a role that holds pos.refund. Each of the last three rows breaks just one of these.
void ClientReceiptsTest::annulmentOffer_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<Sale>("receipt");
    QTest::addColumn<bool>("offered");
    Sale returned = sale(0, 10, false);
    returned.isReturned = true;
    QTest::newRow("open sale, pos.refund held") << "ADMIN" << sale(0, 10, false) << true;
    QTest::newRow("credit note") << "ADMIN" << sale(0, -10, false) << false;
    QTest::newRow("returned sale") << "ADMIN" << returned << false;
    QTest::newRow("without pos.refund") << "CHOFER" << sale(0, 10, false) << false;
}

void ClientReceiptsTest::annulmentOffer()
{
    QFETCH(QString, role);
    QFETCH(Sale, receipt);
    QFETCH(bool, offered);
    // Replaces the fixture made by init() with one for the row's role. It has to happen before
    // anything is stored or opened, because the old fixture is destroyed here.
    m_f = std::make_unique<PartnersFixture>(role);
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"));
    storeSaleOf(ana, receipt);
    ClientReceiptsTab *tab = openTab(ana);
    bool inMenu = false;
    for (QAction *action : tab->receiptMenu(0)->actions())
        inMenu = inMenu || action->objectName() == QStringLiteral("anular");
    QCOMPARE(inMenu, offered);
    // Three states: no value means the detail never opened, while false means it opened without
    // the annul button.
    std::optional<bool> annulOffered;
    onNextDialog<ReceiptDialog>([&](ReceiptDialog *dialog) {
        annulOffered = dialog->findChild<QPushButton *>(QStringLiteral("annulButton")) != nullptr;
        dialog->reject();
    });
    tab->showReceiptDetail(0);
    QTRY_VERIFY(annulOffered.has_value());
    // The card's menu and the receipt detail must agree on the offer, so both are held to the same
    // expected value.
    QCOMPARE(*annulOffered, offered);
}

// As Q_OBJECT is used in this .cpp, its generated .moc has to be included after the class.
QTEST_MAIN(ClientReceiptsTest)
#include "tst_client_receipts.moc"
