// Cheques, card coupons and operating expenses as stored, with their byte enums and
// query steps.
#include "support/ProfileDatabaseTest.h"
#include "support/RecordLists.h"
#include "support/RecordProperties.h"

#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/OperatingExpenseQueries.h"

#include <QTest>

#include <cmath>

namespace {

// Property ids as readStoredProperty() takes them for checkType and status of CheckRecord. They
// have to agree with the ids the stored record uses, or the raw checks below would read another
// property.
constexpr int kCheckTypeId = 3;
constexpr int kCheckStatusId = 15;
constexpr qint64 kDay = 86400LL * 1000000;

// Sets the fields shared by the tests and leaves checkType and status to CheckRecord itself. The
// fixed issue date is also the moment that chequesAndCouponsAfterAMomentAreStrictlyLater filters
// by, so moving it would spoil that test's boundary case.
CheckRecord cheque(DateTime paymentDate)
{
    CheckRecord c;
    c.amount = 1000;
    c.bank = QStringLiteral("Galicia");
    c.checkNumber = QStringLiteral("12345678");
    c.issueDate = DateTime::fromLocal(2026, 3, 1, 10, 0);
    c.issuerName = QStringLiteral("Juan Pérez");
    c.paymentDate = paymentDate;
    return c;
}

// The net amount is 1000 - 18 = 982, but the commission fields are left at their defaults;
// everyCouponPropertyReadsBack fills in the matching 18 and 1.8. The settlement estimate is set 8
// days after the given moment.
CardTransaction coupon(DateTime when)
{
    CardTransaction t = initCardTransaction();
    t.cardBrand = QStringLiteral("Visa");
    t.cardType = QStringLiteral("Crédito");
    t.grossAmount = 1000;
    t.netAmount = 982;
    t.transactionDate = when;
    t.estimatedSettlementDate = when.addMicroseconds(8 * kDay);
    return t;
}

OperatingExpense expense(DateTime when)
{
    OperatingExpense e = initOperatingExpense();
    e.amount = 250;
    e.category = QStringLiteral("Varios");
    e.date = when;
    e.description = QStringLiteral("Bolsas");
    e.paymentMethod = QStringLiteral("Efectivo");
    return e;
}

} // namespace

