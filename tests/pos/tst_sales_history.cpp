/*
 * Checks the sales history from its wording rules up to its screen and dialogs. The lower tests
 * feed Sale values built in memory to plain functions that return headings, badges, amounts, tags,
 * action keys and search matches. The upper ones store sales in a fixture database, put a
 * PeriodSalesList over it and a SalesHistoryScreen over that, then click buttons and read labels
 * by object name. Tests that install a global service or shell state point it at a local object,
 * and clear it again before that object goes out of scope. Modal dialogs are answered by timers
 * armed before the call that opens them.
 */
#include "support/SalesTestFixture.h"

#include "pos/history/PeriodSalesList.h"
#include "pos/history/SalesHistoryRules.h"
#include "pos/screens/PosModulePages.h"
#include "pos/screens/history/AnnulmentDialogs.h"
#include "pos/screens/history/ReceiptCard.h"
#include "pos/screens/history/SalesHistoryScreen.h"
#include "printing/receipts/SaleReceiptData.h"

#include "app/CurrentUserState.h"
#include "app/ShellState.h"
#include "fiscal/screens/FiscalErrorDialog.h"
#include "reports/ReportPeriodState.h"

#include "support/FixedClock.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

// Lets a Sale be a column of a test table, since addColumn and QFETCH look values up by metatype.
// The macro specialises a Qt template, so it has to stay outside the unnamed namespace below.
Q_DECLARE_METATYPE(Sale)

