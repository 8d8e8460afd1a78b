// The settings record: its creation and read-back defaults, and its secret fields, which live
// in the secret store and never reach the database file.
#include "support/FakeSecretStore.h"
#include "support/ProfileDatabaseTest.h"

#include "data/BusinessProfileQueries.h"
#include "data/SaleQueries.h"

#include <QFile>
#include <QTest>

namespace {

// The three secrets differ from each other, so a value stored under the wrong key or read into the
// wrong field shows up in the comparisons.
const QString kGeminiKey = QStringLiteral("AIzaSyGeminiSecreto-0123456789");
const QString kWooKey = QStringLiteral("ck_0f1e2d3c4b5a69788796a5b4c3d2e1f0");
const QString kWooSecret = QStringLiteral("cs_9a8b7c6d5e4f30211203f4e5d6c7b8a9");

BusinessProfile profileWithSecrets()
{
    BusinessProfile p = initBusinessProfile();
    p.businessName = QStringLiteral("Almacén Don Pepe");
    p.geminiApiKey = kGeminiKey;
    p.wooConsumerKey = kWooKey;
    p.wooConsumerSecret = kWooSecret;
    // The store address is no secret: it stays in the row, and the tests use it to see that
    // ordinary fields next to the secrets survive.
    p.wooStoreUrl = QStringLiteral("https://tienda.example");
    return p;
}

// A file that cannot be opened gives no bytes. A search for secrets in it would then pass for the
// wrong reason, so the caller also looks for text that must be there.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBusinessProfile : public ProfileDatabaseTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeSecretStore> m_secrets;
    Collection<BusinessProfile> profiles() { return businessProfileCollection(db()); }

private Q_SLOTS:
    void init()
    {
        // The fixture goes first because it installs its own secret store. Created earlier, the
        // fake would be replaced by it.
        ProfileDatabaseTest::init();
        m_secrets = std::make_unique<FakeSecretStore>(); // replaces the fixture's file store
    }
    void cleanup()
    {
        // The reverse of init(): the fake store goes first, while the fixture it was laid over
        // still exists.
        m_secrets.reset();
        ProfileDatabaseTest::cleanup();
    }

    void newRecordReadsBackItsCreationDefaultsUnderId1()
    {
        BusinessProfile p = initBusinessProfile();
        p.businessName = QStringLiteral("Mi Negocio");
        store(p);
        QCOMPARE(profiles().count(), 1);
        // The record is looked up under the fixed id although the test never set one, and the
        // count of 1 shows that it is the only record.
        const BusinessProfile back = *profiles().get(kBusinessProfileId);
        QCOMPARE(back.id, kBusinessProfileId);
        QCOMPARE(back.businessName, QStringLiteral("Mi Negocio"));
        QVERIFY(back.alertLowStockOnSale && back.allowNegativeStock && back.printReceiptAfterSale
                && back.receiptShowDiscounts && back.receiptShowTaxes);
        QVERIFY(!back.builderSyncCatalog && !back.enableArcaBilling && !back.isProduction && !back.wooEnableSync);
        QCOMPARE(back.appTheme, QStringLiteral("Claro"));
        QCOMPARE(back.currencySymbol, std::optional<QString>(QStringLiteral("$")));
        QCOMPARE(back.defaultPrintFormat, QStringLiteral("ticket"));
        QCOMPARE(back.paperWidth, QStringLiteral("80mm"));
        QCOMPARE(back.defaultVatRate, 21.0);
        QVERIFY(!back.pointOfSale && !back.vatCondition && !back.receiptFooter && !back.activityStartDate
                && !back.geminiApiKey && !back.wooConsumerKey && !back.wooConsumerSecret);
        QCOMPARE(profiles().query().first()->businessName, back.businessName);
    }

    void olderRecordReadsTheAbsentValuesNotTheCreationDefaults()
    {
        BusinessProfile p = initBusinessProfile();
        p.businessName = QStringLiteral("Mi Negocio");
        store(p);
        // Puts NULL where a row from before these columns existed would have it. Storing a record
        // through the collection would write the creation defaults instead.
        db().exec(QStringLiteral("UPDATE \"BusinessProfile\" SET \"printReceiptAfterSale\" = NULL, "
                                 "\"currencySymbol\" = NULL, \"defaultVatRate\" = NULL, \"appTheme\" = NULL"));
        const BusinessProfile back = *profiles().get(kBusinessProfileId);
        QVERIFY(!back.printReceiptAfterSale);
        QVERIFY(!back.currencySymbol);
        // A missing rate reads as NaN, neither 0 nor the creation default of 21. NaN is not equal
        // to itself, so it has to be tested with isnan.
        QVERIFY(std::isnan(back.defaultVatRate));
        QCOMPARE(back.appTheme, QString());
    }

