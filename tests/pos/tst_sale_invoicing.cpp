// Invoicing a stored X receipt afterwards and annulling a sale with its credit note: the
// rules against a recording ARCA, the whole path against the local fake ARCA.
#include "support/FakeArcaSetup.h"
#include "support/SalesTestFixture.h"

#include "pos/sales/ArcaInvoiceAuthorizer.h"

#include "app/SettingsStore.h"
#include "data/Money.h"

#include <QTest>

namespace {

// Compared word for word, both where an annulled sale is invoiced and where it is annulled again.
const QString kAnnulled = QStringLiteral("Esta operación ya corresponde a una anulación previa.");

// Takes the profile by value, so the caller's copy is left as it was. The default profile has ARCA
// billing off, which is why invoicing tests go through here.
BusinessProfile arcaOn(BusinessProfile profile = initBusinessProfile())
{
    profile.enableArcaBilling = true;
    profile.pointOfSale = 1;
    return profile;
}

// An X receipt of one unit of a 121 product at 21 %.
Sale xSale(SalesTestFixture &f)
{
    // The sale is read straight out of the outcome, so this is only for setups where the checkout
    // must succeed.
    return *f.complete(xReceipt({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)})).sale;
}

// Invoices a sale that is already stored. waitFor runs the event loop until the coroutine ends, so
// a test can read the outcome on the next line. The defaults ask for a B with no document, which
// needs no CUIT.
SaleOutcome invoiceSale(SalesTestFixture &f, qint64 saleId, const QString &letter = QStringLiteral("B"),
                        const QString &document = QString())
{
    return QCoro::waitFor(f.service().invoiceExistingSale(document, QStringLiteral("Carla"),
                                                          QStringLiteral("Consumidor Final"), letter, saleId));
}

// Annuls by sale id alone: whatever settings the credit note needs can't come from the request
// that made the sale, so tests save the profile in the database first.
SaleOutcome annulElectronically(SalesTestFixture &f, qint64 saleId)
{
    return QCoro::waitFor(f.service().createElectronicCreditNote(saleId));
}

// Every later write of a sale fails, until the triggers are dropped.
void refuseSaleUpdates(SalesTestFixture &f)
{
    // Invoicing a stored sale changes an existing row, so updates must be refused too. ABORT
    // undoes the statement, and the row keeps its earlier contents.
    f.db().exec(QStringLiteral("CREATE TRIGGER refuse_updates BEFORE UPDATE ON \"Sale\" "
                               "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    f.refuseSales();
}

// Undoes both halves of refuseSaleUpdates. The DROP has no IF EXISTS, so it belongs after that
// call.
void allowSaleUpdates(SalesTestFixture &f)
{
    f.db().exec(QStringLiteral("DROP TRIGGER refuse_updates"));
    f.allowSales();
}

// Reads the VAT ids from the last authorisation request the fake received, one for each AlicIva in
// document order. At least one request must have been sent, since last() needs a non-empty list.
// An AlicIva without an Id shows up as an empty string.
QList<QString> vatIdsSent(FakeArcaSetup &arca)
{
    const auto sent = XmlDocument::parse(arca.arca().wsfeRequests(QStringLiteral("FECAESolicitar")).last().body);
    QList<QString> ids;
    for (const XmlElement *line : sent->findAll(QStringLiteral("AlicIva")))
        ids.append(line->textOf(QStringLiteral("Id")).value_or(QString()));
    return ids;
}

} // namespace

class SaleInvoicingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If the keys and certificates could not be made, a failure here makes Qt Test skip the other
    // slots, and the log shows this cause instead of a series of signing errors.
    void initTestCase() { QVERIFY2(fakeArcaPki().isValid(), qPrintable(fakeArcaPki().error())); }
    void receiptTypeAndDocument_data();
    void receiptTypeAndDocument();
    void refusalsAskNothing_data();
    void refusalsAskNothing();
    void vatBucketsFollowTheLines();
    void importedSaleLetter_data();
    void importedSaleLetter();
    void invoicedWithArcaInTheSameRecord();
    void writeFailureAfterTheCaeIsStoredOnRetry();
    void twoInvoicingsAtOnceGetOneCae();
    void creditNoteRefersToItsInvoice_data();
    void creditNoteRefersToItsInvoice();
    void creditNoteDeclaresTheCreditedLines();
    void secondAnnulmentIsRefusedOnEveryPath();
    void currentAccountFallsWithTheElectronicNote();
    void refusedNoteWritesNothing();
    void creditNotePermissionIsAskedFirst();
    void internalNoteAsksArcaNothing();
    void failedNoteWriteIsStoredOnRetry();
};

