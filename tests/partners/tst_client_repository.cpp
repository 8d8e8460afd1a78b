// The client repository: saves that keep the stored balance, account payments through the
// treasury's one writer, soft deletes, rights, and the sync requests after each commit.
#include "PartnersFixture.h"

#include "data/MessageError.h"
#include "data/PaymentRecordQueries.h"
#include "data/SaleQueries.h"
#include "data/storage/DatabaseError.h"

#include <QTest>

// Drives the client repository against a fixture built anew for each test and reads the stored
// record back instead of relying on the object passed in. Two more witnesses support the checks:
// the change counter, read before and after a call to show that no row was touched, and the list
// of sync requests, whose entries name the operation. Helper records are stored before the counter
// is read, so that only the call under test can move it.
class ClientRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so one row of payments()
    // never sees the client of another.
    void init() { m_f = std::make_unique<PartnersFixture>(); }
    void cleanup() { m_f.reset(); }

    void newClientGetsASyncIdKeptByLaterSaves();
    void duplicateDocumentStoresNothing();
    void saveKeepsTheStoredBalanceAndDeletion();
    void payments_data();
    void payments();
    void paymentOfAMissingClientStoresNothing();
    void failedPaymentStoresNeitherRecord();
    void deleteClientKeepsTheRecordMarked();
    void deleteClientsMarksOnlyLiveClientsWithOneTime();
    void writesNeedClientsManage();
    void clientListsHoldLiveRecordsNewestFirst();

private:
    std::unique_ptr<PartnersFixture> m_f;
};

// A save writes the new id and sync id back into the caller's object, which is why the record can
// be looked up with client.id right after it.
void ClientRepositoryTest::newClientGetsASyncIdKeptByLaterSaves()
{
    Client client = initClient();
    client.name = QStringLiteral("Ana Gómez");
    client.documentNumber = QStringLiteral("27111222");
    client.syncId = QString();
    m_f->repository().saveClient(client);
    QVERIFY(client.id != kAutoId);
    // A UUID written without braces: 32 hex digits and 4 hyphens.
    QCOMPARE(client.syncId->size(), 36);
    QCOMPARE(QUuid::fromString(*client.syncId).version(), QUuid::Random);
    QCOMPARE(m_f->stored(client.id).syncId, client.syncId);
    const QString first = *client.syncId;
    QCOMPARE(m_f->syncs(), QStringList{QStringLiteral("cliente")});

    // Five seconds, so the second save must stamp 15:00:05 and can't pass with the time of the
    // first.
    m_f->clock().advanceMicroseconds(5'000'000);
    Client again = m_f->stored(client.id);
    // Set to true so that the false read back below can come only from the save.
    again.isSynced = true;
    m_f->repository().saveClient(again);
    const Client stored = m_f->stored(client.id);
    QCOMPARE(*stored.syncId, first);
    QVERIFY(!stored.isSynced);
    QCOMPARE(stored.lastUpdated, PartnersFixture::at(15, 0).addMicroseconds(5'000'000));
    QCOMPARE(m_f->syncs(), (QStringList{QStringLiteral("cliente"), QStringLiteral("cliente")}));
}

// A soft-deleted client goes on holding its document number, because its row stays in the table
// under the unique index. The new client is refused, and the deleted one is neither revived nor
// renamed.
void ClientRepositoryTest::duplicateDocumentStoresNothing()
{
    const Client gone = m_f->client(QStringLiteral("Baja"), QStringLiteral("20-1"), 0, true);
    Client twin = initClient();
    twin.name = QStringLiteral("Otro");
    twin.documentNumber = QStringLiteral("20-1");
    const qint64 changes = m_f->totalChanges();
    try {
        m_f->repository().saveClient(twin);
        QFAIL("a second client took the document number");
    } catch (const UniqueViolation &error) {
        // The error carries the violated index, which lets a caller tell a taken document number
        // from another unique clash.
        QCOMPARE(error.index(), kClientDocumentIndex);
    }
    QCOMPARE(m_f->totalChanges(), changes);
    QCOMPARE(clientCollection(m_f->db()).count(), 1);
    QCOMPARE(m_f->stored(gone.id).name, QStringLiteral("Baja"));
    QVERIFY(m_f->syncs().isEmpty());
}

