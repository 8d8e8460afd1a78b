// Correcting a stored receipt's receiver and payment method.
#include "support/SalesTestFixture.h"

#include "app/SyncRequests.h"
#include "data/SaleQueries.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString kAccount = QStringLiteral("Cuenta Corriente");

// Travels through the data table as an int and is cast back in refusals().
enum class Shape { Sale, Annulled, CreditNote };

// Stores a receipt and returns it with the id the tests edit by. A credit note is marked by its
// negative total, an annulled sale by isReturned. The receiver is fixed, so passing Ana with the
// same document and VAT condition later means no change of receiver.
Sale receipt(SalesTestFixture &f, const QString &method, bool fiscal = false,
             Shape shape = Shape::Sale)
{
    Sale s = initSale();
    s.date = DateTime::now();
    s.total = shape == Shape::CreditNote ? -500 : 500;
    s.isReturned = shape == Shape::Annulled;
    s.paymentMethod = method;
    s.clientName = QStringLiteral("Ana");
    s.clientDocument = QStringLiteral("20123456786");
    s.clientVatCondition = QStringLiteral("Consumidor Final");
    // Starts as synced so that a test can see whether an edit cleared the flag or a refusal left
    // it alone.
    s.isSynced = true;
    if (fiscal) {
        s.isFiscal = true;
        s.invoiceLetter = QStringLiteral("B");
        s.invoiceNumber = 12;
        s.cae = QStringLiteral("75000000000001");
    }
    return f.store(s);
}

} // namespace

class ReceiptEditingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rewritesOnlyTheReceiverAndMethod();
    void anEmptyMethodKeepsTheStoredOne();
    void refusals_data();
    void refusals();
};

void ReceiptEditingTest::rewritesOnlyTheReceiverAndMethod()
{
    SalesTestFixture f;
    QStringList syncs;
    // SyncRequests is a shared instance, so the interval and the runner are set before start().
    // With no debounce the request can run as soon as the event loop turns, which QTRY_VERIFY
    // below makes it do.
    SyncRequests::instance().setDebounceInterval(0ms);
    SyncRequests::instance().setRunner([&](const QString &reason) { syncs.append(reason); });
    SyncRequests::instance().start();
    const Sale before = receipt(f, QStringLiteral("Efectivo"));

    const Sale after = f.service().updateReceiptClientData(QStringLiteral("30712345679"), QStringLiteral("Bazar Sur"),
                                                           QStringLiteral("Monotributo"),
                                                           QStringLiteral("Tarjeta Débito"), before.id);
    const Sale stored = *saleCollection(f.db()).get(before.id);
    QCOMPARE(stored.clientName, std::optional(QStringLiteral("Bazar Sur")));
    QCOMPARE(stored.clientDocument, std::optional(QStringLiteral("30712345679")));
    QCOMPARE(stored.clientVatCondition, std::optional(QStringLiteral("Monotributo")));
    QCOMPARE(stored.paymentMethod, QStringLiteral("Tarjeta Débito"));
    // An edit has to be synced again, so the flag is cleared, while total and date stay as stored.
    QVERIFY(!stored.isSynced);
    QCOMPARE(stored.total, before.total);
    QCOMPARE(stored.date, before.date);
    QCOMPARE(after.paymentMethod, stored.paymentMethod);
    QCOMPARE(f.changes().last(), QList<qint64>{before.id});
    QTRY_VERIFY(syncs.contains(QStringLiteral("comprobante editado")));
    // Stopped before the list that the runner writes to goes out of scope.
    SyncRequests::instance().stop();
}