// Letters are case sensitive: "M" is type 51, while "m" and the unknown "X" fall back to C, type
// 11. Documents go by their digits: 11 are a CUIT (80), 7, 10 and 12 go as 96, and 6 or none go as
// 99 with the number "0".
void SaleInvoicingTest::receiptTypeAndDocument_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("receiptType");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("documentSent");

    QTest::newRow("M in lower case is C") << "m" << "20123456786" << 11 << 80 << "20123456786";
    QTest::newRow("M") << "M" << "20123456786" << 51 << 80 << "20123456786";
    QTest::newRow("CUIT with dashes") << "A" << "20-12345678-6" << 1 << 80 << "20123456786";
    QTest::newRow("7 digits") << "B" << "1.234.567" << 6 << 96 << "1234567";
    QTest::newRow("10 digits") << "B" << "1234567890" << 6 << 96 << "1234567890";
    QTest::newRow("12 digits") << "C" << "123456789012" << 11 << 96 << "123456789012";
    QTest::newRow("6 digits") << "B" << "123456" << 6 << 99 << "0";
    QTest::newRow("empty") << "C" << "" << 11 << 99 << "0";
    QTest::newRow("unknown letter") << "X" << "" << 11 << 99 << "0";
}

void SaleInvoicingTest::receiptTypeAndDocument()
{
    QFETCH(QString, letter);
    QFETCH(QString, document);
    QFETCH(int, receiptType);
    QFETCH(int, documentType);
    QFETCH(QString, documentSent);

    SalesTestFixture f;
    SettingsStore(f.db()).saveSettings(arcaOn());
    const Sale sale = xSale(f);
    const SaleOutcome outcome = invoiceSale(f, sale.id, letter, document);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    const CaeRequest sent = f.arca().calls().last().request;
    QCOMPARE(sent.receiptType, receiptType);
    QCOMPARE(sent.receiverDocumentType, documentType);
    QCOMPARE(sent.receiverDocument, documentSent);
    QCOMPARE(sent.total, 121.0);
    // A plain invoice refers to no other receipt; that reference belongs to credit notes.
    QVERIFY(!sent.associatedNumber);

    const Sale stored = *saleCollection(f.db()).get(sale.id);
    // Invoicing changes a stored record, so it must be left marked as not yet synced.
    QVERIFY(stored.isFiscal && !stored.isSynced);
    // The letter is kept as it was given, so "m" is stored beside type 11.
    QCOMPARE(stored.invoiceLetter, std::optional<QString>(letter));
    QCOMPARE(stored.invoiceType, std::optional<qint64>(receiptType));
    // The record keeps the document as typed, "20-12345678-6", while ARCA was sent the bare
    // digits.
    QCOMPARE(stored.clientDocument, std::optional<QString>(document));
    QCOMPARE(stored.clientName, std::optional<QString>(QStringLiteral("Carla")));
    QCOMPARE(stored.clientVatCondition, std::optional<QString>(QStringLiteral("Consumidor Final")));
    QCOMPARE(stored.cae, std::optional<QString>(QStringLiteral("75000000000042")));
    // An unchanged sync id and total show that the X receipt itself became the invoice.
    QCOMPARE(stored.syncId, sale.syncId);
    QCOMPARE(stored.total, sale.total);
    QCOMPARE(f.changes().last(), QList<qint64>{sale.id});
}

