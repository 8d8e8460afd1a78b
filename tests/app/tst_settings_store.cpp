// The settings record through SettingsStore and BusinessProfileState.
#include "support/ShellStateFixture.h"

#include "data/BusinessProfileQueries.h"

#include <QTest>

#include <memory>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;

    SettingsStore &store() { return m_f->state().settings(); }

private Q_SLOTS:
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup() { m_f.reset(); }

    void firstLoadCreatesTheDefaultRecord();
    void saveAlwaysReplacesRecordOne();
    void holderKeepsItsValueUntilInvalidated();
    void loaderFillsOnlyWhenItCreates();
};

void TestSettingsStore::firstLoadCreatesTheDefaultRecord()
{
    const BusinessProfile created = store().loadOrCreateSettings();
    const std::optional<BusinessProfile> stored = businessProfileCollection(m_f->db()).get(1);
    QVERIFY(stored);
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
    const qint64 before = m_f->totalChanges();
    QCOMPARE(store().loadOrCreateSettings().businessName, QStringLiteral("Mi Negocio"));
    QCOMPARE(m_f->totalChanges(), before);
}

void TestSettingsStore::saveAlwaysReplacesRecordOne()
{
    BusinessProfile profile = store().loadOrCreateSettings();
    profile.id = 7;
    profile.businessName = QStringLiteral("Almacén Don Pepe");
    store().saveSettings(profile);
    QCOMPARE(businessProfileCollection(m_f->db()).count(), 1);
    QCOMPARE(store().loadOrCreateSettings().businessName, QStringLiteral("Almacén Don Pepe"));
}

void TestSettingsStore::holderKeepsItsValueUntilInvalidated()
{
    BusinessProfileState &holder = m_f->state().businessProfile();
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
    profile.vatCondition = QString();
    store().saveSettings(profile);
    const BusinessProfile loaded = store().loadOrCreateSettings();
    QCOMPARE(loaded.vatCondition, std::optional<QString>(QString()));
    QVERIFY(!loaded.receiptFooter);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
