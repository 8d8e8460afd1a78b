// Vouchers: the code form, the stored record, and their consumption inside the write
// transaction of the sale that spends them.
#include "support/FixedClock.h"
#include "support/ProfileDatabaseTest.h"

#include "data/SaleQueries.h"
#include "data/VoucherConsumption.h"
#include "data/VoucherQueries.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

#include <cmath>

namespace {

const DateTime kIssued = DateTime::fromLocal(2026, 2, 1, 11, 30);
const DateTime kSaleTime = DateTime::fromLocal(2026, 2, 10, 16, 45, 0, 250000);
// 2,592,000 seconds times 1,000,000 microseconds. The LL suffix makes the product 64-bit; as a
// 32-bit int it would overflow.
constexpr qint64 kThirtyDays = 2592000LL * 1000000;

// remaining and amount are independent: a voucher with 100 left still has the face amount 150
// unless the caller says otherwise. isSynced starts true so that a test can see a change clear it.
Voucher newVoucher(const QString &code, double remaining, double amount = 150)
{
    Voucher voucher = initVoucher();
    voucher.code = code;
    voucher.amount = amount;
    voucher.remainingAmount = remaining;
    voucher.issueDate = kIssued;
    voucher.expiryDate = kIssued.addMicroseconds(kThirtyDays);
    voucher.isSynced = true;
    return voucher;
}

// Takes a single digit: code(1) is VCH-00000001, while 10 or more would give nine digits after the
// dash instead of eight.
QString code(int n)
{
    return QStringLiteral("VCH-0000000%1").arg(n);
}

} // namespace

class TestVoucher : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    // Needs a stored code, as it dereferences the first match. Checks for a missing code use the
    // filter's optional result instead.
    Voucher byCode(const QString &code)
    {
        return *filterVouchersByCode(voucherCollection(db()).query(), code).first();
    }