// saveClient keeps the balance and the deletion mark of the stored row, whatever the given object
// says. Otherwise an old form would undo a payment: 1000 owed, 300 paid, and a form still holding
// 1000 would restore the full debt just by changing the name.
void ClientRepositoryTest::saveKeepsTheStoredBalanceAndDeletion()
{
    const Client owing = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 1000);
    Client form = owing; // what a form opened before the payment holds
    QVERIFY(m_f->repository().registerClientPayment(owing.id, 300));
    form.name = QStringLiteral("Ana María");
    m_f->repository().saveClient(form);
    // The caller's object is corrected too: it went in with 1000 and comes back with 700.
    QCOMPARE(form.balance, 700.0);
    QCOMPARE(m_f->stored(owing.id).balance, 700.0);
    QCOMPARE(m_f->stored(owing.id).name, QStringLiteral("Ana María"));

    m_f->repository().deleteClient(owing.id);
    // The row is marked deleted by now, while the form claims the opposite and a balance of 5.
    // Neither claim may reach the row.
    form.isDeleted = false;
    form.balance = 5;
    m_f->repository().saveClient(form);
    QVERIFY(m_f->stored(owing.id).isDeleted);
    QCOMPARE(m_f->stored(owing.id).balance, 700.0);
}

// "left" is the stored balance expected afterwards. An empty refusal means that the payment must
// be accepted.
void ClientRepositoryTest::payments_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("part of the debt") << 1000.0 << 300.0 << 700.0 << QString();
    QTest::newRow("the whole debt") << 1000.0 << 1000.0 << 0.0 << QString();
    QTest::newRow("cents") << 100.10 << 0.10 << 100.0 << QString();
    // The limit is the debt itself: 1000 against 1000 passes, 1500 doesn't. The message quotes the
    // outstanding balance with two decimals, not the amount tried.
    QTest::newRow("above the debt")
        << 1000.0 << 1500.0 << 1000.0
        << QStringLiteral("El monto supera el saldo pendiente ($1000.00).");
    QTest::newRow("nothing owed") << 0.0 << 1.0 << 0.0
                                  << QStringLiteral("El monto supera el saldo pendiente ($0.00).");
}

// Accepted and refused rows share this body. A refusal arrives as a MessageError, so a row that
// expects one fails inside the try if the call returns normally.
void ClientRepositoryTest::payments()
{
    QFETCH(double, balance);
    QFETCH(double, amount);
    QFETCH(double, left);
    QFETCH(QString, refusal);
    const Client owing = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), balance);
    const qint64 changes = m_f->totalChanges();
    try {
        QVERIFY(m_f->repository().registerClientPayment(owing.id, amount));
        QVERIFY2(refusal.isEmpty(), "an overpayment was taken");
    } catch (const MessageError &error) {
        QCOMPARE(error.message(), refusal);
    }
    // QCOMPARE allows doubles a tiny relative difference, which absorbs rounding in the cents row
    // but leaves no slack at zero: paying the whole debt must store exactly 0.
    QCOMPARE(m_f->stored(owing.id).balance, left);
    const QList<PaymentRecord> payments = paymentRecordCollection(m_f->db()).query().all();
    // A refused payment leaves neither a changed row nor a sync request. The checks further down
    // describe an accepted one, hence the early return.
    if (!refusal.isEmpty()) {
        QCOMPARE(m_f->totalChanges(), changes);
        QVERIFY(payments.isEmpty());
        QVERIFY(m_f->syncs().isEmpty());
        return;
    }
    QVERIFY(!m_f->stored(owing.id).isSynced);
    QCOMPARE(payments.size(), 1);
    QCOMPARE(payments.first().amount, amount);
    QCOMPARE(payments.first().clientId, owing.id);
    QCOMPARE(payments.first().date, PartnersFixture::at(15, 0));
    QCOMPARE(payments.first().syncId->size(), 36);
    // Two records change, the client and the payment, but one request covers both.
    QCOMPARE(m_f->syncs(), QStringList{QStringLiteral("pago de cuenta")});
}

