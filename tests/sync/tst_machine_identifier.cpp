#include "ScriptedProcessRunner.h"

#include "sync/MachineIdentifier.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <QCoroTask>

namespace {

// The identifier the raw id gives, computed apart from the code under test.
QString expectedFor(const QString &raw)
{
    const QByteArray hex = QCryptographicHash::hash(QByteArrayLiteral("VendrixMaq-26") + raw.toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .toUpper();
    return QStringLiteral("WIN-") + QString::fromLatin1(hex.mid(0, 4)) + QLatin1Char('-')
           + QString::fromLatin1(hex.mid(4, 4)) + QLatin1Char('-') + QString::fromLatin1(hex.mid(8, 4));
}

MachineIdSources windowsSources()
{
    MachineIdSources sources;
    sources.windowsPrograms = true;
    sources.hostName = QStringLiteral("caja1");
    sources.systemVersion = QStringLiteral("Debian 12");
    return sources;
}

} // namespace

class MachineIdentifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sources_data()
    {
        QTest::addColumn<QByteArray>("powerShell");
        QTest::addColumn<int>("powerShellExit");
        QTest::addColumn<QByteArray>("wmic");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("programRuns");

        const QByteArray uuid = "4C4C4544-0042-3510-8052-B4C04F4D3732";
        QTest::newRow("PowerShell answers") << uuid + "\r\n" << 0 << QByteArray() << QString::fromLatin1(uuid) << 1;
        QTest::newRow("only F digits, wmic answers")
            << QByteArray("FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF") << 0 << "UUID\r\n" + uuid + "\r\n"
            << QString::fromLatin1(uuid) << 2;
        QTest::newRow("eight zeros, wmic answers")
            << QByteArray("00000000-0000-0000-0000-000000000000") << 0 << "UUID\n" + uuid
            << QString::fromLatin1(uuid) << 2;
        QTest::newRow("PowerShell fails, wmic second line blank")
            << uuid << 1 << QByteArray("UUID\n   \n") << QStringLiteral("DEV-caja1-Debian 12") << 2;
        QTest::newRow("blank answer, wmic one line")
            << QByteArray("  \n") << 0 << QByteArray("UUID") << QStringLiteral("DEV-caja1-Debian 12") << 2;
    }

    void sources()
    {
        QFETCH(QByteArray, powerShell);
        QFETCH(int, powerShellExit);
        QFETCH(QByteArray, wmic);
        QFETCH(QString, raw);
        QFETCH(int, programRuns);

        ScriptedProcessRunner runner;
        runner.script(QStringLiteral("powershell"), powerShellExit, powerShell);
        runner.script(QStringLiteral("wmic"), 0, wmic);
        const QString id = QCoro::waitFor(computeMachineIdentifier(runner, windowsSources()));
        QCOMPARE(id, expectedFor(raw));
        QCOMPARE(runner.runs.size(), programRuns);
        QCOMPARE(runner.runs.first().arguments,
                 QStringList({"-NoProfile", "-Command", "(Get-CimInstance Win32_ComputerSystemProduct).UUID"}));
        if (programRuns == 2)
            QCOMPARE(runner.runs.at(1).arguments, QStringList({"csproduct", "get", "uuid"}));
    }

    void linuxMachineIdComesBeforeTheHostName()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("0f3a5e2b9c8d4e7f8a1b2c3d4e5f6a7b\n");
        file.flush();

        ScriptedProcessRunner runner;
        MachineIdSources sources;
        sources.machineIdFile = file.fileName();
        sources.hostName = QStringLiteral("caja1");
        QCOMPARE(QCoro::waitFor(computeMachineIdentifier(runner, sources)),
                 expectedFor(QStringLiteral("0F3A5E2B9C8D4E7F8A1B2C3D4E5F6A7B")));
        QVERIFY(runner.runs.isEmpty());

        sources.machineIdFile = file.fileName() + QStringLiteral(".falta");
        QCOMPARE(QCoro::waitFor(computeMachineIdentifier(runner, sources)),
                 expectedFor(QStringLiteral("DEV-caja1-")));
    }

    void processIdentifierIsComputedOnceAndWellFormed()
    {
        ScriptedProcessRunner runner;
        ProcessRunner::setInstance(&runner);
        const QString first = QCoro::waitFor(machineIdentifier());
        const int runs = int(runner.runs.size());
        QCOMPARE(QCoro::waitFor(machineIdentifier()), first);
        QCOMPARE(int(runner.runs.size()), runs);
        ProcessRunner::setInstance(nullptr);
        QVERIFY(QRegularExpression(QStringLiteral("^WIN(-[0-9A-F]{4}){3}$")).match(first).hasMatch());

        MachineIdentifierProvider &provider = machineIdentifierProvider();
        if (!provider.value())
            QTRY_VERIFY(provider.value().has_value());
        QCOMPARE(*provider.value(), first);
    }
};

QTEST_GUILESS_MAIN(MachineIdentifierTest)
#include "tst_machine_identifier.moc"
