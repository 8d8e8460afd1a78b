// Receipts sent to ARCA whose answer was lost: kept on disk, settled at the next start or
// before the next request of their numbering, and told to the user once.
#include "support/SalesTestFixture.h"

#include "app/SettingsStore.h"

#include <QDir>
#include <QTest>

// The outcome is a column of the test data, and Qt Test keeps such values in a QVariant, which
// needs the type declared. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(UnansweredResolution::Outcome)

namespace {

// Chooses the request sendReceipt makes and also the set of checks made after the restart, so a
// new value needs a case in both switches.
enum class Flow { Checkout, InvoicingASavedSale, CreditNote };

// Used both as the settings a request carries and as the ones saved in the database. Point of sale
// 1 is the 0001 in the receipt numbers the tests expect.
BusinessProfile arcaSettings()
{
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = QStringLiteral("Mi Negocio");
    profile.taxId = QStringLiteral("20-12345678-6");
    profile.enableArcaBilling = true;
    profile.pointOfSale = 1;
    return profile;
}

// The pattern has to match the whole name, so the default leaves out files set aside, whose names
// go on after .json. A missing folder gives an empty list.
QStringList filesIn(const QString &folder, const QString &pattern = QStringLiteral("*.json"))
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// The flow's receipt asked of ARCA, whose answer is lost: a Factura B of a 121 sale, the
// invoice of such an X receipt, or the credit note of such an invoice.
SaleOutcome sendReceipt(SalesTestFixture &f, Flow flow, const Product &product)
{
    switch (flow) {
    case Flow::Checkout: {
        // The request carries its own settings, while the other two flows call the service with
        // hardly more than a sale id.
        SaleRequest request = invoice({cartLine(product, 1)});
        request.settings = arcaSettings();
        f.arca().loseAnswers();
        return f.complete(request);
    }
    case Flow::InvoicingASavedSale: {
        const Sale sale = *f.complete(xReceipt({cartLine(product, 1)})).sale;
        // Set only after the X receipt is stored, so the lost answer is that of its invoice.
        f.arca().loseAnswers();
        // Runs the event loop until the coroutine has finished, so the caller gets a plain result.
        return QCoro::waitFor(f.service().invoiceExistingSale(QString(), QStringLiteral("Carla"),
                                                              QStringLiteral("Consumidor Final"),
                                                              QStringLiteral("B"), sale.id));
    }
    case Flow::CreditNote: {
        const Sale sale = *f.complete(invoice({cartLine(product, 1)})).sale;
        // The invoice has to be authorised first, as there is otherwise nothing to credit. Losing
        // answers any earlier would lose the invoice instead of the note.
        f.arca().loseAnswers();
        return QCoro::waitFor(f.service().createElectronicCreditNote(sale.id));
    }
    }
    // Not reached for the three values of Flow; it gives the function a result on every path.
    return {};
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot of the same name, and each run builds a
// fixture of its own.
class PendingReceiptsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unansweredReceiptIsSettledAtStart_data();
    void unansweredReceiptIsSettledAtStart();
    void nextInvoiceOfItsNumberingWaits();
    void damagedPendingFileIsSetAside_data();
    void damagedPendingFileIsSetAside();
    void writeFailureTellsWhetherTheInvoiceWaitsOnDisk_data();
    void writeFailureTellsWhetherTheInvoiceWaitsOnDisk();
};

void PendingReceiptsTest::unansweredReceiptIsSettledAtStart_data()
{
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<UnansweredResolution::Outcome>("resolution");
    QTest::addColumn<QString>("notice"); // empty: none
    // Whether the receipt ends up in the database. The test compares it with the flag of the
    // notice as well.
    QTest::addColumn<bool>("stored");

    const auto authorised = UnansweredResolution::Outcome::Authorised;
    const auto notAuthorised = UnansweredResolution::Outcome::NotAuthorised;
    const auto unknown = UnansweredResolution::Outcome::Unknown;
    // The placeholder takes the receipt's name and number. The code is the one the stored sale
    // must carry too.
    const QString recovered = QStringLiteral(
        "Se recuperó la %1 (CAE 75000000000042), autorizada por ARCA antes de que el "
        "programa se cerrara.");
    // Follows the notice for a recovered invoice only. A recovered credit note goes without it, as
    // it is itself what would undo a sale.
    const QString ifNotMade =
        QStringLiteral(" Si la venta no se concretó, anulala con una nota de crédito.");
    QTest::newRow("checkout, authorised")
        << Flow::Checkout << authorised
        << recovered.arg(QStringLiteral("Factura B 0001-00000001")) + ifNotMade << true;
    QTest::newRow("checkout, not authorised")
        << Flow::Checkout << notAuthorised
        << QStringLiteral(
               "La Factura B de $121.00 no llegó a autorizarse: la venta no se registró.")
        << false;
    // Without an answer there is nothing to tell yet: no notice, no sale, and the file stays.
    QTest::newRow("checkout, ARCA cannot tell") << Flow::Checkout << unknown << QString() << false;
    QTest::newRow("invoicing, authorised")
        << Flow::InvoicingASavedSale << authorised
        << recovered.arg(QStringLiteral("Factura B 0001-00000001")) + ifNotMade << true;
    QTest::newRow("invoicing, not authorised")
        << Flow::InvoicingASavedSale << notAuthorised
        << QStringLiteral(
               "La Factura B de $121.00 no llegó a autorizarse: el comprobante #1 sigue como Comprobante X.")
        << false;
    // This flow has an invoice authorised before its note, so the note is the second receipt asked
    // for.
    QTest::newRow("credit note, authorised")
        << Flow::CreditNote << authorised
        << recovered.arg(QStringLiteral("Nota de Crédito B 0001-00000002")) << true;
    QTest::newRow("credit note, not authorised")
        << Flow::CreditNote << notAuthorised
        << QStringLiteral(
               "La Nota de Crédito B de $121.00 no llegó a autorizarse: la venta no se anuló.")
        << false;
    QTest::newRow("credit note, ARCA cannot tell")
        << Flow::CreditNote << unknown << QString() << false;
}

void PendingReceiptsTest::unansweredReceiptIsSettledAtStart()
{
    QFETCH(Flow, flow);
    QFETCH(UnansweredResolution::Outcome, resolution);
    QFETCH(QString, notice);
    QFETCH(bool, stored);
    SalesTestFixture f;
    // Needed by the credit note flow; the other two run with it as well.
    f.granted() << QStringLiteral("billing.creditNote");
    // Saved before anything is sent, because the calls that invoice a saved sale or make a credit
    // note take no settings.
    SettingsStore(f.db()).saveSettings(arcaSettings());
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    const SaleOutcome lost = sendReceipt(f, flow, vino);
    QVERIFY(!lost.outcome.succeeded);
    QVERIFY2(lost.outcome.message.endsWith(
                 QStringLiteral(" Si ARCA llegó a autorizarla, se registrará sin pedir otro "
                                "CAE al confirmar de nuevo o al reabrir el sistema.")),
             qPrintable(lost.outcome.message));
    // The lost receipt has left exactly one file, which is all the restart below has to go by.
    QCOMPARE(filesIn(f.pendingFolder()).size(), 1);
    // Sales and requests are counted before the restart, so that the checks below measure only
    // what settling adds.
    const QList<Sale> before = f.all<Sale>();
    const int requests = f.arca().calls().size();

    // The answer has to be chosen before build(), which starts the service anew and with it the
    // question to ARCA.
    f.arca().resolveAs(resolution);
    f.build();
    // The wait ends when ARCA has been asked; the events processed next let the service act on the
    // answer.
    QTRY_COMPARE(f.arca().resolved().size(), 1);
    QCoreApplication::processEvents();
    // No new request may go out: settling asks what became of the old receipt and does not send it
    // again, which could authorise it twice.
    QCOMPARE(f.arca().calls().size(), requests);
    QCOMPARE(f.notices().size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty()) {
        QCOMPARE(f.notices()[0].first, notice);
        QCOMPARE(f.notices()[0].second, stored);
    }
    // Only an unknown outcome keeps the file, so that a later start can ask again. The other two
    // are final and remove it.
    QCOMPARE(filesIn(f.pendingFolder()).size(),
             resolution == UnansweredResolution::Outcome::Unknown ? 1 : 0);
    const QList<Sale> after = f.all<Sale>();
    switch (flow) {
    case Flow::Checkout:
        QCOMPARE(after.size(), stored ? 1 : 0);
        if (stored)
            QCOMPARE(after[0].cae, std::optional<QString>(QStringLiteral("75000000000042")));
        // The lost checkout had stored no sale and taken no stock. The unit leaves only when the
        // sale is recovered: 5 - 1 = 4.
        QCOMPARE(f.stored(vino).stock, stored ? 4.0 : 5.0);
        break;
    case Flow::InvoicingASavedSale:
        // One sale either way: the invoice turns the saved X receipt into a fiscal one and adds no
        // second row.
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0].isFiscal, stored);
        QCOMPARE(after[0].invoiceLetter,
                 std::optional<QString>(stored ? QStringLiteral("B") : QStringLiteral("X")));
        break;
    case Flow::CreditNote:
        // A recovered note is a row of its own, while the first row, the invoice, becomes
        // returned. The unit sold comes back with it: 5 - 1 + 1 = 5, and otherwise the stock stays
        // at 4.
        QCOMPARE(after.size(), before.size() + (stored ? 1 : 0));
        QCOMPARE(after[0].isReturned, stored);
        QCOMPARE(f.stored(vino).stock, stored ? 5.0 : 4.0);
        break;
    }

    // Settled once: a later start tells nothing again.
    f.build();
    QCoreApplication::processEvents();
    QCOMPARE(f.notices().size(), notice.isEmpty() ? 0 : 1);
}

