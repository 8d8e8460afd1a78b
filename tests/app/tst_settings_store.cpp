// The settings record through SettingsStore and BusinessProfileState.
#include "support/ShellStateFixture.h"

#include "data/BusinessProfileQueries.h"
#include "data/ProfileKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

// Each test starts from its own fixture, which init() builds and cleanup() destroys around every
// test function and every data row. No test may count on a record saved by another one, so each
// creates or saves the record it needs first.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    // Null outside init() and cleanup(). store() and secretColumnsOfTheRow() dereference it
    // without a check, so they work only while a test is running.
    std::unique_ptr<ShellStateFixture> m_f;

    SettingsStore &store() { return m_f->state().settings(); }

private Q_SLOTS:
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup() { m_f.reset(); }

    void firstLoadCreatesTheDefaultRecord();
    void saveAlwaysReplacesRecordOne();
    void holderKeepsItsValueUntilInvalidated();
    void loaderFillsOnlyWhenItCreates();
    void damagedSecretsFileDoesNotBlockTheSettings();
    void secretsOfAnOlderRowMoveToTheSecretStore_data();
    void secretsOfAnOlderRowMoveToTheSecretStore();
    void storedThemeNameComesFromTheRecord();

private:
    // The cast is not checked at run time: the shared instance must be a FileSecretStore, because
    // only a store kept in a file has a path the tests can damage or inspect.
    QString secretsFile() const { return static_cast<FileSecretStore &>(SecretStore::instance()).filePath(); }
    // Queries the columns directly, since a record loaded through the store has its secrets filled
    // in and would hide what the row itself holds. An SQL null becomes the text NULL, which keeps
    // it apart from an empty string. Without a record 1 the list stays empty, so a comparison with
    // three NULLs also proves that the row exists.
    QStringList secretColumnsOfTheRow()
    {
        StatementHandle select = m_f->db().statement(QStringLiteral(
            "SELECT geminiApiKey, wooConsumerKey, wooConsumerSecret FROM BusinessProfile WHERE id = 1"));
        QStringList values;
        if (select->step()) {
            for (int i = 0; i < 3; ++i)
                values << (select->isNull(i) ? QStringLiteral("NULL") : select->textValue(i));
        }
        return values;
    }
};

void TestSettingsStore::firstLoadCreatesTheDefaultRecord()
{
    const BusinessProfile created = store().loadOrCreateSettings();
    const std::optional<BusinessProfile> stored = businessProfileCollection(m_f->db()).get(1);
    QVERIFY(stored);
    // The returned value and the row read back get the same checks, so defaults that were returned
    // but not written, or the reverse, would fail.
    for (const BusinessProfile &p : {created, *stored}) {
        QCOMPARE(p.id, 1);
        QCOMPARE(p.businessName, QStringLiteral("Mi Negocio"));
        QCOMPARE(p.vatCondition, std::optional<QString>(QStringLiteral("Monotributo")));
        QCOMPARE(p.receiptFooter, std::optional<QString>(QStringLiteral("¡Gracias por su compra!")));
        QCOMPARE(p.currencySymbol, std::optional<QString>(QStringLiteral("$")));
        QCOMPARE(p.paperWidth, QStringLiteral("80mm"));
        QCOMPARE(p.defaultPrintFormat, QStringLiteral("ticket"));
        QCOMPARE(p.appTheme, QStringLiteral("Claro"));
        QCOMPARE(p.defaultVatRate, 21.0);
        QVERIFY(p.printReceiptAfterSale && p.receiptShowTaxes && p.receiptShowDiscounts);
        QVERIFY(p.allowNegativeStock && p.alertLowStockOnSale);
        QVERIFY(!p.enableArcaBilling && !p.isProduction && !p.wooEnableSync && !p.builderSyncCatalog);
        QVERIFY(!p.pointOfSale);
    }
    // The change count must not move during the second load: only the load that finds no record
    // may write.
    const qint64 before = m_f->totalChanges();
    QCOMPARE(store().loadOrCreateSettings().businessName, QStringLiteral("Mi Negocio"));
    QCOMPARE(m_f->totalChanges(), before);
}

void TestSettingsStore::saveAlwaysReplacesRecordOne()
{
    BusinessProfile profile = store().loadOrCreateSettings();
    // The wrong id is deliberate. If the save honoured it, there would be a second row and the
    // count below would be 2, while the next load would still give the old name.
    profile.id = 7;
    profile.businessName = QStringLiteral("Almacén Don Pepe");
    store().saveSettings(profile);
    QCOMPARE(businessProfileCollection(m_f->db()).count(), 1);
    QCOMPARE(store().loadOrCreateSettings().businessName, QStringLiteral("Almacén Don Pepe"));
}

// The holder keeps its own copy and a save through the store does not reach it. Code that saves
// this way has to call invalidate() before the holder shows the new record.
void TestSettingsStore::holderKeepsItsValueUntilInvalidated()
{
    BusinessProfileState &holder = m_f->state().businessProfile();
    // This read comes before the save so that the holder already has the default name; the first
    // comparison below needs an old value to find.
    BusinessProfile profile = holder.value();
    profile.businessName = QStringLiteral("Nuevo Nombre");
    store().saveSettings(profile);
    QCOMPARE(holder.value().businessName, QStringLiteral("Mi Negocio"));
    holder.invalidate();
    QCOMPARE(holder.value().businessName, QStringLiteral("Nuevo Nombre"));
}

