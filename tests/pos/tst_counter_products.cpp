// The counter's products following the live list: a re-read of some products shows their
// stored values in the search and the scan, the others stay as they were.
#include "pos/cart/CounterProducts.h"

#include "support/ProductSamples.h"
#include "support/ProfileDatabaseTest.h"

#include "catalog/LiveProducts.h"
#include "data/ProductQueries.h"

#include <QTest>
#include <QTimer>

namespace {

// Name, stock and price of every product the text finds, in list order.
QStringList found(CounterProducts &counter, const QString &text)
{
    const std::shared_ptr<const PreparedProducts> prepared = counter.value();
    QStringList seen;
    // search answers positions in products(), not product ids. They hold only for this preparation
    // and the list as it stands, so both are read from the same pointer.
    for (qsizetype i : prepared->search(text)) {
        const Product &p = prepared->products().at(i);
        seen << QStringLiteral("%1 %2 %3").arg(p.name).arg(p.stock).arg(p.price);
    }
    return seen;
}

} // namespace

class CounterProductsTest : public ProfileDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void rereadShowsTheStoredValues_data()
    {
        QTest::addColumn<bool>("deleteOne");
        QTest::addColumn<bool>("addOne");
        QTest::newRow("changed in place") << false << false;
        QTest::newRow("one deleted too") << true << false;
        QTest::newRow("one added too") << false << true;
    }

    void rereadShowsTheStoredValues()
    {
        QFETCH(bool, deleteOne);
        QFETCH(bool, addOne);
        Product yerba = store(sampleProduct(QStringLiteral("Yerba"), QStringLiteral("111"), 100));
        Product queso = store(sampleProduct(QStringLiteral("Queso"), QStringLiteral("222"), 200));
        Product mate = store(sampleProduct(QStringLiteral("Mate"), QStringLiteral("333"), 300));
        LiveProducts live(db());
        CounterProducts counter(live);
        // This first search makes the counter read and prepare the list before anything changes.
        // Without it the checks below would see a fresh first read and prove nothing about the
        // re-read.
        QCOMPARE(found(counter, QStringLiteral("e")).size(), 3);

        // Collects the ids to re-read. Whatever is stored below without being added here must stay
        // unseen by the counter.
        QList<qint64> ids{queso.id};
        queso.name = QStringLiteral("Queso Cremoso");
        queso.barcode = QStringLiteral("222-C");
        queso.stock = 4;
        queso.price = 250;
        store(queso);
        if (deleteOne) {
            // The product is only marked as deleted and stored again. The re-read has to take it
            // out of the list, as its record is not removed here.
            mate.isDeleted = true;
            store(mate);
            ids << mate.id;
        }
        if (addOne)
            ids << store(sampleProduct(QStringLiteral("Té"), QStringLiteral("444"), 50)).id;
        // A change of the stored yerba that nobody re-read stays unseen.
        yerba.name = QStringLiteral("Yerba Suave");
        // Stored, but its id is left out of ids, so the counter must go on showing "Yerba 10 100".
        store(yerba);
        live.refreshProducts(ids);

        QCOMPARE(found(counter, QStringLiteral("queso")),
                 QStringList{QStringLiteral("Queso Cremoso 4 250")});
        QCOMPARE(found(counter, QStringLiteral("yerba")),
                 QStringList{QStringLiteral("Yerba 10 100")});
        QCOMPARE(found(counter, QStringLiteral("mate")),
                 deleteOne ? QStringList{} : QStringList{QStringLiteral("Mate 10 300")});
        QCOMPARE(found(counter, QStringLiteral("té")),
                 addOne ? QStringList{QStringLiteral("Té 10 50")} : QStringList{});
        const std::shared_ptr<const PreparedProducts> prepared = counter.value();
        // The code is found whatever its case, and product is a position in the list: Queso was
        // stored second and stays at 1 after its new name and barcode. The old code 222 must no
        // longer lead to it.
        QCOMPARE(prepared->findCode(QStringLiteral("222-c"))->product, 1);
        QVERIFY(!prepared->findCode(QStringLiteral("222")));
        QList<qint64> shown;
        for (const Product &p : prepared->products())
            shown << p.id;
        QList<qint64> held;
        for (const Product &p : live.value())
            held << p.id;
        // Compares ids in order, so a product that is missing, doubled or out of place in the
        // preparation would show.
        QCOMPARE(shown, held);
    }

    // The counter reads the live list itself: a re-read changes that list in place, without
    // a copy of every product for a second holder, while a preparation is held as the results
    // list holds one.
    void sharesTheLiveList()
    {
        Product yerba = store(sampleProduct(QStringLiteral("Yerba"), QStringLiteral("111"), 100));
        store(sampleProduct(QStringLiteral("Queso"), QStringLiteral("222"), 200));
        LiveProducts live(db());
        CounterProducts counter(live);
        // Held until the end of the test on purpose: if the preparation owned its own share of the
        // list, the re-read would have to detach from it and the data would move.
        const std::shared_ptr<const PreparedProducts> held = counter.value();
        // Compares addresses, not contents: an equal copy would fail.
        QCOMPARE(&held->products(), &live.value());
        // constData never detaches, so taking this pointer does not itself cause the copy the test
        // looks for.
        const Product *before = live.value().constData();

        yerba.stock = 3;
        store(yerba);
        live.refreshProducts({yerba.id});
        QCOMPARE(live.value().constData(), before);
        QCOMPARE(&counter.value()->products(), &live.value());
        QCOMPARE(found(counter, QStringLiteral("yerba")),
                 QStringList{QStringLiteral("Yerba 3 100")});
    }

    void preparedInStepsAsAtOnce_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing") << QString();
        QTest::newRow("asked for") << QStringLiteral("value");
        QTest::newRow("a product rewritten") << QStringLiteral("rewrite");
        QTest::newRow("the list invalidated") << QStringLiteral("invalidate");
    }

    // Read and prepared in steps, the event loop running between them, the counter's products
    // are those a preparation at once finds, whatever happens to the list meanwhile.
    void preparedInStepsAsAtOnce()
    {
        QFETCH(QString, meanwhile);
        Product rewritten;
        db().write([&](WriteTxn &txn) {
            for (int i = 0; i < 6000; ++i) {
                Product p = sampleProduct(QStringLiteral("Producto %1").arg(i),
                                          QStringLiteral("C%1").arg(i), 10 + i);
                productCollection(db()).put(txn, p);
                // Copied after put, as its id is needed for the later re-read. Product 4321 is
                // among those the search for 432 finds, so a preparation that missed the rewrite
                // would differ there.
                if (i == 4321)
                    rewritten = p;
            }
        });
        LiveProducts live(db());
        CounterProducts counter(live);
        bool loopRan = false;
        // Set before the preparation starts, so it fires when control first returns to the event
        // loop. It captures locals by reference and therefore has to run before the test ends,
        // which loopRan confirms.
        QTimer::singleShot(0, this, [&] {
            loopRan = true;
            if (meanwhile == QLatin1String("value")) {
                counter.value();
            } else if (meanwhile == QLatin1String("rewrite")) {
                rewritten.name = QStringLiteral("Cambiado");
                store(rewritten);
                live.refreshProducts({rewritten.id});
            } else if (meanwhile == QLatin1String("invalidate")) {
                live.invalidate();
            }
        });
        QCoro::Task<> preparing = counter.prepareInSteps();
        // The task has run up to its first suspension by now. The list must not be held yet, which
        // shows that the reading too is left to later steps.
        QVERIFY(!live.held());
        // QTRY_VERIFY runs the event loop while it waits; without that neither the remaining steps
        // nor the timer would get a turn.
        QTRY_VERIFY(preparing.isReady());
        QVERIFY(loopRan);
        QVERIFY(live.held());

        // A second pair reads the database as it is now and prepares it at once. It gives the
        // expected results for every row, whatever was changed meanwhile.
        LiveProducts fresh(db());
        CounterProducts atOnce(fresh);
        QCOMPARE(counter.value()->size(), 6000);
        QCOMPARE(found(counter, QStringLiteral("432")), found(atOnce, QStringLiteral("432")));
        // Both searches come back empty unless the product was rewritten, so this also checks that
        // the new name shows up in no other row.
        QCOMPARE(found(counter, QStringLiteral("cambiado")),
                 found(atOnce, QStringLiteral("cambiado")));
        QCOMPARE(counter.value()->findCode(QStringLiteral("c5999"))->product, 5999);
    }
};

QTEST_GUILESS_MAIN(CounterProductsTest)
#include "tst_counter_products.moc"