// The first column is a keyword that the test turns into a setup. The second is the full text the
// user must see.
void SaleInvoicingTest::refusalsAskNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("no permission") << "no permission"
                                   << "Tu usuario no tiene permiso para facturar electrónicamente en ARCA.";
    QTest::newRow("missing sale") << "missing" << "Comprobante #999 no encontrado.";
    QTest::newRow("already fiscal") << "fiscal"
                                    << "Este comprobante ya fue emitido fiscalmente con CAE: 75000000000001";
    QTest::newRow("ARCA billing off")
        << "off"
        << "Para emitir Facturas ARCA debés activar y configurar la Facturación "
           "Electrónica en Ajustes.";
    QTest::newRow("A without CUIT") << "A with 10 digits"
                                    << "Para emitir Factura A es obligatorio ingresar un CUIT fiscal válido de 11 "
                                       "dígitos.";
    QTest::newRow("annulled sale") << "annulled" << kAnnulled;
}

void SaleInvoicingTest::refusalsAskNothing()
{
    QFETCH(QString, situation);
    QFETCH(QString, refusal);

    SalesTestFixture f;
    // The sale itself is an X receipt, so it can be made even with billing off. What is being
    // refused is the later invoicing.
    SettingsStore(f.db()).saveSettings(situation == QLatin1String("off") ? initBusinessProfile() : arcaOn());
    Sale sale = xSale(f);
    if (situation == QLatin1String("no permission"))
        f.granted().remove(QStringLiteral("billing.arca"));
    // Marks the sale as invoiced by hand, with a CAE of its own, so that the refusal can quote it
    // without ARCA having been called.
    if (situation == QLatin1String("fiscal")) {
        sale.isFiscal = true;
        sale.cae = QStringLiteral("75000000000001");
        sale = f.store(sale);
    }
    if (situation == QLatin1String("annulled"))
        QVERIFY(QCoro::waitFor(f.service().createInternalCreditNote(sale.id)).outcome.succeeded);
    // Read again after the setup, because storing or annulling the sale may have changed it. The
    // comparison of lastUpdated at the end must see just what the refused invoicing did.
    sale = *saleCollection(f.db()).get(sale.id);
    const qint64 id = situation == QLatin1String("missing") ? 999 : sale.id;
    const QString letter = situation == QLatin1String("A with 10 digits") ? QStringLiteral("A") : QStringLiteral("B");

    // The ten digits suit both letters used here: a B accepts them as a plain document, so the
    // other refusals aren't about the document, while an A demands 11.
    const SaleOutcome outcome = invoiceSale(f, id, letter, QStringLiteral("1234567890"));
    QVERIFY(!outcome.outcome.succeeded);
    QCOMPARE(outcome.outcome.message, refusal);
    // A refusal must come before ARCA is asked, since an authorised receipt can't simply be
    // dropped.
    QVERIFY(f.arca().calls().isEmpty());
    const Sale after = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(after.lastUpdated, sale.lastUpdated);
}

// Prices include VAT. The two 21 % lines share a bucket: 121 and 242 give nets of 100 and 200, so
// base 300 and VAT 63. The 110.50 at 10.5 % gives base 100 in a second bucket.
void SaleInvoicingTest::vatBucketsFollowTheLines()
{
    SalesTestFixture f;
    SettingsStore(f.db()).saveSettings(arcaOn());
    const Sale sale = *f.complete(xReceipt({cartLine(f.product(QStringLiteral("Vino"), 121, 5, 21), 1),
                                            cartLine(f.product(QStringLiteral("Pan"), 110.5, 5, 10.5), 1),
                                            cartLine(f.product(QStringLiteral("Queso"), 242, 5, 21), 1)}))
                          .sale;
    QVERIFY(invoiceSale(f, sale.id).outcome.succeeded);
    const QList<VatBucket> buckets = f.arca().calls().last().request.vatBuckets;
    QCOMPARE(buckets.size(), 2);
    QCOMPARE(buckets[0].rate, 21.0);
    QCOMPARE(buckets[0].base, 300.0);
    QCOMPARE(buckets[0].vat, 63.0);
    QCOMPARE(buckets[1].rate, 10.5);
    QCOMPARE(buckets[1].base, 100.0);
}