void PendingReceiptsTest::nextInvoiceOfItsNumberingWaits()
{
    SalesTestFixture f;
    SettingsStore(f.db()).saveSettings(arcaSettings());
    // Five units cover the four sales that are stored by the end of the test.
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    SaleRequest lostSale = invoice({cartLine(vino, 1)});
    lostSale.settings = arcaSettings();
    f.arca().loseAnswers();
    QVERIFY(!f.complete(lostSale).outcome.succeeded);
    // The state is looked up by the checkout's syncId, which therefore has to stay the same when
    // the user tries again.
    QCOMPARE(f.service().pendingStateOf(lostSale.syncId), SalesService::PendingState::AwaitingArca);

    // ARCA still cannot tell: another Factura B of that point of sale waits, and the user reads why.
    f.arca().authorise();
    f.arca().resolveAs(UnansweredResolution::Outcome::Unknown);
    SaleRequest next = invoice({cartLine(vino, 1)});
    next.settings = arcaSettings();
    const SaleOutcome waiting = f.complete(next);
    QCOMPARE(
        waiting.outcome.message,
        QStringLiteral(
            "No se puede facturar todavía: la Factura B 0001-00000001 de $121.00 se envió a ARCA y aún "
            "no se sabe si quedó autorizada (ARCA no responde). Reintentá en unos minutos."));
    // Still only the lost request: the second invoice was held back before anything was sent.
    QCOMPARE(f.arca().calls().size(), 1);
    // The same checkout again, as an invoice or as an X receipt, waits for what ARCA made of it.
    const QString unconfirmed = QStringLiteral(
        "Este comprobante ya se envió a ARCA y todavía no se pudo confirmar si quedó "
        "autorizado (ARCA no responde). Reintentá en unos minutos.");
    QCOMPARE(f.complete(lostSale).outcome.message, unconfirmed);
    // The copy keeps the syncId, so it is the same checkout with another kind of receipt. Letting
    // it through could leave one sale with both an X receipt and an authorised invoice.
    SaleRequest asX = lostSale;
    asX.receiptKind = QStringLiteral("Comprobante X (Uso Interno)");
    QCOMPARE(f.complete(asX).outcome.message, unconfirmed);
    // Another numbering, and X receipts of other checkouts, go on.
    SaleRequest facturaA = invoice({cartLine(vino, 1)}, QStringLiteral("Factura A"));
    facturaA.settings = arcaSettings();
    facturaA.client = f.client(QStringLiteral("Carla"), 0, QStringLiteral("30-71234567-1"));
    QVERIFY(f.complete(facturaA).outcome.succeeded);
    QVERIFY(f.complete(xReceipt({cartLine(vino, 1)})).outcome.succeeded);
    // The Factura A and the separate X receipt; nothing yet of the two held back.
    QCOMPARE(f.all<Sale>().size(), 2);

    // Once ARCA tells, the lost one is stored first and the new one asked for.
    f.arca().resolveAs(UnansweredResolution::Outcome::Authorised);
    // The request refused before is sent again unchanged. Completing it first settles the lost
    // one, which is why a notice appears without a restart.
    const SaleOutcome stored = f.complete(next);
    QVERIFY2(stored.outcome.succeeded, qPrintable(stored.outcome.message));
    QCOMPARE(f.notices().size(), 1);
    QVERIFY(
        f.notices()[0].first.startsWith(QStringLiteral("Se recuperó la Factura B 0001-00000001 ")));
    // The two from before, the recovered invoice and the new one.
    QCOMPARE(f.all<Sale>().size(), 4);
    QCOMPARE(f.service().pendingStateOf(lostSale.syncId), SalesService::PendingState::None);
}