// An unknown id is answered with false, unlike an overpayment, which throws.
void ClientRepositoryTest::paymentOfAMissingClientStoresNothing()
{
    const qint64 changes = m_f->totalChanges();
    QVERIFY(!m_f->repository().registerClientPayment(404, 10));
    QCOMPARE(m_f->totalChanges(), changes);
}

// The new balance and the payment record must stand or fall together. With the payment table gone
// its insert fails, and the client must still show 500, not 300, and still count as synced,
// whichever write comes first.
void ClientRepositoryTest::failedPaymentStoresNeitherRecord()
{
    const Client owing = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 500);
    m_f->db().exec(QStringLiteral("DROP TABLE \"PaymentRecord\""));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, m_f->repository().registerClientPayment(owing.id, 200));
    QCOMPARE(m_f->stored(owing.id).balance, 500.0);
    QVERIFY(m_f->stored(owing.id).isSynced);
    QVERIFY(m_f->syncs().isEmpty());
}

void ClientRepositoryTest::deleteClientKeepsTheRecordMarked()
{
    const Client owing = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 250);
    QCOMPARE(m_f->clientList().value().size(), 1);
    m_f->repository().deleteClient(owing.id);
    // The list was already read before the delete, so it is invalidated here to make the next read
    // fetch the row again.
    m_f->clientList().invalidate();
    const QList<Client> listed = m_f->clientList().value();
    QCOMPARE(listed.size(), 1);
    QVERIFY(listed.first().isDeleted);
    QCOMPARE(listed.first().balance, 250.0);
    QVERIFY(!listed.first().isSynced);

    QCOMPARE(m_f->syncs(), QStringList{QStringLiteral("borrado de cliente")});
    m_f->clock().advanceMicroseconds(1000);
    m_f->repository().deleteClient(owing.id); // marked again, with a new time
    QCOMPARE(m_f->stored(owing.id).lastUpdated, PartnersFixture::at(15, 0).addMicroseconds(1000));
    QCOMPARE(m_f->syncs(), QStringList(2, QStringLiteral("borrado de cliente")));
    const qint64 changes = m_f->totalChanges();
    // An id without a client changes no row, yet a sync request still goes out, the third one.
    m_f->repository().deleteClient(404);
    QCOMPARE(m_f->totalChanges(), changes);
    QCOMPARE(m_f->syncs(), QStringList(3, QStringLiteral("borrado de cliente")));
}

// Three cases are told apart: an empty list does nothing at all, a list without a live client
// writes nothing but still asks for a sync, and a mixed list marks just the live ones.
void ClientRepositoryTest::deleteClientsMarksOnlyLiveClientsWithOneTime()
{
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("1"));
    const Client beto = m_f->client(QStringLiteral("Beto"), QStringLiteral("2"));
    const Client gone = m_f->client(QStringLiteral("Baja"), QStringLiteral("3"), 0, true);
    m_f->repository().deleteClients({});
    QVERIFY(m_f->syncs().isEmpty());

    qint64 changes = m_f->totalChanges();
    m_f->repository().deleteClients({gone.id, 404});
    QCOMPARE(m_f->totalChanges(), changes);
    QVERIFY(m_f->stored(gone.id).isSynced);
    QCOMPARE(m_f->syncs(), QStringList{QStringLiteral("borrado masivo de clientes")});

    m_f->clock().advanceMicroseconds(7);
    m_f->repository().deleteClients({ana.id, beto.id, gone.id});
    for (const qint64 id : {ana.id, beto.id}) {
        QVERIFY(m_f->stored(id).isDeleted);
        QCOMPARE(m_f->stored(id).lastUpdated, PartnersFixture::at(15, 0).addMicroseconds(7));
    }
    // Still synced, so the row deleted earlier was not written again.
    QVERIFY(m_f->stored(gone.id).isSynced);
}