// The letter follows from the VAT condition of the business: Responsable Inscripto issues B (6)
// and Monotributo C (11). With billing off or the permission missing, the sale is left as it is.
void SaleInvoicingTest::importedSaleLetter_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<bool>("arcaBilling");
    QTest::addColumn<bool>("permission");
    QTest::addColumn<int>("receiptType"); // 0: not invoiced

    QTest::newRow("Responsable Inscripto") << "Responsable Inscripto" << true << true << 6;
    QTest::newRow("Monotributo") << "Monotributo" << true << true << 11;
    QTest::newRow("ARCA billing off") << "Monotributo" << false << true << 0;
    QTest::newRow("without billing.arca") << "Monotributo" << true << false << 0;
}

void SaleInvoicingTest::importedSaleLetter()
{
    QFETCH(QString, condition);
    QFETCH(bool, arcaBilling);
    QFETCH(bool, permission);
    QFETCH(int, receiptType);

    SalesTestFixture f;
    BusinessProfile settings = arcaOn();
    settings.vatCondition = condition;
    settings.enableArcaBilling = arcaBilling;
    SettingsStore(f.db()).saveSettings(settings);
    if (!permission)
        f.granted().remove(QStringLiteral("billing.arca"));
    Sale sale = xSale(f);
    // Set on the copy passed to the service, which makes it look like an order that came from a
    // marketplace.
    sale.marketplaceOrderId = QStringLiteral("ML-1");
    QCoro::waitFor(f.service().invoiceImportedSale(sale));

    // The outcome is judged by the stored record and the calls made, so a case that is not
    // invoiced must leave both untouched.
    const Sale stored = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(stored.isFiscal, receiptType != 0);
    QCOMPARE(f.arca().calls().size(), receiptType != 0 ? 1 : 0);
    // A sale that was not invoiced has no invoice fields or request to compare.
    if (receiptType == 0)
        return;
    QCOMPARE(stored.invoiceType, std::optional<qint64>(receiptType));
    QCOMPARE(stored.clientName, std::optional<QString>(QStringLiteral("Cliente")));
    QCOMPARE(f.arca().calls().last().request.receiverDocumentType, 99);
}

void SaleInvoicingTest::invoicedWithArcaInTheSameRecord()
{
    FakeArcaSetup arca;
    FakePointOfSale onlyActive;
    onlyActive.number = 3;
    // The profile starts at point of sale 1, but the fake has just 3 active. The invoice must end
    // up on 3, and both the sale and the saved settings must follow.
    arca.arca().setPointsOfSale({onlyActive});
    // Declared before the fixture, which holds a pointer to it. Locals are destroyed in reverse
    // order, so the authorizer outlives the service that uses it.
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    SettingsStore settings(f.db());
    settings.saveSettings(FakeArcaSetup::profile());
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    const Sale sale = *f.complete(xReceipt({cartLine(vino, 1)})).sale;

    const SaleOutcome outcome = invoiceSale(f, sale.id);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    QCOMPARE(f.all<Sale>().size(), 1);
    const Sale stored = f.all<Sale>()[0];
    QCOMPARE(stored.pointOfSale, std::optional<qint64>(3));
    QCOMPARE(settings.loadOrCreateSettings().pointOfSale, std::optional<qint64>(3));
    QCOMPARE(stored.invoiceNumber, std::optional<qint64>(1));
    QCOMPARE(stored.cae.value_or(QString()).size(), 14);
    QCOMPARE(arca.lastSent(QStringLiteral("ImpTotal")), QStringLiteral("121.00"));
    // The unit left the stock with the X receipt, 5 to 4. Invoicing the same sale must not take a
    // second one.
    QCOMPARE(f.stored(vino).stock, 4.0);
}

