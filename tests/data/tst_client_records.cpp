// Clients, client payments and cash sessions as stored, and their named queries.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"

#include "data/CashRegisterQueries.h"
#include "data/ClientQueries.h"
#include "data/PaymentRecordQueries.h"

#include <QTest>

#include <cmath>

namespace {

// The fraction 500001 is not a multiple of 1000, so a round trip that cut times down to
// milliseconds would fail the equality checks on openedAt and lastUpdated below.
const DateTime kMorning = DateTime::fromLocal(2026, 4, 6, 8, 0, 0, 500001);

// Fills what the tests need on top of initClient() and leaves the optional fields and flags at
// their creation defaults. The default name matters: documentNumberIsUniqueAmongAllClients
// compares against it to tell the first client from its twin.
Client newClient(const QString &documentNumber, const QString &name = QStringLiteral("Ana"))
{
    Client client = initClient();
    client.accountType = QStringLiteral("Consumidor Final");
    client.defaultInvoiceType = QStringLiteral("Ticket");
    client.documentNumber = documentNumber;
    client.name = name;
    return client;
}

// The client id is taken as given: paymentsAfterIncludeTheBound stores payments for clients 1 and
// 2 without storing such clients, so a payment does not need its client to exist.
PaymentRecord newPayment(qint64 clientId, DateTime date, double amount = 150)
{
    PaymentRecord payment = initPaymentRecord();
    payment.clientId = clientId;
    payment.date = date;
    payment.amount = amount;
    return payment;
}

// Status and closing time are set independently, so a caller that wants a closed session passes
// both "CLOSED" and closedAt. Leaving closedAt out gives a session without a closing time.
CashRegister newSession(DateTime openedAt, const QString &status,
                        std::optional<DateTime> closedAt = std::nullopt)
{
    CashRegister session = initCashRegister();
    session.openedAt = openedAt;
    session.openedBy = QStringLiteral("Cajero");
    session.initialAmount = 1000;
    session.status = status;
    session.closedAt = closedAt;
    return session;
}

} // namespace

