/*
 * Checks that the sync log keeps a bounded list for each profile, newest entry first, and that
 * unreadable stored text does not block new entries.
 */
#include "support/FixedClock.h"
#include "support/TempHome.h"

#include "sync/SyncLog.h"

#include <QTest>

class SyncLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheNewest50PerProfile()
    {
        TempHome home;
        // Every entry gets the same time, so the order can only come from the order of the calls.
        // The 250000 microseconds appear as ".250" in the stored text.
        FixedClock clock(DateTime::fromLocal(2026, 5, 4, 9, 30, 0, 250000));
        PreferenceStore &store = home.preferences();
        // Of entries 1 to 51 only the last is an error. The limit of 50 drops "línea 1", leaving
        // 51 first and 2 last.
        for (int i = 1; i <= 51; ++i)
            appendSyncLog(store, QStringLiteral("tienda"), QStringLiteral("línea %1").arg(i), i == 51);
        appendSyncLog(store, QStringLiteral("otra"), QStringLiteral("de otro perfil"), false, true);

        const QList<SyncLogEntry> log = readSyncLog(store, QStringLiteral("tienda"));
        QCOMPARE(log.size(), 50);
        QCOMPARE(log.first().message, QStringLiteral("línea 51"));
        QVERIFY(log.first().isError);
        QCOMPARE(log.first().time, QStringLiteral("2026-05-04T09:30:00.250"));
        QCOMPARE(log.last().message, QStringLiteral("línea 2"));
        QVERIFY(!log.last().isError);

        const QList<SyncLogEntry> other = readSyncLog(store, QStringLiteral("otra"));
        QCOMPARE(other.size(), 1);
        QVERIFY(other.first().isWarning);
        QVERIFY(store.stringValue(QStringLiteral("tienda:sync_log_entries")).has_value());
    }

    void damagedLogStartsAgain()
    {
        TempHome home;
        home.preferences().setString(QStringLiteral("tienda:sync_log_entries"), QStringLiteral("{no es json"));
        // The unreadable text is discarded, so the new entry is the only one.
        appendSyncLog(home.preferences(), QStringLiteral("tienda"), QStringLiteral("nueva"));
        QCOMPARE(readSyncLog(home.preferences(), QStringLiteral("tienda")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(SyncLogTest)
#include "tst_sync_log.moc"