void TestSettingsStore::loaderFillsOnlyWhenItCreates()
{
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = QStringLiteral("Kiosco");
    // An optional that holds an empty text, not an unset one. The loader must return it as it is
    // and not put "Monotributo" back.
    profile.vatCondition = QString();
    store().saveSettings(profile);
    const BusinessProfile loaded = store().loadOrCreateSettings();
    QCOMPARE(loaded.vatCondition, std::optional<QString>(QString()));
    // The footer was never set in the saved record. A brand-new record gets a default footer, but
    // an existing one keeps its unset fields unset.
    QVERIFY(!loaded.receiptFooter);
}

void TestSettingsStore::damagedSecretsFileDoesNotBlockTheSettings()
{
    BusinessProfile profile = store().loadOrCreateSettings();
    profile.geminiApiKey = QStringLiteral("AIzaSyClaveVieja");
    store().saveSettings(profile);
    QFile file(secretsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The JSON stops inside a string, as after an interrupted write, so it cannot be parsed.
    file.write("{\"prueba:gemini_api_key\": \"AIza");
    // Closing flushes the buffered bytes; before that, the load below might not see them on disk.
    file.close();

    const BusinessProfile loaded = store().loadOrCreateSettings();
    QCOMPARE(loaded.businessName, QStringLiteral("Mi Negocio"));
    QVERIFY(!loaded.geminiApiKey);
    const QDir folder = QFileInfo(secretsFile()).dir();
    // The suffix after "danado-" varies, hence the pattern. One match means the damaged file was
    // set aside once, not deleted.
    QCOMPARE(folder.entryList({QStringLiteral("secretos.json.danado-*")}, QDir::Files).size(), 1);
    // Taking the notice also clears it, so the second call must return false and the user is told
    // a single time.
    QVERIFY(SecretStore::instance().takeDamageNotice());
    QVERIFY(!SecretStore::instance().takeDamageNotice());

    // The key entered again goes to a new owner-only file, not into the database.
    BusinessProfile again = loaded;
    again.geminiApiKey = QStringLiteral("AIzaSyClaveNueva");
    store().saveSettings(again);
    QCOMPARE(store().loadOrCreateSettings().geminiApiKey, std::optional<QString>(QStringLiteral("AIzaSyClaveNueva")));
    // The mask leaves just the group and other read bits, and both must be off. The owner's bits
    // are not compared.
    QCOMPARE(QFile::permissions(secretsFile()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QCOMPARE(secretColumnsOfTheRow(), (QStringList{QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL")}));
}

void TestSettingsStore::secretsOfAnOlderRowMoveToTheSecretStore_data()
{
    QTest::addColumn<QString>("storedKey"); // empty: the store holds no Gemini key
    QTest::addColumn<QString>("expectedKey");
    QTest::newRow("store empty") << QString() << QStringLiteral("AIzaSyDeLaFila");
    // Both places hold a Gemini key here and the store's one wins; the key in the row is dropped.
    QTest::newRow("store holds a newer key") << QStringLiteral("AIzaSyDelStore") << QStringLiteral("AIzaSyDelStore");
}

void TestSettingsStore::secretsOfAnOlderRowMoveToTheSecretStore()
{
    QFETCH(QString, storedKey);
    QFETCH(QString, expectedKey);
    // Creates record 1, without which the UPDATE below would match no row.
    store().loadOrCreateSettings();
    if (!storedKey.isEmpty())
        SecretStore::instance().write(profileKey(QStringLiteral("gemini_api_key")), storedKey);
    // An older installation kept the secrets in the row itself.
    m_f->db().exec(QStringLiteral("UPDATE BusinessProfile SET geminiApiKey = 'AIzaSyDeLaFila', "
                                  "wooConsumerKey = 'ck_fila', wooConsumerSecret = 'cs_fila' WHERE id = 1"));

    // This load does the move: it reads the secrets left in the row, writes those the store lacks,
    // and clears the columns.
    const BusinessProfile loaded = store().loadOrCreateSettings();
    QCOMPARE(loaded.geminiApiKey, std::optional<QString>(expectedKey));
    QCOMPARE(loaded.wooConsumerKey, std::optional<QString>(QStringLiteral("ck_fila")));
    QCOMPARE(loaded.wooConsumerSecret, std::optional<QString>(QStringLiteral("cs_fila")));
    // The columns are cleared in both data rows, also when the row's Gemini key lost to the one in
    // the store.
    QCOMPARE(secretColumnsOfTheRow(), (QStringList{QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL")}));
    SecretStore &secrets = SecretStore::instance();
    // The store is read directly because the loaded record alone cannot show where its keys are
    // now kept.
    QCOMPARE(secrets.read(profileKey(QStringLiteral("gemini_api_key"))), std::optional<QString>(expectedKey));
    QCOMPARE(secrets.read(profileKey(QStringLiteral("woo_consumer_key"))), std::optional<QString>(QStringLiteral("ck_fila")));
    QCOMPARE(secrets.read(profileKey(QStringLiteral("woo_consumer_secret"))),
             std::optional<QString>(QStringLiteral("cs_fila")));
}

void TestSettingsStore::storedThemeNameComesFromTheRecord()
{
    // With no record yet, the answer is the default theme name.
    QCOMPARE(store().storedThemeName(), QStringLiteral("Claro"));
    // Reading does not create the record.
    QVERIFY(!businessProfileCollection(m_f->db()).get(kBusinessProfileId));

    BusinessProfile record = initBusinessProfile();
    record.businessName = QStringLiteral("Kiosco");
    record.appTheme = QStringLiteral("Bosque");
    // Written through the collection, so that the name read next depends on the row alone and not
    // on anything saveSettings() does.
    m_f->db().write([&](WriteTxn &txn) { businessProfileCollection(m_f->db()).put(txn, record); });
    QCOMPARE(store().storedThemeName(), QStringLiteral("Bosque"));
}

// Runs with a QCoreApplication and no GUI, so nothing tested here may need a window.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