class TestClientRecords : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void newRecordsReadBackWithTheirCreationDefaults()
    {
        // Set up before the records are made, so that the lastUpdated they carry can be compared
        // with clock.now(), which stands still during the test.
        FixedClock clock(kMorning);
        const Client client = *clientCollection(db()).get(store(newClient(QStringLiteral("20301234567"))).id);
        QCOMPARE(client.balance, 0.0);
        QVERIFY(!client.isDeleted && !client.isSynced);
        QCOMPARE(client.lastUpdated, clock.now());
        QVERIFY(!client.address && !client.email && !client.phone && !client.syncId && !client.zone);

        const PaymentRecord payment = *paymentRecordCollection(db()).get(store(newPayment(client.id, kMorning)).id);
        QVERIFY(!payment.isDeleted && !payment.isSynced && !payment.syncId);
        QCOMPARE(payment.lastUpdated, clock.now());
        QCOMPARE(payment.clientId, client.id);

        const CashRegister fresh = initCashRegister();
        QCOMPARE(fresh.id, kAutoId);
        const CashRegister session = *cashRegisterCollection(db()).get(store(newSession(kMorning, QStringLiteral("OPEN"))).id);
        QVERIFY(!session.closedAt && !session.closedBy && !session.difference
                && !session.finalExpectedAmount && !session.finalRealAmount && !session.notes);
        QCOMPARE(session.openedAt, kMorning);
    }

    void rowsMissingPropertiesReadAbsentValues()
    {
        // Plain SQL goes past the collections and fills just the id, so the remaining columns hold
        // no value. On reading, text becomes QString(), a real NaN, a required integer
        // kAbsentInteger, a required date DateTime() and a flag false.
        db().exec(QStringLiteral("INSERT INTO \"Client\" (\"id\") VALUES (2)"));
        db().exec(QStringLiteral("INSERT INTO \"PaymentRecord\" (\"id\") VALUES (3)"));
        db().exec(QStringLiteral("INSERT INTO \"CashRegister\" (\"id\") VALUES (4)"));
        const Client client = *clientCollection(db()).get(2);
        QCOMPARE(client.accountType, QString());
        QCOMPARE(client.defaultInvoiceType, QString());
        QCOMPARE(client.documentNumber, QString());
        QCOMPARE(client.name, QString());
        QVERIFY(std::isnan(client.balance));
        QVERIFY(!client.isDeleted && !client.isSynced);
        QCOMPARE(client.lastUpdated, DateTime());
        const PaymentRecord payment = *paymentRecordCollection(db()).get(3);
        QVERIFY(std::isnan(payment.amount));
        QCOMPARE(payment.clientId, kAbsentInteger);
        QCOMPARE(payment.date, DateTime());
        const CashRegister session = *cashRegisterCollection(db()).get(4);
        QVERIFY(std::isnan(session.initialAmount));
        QCOMPARE(session.openedBy, QString());
        QCOMPARE(session.status, QString());
        QCOMPARE(session.openedAt, DateTime());
    }

    void documentNumberIsUniqueAmongAllClients_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstDeleted");
        QTest::addColumn<QString>("second");
        QTest::newRow("live client") << QStringLiteral("20301234567") << false << QStringLiteral("20301234567");
        // Soft deletion does not free the number: the flagged row still counts for the unique
        // index.
        QTest::newRow("soft-deleted client") << QStringLiteral("20301234567") << true << QStringLiteral("20301234567");
        QTest::newRow("empty number") << QString(QLatin1String("")) << false << QString(QLatin1String(""));
        QTest::newRow("empty and never set") << QString(QLatin1String("")) << false << QString();
    }

    // Stores one client, then tries to write a payment and a second client with the same number in
    // one transaction. The violation must undo the transaction as a whole, so that the payment,
    // though valid by itself, is gone as well.
    void documentNumberIsUniqueAmongAllClients()
    {
        QFETCH(QString, first);
        QFETCH(bool, firstDeleted);
        QFETCH(QString, second);
        Client existing = newClient(first);
        existing.isDeleted = firstDeleted;
        existing = store(existing);
        PaymentRecord payment = newPayment(existing.id, kMorning);
        Client twin = newClient(second, QStringLiteral("Otra"));
        try {
            db().write([&](WriteTxn &txn) {
                // The payment goes first so that there is already a write to roll back when the
                // twin is refused. In the opposite order the count of 0 payments below would prove
                // nothing about the rollback.
                paymentRecordCollection(db()).put(txn, payment);
                clientCollection(db()).put(txn, twin);
            });
            QFAIL("duplicate document number stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Client.documentNumber"));
        }
        QCOMPARE(clientCollection(db()).count(), 1);
        QCOMPARE(paymentRecordCollection(db()).count(), 0);
        // The default name shows that the twin did not overwrite the row it collided with.
        QCOMPARE(clientCollection(db()).get(existing.id)->name, QStringLiteral("Ana"));
    }

    void storingAClientAgainKeepsItsNumber()
    {
        // Keep the returned record: it carries the assigned id, and with it the second store()
        // updates the same row. Without the id it would be a new client with a taken number, which
        // the unique index refuses.
        Client client = store(newClient(QStringLiteral("27111222")));
        client.balance = 300;
        store(client);
        QCOMPARE(clientCollection(db()).count(), 1);
        QCOMPARE(clientCollection(db()).get(client.id)->balance, 300.0);
    }

    // Numbers are compared as text, dashes included: "20-30123456-7" is found and "20301234567" is
    // not. The filter by itself also returns soft-deleted clients; a caller that does not want
    // them adds filterClientsNotDeleted, as below.
    void clientsByDocumentNumberMatchExactly()
    {
        const qint64 live = store(newClient(QStringLiteral("20-30123456-7"))).id;
        Client deleted = newClient(QStringLiteral("27111222"));
        deleted.isDeleted = true;
        const qint64 deletedId = store(deleted).id;
        const auto find = [&](const QString &number) {
            return ids(filterClientsByDocumentNumber(clientCollection(db()).query(), number).all());
        };
        QCOMPARE(find(QStringLiteral("20-30123456-7")), QList<qint64>{live});
        QVERIFY(find(QStringLiteral("20301234567")).isEmpty());
        QCOMPARE(find(QStringLiteral("27111222")), QList<qint64>{deletedId});
        QVERIFY(filterClientsNotDeleted(filterClientsByDocumentNumber(clientCollection(db()).query(),
                                                                      QStringLiteral("27111222")))
                    .all()
                    .isEmpty());
        QCOMPARE(ids(filterClientsNotSynced(clientCollection(db()).query()).all()),
                 (QList<qint64>{live, deletedId}));
    }

    // Three payments one microsecond apart surround the bound: the one at kMorning itself is kept,
    // the one just before it is not.
    void paymentsAfterIncludeTheBound()
    {
        const qint64 before = store(newPayment(1, kMorning.addMicroseconds(-1))).id;
        const qint64 at = store(newPayment(1, kMorning)).id;
        PaymentRecord synced = newPayment(2, kMorning.addMicroseconds(1));
        synced.isSynced = true;
        const qint64 after = store(synced).id;
        QCOMPARE(ids(filterPaymentRecordsAfter(paymentRecordCollection(db()).query(), kMorning).all()),
                 (QList<qint64>{at, after}));
        QCOMPARE(ids(filterPaymentRecordsNotSynced(paymentRecordCollection(db()).query()).all()),
                 (QList<qint64>{before, at}));
        QCOMPARE(filterPaymentRecordsNotDeleted(paymentRecordCollection(db()).query()).count(), 3);
    }

    void sessionsByStatusAndOrder()
    {
        // The expected orders follow from these times. openLate opened at day2 and openEarly two
        // microseconds after day1, so descending puts openLate first. closedLate closes at day2
        // and closedEarly 3600 microseconds after day1.
        const DateTime day1 = kMorning;
        const DateTime day2 = kMorning.addMicroseconds(86400LL * 1000000);
        const qint64 closedEarly = store(newSession(day1, QStringLiteral("CLOSED"), day1.addMicroseconds(3600))).id;
        const qint64 openLate = store(newSession(day2, QStringLiteral("OPEN"))).id;
        const qint64 closedLate = store(newSession(day1.addMicroseconds(1), QStringLiteral("CLOSED"), day2)).id;
        const qint64 openEarly = store(newSession(day1.addMicroseconds(2), QStringLiteral("OPEN"))).id;
        const auto all = [&] { return cashRegisterCollection(db()).query(); };

        // The open register: status "OPEN", opened last first.
        QCOMPARE(ids(sortCashRegistersByOpenedDesc(filterCashRegistersByStatus(all(), QStringLiteral("OPEN"))).all()),
                 (QList<qint64>{openLate, openEarly}));
        // The status is matched with its case, so "open" finds neither open session.
        QVERIFY(filterCashRegistersByStatus(all(), QStringLiteral("open")).all().isEmpty());
        // Latest closed first; sessions still open come last.
        QCOMPARE(ids(sortCashRegistersByClosedDesc(all()).all()).mid(0, 2), (QList<qint64>{closedLate, closedEarly}));
        // With the open sessions filtered out the whole list can be compared. The check above
        // takes just the first two, because the two open sessions have no closing time and nothing
        // here fixes the order between them.
        QCOMPARE(ids(sortCashRegistersByClosedDesc(filterCashRegistersByStatus(all(), QStringLiteral("CLOSED"))).all()),
                 (QList<qint64>{closedLate, closedEarly}));
    }

    void propertiesByIdRefuseUnknownIds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("propertyId");
        QTest::newRow("client 13") << QStringLiteral("client") << 13;
        QTest::newRow("payment 9") << QStringLiteral("payment") << 9;
        QTest::newRow("cash register 11") << QStringLiteral("cash register") << 11;
    }

    void propertiesByIdRefuseUnknownIds()
    {
        QFETCH(QString, record);
        QFETCH(int, propertyId);
        // Each branch stores a valid record before reading, so the error comes from the property
        // id and not from a missing row. A label other than "client" or "payment" falls through to
        // the cash register.
        const auto read = [&] {
            if (record == QLatin1String("client"))
                clientCollection(db()).readStoredProperty(store(newClient(QStringLiteral("1"))).id, propertyId);
            else if (record == QLatin1String("payment"))
                paymentRecordCollection(db()).readStoredProperty(store(newPayment(1, kMorning)).id, propertyId);
            else
                cashRegisterCollection(db()).readStoredProperty(store(newSession(kMorning, QStringLiteral("OPEN"))).id, propertyId);
        };
        try {
            read();
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id %1").arg(propertyId));
        }
    }
};

QTEST_GUILESS_MAIN(TestClientRecords)
#include "tst_client_records.moc"