namespace {

// Builds a sale in memory only; a test that needs it in the database stores it itself. The fiscal
// flag is independent of the letter: without further arguments the sale is fiscal yet has no
// letter, no number and no CAE, a combination several rows below rely on.
Sale receipt(qint64 id, double total, std::optional<QString> letter = std::nullopt,
             bool fiscal = true)
{
    Sale sale = initSale();
    sale.id = id;
    sale.total = total;
    sale.invoiceLetter = std::move(letter);
    sale.isFiscal = fiscal;
    sale.paymentMethod = QStringLiteral("Efectivo");
    sale.date = DateTime::fromLocal(2025, 3, 5, 9, 7);
    return sale;
}

// Reduces actions to their keys so that tests can ask for presence or absence without depending on
// labels.
QStringList keysOf(const QList<HistoryAction> &actions)
{
    QStringList keys;
    for (const HistoryAction &action : actions)
        keys.append(action.key);
    return keys;
}

User user(qint64 id, const QString &role)
{
    User u = initUser();
    u.id = id;
    u.role = role;
    return u;
}

// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double contrastRatio(const QColor &a, const QColor &b)
{
    // Each channel is turned from its gamma-coded value into linear light before the weighted sum;
    // the weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
               + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger luminance as the numerator makes the order of the arguments irrelevant.
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs a test with its table by
// name: search_data fills the rows that search then runs through one by one. Renaming one of a
// pair without the other breaks that link.
class SalesHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headingsAndBadges_data();
    void headingsAndBadges();
    void annulledSalesAreTagged_data();
    void annulledSalesAreTagged();
    void creditNotesOfferNoReturnNorAnnulment();
    void search_data();
    void search();
    void periodAndSellerVisibility();
    void screenCountsStayWhileFiltering();
    void internalAnnulmentListsOriginalBesideItsNote();
    void fiscalAnnulmentOffersOnlyTheInternalNote();
    void whatsAppPhoneIsTheClientsPhone();
    void startUpInstallsTheWhatsAppShare();
    void cardButtonsReadInEveryTheme_data();
    void cardButtonsReadInEveryTheme();
};

void SalesHistoryTest::headingsAndBadges_data()
{
    // The streamed values of a row must match these columns in order and type. Plain literals are
    // accepted for the QString columns because Qt Test converts them.
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("amount");

    // A negative total is enough to make a credit note, even under an invoice letter. With no
    // invoice number the heading falls back to the sale's id.
    QTest::newRow("negative total, letter B")
        << receipt(7, -50, QStringLiteral("B")) << "NOTA DE CRÉDITO B #7"
        << ""
        << "-$50.00";
    // Here the letter alone makes the note. The sign shown follows the kind of receipt and not the
    // stored number: +50 is shown as -$50.00.
    QTest::newRow("NC-B with positive total")
        << receipt(8, 50, QStringLiteral("NC-B")) << "NOTA DE CRÉDITO NC-B #8"
        << ""
        << "-$50.00";
    // Without a letter the sign of the total decides the fallback: -5 is headed NC-X, while +5 in
    // the next row is headed B.
    QTest::newRow("note without letter") << receipt(9, -5) << "NOTA DE CRÉDITO NC-X #9"
                                         << ""
                                         << "-$5.00";
    QTest::newRow("invoice without letter") << receipt(10, 5) << "FACTURA B #10"
                                            << ""
                                            << "+$5.00";
    // The point of sale is padded to four digits and the number to eight, so 2 and 15 read
    // 0002-00000015. The number then replaces the id in the heading.
    Sale numbered = receipt(11, 80, QStringLiteral("A"));
    numbered.pointOfSale = 2;
    numbered.invoiceNumber = 15;
    numbered.cae = QStringLiteral("7512");
    QTest::newRow("numbered with CAE") << numbered << "FACTURA A Nº 0002-00000015"
                                       << "AFIP"
                                       << "+$80.00";
    // Still fiscal and still with a point of sale, but neither is enough: the heading returns to
    // the id, 11, and the badge disappears with the CAE.
    Sale noNumber = numbered;
    noNumber.invoiceNumber.reset();
    noNumber.cae.reset();
    QTest::newRow("no number, no CAE") << noNumber << "FACTURA A #11"
                                       << ""
                                       << "+$80.00";
    QTest::newRow("X receipt") << receipt(12, 30, QStringLiteral("X"), false) << "COMPROBANTE X #12"
                               << "INT"
                               << "+$30.00";
}

void SalesHistoryTest::headingsAndBadges()
{
    QFETCH(Sale, sale);
    QTEST(receiptHeading(sale), "heading");
    QTEST(receiptBadge(sale), "badge");
    QTEST(receiptAmount(sale), "amount");
    // Computed from the sale instead of being a column: the payment line mentions the CAE exactly
    // when the sale is fiscal and has one, which in this table is the "numbered with CAE" row
    // alone.
    QCOMPARE(receiptPaymentLine(sale).contains(QStringLiteral("CAE:")),
             sale.isFiscal && sale.cae.has_value());
}

void SalesHistoryTest::annulledSalesAreTagged_data()
{
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<QString>("tag");
    QTest::newRow("sale") << receipt(1, 100) << "";
    Sale annulled = receipt(2, 100);
    annulled.isReturned = true;
    QTest::newRow("annulled") << annulled << "Anulada";
    // Both flags are set: the full return wins over the partial one, so the tag stays.
    Sale returned = annulled;
    returned.hasPartialReturn = true;
    QTest::newRow("returned whole in exchanges") << returned << "Anulada";
    Sale partly = receipt(3, 100);
    // A partial return by itself does not count as annulled.
    partly.hasPartialReturn = true;
    QTest::newRow("partly returned") << partly << "";
    // A credit note never gets the tag, even when its own returned flag is set.
    Sale note = receipt(4, -100, QStringLiteral("NC-X"), false);
    note.isReturned = true;
    QTest::newRow("credit note") << note << "";
}

void SalesHistoryTest::annulledSalesAreTagged()
{
    QFETCH(Sale, sale);
    QTEST(annulledTag(sale), "tag");
}

void SalesHistoryTest::creditNotesOfferNoReturnNorAnnulment()
{
    const Sale sale = receipt(1, 100);
    const Sale note = receipt(2, -100, QStringLiteral("NC-X"), false);
    Sale returned = sale;
    returned.isReturned = true;
    // The rules about returns and annulment must not depend on the layout, so both the wide and
    // the narrow list are checked.
    for (const bool wide : {true, false}) {
        QVERIFY(keysOf(historyActions(sale, wide, true, false)).contains(QStringLiteral("anular")));
        QVERIFY(keysOf(historyActions(sale, wide, true, false)).contains(QStringLiteral("cambio")));
        // Three separate reasons to withhold both actions: the receipt is a note, the sale is
        // already returned, or the user may not refund. The first two keep the permission on, so
        // it cannot be what hides the actions.
        for (const auto &[s, mayRefund] :
             {std::pair(note, true), std::pair(returned, true), std::pair(sale, false)}) {
            const QStringList keys = keysOf(historyActions(s, wide, mayRefund, false));
            QVERIFY(!keys.contains(QStringLiteral("anular")));
            QVERIFY(!keys.contains(QStringLiteral("cambio")));
        }
        // The last argument alone decides whether WhatsApp is offered; the sale and the permission
        // are the same in both calls.
        QVERIFY(
            !keysOf(historyActions(sale, wide, true, false)).contains(QStringLiteral("whatsapp")));
        QVERIFY(
            keysOf(historyActions(sale, wide, true, true)).contains(QStringLiteral("whatsapp")));
    }
    QVERIFY(!keysOf(historyActions(note, true, true, false)).contains(QStringLiteral("print_a4")));
}

void SalesHistoryTest::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("found");
    QTest::newRow("name in capitals with spaces") << "  CARLA " << QList<qint64>{1};
    // Matches are by part of a value: 15 is the id of one sale, the start of invoice number 150,
    // and lies inside the document 20-31500000-1.
    QTest::newRow("15: id, invoice number, document") << "15" << QList<qint64>{15, 2, 3};
    // Point of sale 2 is printed as 0002 in headings, but the padded form finds nothing.
    QTest::newRow("padded point of sale") << "0002" << QList<qint64>{};
    QTest::newRow("cae") << "abc9" << QList<qint64>{3};
}