void PendingReceiptsTest::damagedPendingFileIsSetAside_data()
{
    QTest::addColumn<bool>(
        "ownFile"); // the receipt's own file emptied, else a file of an older version
    QTest::addColumn<QString>("what");
    // The emptied file is still named by its kind and amount, so these cannot come from its
    // contents. The other file gives neither, and its notice says only when it was saved.
    QTest::newRow("emptied") << true << QStringLiteral("de la Factura B de $121.00 del ");
    QTest::newRow("older file, broken")
        << false << QStringLiteral("de un comprobante pendiente guardado el ");
}

void PendingReceiptsTest::damagedPendingFileIsSetAside()
{
    QFETCH(bool, ownFile);
    QFETCH(QString, what);
    SalesTestFixture f;
    // The path for the older file; the other row replaces it with the name the service chose.
    QString path = f.pendingFolder() + QStringLiteral("/0123abcd.json");
    if (ownFile) {
        // ARCA authorised it and its write failed: it waits in its file, which then is emptied.
        f.refuseSales();
        QVERIFY(!f.complete(invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)}))
                     .outcome.succeeded);
        // Sales can be written again before the restart, so what keeps this one from being stored
        // is its damaged file and not the database.
        f.allowSales();
        QCOMPARE(filesIn(f.pendingFolder()).size(), 1);
        path = f.pendingFolder() + QLatin1Char('/') + filesIn(f.pendingFolder()).first();
    } else {
        // No receipt was sent in this row, so the folder has to be made by hand.
        QVERIFY(QDir().mkpath(f.pendingFolder()));
    }
    QFile file(path);
    // Truncate alone makes the emptied case. The other row then writes JSON that breaks off in the
    // middle of a key.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!ownFile)
        file.write("{\"kind\":\"sale\",\"sa");
    // Closed before the restart, so that the service reads what was written here.
    file.close();

    f.build();
    QTRY_COMPARE(f.notices().size(), 1);
    const QString notice = f.notices()[0].first;
    QVERIFY2(notice.startsWith(QStringLiteral("No se pudo leer el respaldo local ") + what),
             qPrintable(notice));
    // The new name starts with the full old one, so the user can find the file: 0123abcd.json
    // becomes 0123abcd.json.danado- and a suffix.
    QVERIFY2(notice.contains(QStringLiteral(": se guardó aparte como ") + QFileInfo(path).fileName()
                             + ".danado-"),
             qPrintable(notice));
    QVERIFY(notice.endsWith(QStringLiteral(". Revisá en ARCA si quedó autorizado.")));
    // The flag is set although no sale is stored here, so it does not simply mean that a receipt
    // was recovered.
    QVERIFY(f.notices()[0].second);
    // Renamed and not deleted: no pending file is left to read, and exactly one is set aside.
    QVERIFY(filesIn(f.pendingFolder()).isEmpty());
    QCOMPARE(filesIn(f.pendingFolder(), QStringLiteral("*.danado-*")).size(), 1);
    QVERIFY(f.all<Sale>().isEmpty());
    // Told once: the file set aside is not read again.
    f.build();
    QCoreApplication::processEvents();
    QCOMPARE(f.notices().size(), 1);
}