private Q_SLOTS:
    void newCodesHaveTheIssuedForm()
    {
        const QRegularExpression form(QStringLiteral("^VCH-[0-9A-F]{8}$"));
        QSet<QString> seen;
        for (int i = 0; i < 20; ++i) {
            const QString c = newVoucherCode();
            QVERIFY2(form.match(c).hasMatch(), qPrintable(c));
            seen.insert(c);
        }
        QCOMPARE(seen.size(), 20);
    }

    void issuedVoucherReadsBackAsIssued()
    {
        // Set before the voucher is built, because initVoucher() already takes lastUpdated from
        // the clock, as the check before storing shows.
        FixedClock clock(kIssued);
        Voucher voucher = newVoucher(newVoucherCode(), 150);
        voucher.isSynced = false;
        QCOMPARE(voucher.lastUpdated, clock.now());
        const Voucher back = *voucherCollection(db()).get(store(voucher).id);
        QCOMPARE(back.amount, 150.0);
        QCOMPARE(back.remainingAmount, 150.0);
        QVERIFY(!back.isUsed && !back.isSynced && !back.isDeleted);
        QVERIFY(!back.usedDate && !back.clientId && !back.clientName && !back.saleIdOrigin);
        QCOMPARE(back.expiryDate.microsecondsSinceEpoch() - back.issueDate.microsecondsSinceEpoch(),
                 kThirtyDays);
        QCOMPARE(back.lastUpdated, clock.now());
    }

    void rowMissingPropertiesReadsAbsentValues()
    {
        db().exec(QStringLiteral("INSERT INTO \"Voucher\" (\"id\", \"code\") VALUES (3, 'VCH-OLD')"));
        const Voucher back = *voucherCollection(db()).get(3);
        QVERIFY(!back.usedDate);
        QVERIFY(!back.isUsed);
        // A missing number reads as NaN, which is unequal even to itself, so isnan is the test to
        // use and not a comparison.
        QVERIFY(std::isnan(back.amount) && std::isnan(back.remainingAmount));
        QCOMPARE(back.issueDate, DateTime());
    }

    void requiredPropertiesMustBeSet_data()
    {
        QTest::addColumn<QString>("missing");
        for (const char *name : {"amount", "code", "expiryDate", "issueDate", "remainingAmount"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void requiredPropertiesMustBeSet()
    {
        QFETCH(QString, missing);
        Voucher voucher = newVoucher(code(1), 150);
        // Supplies the unset value of whichever property the row names, so the test need not know
        // how each type marks unset.
        const Voucher fresh = initVoucher();
        if (missing == QLatin1String("amount"))
            voucher.amount = fresh.amount;
        else if (missing == QLatin1String("code"))
            voucher.code = fresh.code;
        else if (missing == QLatin1String("expiryDate"))
            voucher.expiryDate = fresh.expiryDate;
        else if (missing == QLatin1String("issueDate"))
            voucher.issueDate = fresh.issueDate;
        else
            voucher.remainingAmount = fresh.remainingAmount;
        Voucher other = newVoucher(code(2), 10);
        try {
            db().write([&](WriteTxn &txn) {
                // This voucher is complete and goes in first. The count of 0 at the end therefore
                // shows that the failed second put undoes the whole transaction, not just itself.
                voucherCollection(db()).put(txn, other);
                voucherCollection(db()).put(txn, voucher);
            });
            QFAIL("incomplete voucher stored");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
        }
        QCOMPARE(voucherCollection(db()).count(), 0);
    }

    void codeIsUniqueAndCaseSensitive()
    {
        store(newVoucher(QStringLiteral("VCH-ABCDEF12"), 150));
        // Valid by itself, but put in the same transaction as the twin, so it must vanish with it:
        // the count stays at the 1 voucher stored before.
        Voucher other = newVoucher(code(2), 10);
        Voucher twin = newVoucher(QStringLiteral("VCH-ABCDEF12"), 20);
        try {
            db().write([&](WriteTxn &txn) {
                voucherCollection(db()).put(txn, other);
                voucherCollection(db()).put(txn, twin);
            });
            QFAIL("duplicate code stored");
        } catch (const UniqueViolation &e) {
            QCOMPARE(e.index(), QStringLiteral("Voucher.code"));
        }
        QCOMPARE(voucherCollection(db()).count(), 1);
        store(newVoucher(QStringLiteral("vch-abcdef12"), 20));
        QCOMPARE(byCode(QStringLiteral("VCH-ABCDEF12")).remainingAmount, 150.0);
        // One character short of a stored code: the look-up must not match by prefix.
        QVERIFY(!filterVouchersByCode(voucherCollection(db()).query(), QStringLiteral("VCH-ABCDEF1")).first());
    }

    void propertiesByIdRefuseUnknownIds()
    {
        const Voucher voucher = store(newVoucher(code(1), 150));
        QCOMPARE(voucherCollection(db()).readStoredProperty(voucher.id, 3).toString(), code(1));
        try {
            voucherCollection(db()).readStoredProperty(voucher.id, 14);
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unknown property with id 14"));
        }
    }

    void syncStepsSkipDeletedButSendThem()
    {
        // Deleted and not yet synced, whereas the second voucher is live and synced. Each filter
        // thus lets exactly one through: the deletion is hidden from normal use but still has to
        // be sent.
        Voucher deleted = newVoucher(code(1), 150);
        deleted.isDeleted = true;
        deleted.isSynced = false;
        store(deleted);
        store(newVoucher(code(2), 150));
        QCOMPARE(filterVouchersNotDeleted(voucherCollection(db()).query()).first()->code, code(2));
        QCOMPARE(filterVouchersNotSynced(voucherCollection(db()).query()).first()->code, code(1));
    }

    void consumptionTakesFromTheCodesInOrder_data()
    {
        // remaining, remainingAfter, usedAfter and changed go by stored voucher; taken goes by
        // position in codes. The two line up because the rows list codes in storing order.
        QTest::addColumn<QList<double>>("remaining"); // stored as code(1), code(2), …
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QList<double>>("remainingAfter");
        QTest::addColumn<QList<bool>>("usedAfter");
        QTest::addColumn<QList<bool>>("changed");
        QTest::addColumn<QList<double>>("taken"); // what each code given paid
        QTest::newRow("100 of 150")
            << QList<double>{150} << QStringList{code(1)} << 100.0 << QList<double>{50}
            << QList<bool>{false} << QList<bool>{true} << QList<double>{100};
        QTest::newRow("150 of 150")
            << QList<double>{150} << QStringList{code(1)} << 150.0 << QList<double>{0}
            << QList<bool>{true} << QList<bool>{true} << QList<double>{150};
        // 150 comes from the first code and the missing 50 from the second, which keeps 100 - 50 =
        // 50 and so is not used up.
        QTest::newRow("200 across 150 and 100")
            << QList<double>{150, 100} << QStringList{code(1), code(2)} << 200.0
            << QList<double>{0, 50} << QList<bool>{true, false} << QList<bool>{true, true}
            << QList<double>{150, 50};
        // The first voucher starts at 0 and marked as used. It pays 0 and must not be rewritten,
        // hence changed is false though usedAfter is true.
        QTest::newRow("used-up code skipped")
            << QList<double>{0, 100} << QStringList{code(1), code(2)} << 80.0
            << QList<double>{0, 20} << QList<bool>{true, false} << QList<bool>{false, true}
            << QList<double>{0, 80};
        QTest::newRow("codes not needed stay untouched")
            << QList<double>{150, 100} << QStringList{code(1), code(2)} << 100.0
            << QList<double>{50, 100} << QList<bool>{false, false} << QList<bool>{true, false}
            << QList<double>{100, 0};
        // In binary doubles 0.3 - 0.1 is slightly less than 0.2, so plain subtraction would leave
        // about 2.8e-17 on the second voucher. It must end at exactly 0 and count as used.
        QTest::newRow("decimal parts cover exactly")
            << QList<double>{0.1, 0.2} << QStringList{code(1), code(2)} << 0.3
            << QList<double>{0, 0} << QList<bool>{true, true} << QList<bool>{true, true}
            << QList<double>{0.1, 0.2};
        QTest::newRow("nothing to cover")
            << QList<double>{150} << QStringList{code(1)} << 0.0 << QList<double>{150}
            << QList<bool>{false} << QList<bool>{false} << QList<double>{0};
    }

    void consumptionTakesFromTheCodesInOrder()
    {
        QFETCH(QList<double>, remaining);
        QFETCH(QStringList, codes);
        QFETCH(double, amount);
        QFETCH(QList<double>, remainingAfter);
        QFETCH(QList<bool>, usedAfter);
        QFETCH(QList<bool>, changed);
        QFETCH(QList<double>, taken);
        for (int i = 0; i < remaining.size(); ++i) {
            Voucher voucher = newVoucher(code(i + 1), remaining[i]);
            // Keeps the set-up consistent: a voucher with nothing left is stored as used, but
            // without a usedDate.
            voucher.isUsed = remaining[i] == 0;
            store(voucher);
        }
        // Fixed only after the vouchers are stored. Otherwise their own lastUpdated would already
        // be kSaleTime and untouched vouchers would look changed.
        FixedClock clock(kSaleTime);
        Sale sale = initSale();
        sale.date = kSaleTime;
        sale.total = 500;
        sale.paymentMethod = QStringLiteral("Efectivo");
        sale.appliedVoucherCodes = codes;
        sale.appliedVouchersAmount = amount;
        VoucherConsumption consumption;
        db().write([&](WriteTxn &txn) {
            // The sale and the consumption share one transaction, so they are kept or dropped
            // together. The result is captured by reference to be checked after the write ends.
            saleCollection(db()).put(txn, sale);
            consumption = consumeVouchers(txn, *sale.appliedVoucherCodes,
                                          *sale.appliedVouchersAmount);
        });
        QCOMPARE(consumption.taken, taken);
        for (int i = 0; i < remaining.size(); ++i) {
            const Voucher back = byCode(code(i + 1));
            QCOMPARE(back.remainingAmount, remainingAfter[i]);
            QCOMPARE(back.isUsed, usedAfter[i]);
            // Spending clears isSynced, so filterVouchersNotSynced() will pick the voucher up; an
            // untouched one keeps the true set by newVoucher().
            QCOMPARE(back.isSynced, !changed[i]);
            QCOMPARE(back.lastUpdated == kSaleTime, changed[i]);
            // The date is written only when this sale empties the voucher. With 100 taken of 150
            // it stays absent, and so it does for one that was already used up.
            QCOMPARE(back.usedDate == std::optional(kSaleTime), changed[i] && usedAfter[i]);
            QCOMPARE(back.amount, 150.0);
        }
        QCOMPARE(saleCollection(db()).count(), 1);
    }

    void invalidAmountsAreRefused_data()
    {
        QTest::addColumn<double>("amount");
        QTest::newRow("negative") << -5.0;
        // Every ordering comparison with NaN is false, so a check for amounts below zero alone
        // would let this through, and infinity as well.
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }

    void invalidAmountsAreRefused()
    {
        QFETCH(double, amount);
        store(newVoucher(code(1), 150));
        try {
            db().write([&](WriteTxn &txn) { consumeVouchers(txn, {code(1)}, amount); });
            QFAIL("an invalid amount was accepted");
        } catch (const DatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("El importe a cubrir con vales no es válido."));
        }
        QCOMPARE(byCode(code(1)).remainingAmount, 150.0);
    }

    void shortfallFailsAndKeepsNothing_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("reason");
        // Stored: code(1) with 150 left, code(2) used up, code(3) deleted with 100 left.
        QTest::newRow("more than the vouchers hold")
            << QStringList{code(1)} << 200.0 << QStringLiteral("faltan $50.00");
        // The known code covers 150 of the 200, so a shortfall remains and the message names the
        // code that could not help.
        QTest::newRow("unknown code") << QStringList{code(1), QStringLiteral("VCH-FFFFFFFF")} << 200.0
                                      << QStringLiteral("VCH-FFFFFFFF (no existe)");
        QTest::newRow("used-up code") << QStringList{code(2), code(1)} << 200.0
                                      << code(2) + QStringLiteral(" (ya usado)");
        // Its 100 would cover the 50, so isDeleted alone is what keeps it from paying.
        QTest::newRow("deleted voucher") << QStringList{code(3)} << 50.0
                                         << code(3) + QStringLiteral(" (eliminado)");
        // The second mention must not count: twice 150 would wrongly cover the 200.
        QTest::newRow("same code twice") << QStringList{code(1), code(1)} << 200.0
                                         << code(1) + QStringLiteral(" (repetido)");
        QTest::newRow("no code") << QStringList() << 10.0 << QStringLiteral("faltan $10.00");
        // code(1) holds enough for 100; only the letter case makes it unknown.
        QTest::newRow("code in another letter case")
            << QStringList{code(1).toLower()} << 100.0 << code(1).toLower() + QStringLiteral(" (no existe)");
    }

    void shortfallFailsAndKeepsNothing()
    {
        QFETCH(QStringList, codes);
        QFETCH(double, amount);
        QFETCH(QString, reason);
        store(newVoucher(code(1), 150));
        Voucher usedUp = newVoucher(code(2), 0);
        usedUp.isUsed = true;
        store(usedUp);
        Voucher deleted = newVoucher(code(3), 100);
        deleted.isDeleted = true;
        store(deleted);

        Sale sale = initSale();
        sale.date = kSaleTime;
        sale.total = 500;
        sale.paymentMethod = QStringLiteral("Efectivo");
        try {
            db().write([&](WriteTxn &txn) {
                // Put before the consumption fails, so the sale count of 0 below proves that the
                // error rolls the sale back too.
                saleCollection(db()).put(txn, sale);
                consumeVouchers(txn, codes, amount);
            });
            QFAIL("shortfall accepted");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Los vales aplicados no alcanzan")),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        }
        QCOMPARE(saleCollection(db()).count(), 0);
        // Even where the first code could pay 150 towards 200, neither the balance nor the flags
        // may show it.
        const Voucher first = byCode(code(1));
        QCOMPARE(first.remainingAmount, 150.0);
        QVERIFY(!first.isUsed && first.isSynced && !first.usedDate);
        QCOMPARE(byCode(code(3)).remainingAmount, 100.0);
    }
};

QTEST_GUILESS_MAIN(TestVoucher)
#include "tst_voucher.moc"