class TestFinanceRecords : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    // The stored number is the member's position: Own is 1 and Bounced is 4. Reordering the enum
    // members would change the meaning of rows already stored, while a round trip through the enum
    // would still succeed; the raw values read at the end catch that.
    void chequeEnumsAreStoredAsTheMemberIndex()
    {
        CheckRecord c = cheque(DateTime::fromLocal(2026, 4, 1));
        c.checkType = CheckType::Own;
        c.status = CheckStatus::Bounced;
        const CheckRecord back = storedAndReadBack(db(), c);
        QCOMPARE(back.checkType, CheckType::Own);
        QCOMPARE(back.status, CheckStatus::Bounced);
        QCOMPARE(checkRecordCollection(db()).readStoredProperty(back.id, kCheckTypeId).toLongLong(), 1);
        QCOMPARE(checkRecordCollection(db()).readStoredProperty(back.id, kCheckStatusId).toLongLong(), 4);
    }

    // The cheque issued exactly at the shift is left out; one microsecond later is enough to be
    // included. latest has the later issue date but the earlier payment date, 10 March against 20
    // March, so an ascending sort by issue date would give the reverse of the expected list.
    void chequesAndCouponsAfterAMomentAreStrictlyLater()
    {
        const DateTime shift = DateTime::fromLocal(2026, 3, 1, 10, 0);
        CheckRecord atShift = cheque(DateTime::fromLocal(2026, 4, 1));
        CheckRecord later = cheque(DateTime::fromLocal(2026, 3, 20));
        later.issueDate = shift.addMicroseconds(1);
        CheckRecord latest = cheque(DateTime::fromLocal(2026, 3, 10));
        latest.issueDate = shift.addMicroseconds(5);
        store(atShift);
        later = store(later);
        latest = store(latest);
        QCOMPARE(ids(sortChecksByPaymentDate(filterChecksIssuedAfter(checkRecordCollection(db()).query(), shift)).all()),
                 (QList<qint64>{latest.id, later.id}));

        store(coupon(shift));
        const CardTransaction next = store(coupon(shift.addMicroseconds(1)));
        QCOMPARE(ids(filterCardTransactionsAfter(cardTransactionCollection(db()).query(), shift).all()),
                 QList<qint64>{next.id});
    }

    // Each row puts a number without a member, or no value at all, into one of the two enum
    // columns. The numbers include one below zero and one, 256, above what a byte holds.
    void storedByteWithoutMemberReadsAsTheFirstMember_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("type 2") << QStringLiteral("checkType") << QVariant(2);
        QTest::newRow("type 255") << QStringLiteral("checkType") << QVariant(255);
        QTest::newRow("type -1") << QStringLiteral("checkType") << QVariant(-1);
        QTest::newRow("type absent") << QStringLiteral("checkType") << QVariant();
        QTest::newRow("status 6") << QStringLiteral("status") << QVariant(6);
        QTest::newRow("status 7") << QStringLiteral("status") << QVariant(7);
        QTest::newRow("status 256") << QStringLiteral("status") << QVariant(256);
        QTest::newRow("status absent") << QStringLiteral("status") << QVariant();
    }

    void storedByteWithoutMemberReadsAsTheFirstMember()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        // Both enums start away from their first member, so a fallback to it is visible, and the
        // untouched column shows that reading one odd value does not disturb the other.
        CheckRecord c = cheque(DateTime::fromLocal(2026, 4, 1));
        c.checkType = CheckType::Own;
        c.status = CheckStatus::Cleared;
        c = store(c);
        setStoredColumn(db(), QStringLiteral("CheckRecord"), column, c.id, stored);
        const CheckRecord back = *checkRecordCollection(db()).get(c.id);
        const bool typeChanged = column == QLatin1String("checkType");
        QCOMPARE(back.checkType, typeChanged ? CheckType::ThirdParty : CheckType::Own);
        // For the row "status 7", typeChanged is false: checkType stays Own and status falls back
        // to InPortfolio. For "type 255" it is the other way round: ThirdParty, with status still
        // Cleared.
        QCOMPARE(back.status, typeChanged ? CheckStatus::Cleared : CheckStatus::InPortfolio);
        // The next store writes the first member's index.
        store(back);
        // Storing the record that was read replaces the odd value with 0, so a read followed by a
        // store does not preserve it.
        const int id = typeChanged ? kCheckTypeId : kCheckStatusId;
        QCOMPARE(checkRecordCollection(db()).readStoredProperty(c.id, id).toLongLong(), 0);
    }

    void everyChequePropertyReadsBack()
    {
        CheckRecord c = cheque(DateTime::fromLocal(2026, 4, 15));
        c.checkType = CheckType::Own;
        c.clientId = 3;
        c.clientName = QStringLiteral("Ana");
        c.issuerCuit = QStringLiteral("20-12345678-9");
        c.netAmount = 988;
        c.notes = QStringLiteral("Endosado");
        c.recipientSupplierName = QStringLiteral("Distribuidora");
        c.rejectionReason = QStringLiteral("Sin fondos");
        c.saleId = 44;
        c.status = CheckStatus::TransferredToSupplier;
        c.statusUpdatedAt = DateTime::fromLocal(2026, 4, 2, 11, 0, 0, 5);
        c.supplierId = 8;
        c.taxAmount = 12;
        // The figures agree with each other: 1.2 percent of the amount 1000 is the tax of 12, and
        // 1000 - 12 gives the net 988.
        c.taxRate = 1.2;
        // firstDifferentProperty() gives an empty string when the records agree, so a failed
        // comparison shows the property that did not survive the round trip.
        QCOMPARE(firstDifferentProperty(c, storedAndReadBack(db(), c)), QString());

        const CheckRecord bare = storedAndReadBack(db(), cheque(DateTime::fromLocal(2026, 4, 15)));
        QVERIFY(!bare.clientId && !bare.clientName && !bare.issuerCuit && !bare.netAmount && !bare.notes
                && !bare.recipientSupplierName && !bare.rejectionReason && !bare.saleId
                && !bare.statusUpdatedAt && !bare.supplierId && !bare.taxAmount && !bare.taxRate);
    }

    void chequesLatestPaymentDateFirst()
    {
        const DateTime a = DateTime::fromLocal(2026, 4, 10);
        const DateTime b = DateTime::fromLocal(2026, 6, 1);
        const DateTime c = DateTime::fromLocal(2026, 5, 1);
        // Stored as a, b, c while the expected order is b, c, a, which neither insertion order nor
        // its reverse would give.
        for (const DateTime &d : {a, b, c})
            store(cheque(d));
        QCOMPARE(datesOf(sortChecksByPaymentDateDesc(checkRecordCollection(db()).query()).all(),
                         &CheckRecord::paymentDate),
                 (QList<DateTime>{b, c, a}));
    }

    void newCouponReadsBackWithItsCreationDefaults()
    {
        const CardTransaction t = coupon(DateTime::fromLocal(2026, 3, 1, 10, 0));
        QCOMPARE(t.status, QStringLiteral("pending"));
        QCOMPARE(t.installments, 1);
        QCOMPARE(t.commissionRate, 0.0);
        QCOMPARE(t.commissionAmount, 0.0);
        QCOMPARE(t.taxWithholdingAmount, 0.0);
        const CardTransaction back = storedAndReadBack(db(), t);
        QCOMPARE(firstDifferentProperty(t, back), QString());
        QVERIFY(!back.actualSettlementDate && !back.authorizationCode && !back.clientId && !back.clientName
                && !back.notes && !back.saleId && !back.terminalName);
    }

    void everyCouponPropertyReadsBack()
    {
        CardTransaction t = coupon(DateTime::fromLocal(2026, 3, 1, 10, 0, 0, 7));
        t.actualSettlementDate = DateTime::fromLocal(2026, 3, 9, 12, 0);
        t.authorizationCode = QStringLiteral("A-778");
        // 0 is a real value here: the check at the end tells it from an unset client id.
        t.clientId = 0;
        t.clientName = QStringLiteral("Ana");
        t.commissionAmount = 18;
        t.commissionRate = 1.8;
        t.installments = 3;
        t.notes = QStringLiteral("nota");
        t.saleId = 12;
        t.status = QStringLiteral("settled");
        t.taxWithholdingAmount = 2.5;
        t.terminalName = QStringLiteral("Clover");
        const CardTransaction back = storedAndReadBack(db(), t);
        QCOMPARE(firstDifferentProperty(t, back), QString());
        QCOMPARE(back.clientId, std::optional<qint64>(0));
    }

    void couponStoredBeforeItsPropertiesReadsAbsentValues()
    {
        const CardTransaction t = store(coupon(DateTime::fromLocal(2026, 3, 1)));
        // One column of each kind is emptied: integer, text, real and date. The creation defaults,
        // such as "pending" and 1 installment, are not put in on reading; the absent values come
        // back instead.
        for (const char *column : {"installments", "status", "commissionRate", "transactionDate"})
            setStoredColumn(db(), QStringLiteral("CardTransaction"), QString::fromLatin1(column), t.id,
                            QVariant());
        const CardTransaction back = *cardTransactionCollection(db()).get(t.id);
        QCOMPARE(back.installments, kAbsentInteger);
        QCOMPARE(back.status, QString());
        QVERIFY(std::isnan(back.commissionRate));
        QCOMPARE(back.transactionDate, DateTime());
    }

    void couponsNewestFirst()
    {
        const DateTime a = DateTime::fromLocal(2026, 3, 1, 10, 0);
        const DateTime b = a.addMicroseconds(1);
        // b lies one microsecond after a, and c a day before it, so newest first is b, a, c.
        // Sorting at a coarser precision could not tell a from b.
        const DateTime c = a.addMicroseconds(-kDay);
        for (const DateTime &d : {a, b, c})
            store(coupon(d));
        QCOMPARE(datesOf(sortCardTransactionsByDateDesc(cardTransactionCollection(db()).query()).all(),
                         &CardTransaction::transactionDate),
                 (QList<DateTime>{b, a, c}));
    }

    // Each row pairs the property expected to be refused with a prepared store attempt: a complete
    // record from which one required property is taken away. The rest stays filled in, so the
    // refusal can be put down to that property.
    void storeWithoutARequiredPropertyFails_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<StoreAttempt>("attempt");
        using T = CardTransaction;
        const T t = coupon(DateTime::fromLocal(2026, 3, 1));
        // The record t is const and the lambda takes a changeable T, so the property is cleared on
        // a copy and one row cannot affect the next.
        QTest::newRow("coupon cardBrand")
            << QStringLiteral("cardBrand") << storeWithout<T>(t, [](T &t) { t.cardBrand.clear(); });
        QTest::newRow("coupon cardType")
            << QStringLiteral("cardType") << storeWithout<T>(t, [](T &t) { t.cardType.clear(); });
        // How a value is made absent depends on its type: clear() for text, kAbsentReal for a
        // real, a default DateTime for a date. A 0 would not do, as zero is an ordinary value that
        // commissionRate even defaults to.
        QTest::newRow("coupon grossAmount") << QStringLiteral("grossAmount")
                                            << storeWithout<T>(t, [](T &t) { t.grossAmount = kAbsentReal; });
        QTest::newRow("coupon netAmount") << QStringLiteral("netAmount")
                                          << storeWithout<T>(t, [](T &t) { t.netAmount = kAbsentReal; });
        QTest::newRow("coupon transactionDate")
            << QStringLiteral("transactionDate")
            << storeWithout<T>(t, [](T &t) { t.transactionDate = DateTime(); });
        QTest::newRow("coupon estimatedSettlementDate")
            << QStringLiteral("estimatedSettlementDate")
            << storeWithout<T>(t, [](T &t) { t.estimatedSettlementDate = DateTime(); });
        using E = OperatingExpense;
        const E e = expense(DateTime::fromLocal(2026, 3, 2));
        QTest::newRow("expense amount")
            << QStringLiteral("amount") << storeWithout<E>(e, [](E &e) { e.amount = kAbsentReal; });
        QTest::newRow("expense category")
            << QStringLiteral("category") << storeWithout<E>(e, [](E &e) { e.category.clear(); });
        QTest::newRow("expense date")
            << QStringLiteral("date") << storeWithout<E>(e, [](E &e) { e.date = DateTime(); });
        QTest::newRow("expense description") << QStringLiteral("description")
                                             << storeWithout<E>(e, [](E &e) { e.description.clear(); });
        QTest::newRow("expense paymentMethod") << QStringLiteral("paymentMethod")
                                               << storeWithout<E>(e, [](E &e) { e.paymentMethod.clear(); });
    }

    void storeWithoutARequiredPropertyFails()
    {
        QFETCH(QString, property);
        QFETCH(StoreAttempt, attempt);
        verifyStoreRefused(db(), property, attempt);
    }

    void newExpenseIsPaidFromTheDrawer()
    {
        OperatingExpense e = expense(DateTime::fromLocal(2026, 3, 2, 9, 30));
        QVERIFY(e.paidFromCashRegister);
        const OperatingExpense back = storedAndReadBack(db(), e);
        QCOMPARE(firstDifferentProperty(e, back), QString());
        QVERIFY(back.paidFromCashRegister && !back.notes && !back.receiptNumber);

        e.notes = QStringLiteral("Retiro de efectivo de gaveta (Ana)");
        e.receiptNumber = QStringLiteral("B-0001");
        // false differs from the creation default, so this fails if storing or reading falls back
        // to true.
        e.paidFromCashRegister = false;
        QCOMPARE(firstDifferentProperty(e, storedAndReadBack(db(), e)), QString());
    }

    // The default of true applies to new records, not to reading: a row without the flag reads as
    // false, so it does not count as paid from the drawer.
    void expenseStoredWithoutDrawerFlagReadsFalse()
    {
        const OperatingExpense e = store(expense(DateTime::fromLocal(2026, 3, 2)));
        setStoredColumn(db(), QStringLiteral("OperatingExpense"), QStringLiteral("paidFromCashRegister"),
                        e.id, QVariant());
        QVERIFY(!operatingExpenseCollection(db()).get(e.id)->paidFromCashRegister);
    }

    // Unlike the filters for cheques and coupons, this one keeps an expense dated exactly at the
    // bound; the one a microsecond before it drops out. The two-day expense is stored before the
    // one-day one, so the expected order is not simply the reverse of insertion.
    void expensesAfterIncludeTheBoundNewestFirst()
    {
        const DateTime bound = DateTime::fromLocal(2026, 3, 2, 8, 0);
        for (const DateTime &d : {bound.addMicroseconds(-1), bound, bound.addMicroseconds(2 * kDay),
                                  bound.addMicroseconds(kDay)}) {
            store(expense(d));
        }
        const QList<OperatingExpense> found = sortExpensesByDateDesc(
            filterExpensesAfter(operatingExpenseCollection(db()).query(), bound)).all();
        QCOMPARE(datesOf(found, &OperatingExpense::date),
                 (QList<DateTime>{bound.addMicroseconds(2 * kDay), bound.addMicroseconds(kDay), bound}));
    }
};

QTEST_GUILESS_MAIN(TestFinanceRecords)
#include "tst_finance_records.moc"