void SalesHistoryTest::search()
{
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, found);
    Sale carla = receipt(1, 10);
    carla.clientName = QStringLiteral("Carla Pérez");
    Sale invoice = receipt(2, 10);
    invoice.pointOfSale = 2;
    invoice.invoiceNumber = 150;
    Sale document = receipt(3, 10);
    document.clientDocument = QStringLiteral("20-31500000-1");
    document.cae = QStringLiteral("ABC9");
    const QList<Sale> sales{receipt(15, 10), invoice, document, carla};
    QList<qint64> result;
    // The query is trimmed and lowered here, before the rule sees it. The rule lowers the sale's
    // side itself, as "abc9" finding the stored "ABC9" shows.
    for (const Sale &sale : sales)
        if (historyQueryKeeps(typed.trimmed().toLower(), sale))
            result.append(sale.id);
    // Only the set of matches matters, so both lists are sorted before they are compared.
    std::sort(result.begin(), result.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(result, found);
}

void SalesHistoryTest::periodAndSellerVisibility()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 20, 12));
    ProfileDatabaseFixture profile;
    // Stores a sale under an id given by the database and returns that id, which is why it is read
    // from the stored result and not from the local copy.
    const auto dated = [&](DateTime at, std::optional<qint64> seller) {
        Sale sale = receipt(kAutoId, 10);
        sale.date = at;
        sale.sellerId = seller;
        return profile.store(sale).id;
    };
    // A fraction of a second before midnight on the period's last day: it must still be inside.
    // The next sale, at midnight exactly, must be outside.
    const qint64 lastSecond = dated(DateTime::fromLocal(2025, 3, 10, 23, 59, 59, 500000), 5);
    const qint64 nextDay = dated(DateTime::fromLocal(2025, 3, 11, 0, 0, 0), 5);
    const qint64 other = dated(DateTime::fromLocal(2025, 3, 10, 10), 6);
    const qint64 noSeller = dated(DateTime::fromLocal(2025, 3, 9, 10), std::nullopt);
    const ReportPeriod period = customReportPeriod(QDate(2025, 3, 9), QDate(2025, 3, 10));
    const auto ids = [](const QList<Sale> &sales) {
        QList<qint64> result;
        for (const Sale &sale : sales)
            result.append(sale.id);
        return result;
    };
    // With no viewer nothing is hidden. The expected order is newest first: the 10th just before
    // midnight, the 10th at 10:00, then the 9th.
    QCOMPARE(ids(loadPeriodSales(profile.db(), period, std::nullopt)),
             (QList<qint64>{lastSecond, other, noSeller}));
    // A cashier sees their own sales and those without a seller; the sale of seller 6 drops out.
    QCOMPARE(ids(loadPeriodSales(profile.db(), period, user(5, QStringLiteral("CAJERO")))),
             (QList<qint64>{lastSecond, noSeller}));
    // The same id 5 with the ADMIN role sees all three, so it is the role that lifts the filter.
    QCOMPARE(ids(loadPeriodSales(profile.db(), period, user(5, QStringLiteral("ADMIN")))).size(),
             3);
    Q_UNUSED(nextDay);
}