    void propertiesByIdAre0To34()
    {
        const BusinessProfile p = profileWithSecrets();
        QCOMPARE(profiles().description().readProperty(p, 34).toString(), QStringLiteral("https://tienda.example"));
        // The ids just outside the range 0 to 34, one on each side. Both must give an error that
        // names the id and not some neighbouring value.
        for (int id : {35, -1}) {
            try {
                profiles().description().readProperty(p, id);
                QFAIL("no error");
            } catch (const DatabaseError &e) {
                QCOMPARE(e.message(), QStringLiteral("Unknown property with id %1").arg(id));
            }
        }
    }

    void secretsLiveInTheSecretStoreUnderTheProfilesKeys()
    {
        store(profileWithSecrets());
        QCOMPARE(m_secrets->values().value(QStringLiteral("prueba:gemini_api_key")), kGeminiKey);
        QCOMPARE(m_secrets->values().value(QStringLiteral("prueba:woo_consumer_key")), kWooKey);
        QCOMPARE(m_secrets->values().value(QStringLiteral("prueba:woo_consumer_secret")), kWooSecret);

        // readStoredProperty gives what the column itself holds, while get() fills the secrets in
        // from the store. A null here shows that the row has no copy.
        for (int propertyId : {15, 31, 32})
            QVERIFY(profiles().readStoredProperty(kBusinessProfileId, propertyId).isNull());

        const BusinessProfile byId = *profiles().get(kBusinessProfileId);
        const BusinessProfile first = *profiles().query().first();
        // Reading by id and reading through a query are separate paths, and both must bring the
        // secrets back.
        for (const BusinessProfile &back : {byId, first}) {
            QCOMPARE(back.geminiApiKey, std::optional<QString>(kGeminiKey));
            QCOMPARE(back.wooConsumerKey, std::optional<QString>(kWooKey));
            QCOMPARE(back.wooConsumerSecret, std::optional<QString>(kWooSecret));
            QCOMPARE(back.wooStoreUrl, std::optional<QString>(QStringLiteral("https://tienda.example")));
        }
    }