void ReceiptEditingTest::anEmptyMethodKeepsTheStoredOne()
{
    SalesTestFixture f;
    const Sale before = receipt(f, QStringLiteral("Tienda web"));
    // Empty arguments are not all treated alike: an empty method keeps the stored one, but an
    // empty name is written and reads back as an empty string rather than as no value.
    f.service().updateReceiptClientData(QString(), QString(), QStringLiteral("Consumidor Final"), QString(),
                                        before.id);
    const Sale stored = *saleCollection(f.db()).get(before.id);
    QCOMPARE(stored.paymentMethod, QStringLiteral("Tienda web"));
    QCOMPARE(stored.clientName, std::optional(QString()));
}

// method, fiscal and shape describe the stored receipt; newName and newMethod are what the edit
// asks for, and unknown swaps in an id that is not stored. The values of a row must follow the
// column order.
void ReceiptEditingTest::refusals_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("fiscal");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newMethod");
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("refusal");
    const int sale = int(Shape::Sale);
    const QString annulled =
        QStringLiteral("Un comprobante anulado o una nota de crédito no se puede modificar.");
    const QString account = QStringLiteral("Para cambiar a o desde Cuenta Corriente, anulá el comprobante y volvé a "
                                           "registrar la venta.");
    QTest::newRow("vanished") << "Efectivo" << false << "Ana"
                              << "Efectivo" << true << sale << "Comprobante no encontrado.";
    // Only the name changes here; the method is the same, so the refusal comes from the receiver
    // alone.
    QTest::newRow("invoice receiver")
        << "Efectivo" << true << "Otro"
        << "Efectivo" << false << sale
        << "Los datos del receptor de una factura autorizada no se pueden modificar.";
    QTest::newRow("to account") << "Efectivo" << false << "Ana" << kAccount << false << sale
                                << account;
    QTest::newRow("from account") << kAccount << false << "Ana"
                                  << "Efectivo" << false << sale << account;
    QTest::newRow("annulled sale, method")
        << "Efectivo" << false << "Ana"
        << "Tarjeta Débito" << false << int(Shape::Annulled) << annulled;
    // Even an edit that changes nothing is refused, so an annulled receipt is turned down whether
    // or not the values differ.
    QTest::newRow("annulled invoice, nothing changed")
        << "Efectivo" << true << "Ana"
        << "Efectivo" << false << int(Shape::Annulled) << annulled;
    QTest::newRow("credit note, method")
        << "Efectivo" << false << "Ana"
        << "Tarjeta Débito" << false << int(Shape::CreditNote) << annulled;
    QTest::newRow("credit note, receiver")
        << "Efectivo" << false << "Otra"
        << "Efectivo" << false << int(Shape::CreditNote) << annulled;
}

void ReceiptEditingTest::refusals()
{
    QFETCH(QString, method);
    QFETCH(bool, fiscal);
    QFETCH(QString, newName);
    QFETCH(QString, newMethod);
    QFETCH(bool, unknown);
    QFETCH(int, shape);
    QFETCH(QString, refusal);
    SalesTestFixture f;
    const Sale before = receipt(f, method, fiscal, Shape(shape));
    // Counted after the receipt is stored, so an increase would come from the refused edit.
    const int changes = f.changes().size();
    try {
        f.service().updateReceiptClientData(QStringLiteral("20123456786"), newName, QStringLiteral("Consumidor Final"),
                                            newMethod, unknown ? 999 : before.id);
        // Reached only if the call returned normally; QFAIL then ends the test.
        QFAIL("no refusal");
    } catch (const MessageError &error) {
        QCOMPARE(error.message(), refusal);
    }
    // A refusal must leave no trace in the row, the synced flag or the change list. For the
    // unknown id this shows that the existing receipt was not touched instead.
    const Sale stored = *saleCollection(f.db()).get(before.id);
    QCOMPARE(stored.paymentMethod, method);
    QCOMPARE(stored.clientName, std::optional(QStringLiteral("Ana")));
    QVERIFY(stored.isSynced);
    QCOMPARE(f.changes().size(), changes);
}

QTEST_GUILESS_MAIN(ReceiptEditingTest)
#include "tst_receipt_editing.moc"