void SaleInvoicingTest::writeFailureAfterTheCaeIsStoredOnRetry()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    const Sale sale = xSale(f);

    // Refused only now, since the X receipt had to be stored first. ARCA will authorise the
    // invoice and the local write will then fail.
    refuseSaleUpdates(f);
    const SaleOutcome failed = invoiceSale(f, sale.id);
    QVERIFY(!failed.outcome.succeeded);
    // The receipt exists at ARCA although the sale could not be updated, so the error must name
    // its number and CAE.
    QVERIFY2(failed.outcome.message.contains(QLatin1String("Factura B 0001-00000001 (CAE ")),
             qPrintable(failed.outcome.message));
    QVERIFY(!saleCollection(f.db()).get(sale.id)->isFiscal);

    allowSaleUpdates(f);
    // Builds the service anew, as after a restart, so the retry can't lean on what the first one
    // held in memory.
    f.build();
    const SaleOutcome again = invoiceSale(f, sale.id);
    QVERIFY2(again.outcome.succeeded, qPrintable(again.outcome.message));
    // One request over both attempts: the retry stores the CAE already granted. Asking again would
    // have produced a second invoice for the same sale.
    QCOMPARE(arca.caeRequests(), 1);
    QCOMPARE(f.all<Sale>().size(), 1);
    QCOMPARE(f.all<Sale>()[0].invoiceNumber, std::optional<qint64>(1));
    // Once the sale holds the CAE, its pending file must be gone, or a later start would find it
    // again.
    QVERIFY(QDir(f.pendingFolder()).entryList(QDir::Files).isEmpty());
}

// Two invoicings of one sale overlap, as with a double click. The second must notice the first and
// be refused, not be given a CAE of its own.
void SaleInvoicingTest::twoInvoicingsAtOnceGetOneCae()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    const Sale sale = xSale(f);

    auto first = f.service().invoiceExistingSale(QString(), QStringLiteral("A"), QStringLiteral("CF"),
                                                 QStringLiteral("B"), sale.id);
    // Started before the first is waited for. If each were awaited in turn, this would only test
    // invoicing a sale that is already fiscal.
    auto second = f.service().invoiceExistingSale(QString(), QStringLiteral("B"), QStringLiteral("CF"),
                                                  QStringLiteral("B"), sale.id);
    const SaleOutcome one = QCoro::waitFor(std::move(first));
    const SaleOutcome other = QCoro::waitFor(std::move(second));
    QVERIFY(one.outcome.succeeded);
    QVERIFY(!other.outcome.succeeded);
    QVERIFY(other.outcome.message.startsWith(QLatin1String("Este comprobante ya fue emitido fiscalmente")));
    QCOMPARE(arca.caeRequests(), 1);
}

// Each note type is its invoice type plus 2: 1 to 3, 6 to 8, 51 to 53 and 11 to 13.
void SaleInvoicingTest::creditNoteRefersToItsInvoice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("invoiceType");
    QTest::addColumn<int>("noteType");

    QTest::newRow("A") << "Factura A" << 1 << 3;
    QTest::newRow("B") << "Factura B" << 6 << 8;
    QTest::newRow("M") << "Factura M" << 51 << 53;
    QTest::newRow("C") << "Factura C" << 11 << 13;
}

void SaleInvoicingTest::creditNoteRefersToItsInvoice()
{
    QFETCH(QString, kind);
    QFETCH(int, invoiceType);
    QFETCH(int, noteType);

    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    // The fixture does not grant this permission by itself, and without it the annulment is
    // refused before ARCA is reached.
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    SaleRequest request = invoice({cartLine(vino, 1)}, kind);
    // The checkout reads its settings from the request, while the later annulment gets just a sale
    // id. Both therefore need the same profile, here and in the saved settings.
    request.settings = FakeArcaSetup::profile();
    request.client = f.client(QStringLiteral("Carla"));
    const Sale sale = *f.complete(request).sale;
    QCOMPARE(sale.invoiceType, std::optional<qint64>(invoiceType));

    const SaleOutcome outcome = annulElectronically(f, sale.id);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    const Sale note = *outcome.sale;
    QCOMPARE(note.invoiceType, std::optional<qint64>(noteType));
    // The note's letter keeps that of its invoice, for example "NC-B".
    QCOMPARE(note.invoiceLetter, std::optional<QString>(QStringLiteral("NC-") + *sale.invoiceLetter));
    QCOMPARE(note.total, -121.0);
    QCOMPARE(note.cae.value_or(QString()).size(), 14);
    // Asks the fake which receipt the note was tied to. It must be this invoice, by point of sale,
    // type and number.
    QCOMPARE(arca.arca().associatedWith(1, noteType, *note.invoiceNumber),
             std::optional(FakeArca::ReceiptKey{1, invoiceType, *sale.invoiceNumber}));
    QCOMPARE(arca.lastSent(QStringLiteral("DocNro")), QStringLiteral("20123456786"));

    const Sale original = *saleCollection(f.db()).get(sale.id);
    // Annulling adds a second record and marks the original as returned. The number, CAE and total
    // of the original stay, because they describe a receipt ARCA still holds.
    QVERIFY(original.isReturned);
    QCOMPARE(original.total, sale.total);
    QCOMPARE(original.invoiceLetter, sale.invoiceLetter);
    QCOMPARE(original.invoiceNumber, sale.invoiceNumber);
    QCOMPARE(original.cae, sale.cae);
    QCOMPARE(f.all<Sale>().size(), 2);
    // The sale took the stock from 5 to 4, and the note puts the unit back.
    QCOMPARE(f.stored(vino).stock, 5.0);
}

