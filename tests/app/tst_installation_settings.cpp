// The installation file: reading it, and the file shipped with the program.
#include "support/TempHome.h"

#include "app/InstallationSettings.h"
#include "app/RecoveryCodes.h"

#include <QFile>
#include <QTest>

// Reads small files written into a temporary home to check how members and faults are reported,
// then checks the installation file that locateFile() finds. A change to that file can therefore
// fail a test here without any change in the code.
class TestInstallationSettings : public QObject
{
    Q_OBJECT

private:
    // Returns the path for fromFile(). The QFile is closed on return, which flushes its buffer, so
    // the reader finds the whole content. A failed write ends the process, since no test could go
    // on without the file.
    QString writeFile(const TempHome &home, const QByteArray &content)
    {
        const QString path = home.documentsFile(QStringLiteral("installation.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the test file");
        return path;
    }

private Q_SLOTS:
    void readsTheTextMembers();
    void reportsAMissingOrDamagedFile();
    void theShippedFileIsComplete();
};

void TestInstallationSettings::readsTheTextMembers()
{
    TempHome home;
    const InstallationSettings settings = InstallationSettings::fromFile(
        writeFile(home, R"({"defaultAdminEmail": "dueno@kiosco.test", "defaultAdminPin": 1234,
                  "googleClientId": "cliente.apps", "cloudAccountKey": "LIC-1",
                  "storeBuilderBootstrapKey": "ab12", "storeBuilderWebHost": "tienda.test",
                  "storeBuilderBaseDomain": "sitios.test", "vendorWebUrl": "https://vendor.test"})"));
    // A member of the wrong type is not a problem of the file: the numeric PIN below is merely
    // left empty and the others are still read.
    QVERIFY(settings.problem.isEmpty());
    QCOMPARE(settings.defaultAdminEmail, QStringLiteral("dueno@kiosco.test"));
    QCOMPARE(settings.defaultAdminPin, QString()); // not a text
    QCOMPARE(settings.googleClientId, QStringLiteral("cliente.apps"));
    QCOMPARE(settings.cloudAccountKey, QStringLiteral("LIC-1"));
    // Absent from the JSON, which gives an empty text and no problem either.
    QCOMPARE(settings.defaultAdminPassword, QString());
    QCOMPARE(settings.storeBuilderBootstrapKey, QStringLiteral("ab12"));
    QCOMPARE(settings.storeBuilderWebHost, QStringLiteral("tienda.test"));
    QCOMPARE(settings.storeBuilderBaseDomain, QStringLiteral("sitios.test"));
    QCOMPARE(settings.vendorWebUrl, QStringLiteral("https://vendor.test"));
}

void TestInstallationSettings::reportsAMissingOrDamagedFile()
{
    TempHome home;
    const InstallationSettings missing =
        InstallationSettings::fromFile(home.documentsFile(QStringLiteral("no-existe.json")));
    // The message names installation.json even though the path asked for ends in another name.
    QCOMPARE(missing.problem, QStringLiteral("No se encontró el archivo de instalación installation.json."));
    QVERIFY(missing.defaultAdminEmail.isEmpty());
    // The object breaks off after the colon, so it cannot be parsed and not even the member begun
    // is taken.
    const InstallationSettings damaged = InstallationSettings::fromFile(writeFile(home, "{\"defaultAdminEmail\": "));
    QVERIFY(damaged.problem.contains(QStringLiteral("está dañado")));
    QVERIFY(damaged.defaultAdminEmail.isEmpty());
}

void TestInstallationSettings::theShippedFileIsComplete()
{
    const QString path = InstallationSettings::locateFile();
    QVERIFY(!path.isEmpty());
    const InstallationSettings shipped = InstallationSettings::fromFile(path);
    QVERIFY(shipped.problem.isEmpty());
    QVERIFY(shipped.defaultAdminEmail.contains(QLatin1Char('@')));
    QVERIFY(!shipped.defaultAdminPassword.isEmpty());
    QVERIFY(!shipped.defaultAdminPin.isEmpty());
    // The verifying key comes with the panel that signs the codes: not set, or a usable key.
    InstallationSettings::setInstance(&shipped);
    // The function takes no settings, so the shipped ones have to be installed as the instance
    // while it runs.
    const bool usableKey = recoveryCodesConfigured();
    // Comes before the next check, because a failing QVERIFY returns at once and would leave the
    // instance pointing at a destroyed local.
    InstallationSettings::setInstance(nullptr);
    QVERIFY(shipped.recoveryVerifyingKey.isEmpty() || usableKey);
    for (const QString &url :
         {shipped.googleAuthorizationUrl, shipped.googleTokenUrl, shipped.googleUserInfoUrl,
          shipped.storeBuilderApiUrl, shipped.cloudApiBaseUrl, shipped.vendorWebUrl})
        QVERIFY(url.startsWith(QStringLiteral("https://")));
    // The store builder's hosts; its registration key comes with the vendor's account data.
    QVERIFY(!shipped.storeBuilderWebHost.isEmpty());
    // Only the two hosts are required here; an empty registration key does not fail the test.
    QVERIFY(!shipped.storeBuilderBaseDomain.isEmpty());
}

QTEST_GUILESS_MAIN(TestInstallationSettings)
#include "tst_installation_settings.moc"
