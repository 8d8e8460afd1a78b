// The typed preference store and the profile prefix of its keys.
#include "support/TempHome.h"

#include "data/ProfileKey.h"

#include <QTest>

class TestPreferenceStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesRoundTripWithTheirType()
    {
        // Comes before the first use of the store, so the shared instance is obtained while the
        // temporary home is in place.
        TempHome home;
        PreferenceStore &prefs = PreferenceStore::instance();
        prefs.setBool(QStringLiteral("b"), true);
        prefs.setInt(QStringLiteral("i"), -42);
        prefs.setDouble(QStringLiteral("d"), 2.5);
        prefs.setString(QStringLiteral("s"), QStringLiteral("Ñandú"));
        // The empty second element must survive; a list joined and split carelessly would lose it.
        prefs.setStringList(QStringLiteral("l"), {QStringLiteral("x"), QString()});
        QCOMPARE(prefs.boolValue(QStringLiteral("b")), std::optional<bool>(true));
        QCOMPARE(prefs.intValue(QStringLiteral("i")), std::optional<qint64>(-42));
        QCOMPARE(prefs.doubleValue(QStringLiteral("d")), std::optional<double>(2.5));
        QCOMPARE(prefs.stringValue(QStringLiteral("s")), std::optional<QString>(QStringLiteral("Ñandú")));
        QCOMPARE(*prefs.stringListValue(QStringLiteral("l")), (QStringList{QStringLiteral("x"), QString()}));
        // Another type, or a missing key, reads as absent.
        QVERIFY(!prefs.boolValue(QStringLiteral("s")));
        QVERIFY(!prefs.stringValue(QStringLiteral("nada")));
        prefs.remove(QStringLiteral("b"));
        QVERIFY(!prefs.contains(QStringLiteral("b")));
        // Removing one key leaves its neighbours alone.
        QVERIFY(prefs.contains(QStringLiteral("i")));
    }

    void valuesSurviveAReopen()
    {
        TempHome home;
        const QString file = home.home() + QStringLiteral("/prefs.sqlite");
        {
            // Lives in its own block, so it is destroyed before the file is opened again and the
            // value below can come only from the file.
            PreferenceStore prefs(file);
            prefs.setString(QStringLiteral("k"), QStringLiteral("v"));
        }
        PreferenceStore again(file);
        QCOMPARE(again.stringValue(QStringLiteral("k")), std::optional<QString>(QStringLiteral("v")));
    }

    void profileKeyPrefixesOnlyWhileAProfileIsOpen()
    {
        // The profile id is shared by the whole process. The test sets it to empty at the start,
        // to not depend on what ran before, and again at the end, to leave no prefix behind for
        // later keys.
        setCurrentProfileId(QString());
        QCOMPARE(profileKey(QStringLiteral("sync_log_entries")), QStringLiteral("sync_log_entries"));
        setCurrentProfileId(QStringLiteral("tienda"));
        // The profile id and a colon precede the key, which itself stays unchanged.
        QCOMPARE(profileKey(QStringLiteral("sync_log_entries")), QStringLiteral("tienda:sync_log_entries"));
        setCurrentProfileId(QString());
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStore)
#include "tst_preference_store.moc"