// Three units at 110.50 were invoiced and one has already come back, so the note covers two: 221
// in all, 200 net at 10.5 %.
void SaleInvoicingTest::creditNoteDeclaresTheCreditedLines()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Pan"), 110.5, 5, 10.5), 3)});
    request.settings = FakeArcaSetup::profile();
    Sale sale = *f.complete(request).sale;
    QCOMPARE(vatIdsSent(arca), QList<QString>{QStringLiteral("4")});
    sale.items[0].returnedQuantity = 1; // one unit went back through an exchange
    // Stored before annulling, because the service loads the sale by its id and would not see a
    // change made to this copy.
    sale = f.store(sale);

    const SaleOutcome outcome = annulElectronically(f, sale.id);
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    QCOMPARE(outcome.sale->total, -221.0);
    QCOMPARE(outcome.sale->items[0].quantity, std::optional<double>(-2));
    // The note's total is -221 in the local record but goes to ARCA without the sign; there the
    // receipt type is what makes it a credit.
    QCOMPARE(arca.lastSent(QStringLiteral("ImpTotal")), QStringLiteral("221.00"));
    QCOMPARE(arca.lastSent(QStringLiteral("ImpNeto")), QStringLiteral("200.00"));
    // The note declares the same VAT id as the invoice did, taken from the credited line's rate.
    QCOMPARE(vatIdsSent(arca), QList<QString>{QStringLiteral("4")});
}

// After one electronic note, the electronic path and both forms of the internal one must give the
// same refusal. None of them may reach ARCA or add a record.
void SaleInvoicingTest::secondAnnulmentIsRefusedOnEveryPath()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)});
    request.settings = FakeArcaSetup::profile();
    const Sale sale = *f.complete(request).sale;
    QVERIFY(annulElectronically(f, sale.id).outcome.succeeded);

    QCOMPARE(annulElectronically(f, sale.id).outcome.message, kAnnulled);
    QCOMPARE(QCoro::waitFor(f.service().createInternalCreditNote(sale.id)).outcome.message, kAnnulled);
    QCOMPARE(QCoro::waitFor(f.service().createInternalCreditNote(sale.id, annulmentReasons())).outcome.message,
             kAnnulled);
    QCOMPARE(arca.caeRequests(), 2); // the invoice and its one note
    QCOMPARE(f.all<Sale>().size(), 2);
}

void SaleInvoicingTest::currentAccountFallsWithTheElectronicNote()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)});
    request.settings = FakeArcaSetup::profile();
    request.client = f.client(QStringLiteral("Carla"), 1000);
    request.paymentMethod = currentAccountMethod();
    const Sale sale = *f.complete(request).sale;
    // The client already owed 1000, and the sale on account adds 121.
    QCOMPARE(f.stored(*request.client).balance, 1121.0);

    QVERIFY(annulElectronically(f, sale.id).outcome.succeeded);
    // The note takes off exactly the 121 of this sale and leaves the older debt of 1000 alone.
    QCOMPARE(f.stored(*request.client).balance, 1000.0);
}

