// The catalogue push cycle against the fake builder: the switch, batches and the cycle
// limit, the change rule over stored state, withdrawals and pruning, refused batches, and
// the single flight with its one repeat, also through the local change notices.

#include "CatalogSyncFixture.h"

#include "support/JsonKeysInOrder.h"

#include "app/LocalChangeNotifier.h"
#include "sync/MachineIdentifier.h"
#include "webstore/CatalogSync.h"
#include "webstore/screens/WebStoreModule.h"

#include <QTest>


// Each test builds its own fixture, stores products, lets a cycle run, and then reads the returned
// result, the pushes that the fake builder recorded and the stored catalogue state. Pushes add up
// over a whole test, so a later batchSizes() check repeats the sizes of the earlier cycles.
// Scripted answers have to be queued before the cycle that is to meet them. The installation
// settings and the change notifier are shared by the whole process, so a test that alters them
// sets them again before it ends.
class CatalogSyncTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void switchedOffSaysWhyInOrange()
    {
        CatalogSyncFixture f;
        f.storeCount(3);
        f.setAutoSync(false);
        const BuilderResult result = runCycle();
        QCOMPARE(result.message, catalogSyncOffText());
        // Being switched off is a warning and not a failure, so ok and warning are both true.
        QVERIFY(result.ok);
        QVERIFY(result.warning);
        QVERIFY(!f.state().settings().loadOrCreateSettings().builderSyncCatalog);
        QVERIFY(f.pushes().isEmpty());
        QVERIFY(readCatalogState().isEmpty());
    }

    void withoutASessionTheAccountKeyPushes()
    {
        CatalogSyncFixture f;
        f.storeCount(3);
        clearBuilderSession();
        f.builder().registerMachine(QCoro::waitFor(machineIdentifier()));
        BuilderResult result = runCycle();
        QVERIFY2(result.ok && !result.warning, qPrintable(result.message));
        QCOMPARE(result.count, 3);
        QCOMPARE(f.pushes().size(), 1);
        const RecordedRequest push = f.pushes().first();
        QVERIFY(push.header(QByteArrayLiteral("device-token")).isEmpty());
        // The order is read from the raw body, because a parsed QJsonObject returns its keys
        // sorted.
        QCOMPARE(keysInOrder(push.body), (QStringList{"license_key", "machine_id", "data"}));
        QCOMPARE(QJsonDocument::fromJson(push.body)
                     .object()
                     .value(QStringLiteral("license_key"))
                     .toString(),
                 f.builder().accountKey());

        // Without a key either, nothing can go and the cycle says why.
        InstallationSettings keyless = f.builder().installation();
        keyless.cloudAccountKey.clear();
        // The instance is given the address of a local, so it is pointed back at the builder's
        // settings before that local is destroyed.
        InstallationSettings::setInstance(&keyless);
        // One more product leaves something to send, so the unchanged push count below is due to
        // the missing key and not to an up-to-date catalogue.
        f.storeCount(1, 4);
        result = runCycle();
        InstallationSettings::setInstance(&f.builder().installation());
        QCOMPARE(result.message, catalogSyncUnlinkedText());
        QVERIFY(result.warning);
        QCOMPARE(f.pushes().size(), 1);
    }

    void batches()
    {
        CatalogSyncFixture f;
        f.storeCount(450);
        BuilderResult result = runCycle();
        QVERIFY2(result.ok, qPrintable(result.message));
        // A batch holds at most 200 rows and the last one takes the rest: 450 = 200 + 200 + 50.
        QCOMPARE(f.batchSizes(), (QList<int>{200, 200, 50}));
        QCOMPARE(result.count, 450);
        QCOMPARE(result.message, QStringLiteral("Catálogo sincronizado"));
        const QJsonArray first = CatalogSyncFixture::rowsOf(f.pushes().first());
        QCOMPARE(first.first().toObject().value(QStringLiteral("local_id")).toString(), QStringLiteral("p-00001"));
        // With a session the body carries device_token where the test above found license_key.
        QCOMPARE(keysInOrder(f.pushes().first().body),
                 (QStringList{"machine_id", "device_token", "data"}));
        QCOMPARE(keysInOrder(memberText(f.pushes().first().body, QStringLiteral("data"))),
                 (QStringList{"products", "categories", "ai"}));
        QCOMPARE(runCycle().message, QStringLiteral("Catálogo al día."));
        QCOMPARE(f.pushes().size(), 3);

    }

    void cycleLimit()
    {
        CatalogSyncFixture f;
        f.storeCount(1250);
        const BuilderResult result = runCycle();
        // A cycle ends after five batches: 5 x 200 = 1000 rows, and 1250 - 1000 = 250 are named in
        // the message.
        QCOMPARE(f.batchSizes(), (QList<int>{200, 200, 200, 200, 200}));
        QCOMPARE(result.message, QStringLiteral("Catálogo sincronizado (quedan 250 para el próximo ciclo)"));
        QCOMPARE(result.count, 1000);
        // The rest needs no new change to go out, as those rows have not been sent yet.
        QCOMPARE(runCycle().count, 250);
    }

    void changesWithdrawalsAndPruning()
    {
        CatalogSyncFixture f;
        QList<Product> products = f.storeCount(2);
        Product hidden = CatalogSyncFixture::published(3);
        hidden.syncWithNativeStore = false;
        f.storeAll({hidden});
        runCycle();
        // The hidden product was never sent, so it is left out altogether and not reported as
        // withdrawn.
        QCOMPARE(f.batchSizes(), QList<int>{2});

        // Both references point into products, so edits through them are part of the list stored
        // below.
        Product &tagged = products[0];
        tagged.tags = QStringList{QStringLiteral("Promo")};
        Product &withdrawn = products[1];
        withdrawn.syncWithNativeStore = false;
        f.storeAll(products);
        runCycle();
        // The second batch of two holds one edited row and one withdrawal, which comes last.
        QCOMPARE(f.batchSizes(), (QList<int>{2, 2}));
        QCOMPARE(f.lastRow().value(QStringLiteral("is_deleted")).toInt(), 1);
        // The entry stays after the withdrawal, with a marker in place of a signature. That keeps
        // the next cycle from sending the deletion again.
        QCOMPARE(readCatalogState().value(*withdrawn.syncId), QString(kUnlinked));

        // The signature holds the tags lower-cased: a change of case alone goes out with the
        // change time that the save gives it.
        tagged.tags = QStringList{QStringLiteral("PROMO")};
        f.storeAll({tagged});
        QCOMPARE(runCycle().message, QStringLiteral("Catálogo al día."));
        // "Promo" and "PROMO" both sign as "promo", so a single microsecond makes the difference
        // here. The row itself still carries the tag as typed.
        tagged.lastUpdated = tagged.lastUpdated.addMicroseconds(1);
        f.storeAll({tagged});
        runCycle();
        QCOMPARE(f.batchSizes(), (QList<int>{2, 2, 1}));
        QCOMPARE(f.lastRow().value(QStringLiteral("tags")).toArray(), QJsonArray{QStringLiteral("PROMO")});
        QCOMPARE(runCycle().message, QStringLiteral("Catálogo al día."));

        Database &db = f.f().profile().db();
        // Only removing the record drops the state entry; switching the product off had kept it.
        db.write([&](WriteTxn &txn) { productCollection(db).remove(txn, withdrawn.id); });
        runCycle();
        QVERIFY(!readCatalogState().contains(*withdrawn.syncId));
        QVERIFY(readCatalogState().contains(*tagged.syncId));
    }

    void refusedBatchesKeepTheirState()
    {
        CatalogSyncFixture f;
        f.storeCount(250);
        // Answers are used in order, one for each push: the 200 rows are accepted and the other 50
        // refused.
        f.builder().http().enqueue(CatalogSyncFixture::pushAnswer(QStringLiteral("ok")));
        f.builder().http().enqueue(CatalogSyncFixture::pushAnswer(QStringLiteral("3 filas inválidas")));
        const BuilderResult result = runCycle();
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("El Builder rechazó filas: 3 filas inválidas"));
        QCOMPARE(result.count, 200);
        QCOMPARE(readCatalogState().size(), 200);
        // The queue is empty by now, so the builder gives its usual answer. Only the 50 refused
        // rows go again, because the 200 accepted ones are in the state.
        QCOMPARE(runCycle().count, 50);
        QCOMPARE(f.batchSizes(), (QList<int>{200, 50, 50}));
    }

    void noticeDuringACycleRepeatsItOnce()
    {
        CatalogSyncFixture f;
        QList<Product> products = f.storeCount(1);
        // The 400 ms delay keeps the first push open while the product changes and further cycles
        // are asked for.
        f.builder().http().enqueue(CatalogSyncFixture::pushAnswer(QStringLiteral("ok"), 400));
        BuilderResult first;
        bool done = false;
        // The coroutine uses the captures of this lambda after it suspends, so the lambda needs a
        // name and must live until done is true.
        auto task = [&]() -> QCoro::Task<> {
            first = co_await CatalogSync::instance().runCatalogSync();
            done = true;
        };
        // A QCoro task starts at the call and runs on when the returned object is dropped.
        static_cast<void>(task());
        products[0].name = QStringLiteral("Cambiado");
        products[0].lastUpdated = products[0].lastUpdated.addMicroseconds(1000);
        f.storeAll(products);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(runCycle().message, QStringLiteral("Ciclo en curso, se repetirá al terminar."));
        QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
        // Three requests during the cycle add one repeat between them, and it sends the new name.
        QCOMPARE(f.batchSizes(), (QList<int>{1, 1}));
        QCOMPARE(f.lastRow().value(QStringLiteral("name")).toString(), QStringLiteral("Cambiado"));
        QVERIFY(first.ok);
    }

    void noticesBurstIntoOneCycle()
    {
        CatalogSyncFixture f;
        registerWebStoreModule();
        LocalChangeNotifier &notifier = LocalChangeNotifier::instance();
        // The checks in the loop fall at about 100, 200 and 300 ms, inside this interval, so no
        // push may have gone by then.
        notifier.setDebounceInterval(std::chrono::milliseconds(400));
        f.storeCount(1);
        for (int i = 0; i < 3; ++i) {
            notifyLocalChange(QStringLiteral("producto"));
            QTest::qWait(100);
            QVERIFY(f.pushes().isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(f.pushes().size(), 1, 3000);
        // This wait is longer than the interval, so a second cycle left over from the burst would
        // show up.
        QTest::qWait(600);
        QCOMPARE(f.pushes().size(), 1);
        notifier.setDebounceInterval(std::chrono::milliseconds(2000));
    }
};

QTEST_MAIN(CatalogSyncTest)
#include "tst_catalog_sync.moc"