void PendingReceiptsTest::writeFailureTellsWhetherTheInvoiceWaitsOnDisk_data()
{
    QTest::addColumn<bool>("folderLost");
    QTest::addColumn<QString>("sentence");
    // In both rows ARCA has authorised the invoice and the sale cannot be written. They differ in
    // whether the pending file survives, and the end of the message has to tell the user which it
    // is.
    QTest::newRow("kept with its CAE")
        << false
        << QStringLiteral(" Quedó pendiente y se guardará sin pedir otro CAE al confirmar "
                          "de nuevo o al reabrir el sistema.");
    QTest::newRow("pending folder lost meanwhile")
        << true
        << QStringLiteral(" No quedó un respaldo en este equipo: anotá los datos del comprobante.");
}

void PendingReceiptsTest::writeFailureTellsWhetherTheInvoiceWaitsOnDisk()
{
    QFETCH(bool, folderLost);
    QFETCH(QString, sentence);
    SalesTestFixture f;
    if (folderLost) {
        // Runs while the answer is awaited, so the folder is lost between sending and storing. A
        // plain file then takes its name, which keeps the folder from being created again.
        f.arca().setWhileWaiting([&f] {
            QDir(f.pendingFolder()).removeRecursively();
            QFile blocker(f.pendingFolder());
            blocker.open(QIODevice::WriteOnly);
        });
    }
    // Makes the write of the sale fail after the authorisation, which both rows need.
    f.refuseSales();
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)});
    const SaleOutcome failed = f.complete(request);
    QVERIFY(!failed.outcome.succeeded);
    // The start is the same in both rows: number and CAE have to reach the user even when nothing
    // could be kept on disk.
    QVERIFY2(
        failed.outcome.message.startsWith(QStringLiteral(
            "ARCA autorizó la Factura B 0001-00000001 (CAE 75000000000042), pero no se pudo guardar: ")),
        qPrintable(failed.outcome.message));
    QVERIFY2(failed.outcome.message.endsWith(sentence), qPrintable(failed.outcome.message));
    // Authorised by ARCA either way: never offered as an X receipt.
    QCOMPARE(f.service().pendingStateOf(request.syncId), SalesService::PendingState::Authorised);
}

// No widgets are used here, so a QCoreApplication is enough; its event loop serves the waits and
// the coroutines.
QTEST_GUILESS_MAIN(PendingReceiptsTest)
#include "tst_pending_receipts.moc"