void SaleInvoicingTest::refusedNoteWritesNothing()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    const Product vino = f.product(QStringLiteral("Vino"), 121, 5);
    SaleRequest request = invoice({cartLine(vino, 1)});
    request.settings = FakeArcaSetup::profile();
    const Sale sale = *f.complete(request).sale;
    // Scripted after the invoice went through, so the refusal meets the credit note and not the
    // sale.
    arca.arca().scriptCae(FakeCaeScript::refusal(QStringLiteral("R"), {{10013, QStringLiteral("Rechazado")}}));
    // Counted here because the sale has already announced its own change. The refused note must
    // not add another.
    const qsizetype changes = f.changes().size();

    const SaleOutcome outcome = annulElectronically(f, sale.id);
    QVERIFY(!outcome.outcome.succeeded);
    QVERIFY(!outcome.outcome.message.isEmpty());
    // The report of the exchange with ARCA stays available after the refusal, for whoever has to
    // find out why.
    QVERIFY(!f.service().lastArcaReport().isEmpty());
    QCOMPARE(f.all<Sale>().size(), 1);
    QVERIFY(!saleCollection(f.db()).get(sale.id)->isReturned);
    // Still 4: the unit sold doesn't return to stock without a valid note.
    QCOMPARE(f.stored(vino).stock, 4.0);
    QCOMPARE(f.changes().size(), changes);
}

// Neither the permission nor an ARCA profile is set up, and the answer is still the one about the
// permission, so that check comes ahead of the others.
void SaleInvoicingTest::creditNotePermissionIsAskedFirst()
{
    SalesTestFixture f;
    Sale sale = xSale(f);
    // Marked fiscal by hand to give the electronic path a sale to annul without an invoice from
    // ARCA.
    sale.isFiscal = true;
    sale = f.store(sale);
    const SaleOutcome outcome = annulElectronically(f, sale.id);
    QCOMPARE(outcome.outcome.message,
             QStringLiteral("Tu usuario no tiene permiso para emitir notas de crédito fiscales."));
    QVERIFY(f.arca().calls().isEmpty());
}

void SaleInvoicingTest::internalNoteAsksArcaNothing()
{
    SalesTestFixture f;
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)});
    const Sale sale = *f.complete(request).sale;
    // The invoice has itself called ARCA, so the test compares with this count and not with zero.
    const qsizetype calls = f.arca().calls().size();

    const SaleOutcome outcome = QCoro::waitFor(f.service().createInternalCreditNote(sale.id, annulmentReasons()));
    QVERIFY2(outcome.outcome.succeeded, qPrintable(outcome.outcome.message));
    // The internal note is an X receipt even though it annuls a fiscal sale, and the original
    // keeps its type and CAE.
    QCOMPARE(outcome.sale->invoiceLetter, std::optional<QString>(QStringLiteral("NC-X")));
    QVERIFY(!outcome.sale->isFiscal);
    QCOMPARE(f.arca().calls().size(), calls);
    const Sale original = *saleCollection(f.db()).get(sale.id);
    QCOMPARE(original.invoiceType, std::optional<qint64>(6));
    QCOMPARE(original.cae, sale.cae);
}

void SaleInvoicingTest::failedNoteWriteIsStoredOnRetry()
{
    FakeArcaSetup arca;
    ArcaInvoiceAuthorizer authorizer;
    SalesTestFixture f(&authorizer);
    f.granted().insert(QStringLiteral("billing.creditNote"));
    SettingsStore(f.db()).saveSettings(FakeArcaSetup::profile());
    SaleRequest request = invoice({cartLine(f.product(QStringLiteral("Vino"), 121, 5), 1)});
    request.settings = FakeArcaSetup::profile();
    const Sale sale = *f.complete(request).sale;

    // Refused after the invoice is stored, so what fails is the write of the note that ARCA has
    // just authorised.
    f.refuseSales();
    QVERIFY(!annulElectronically(f, sale.id).outcome.succeeded);
    QCOMPARE(f.all<Sale>().size(), 1);
    f.allowSales();
    // Retried on the same service, with no rebuild. It must store the note already authorised, so
    // the count stays at two requests: the invoice and one note.
    const SaleOutcome again = annulElectronically(f, sale.id);
    QVERIFY2(again.outcome.succeeded, qPrintable(again.outcome.message));
    QCOMPARE(arca.caeRequests(), 2);
    QCOMPARE(f.all<Sale>().size(), 2);
}

QTEST_GUILESS_MAIN(SaleInvoicingTest)
#include "tst_sale_invoicing.moc"