void SalesHistoryTest::screenCountsStayWhileFiltering()
{
    FixedClock clock(DateTime::fromLocal(2025, 3, 20, 12));
    ProfileDatabaseFixture profile;
    // One fiscal sale, one internal credit note and one X receipt, so that the five chips get
    // counts that tell them apart.
    for (const Sale &sale :
         {receipt(kAutoId, 10), receipt(kAutoId, -10, QStringLiteral("NC-X"), false),
          receipt(kAutoId, 20, QStringLiteral("X"), false)}) {
        Sale dated = sale;
        dated.date = DateTime::fromLocal(2025, 3, 12, 10);
        profile.store(dated);
    }
    ReportPeriodState period;
    CurrentUserState nobody;
    PeriodSalesList sales(profile.db(), period, nobody);
    SalesHistoryScreen screen(profile.db(), sales, period, [](const QString &) { return true; });
    const auto chipTexts = [&] {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts.append(screen.findChild<QPushButton *>(QStringLiteral("chip_%1").arg(i))->text());
        return texts;
    };
    // The chips overlap, so their counts do not add up to 3. The note is counted under credit
    // notes and again under X receipts, and the fiscal chip counts the first sale by its flag
    // although it has no CAE.
    const QStringList expected{QStringLiteral("Todos (3)"), QStringLiteral("Facturas / Ventas (2)"),
                               QStringLiteral("Notas de Crédito (1)"),
                               QStringLiteral("Fiscales AFIP / CAE (1)"),
                               QStringLiteral("Comprobantes X (2)")};
    QCOMPARE(chipTexts(), expected);
    // The default period runs from the first of the month to the clock's day, hence the clock
    // pinned to 20 March.
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("periodButton"))->text(),
             QStringLiteral("01/03 - 20/03"));
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("chip_2")), Qt::LeftButton);
    QCOMPARE(screen.shownSales().size(), 1);
    // A query without matches empties the list but leaves the counts, which describe the period.
    // The message names the selected chip, not the query.
    screen.setQuery(QStringLiteral("nadie"));
    QCOMPARE(chipTexts(), expected);
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("historyMessage"))->text(),
             QStringLiteral("No hay Notas de Crédito registradas en este período."));
    // Another period reloads the list.
    period.set(customReportPeriod(QDate(2025, 3, 1), QDate(2025, 3, 2)));
    // Lets pending events run, so that work queued by the period change is done before the labels
    // are read.
    QCoreApplication::processEvents();
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("chip_0"))->text(),
             QStringLiteral("Todos (0)"));
    QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("periodButton"))->text(),
             QStringLiteral("01/03 - 02/03"));
}

void SalesHistoryTest::internalAnnulmentListsOriginalBesideItsNote()
{
    SalesTestFixture f;
    // The annulment reaches the service through this global instance, so it has to be set before
    // the screen acts.
    SalesService::setInstance(&f.service());
    const Product mate = f.product(QStringLiteral("Mate"), 10, 10);
    const Sale sale = *f.complete(xReceipt({cartLine(mate, 2)})).sale;
    ReportPeriodState period;
    CurrentUserState nobody;
    PeriodSalesList sales(f.db(), period, nobody);
    SalesHistoryScreen screen(f.db(), sales, period,
                              [&f](const QString &key) { return f.granted().contains(key); });
    // A modal dialog blocks its caller inside its own event loop. The timer must therefore be
    // armed first; it fires once that loop runs and presses the button from within.
    const auto confirmNextAnnulment = [] {
        QTimer::singleShot(0, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == QStringLiteral("annulInternalDialog"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("confirmButton")),
                              Qt::LeftButton);
        });
    };
    confirmNextAnnulment();
    screen.handleHistoryAction(QStringLiteral("anular"), sale);
    // The action may still be running when the call returns, so this polls until the original and
    // its note are both listed.
    QTRY_COMPARE(screen.shownSales().size(), 2);
    // The two may be listed in either order, so the original is picked by not being a credit note.
    const Sale &original = screen.shownSales().at(0).isCreditNote() ? screen.shownSales().at(1)
                                                                    : screen.shownSales().at(0);
    QCOMPARE(original.id, sale.id);
    QCOMPARE(original.total, sale.total);
    QCOMPARE(annulledTag(original), QStringLiteral("Anulada"));
    QVERIFY(
        !keysOf(historyActions(original, true, true, false)).contains(QStringLiteral("anular")));
    // Two were sold from 10 and the note put them back: 10 - 2 + 2.
    QCOMPARE(f.stored(mate).stock, 10.0);

    // A card that still shows the sale as it was cannot annul it again.
    confirmNextAnnulment();
    // The local copy still has its returned flag off, so the refusal has to come from the stored
    // sale. waitFor keeps the event loop running, which the armed timer needs.
    QCoro::waitFor(screen.annulFromHistory(sale));
    SalesService::setInstance(nullptr);
    auto *error = screen.findChild<FiscalErrorDialog *>();
    QVERIFY(error);
    QCOMPARE(error->windowTitle(), QStringLiteral("Error al Anular"));
    QCOMPARE(error->report().message,
             QStringLiteral("Esta operación ya corresponde a una anulación previa."));
    error->reject();
    // No second note and no second restock, which would have left 12.
    QCOMPARE(f.all<Sale>().size(), 2);
    QCOMPARE(f.stored(mate).stock, 10.0);
}

