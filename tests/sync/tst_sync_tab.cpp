// The settings tab "Sincronización": what each status shows, how the stored log reads, and
// the three buttons against the fake sync server.
#include "support/SyncSamples.h"

#include "support/FixedClock.h"
#include "support/WidgetDriver.h"

#include "sync/SyncLog.h"
#include "sync/screens/SyncSettingsTabs.h"
#include "sync/screens/SyncTab.h"

#include "shell/SettingsTabRegistry.h"

#include "ui/ProgressSpinner.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace samples;

namespace {

const QString kProfile = QStringLiteral("prueba");
const QString kEmptyLog = QStringLiteral("Todavía no hay eventos registrados.");

DateTime localTime(int month, int day, int hour, int minute)
{
    return DateTime::fromLocal(2025, month, day, hour, minute);
}

} // namespace

using Rows = QMap<QString, QString>;
Q_DECLARE_METATYPE(SyncStatus)

class TestSyncTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeCloudSync> m_cloud;
    std::unique_ptr<SyncComputer> m_computer;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<SyncTab> m_tab;
    WidgetDriver m_driver;

    void showTab()
    {
        m_tab = std::make_unique<SyncTab>(m_computer->service(), m_home->preferences(), kProfile);
        m_tab->resize(900, 700);
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        m_driver.setRoot(m_tab.get());
    }
    void setStatus(const SyncStatus &status)
    {
        m_computer->service().statusNotifier().updateSyncStatus([&](SyncStatus) { return status; });
        QCoreApplication::processEvents();
    }
    QString shown(const QString &name) const
    {
        auto *found = m_tab->findChild<QLabel *>(name);
        return found ? found->text() : QStringLiteral("(ninguno)");
    }
    void storeLog(const QString &profile, const QString &json)
    {
        m_home->preferences().setString(syncLogKey(profile), json);
    }
    // Each log row as kind, message and time.
    QStringList logRows() const
    {
        QStringList rows;
        for (QWidget *row : m_tab->findChildren<QWidget *>(QStringLiteral("syncLogEntry"))) {
            rows << QStringLiteral("%1|%2|%3")
                        .arg(row->property("kind").toString(),
                             row->findChild<QLabel *>(QStringLiteral("syncLogMessage"))->text(),
                             row->findChild<QLabel *>(QStringLiteral("syncLogTime"))->text());
        }
        return rows;
    }
    bool emptyLogShown() const { return shown(QStringLiteral("syncLogEmpty")) == kEmptyLog; }

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        m_cloud = std::make_unique<FakeCloudSync>();
        m_computer = std::make_unique<SyncComputer>(*m_home, *m_cloud, kProfile,
                                                    QStringLiteral("pc-1"));
        m_clock = std::make_unique<FixedClock>(localTime(3, 7, 9, 5));
    }
    void cleanup()
    {
        m_tab.reset();
        m_clock.reset();
        m_computer.reset();
        m_cloud.reset();
        m_home.reset();
    }

    void eachStatusShowsItsText_data()
    {
        QTest::addColumn<SyncStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QStringList>("chips");
        QTest::addColumn<Rows>("rows");

        const DateTime retry = localTime(3, 7, 9, 6);
        const DateTime last = localTime(3, 6, 23, 59);
        SyncStatus idle;
        QTest::newRow("idle, nothing pending")
            << idle << "Al día" << QColor(0x43, 0xa0, 0x47) << QStringList()
            << Rows{
                   {"syncPending", "0"}, {"syncLastSync", "nunca"}, {"syncNextRetry", "(ninguno)"}};
        SyncStatus pending;
        pending.pendingCount = 3;
        pending.pendingByCollection = {{QStringLiteral("sales"), 3}};
        pending.lastSync = last;
        QTest::newRow("idle, three sales pending")
            << pending << "Con cambios pendientes" << QColor(0xff, 0xb3, 0x00)
            << QStringList{"sales: 3"}
            << Rows{{"syncPending", "3"}, {"syncLastSync", "06/03 23:59"}};
        SyncStatus syncing;
        syncing.phase = SyncPhase::syncing;
        QTest::newRow("syncing") << syncing << "Sincronizando…" << QColor(0x60, 0x7d, 0x8b)
                                 << QStringList() << Rows{};
        SyncStatus chainSyncing = syncing;
        chainSyncing.chainPage = 57;
        QTest::newRow("syncing a chain's page")
            << chainSyncing << "Sincronizando (página 57)" << QColor(0x60, 0x7d, 0x8b)
            << QStringList() << Rows{};
        SyncStatus chainBetweenRuns;
        chainBetweenRuns.chainPage = 101;
        chainBetweenRuns.lastSync = last;
        QTest::newRow("a chain between runs")
            << chainBetweenRuns << "Sincronizando (página 101)" << QColor(0x60, 0x7d, 0x8b)
            << QStringList() << Rows{{"syncLastSync", "06/03 23:59"}};
        SyncStatus idleAfterFailure;
        idleAfterFailure.nextRetry = retry;
        idleAfterFailure.lastError = QStringLiteral("sin conexión con el servidor");
        QTest::newRow("idle with a stored retry and error")
            << idleAfterFailure << "Al día" << QColor(0x43, 0xa0, 0x47) << QStringList()
            << Rows{{"syncNextRetry", "(ninguno)"}, {"syncLastError", "(ninguno)"}};
        SyncStatus offline;
        offline.phase = SyncPhase::offline;
        QTest::newRow("offline without error")
            << offline << "Sin conexión" << QColor(0xfb, 0x8c, 0x00) << QStringList()
            << Rows{{"syncNextRetry", "—"}, {"syncLastError", "(ninguno)"}};
        SyncStatus chainOffline = offline;
        chainOffline.chainPage = 150;
        chainOffline.lastError = QStringLiteral("licencia inválida");
        QTest::newRow("offline in a chain")
            << chainOffline << "Sin conexión" << QColor(0xfb, 0x8c, 0x00) << QStringList()
            << Rows{{"syncLastError", "licencia inválida"}};
        SyncStatus failed = offline;
        failed.nextRetry = retry;
        failed.lastError = QStringLiteral("HTTP 503");
        failed.pendingCount = 5;
        failed.pendingByCollection = {{QStringLiteral("products"), 2},
                                      {QStringLiteral("sales"), 3}};
        QTest::newRow("offline with retry and error")
            << failed << "Sin conexión" << QColor(0xfb, 0x8c, 0x00)
            << QStringList{"products: 2", "sales: 3"}
            << Rows{{"syncNextRetry", "07/03 09:06"}, {"syncLastError", "HTTP 503"}};
    }
    void eachStatusShowsItsText()
    {
        QFETCH(SyncStatus, status);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QStringList, chips);
        QFETCH(Rows, rows);
        showTab();
        setStatus(status);

        QCOMPARE(shown(QStringLiteral("syncStatusText")), text);
        QVERIFY(
            m_driver.find(QStringLiteral("syncStatusDot"))->styleSheet().contains(colour.name()));
        QStringList chipTexts;
        for (QLabel *chip : m_tab->findChildren<QLabel *>(QStringLiteral("syncPendingChip")))
            chipTexts << chip->text();
        QCOMPARE(chipTexts, chips);
        for (auto row = rows.cbegin(); row != rows.cend(); ++row)
            QCOMPARE(shown(row.key()), row.value());
        const bool syncing = status.phase == SyncPhase::syncing;
        auto *spinner = m_tab->findChild<ProgressSpinner *>(QStringLiteral("syncSpinner"));
        QCOMPARE(spinner != nullptr && spinner->isVisible(), syncing);
        QCOMPARE(m_driver.find<QPushButton>(QStringLiteral("syncNowButton"))->isEnabled(),
                 !syncing);
        QVERIFY(m_driver.find<QPushButton>(QStringLiteral("refreshPendingButton"))->isEnabled());
    }

    void theStoredLogReads_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("absent") << QString() << QStringList();
        QTest::newRow("an object") << R"({"t":"2025-03-07T09:05:00","m":"Hola"})" << QStringList();
        QTest::newRow("a number in the list")
            << R"([{"t":"2025-03-07T09:05:00","m":"Hola"},3])" << QStringList();
        QTest::newRow("not JSON") << "[{" << QStringList();
        QTest::newRow("each kind")
            << R"([{"t":"2025-03-07T08:01:00.250","m":"Enviados 3","e":false},)"
               R"({"t":"2025-03-06T22:10:00","m":"HTTP 503","e":true},)"
               R"({"t":"2025-03-06T22:00:00","m":"El vale V-1 quedó en -50.00","e":false,"w":true},)"
               R"({"t":"2025-03-06T21:00:00","m":"Texto","e":"true"}])"
            << QStringList{"ok|Enviados 3|07/03 08:01", "error|HTTP 503|06/03 22:10",
                           "warning|El vale V-1 quedó en -50.00|06/03 22:00",
                           "ok|Texto|06/03 21:00"};
        QTest::newRow("no message, no time") << R"([{"t":"ayer","e":false},{"m":42}])"
                                             << QStringList{"ok||07/03 09:05", "ok|42|07/03 09:05"};
    }
    void theStoredLogReads()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, rows);
        if (!json.isNull())
            storeLog(kProfile, json);
        showTab();
        QCOMPARE(logRows(), rows);
        QCOMPARE(emptyLogShown(), rows.isEmpty());
    }

    void clearingEmptiesThisProfilesLogOnly()
    {
        appendSyncLog(m_home->preferences(), kProfile, QStringLiteral("Sincronización completa"));
        appendSyncLog(m_home->preferences(), QStringLiteral("otro"), QStringLiteral("Del otro"));
        showTab();
        QCOMPARE(logRows().size(), 1);
        m_driver.click(QStringLiteral("clearSyncLogButton"));
        QVERIFY(emptyLogShown());
        QVERIFY(!m_home->preferences().contains(syncLogKey(kProfile)));
        QCOMPARE(readSyncLog(m_home->preferences(), QStringLiteral("otro")).size(), 1);
    }

    void aRunsLinesAppearWithoutAClick()
    {
        showTab();
        QVERIFY(emptyLogShown());
        m_computer->store(client(QStringLiteral("20111111112")));
        m_computer->sync();
        QTRY_VERIFY(!logRows().isEmpty());
        QCOMPARE(shown(QStringLiteral("syncStatusText")), QStringLiteral("Al día"));
        QVERIFY(shown(QStringLiteral("syncLastSync")) != QStringLiteral("nunca"));
    }

    void syncNowEndsWithTheSameNotice_data()
    {
        QTest::addColumn<bool>("serverDown");
        QTest::newRow("the run succeeds") << false;
        QTest::newRow("the run fails") << true;
    }
    void syncNowEndsWithTheSameNotice()
    {
        QFETCH(bool, serverDown);
        m_cloud->setDown(serverDown);
        m_computer->store(client(QStringLiteral("20111111112")));
        showTab();
        m_driver.click(QStringLiteral("syncNowButton"));
        QTRY_COMPARE_WITH_TIMEOUT(m_driver.snackText(),
                                  QStringLiteral("Sincronización finalizada."), 10000);
        QCOMPARE(m_driver.snackBar()->duration(), std::chrono::milliseconds(4000));
        QCOMPARE(shown(QStringLiteral("syncStatusText")),
                 serverDown ? QStringLiteral("Sin conexión") : QStringLiteral("Al día"));
        QVERIFY(!logRows().isEmpty());
    }

    void bothTabsGetTheirPages()
    {
        registerSyncSettingsTabs();
        const QList<SettingsTab> tabs = SettingsTabRegistry::instance().tabs();
        QStringList keys;
        for (const SettingsTab &tab : tabs)
            keys << tab.key;
        const qsizetype sync = keys.indexOf(SettingsTabKey::sync);
        QCOMPARE(keys.value(sync - 1), SettingsTabKey::integrations);
        QVERIFY(tabs[sync].build);
        QCOMPARE(tabs[sync].permission, QStringLiteral("settings.view"));
        QCOMPARE(keys.last(), SettingsTabKey::backup);
        QVERIFY(tabs.last().build);
        QCOMPARE(tabs.last().permission, QStringLiteral("backup.manage"));
    }

    void refreshRecountsWhatIsPending()
    {
        showTab();
        m_computer->store(client(QStringLiteral("20111111112")));
        QCOMPARE(shown(QStringLiteral("syncPending")), QStringLiteral("0"));
        m_driver.click(QStringLiteral("refreshPendingButton"));
        QCOMPARE(shown(QStringLiteral("syncPending")), QStringLiteral("1"));
        QCOMPARE(m_tab->findChildren<QLabel *>(QStringLiteral("syncPendingChip")).size(), 1);
    }
};

QTEST_MAIN(TestSyncTab)
#include "tst_sync_tab.moc"
