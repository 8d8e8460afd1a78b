// The help centre's mini-diagnostic rows and the text copied for support.
#include "assist/MiniDiagnostic.h"

#include <QTest>

// Rows are pairs of a title and a value, and the tests read them by position, so the order of the
// rows is part of what is checked here.
class TstMiniDiagnostic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void syncRowsAndLines_data()
    {
        // The phase passes through the table as an int and is cast back to SyncPhase in the test.
        QTest::addColumn<int>("phase");
        QTest::addColumn<qint64>("pending");
        QTest::addColumn<QString>("label");
        QTest::newRow("offline") << int(SyncPhase::offline) << qint64(0) << "Sin conexión";
        // An idle phase with work waiting shows the count, not the word for being in sync.
        QTest::newRow("pending") << int(SyncPhase::idle) << qint64(3) << "3 pendientes";
    }
    void syncRowsAndLines()
    {
        QFETCH(int, phase);
        QFETCH(qint64, pending);
        QFETCH(QString, label);
        SyncStatus sync;
        sync.phase = SyncPhase(phase);
        sync.pendingCount = pending;
        const DiagnosticSettings loading;
        // value(1) returns an empty pair if the list is too short, so a missing row fails the
        // comparison instead of reading past the end.
        QCOMPARE(miniDiagnosticRows(sync, loading).value(1).second, label);
        QVERIFY(miniDiagnosticText(sync, loading).split('\n').contains(QStringLiteral("Sincronización: ") + label));
    }

    void settingsStillLoadingReadConsulting()
    {
        const auto rows = miniDiagnosticRows(SyncStatus(), DiagnosticSettings());
        QCOMPARE(rows.size(), 6);
        // The first two rows do not wait for the settings, so the check starts at index 2.
        for (int i = 2; i < rows.size(); ++i)
            QCOMPARE(rows[i].second, QStringLiteral("Consultando…"));
        // The copied text has no wording for settings that are still loading; it reports the
        // billing as switched off.
        QVERIFY(miniDiagnosticText(SyncStatus(), DiagnosticSettings()).endsWith(QStringLiteral("ARCA: desactivada")));
    }

    void loadedSettingsRows()
    {
        BusinessProfile record;
        record.enableArcaBilling = true;
        // An address of blanks only counts as not set, see row 4 below.
        record.builderUrl = QStringLiteral("  ");
        record.wooStoreUrl = QStringLiteral("https://tienda.test");
        SyncStatus sync;
        // An error alone does not change the state shown: the text below still says "Sincronizado"
        // and gains one line for the error.
        sync.lastError = QStringLiteral("falló");
        const DiagnosticSettings settings{DiagnosticSettings::State::Loaded, record};
        const auto rows = miniDiagnosticRows(sync, settings);
        QCOMPARE(rows[2].second, QStringLiteral("Activada · Homologación"));
        QCOMPARE(rows[3].second, QStringLiteral("PV 1"));
        QCOMPARE(rows[4].second, QStringLiteral("Sin configurar"));
        QCOMPARE(rows[5].second, QStringLiteral("Configurado (sync apagado)"));
        QCOMPARE(miniDiagnosticText(sync, settings),
                 QStringLiteral("Mini-diagnóstico Brenvol Vendrix\nVersión: v1.0.22\nSincronización: Sincronizado\n"
                                "Último error sync: falló\nARCA: activada"));
        QCOMPARE(miniDiagnosticRows(sync, {DiagnosticSettings::State::Failed, std::nullopt})[2].second,
                 QStringLiteral("No disponible"));
    }
};

QTEST_MAIN(TstMiniDiagnostic)
#include "tst_mini_diagnostic.moc"