void SalesHistoryTest::fiscalAnnulmentOffersOnlyTheInternalNote()
{
    const Sale sale = receipt(4, 100, QStringLiteral("B"));
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->isEnabled());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("internalButton")),
                          Qt::LeftButton);
    });
    // The answer has three states: false means the internal note was chosen, and an empty
    // optional, as in the second half, means cancelled. Testing only for a value or only for truth
    // would mix them up.
    QCOMPARE(askAnnulFiscalSale(nullptr, sale, false), std::optional<bool>(false));
    QTimer::singleShot(0, [] {
        QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton *>(
                              QStringLiteral("cancelButton")),
                          Qt::LeftButton);
    });
    QCOMPARE(askAnnulFiscalSale(nullptr, sale, false), std::nullopt);
}

void SalesHistoryTest::whatsAppPhoneIsTheClientsPhone()
{
    SalesTestFixture f;
    Client client = f.client(QStringLiteral("Carla"), 0, QStringLiteral("20-12345678-6"));
    client.phone = QStringLiteral("+54 11 5555-0000");
    f.store(client);
    Sale sale = receipt(kAutoId, 10);
    sale.clientId = client.id;
    sale.clientDocument = client.documentNumber;
    QCOMPARE(saleClientPhone(f.db(), sale), QStringLiteral("+54 11 5555-0000"));
    // The document still matches the stored client, yet no phone is found: the lookup goes by
    // client id alone.
    sale.clientId.reset();
    QCOMPARE(saleClientPhone(f.db(), sale), QString());
}

// The program's start-up gives the history the receipt dialogs' WhatsApp share.
void SalesHistoryTest::startUpInstallsTheWhatsAppShare()
{
    SalesTestFixture f;
    ShellState state(f.db());
    ShellState::setInstance(&state);
    registerPosModulePages();
    ReportPeriodState period;
    CurrentUserState nobody;
    PeriodSalesList sales(f.db(), period, nobody);
    SalesHistoryScreen screen(f.db(), sales, period, [](const QString &) { return true; });
    screen.handleHistoryAction(QStringLiteral("whatsapp"), receipt(kAutoId, 10));
    QDialog *dialog = screen.findChild<QDialog *>();
    // The result is kept in a variable so that the dialog is closed and the global state cleared
    // before the check, which leaves the function at once when it fails.
    const bool shown = dialog && dialog->isVisible();
    if (dialog)
        dialog->reject();
    ShellState::setInstance(nullptr);
    QVERIFY(shown);
}

void SalesHistoryTest::cardButtonsReadInEveryTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("key");
    for (const QString &theme : themePresetNames())
        for (const QString &key : {QStringLiteral("cambio"), QStringLiteral("detail")})
            QTest::newRow(qPrintable(theme + QLatin1Char(' ') + key)) << theme << key;
}

void SalesHistoryTest::cardButtonsReadInEveryTheme()
{
    // "Cambio / Devolución" was red on amber in "Oscuro": every button's text reads on its
    // fill (small bold text: at least 4.5 to 1).
    QFETCH(QString, theme);
    QFETCH(QString, key);
    const Theme preset = themeForPreset(theme);
    const ReceiptCard::ButtonColours colours = ReceiptCard::buttonColours(preset, preset.card, key);
    // The measured ratio is printed on failure, to show how far a theme falls short.
    QVERIFY2(contrastRatio(colours.text, colours.fill) >= 4.5,
             qPrintable(QString::number(contrastRatio(colours.text, colours.fill))));
}

// The screen and dialogs are widgets, so this test needs the main that creates a full
// QApplication. The moc include after it is required because the Q_OBJECT class lives in a source
// file.
QTEST_MAIN(SalesHistoryTest)
#include "tst_sales_history.moc"
