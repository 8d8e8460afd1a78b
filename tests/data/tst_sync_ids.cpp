// The forms of new sync ids: random, and ordered by the time they were made.
#include "support/FixedClock.h"

#include "data/NewSyncId.h"

#include <QSet>
#include <QTest>
#include <QUuid>

#include <functional>

Q_DECLARE_METATYPE(std::function<QString()>)

class TestSyncIds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uuidsOfTheirVersion_data()
    {
        QTest::addColumn<std::function<QString()>>("make");
        QTest::addColumn<int>("version");
        QTest::newRow("random") << std::function<QString()>(&newSyncId) << 4;
        QTest::newRow("time-ordered") << std::function<QString()>(&newTimeOrderedSyncId) << 7;
    }

    // Many made in one millisecond are all distinct, lower-case UUIDs of their version (the
    // digit after the second hyphen).
    void uuidsOfTheirVersion()
    {
        QFETCH(std::function<QString()>, make);
        QFETCH(int, version);
        const FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1'767'225'600'000'000));
        QSet<QString> made;
        for (int i = 0; i < 10000; ++i) {
            const QString id = make();
            const QUuid uuid(id);
            QVERIFY2(!uuid.isNull(), qPrintable(id));
            QCOMPARE(uuid.toString(QUuid::WithoutBraces), id);
            QCOMPARE(id.at(14), QChar(u'0' + version));
            QCOMPARE(uuid.variant(), QUuid::DCE);
            made.insert(id);
        }
        QCOMPARE(made.size(), 10000);
    }

    void timeOrderedIdsSortByTheirMillisecond()
    {
        FixedClock clock(DateTime::fromMicrosecondsSinceEpoch(1'767'225'600'000'000));
        QStringList made;
        for (int i = 0; i < 300; ++i) {
            made << newTimeOrderedSyncId();
            clock.advanceMicroseconds(1000);
        }
        QStringList sorted = made;
        sorted.sort();
        QCOMPARE(sorted, made);
        // The first 48 bits are the milliseconds since the epoch.
        QCOMPARE(made.first().left(13), QStringLiteral("019b76da-a800"));
    }
};

QTEST_GUILESS_MAIN(TestSyncIds)
#include "tst_sync_ids.moc"