    void secretsNeverReachTheDatabaseFileNorACopy()
    {
        store(profileWithSecrets());
        // A record that was read back carries its secrets in memory, so storing it again could
        // leak them just as the first write could.
        BusinessProfile changed = *profiles().get(kBusinessProfileId);
        changed.receiptFooter = QStringLiteral("¡Gracias por su compra!");
        store(changed);
        const QString copy = fixture().home().documentsFile(QStringLiteral("copia.sqlite"));
        db().copyTo(copy);

        QByteArray bytes;
        // A recent commit may so far be only in the -wal, so the database file alone would not
        // prove anything.
        for (const QString &path : {fixture().path(), fixture().path() + QStringLiteral("-wal"), copy})
            bytes += fileBytes(path);
        QVERIFY(bytes.contains("Almac\xc3\xa9n Don Pepe")); // the row itself was written
        // On failure only the first three characters are printed. They are different for each of
        // the three values, which is enough to tell which one was found.
        for (const QString &secret : {kGeminiKey, kWooKey, kWooSecret})
            QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(secret.left(3)));
    }

    void absentOrEmptySecretsRemoveTheStoredOnes_data()
    {
        QTest::addColumn<std::optional<QString>>("replacement");
        // An absent value and a present but empty one are different in the optional, yet both must
        // delete the stored secret and read back as absent.
        QTest::newRow("absent") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
    }

    void absentOrEmptySecretsRemoveTheStoredOnes()
    {
        QFETCH(std::optional<QString>, replacement);
        store(profileWithSecrets());
        BusinessProfile p = *profiles().get(kBusinessProfileId);
        p.wooConsumerKey = replacement;
        p.wooConsumerSecret = replacement;
        store(p);
        QVERIFY(!m_secrets->values().contains(QStringLiteral("prueba:woo_consumer_key")));
        QVERIFY(!m_secrets->values().contains(QStringLiteral("prueba:woo_consumer_secret")));
        const BusinessProfile back = *profiles().get(kBusinessProfileId);
        QVERIFY(!back.wooConsumerKey && !back.wooConsumerSecret);
        // Only the two replaced secrets go: the third was read and stored again unchanged.
        QCOMPARE(back.geminiApiKey, std::optional<QString>(kGeminiKey));

        // A record stored whole in place of the old one (as after a factory reset) keeps none.
        BusinessProfile fresh = initBusinessProfile();
        fresh.businessName = QStringLiteral("Mi Negocio");
        store(fresh);
        // The new record has none of the three, so the secret that survived the first part of the
        // test is removed too.
        QVERIFY(m_secrets->values().isEmpty());
        QVERIFY(!profiles().get(kBusinessProfileId)->geminiApiKey);
    }

    void secretsChangeOnlyWhenTheTransactionCommits()
    {
        store(profileWithSecrets());
        BusinessProfile changed = *profiles().get(kBusinessProfileId);
        // Three kinds of change in one record: an ordinary column, a replaced secret and a removed
        // one. The rollback must undo all of them.
        changed.businessName = QStringLiteral("Después");
        changed.geminiApiKey = QStringLiteral("AIzaSyClaveNueva");
        changed.wooConsumerKey.reset();

        // A later write of the same transaction fails: the database and the secrets keep
        // their old values.
        Sale undated = initSale();
        undated.total = 10;
        // The profile is put first and the sale without a date fails after it. Had the secrets
        // been handed over during put(), the new key would already be in the store when the row is
        // rolled back.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db().write([&](WriteTxn &txn) {
            profiles().put(txn, changed);
            saleCollection(db()).put(txn, undated);
        }));
        const BusinessProfile kept = *profiles().get(kBusinessProfileId);
        QCOMPARE(kept.businessName, QStringLiteral("Almacén Don Pepe"));
        QCOMPARE(kept.geminiApiKey, std::optional<QString>(kGeminiKey));
        QCOMPARE(kept.wooConsumerKey, std::optional<QString>(kWooKey));

        // The same record stored alone commits, so now the new key replaces the old one, the reset
        // one is gone and the untouched one stays.
        store(changed);
        const BusinessProfile back = *profiles().get(kBusinessProfileId);
        QCOMPARE(back.businessName, QStringLiteral("Después"));
        QCOMPARE(back.geminiApiKey, std::optional<QString>(QStringLiteral("AIzaSyClaveNueva")));
        QVERIFY(!back.wooConsumerKey);
        QCOMPARE(back.wooConsumerSecret, std::optional<QString>(kWooSecret));
    }

    // The row is committed before the secrets are handed over: a failing secret store is
    // reported, and says that the settings were stored without the key.
    void failingSecretStoreIsReportedOnceTheRecordIsStored()
    {
        BusinessProfile p = initBusinessProfile();
        p.businessName = QStringLiteral("Antes");
        store(p);
        // Fails only from here on, so the earlier record is stored normally and the later reads
        // can tell the old name from the new one.
        m_secrets->setFailing(true);
        BusinessProfile changed = profileWithSecrets();
        try {
            store(changed);
            QFAIL("no error");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("La configuración se guardó, pero no se "
                                                           "pudo guardar la clave: ")),
                     qPrintable(e.message()));
        }
        // The error comes after the commit, so the write must have ended by then and not leave the
        // database stuck in a transaction.
        QVERIFY(!db().isInWrite());
        // Switched off before reading back, because get() asks the secret store too.
        m_secrets->setFailing(false);
        const BusinessProfile back = *profiles().get(kBusinessProfileId);
        QCOMPARE(back.businessName, QStringLiteral("Almacén Don Pepe"));
        QVERIFY(!back.geminiApiKey && !back.wooConsumerKey && !back.wooConsumerSecret);
    }

    // A secret of an older row is read from its column until the store can take it; a store
    // that fails leaves the column as it was, so nothing is lost.
    void rowSecretStaysInItsColumnWhileTheStoreFails()
    {
        const QString key = QStringLiteral("prueba:woo_consumer_key");
        const std::optional<QString> rowKey(QStringLiteral("ck_fila"));
        store(profileWithSecrets());
        // Taking the copy out of the store and writing the column directly gives the state of an
        // older row: the key is in the database and nowhere else.
        m_secrets->remove(key);
        db().exec(QStringLiteral("UPDATE BusinessProfile SET wooConsumerKey = 'ck_fila' WHERE id = 1"));
        QCOMPARE(profiles().get(kBusinessProfileId)->wooConsumerKey, rowKey);

        m_secrets->setFailing(true);
        // The failure is not thrown here. The column must be cleared only after the store has
        // accepted the value, or the key would be lost.
        moveRowSecretsToSecretStore(db());
        m_secrets->setFailing(false);
        QCOMPARE(profiles().get(kBusinessProfileId)->wooConsumerKey, rowKey);
        QVERIFY(!m_secrets->values().contains(key));

        // The move can simply be run again: it finds the value still in its column and this time
        // hands it over.
        moveRowSecretsToSecretStore(db());
        QCOMPARE(m_secrets->values().value(key), *rowKey);
        // The column is empty now: without the store's copy nothing is left.
        m_secrets->remove(key);
        // get() falls back to the column when the store has no value, so an absent key shows that
        // the move cleared the column.
        QVERIFY(!profiles().get(kBusinessProfileId)->wooConsumerKey);
    }
};

QTEST_GUILESS_MAIN(TestBusinessProfile)
#include "tst_business_profile.moc"