void ClientRepositoryTest::writesNeedClientsManage()
{
    // Reset first, because make_unique would otherwise build the second fixture while the first is
    // still alive.
    m_f.reset();
    m_f = std::make_unique<PartnersFixture>(QStringLiteral("CAJERO"));
    const Client owing = m_f->client(QStringLiteral("Ana"), QStringLiteral("27-1"), 100);
    const qint64 changes = m_f->totalChanges();
    const QString refusal = QStringLiteral("Tu usuario no tiene permiso para gestionar clientes.");
    Client edited = owing;
    edited.name = QStringLiteral("Otra");
    const std::function<void()> writes[] = {
        [&] { m_f->repository().saveClient(edited); },
        [&] { m_f->repository().deleteClient(owing.id); },
        [&] { m_f->repository().deleteClients({owing.id}); },
    };
    for (const std::function<void()> &write : writes) {
        try {
            write();
            QFAIL("a write without the right went through");
        } catch (const MessageError &error) {
            QCOMPARE(error.message(), refusal);
        }
    }
    QCOMPARE(m_f->totalChanges(), changes);
    QVERIFY(m_f->syncs().isEmpty());
    // A payment asks for no right.
    QVERIFY(m_f->repository().registerClientPayment(owing.id, 100));
    QCOMPARE(m_f->stored(owing.id).balance, 0.0);
}

// Ana has records at 9 and 11 and a deleted one at 12, Beto has one at 10. Ana's lists must read
// 11, 9: storage order would give 9, 11, and the deleted record would come first if it were let
// in.
void ClientRepositoryTest::clientListsHoldLiveRecordsNewestFirst()
{
    const Client ana = m_f->client(QStringLiteral("Ana"), QStringLiteral("1"));
    const Client beto = m_f->client(QStringLiteral("Beto"), QStringLiteral("2"));
    QList<qint64> saleIds;
    for (const auto &[hour, clientId, deleted] :
         {std::tuple{9, ana.id, false}, std::tuple{11, ana.id, false},
          std::tuple{10, beto.id, false}, std::tuple{12, ana.id, true}}) {
        Sale sale = initSale();
        sale.date = PartnersFixture::at(hour, 0);
        sale.total = 100;
        sale.paymentMethod = QStringLiteral("Cuenta Corriente");
        sale.clientId = clientId;
        sale.isDeleted = deleted;
        saleIds.append(m_f->store(sale).id);
        PaymentRecord payment = initPaymentRecord();
        payment.clientId = clientId;
        // The hour doubles as the amount, so the amounts read back identify the payments.
        payment.amount = hour;
        payment.date = PartnersFixture::at(hour, 0);
        payment.isDeleted = deleted;
        m_f->store(payment);
    }
    QList<qint64> listed;
    for (const Sale &sale : m_f->partners().clientSales(ana.id).value())
        listed.append(sale.id);
    QCOMPARE(listed, (QList<qint64>{saleIds.at(1), saleIds.at(0)}));
    QList<double> paid;
    for (const PaymentRecord &payment : m_f->partners().clientPayments(ana.id).value())
        paid.append(payment.amount);
    QCOMPARE(paid, (QList<double>{11, 9}));
    QCOMPARE(m_f->partners().clientSales(beto.id).value().size(), 1);
}

QTEST_GUILESS_MAIN(ClientRepositoryTest)
#include "tst_client_repository.moc"
