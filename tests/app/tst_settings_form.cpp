// The settings form: how a stored record fills it, what a save stores, and the permissions
// and failures of its writes.
#include "support/ShellStateFixture.h"

#include "app/DefaultRoles.h"
#include "app/SettingsForm.h"
#include "app/SettingsSaving.h"
#include "app/Session.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include <memory>

namespace {

// Puts a value into the record as if an earlier save had left it there. A field not listed here is
// silently left alone, so a new data row with a stored value may need a branch.
void setStored(BusinessProfile &r, const QString &field, const QVariant &value)
{
    if (field == QStringLiteral("vatCondition"))
        r.vatCondition = value.toString();
    else if (field == QStringLiteral("defaultVatRate"))
        r.defaultVatRate = value.toDouble();
    else if (field == QStringLiteral("appTheme"))
        r.appTheme = value.toString();
    else if (field == QStringLiteral("paperWidth"))
        r.paperWidth = value.toString();
    else if (field == QStringLiteral("pointOfSale"))
        r.pointOfSale = value.toLongLong();
    else if (field == QStringLiteral("legalName"))
        r.legalName = value.toString();
    else if (field == QStringLiteral("currencySymbol"))
        r.currencySymbol = value.toString();
}

// The form holds text for all of these, even the point of sale. Turning it into a number is left
// to the save, which is why rows can type "cuatro".
void typeInto(SettingsFormValues &v, const QString &field, const QString &text)
{
    if (field == QStringLiteral("businessName"))
        v.businessName = text;
    else if (field == QStringLiteral("currencySymbol"))
        v.currencySymbol = text;
    else if (field == QStringLiteral("pointOfSale"))
        v.pointOfSale = text;
    else if (field == QStringLiteral("legalName"))
        v.legalName = text;
}

// The saved value of the field; an absent optional reads as an invalid QVariant.
QVariant savedValue(const BusinessProfile &r, const QString &field)
{
    const auto optional = [](const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant(); };
    if (field == QStringLiteral("vatCondition"))
        return optional(r.vatCondition);
    if (field == QStringLiteral("defaultVatRate"))
        return r.defaultVatRate;
    if (field == QStringLiteral("appTheme"))
        return r.appTheme;
    if (field == QStringLiteral("paperWidth"))
        return r.paperWidth;
    if (field == QStringLiteral("pointOfSale"))
        return r.pointOfSale ? QVariant(*r.pointOfSale) : QVariant();
    if (field == QStringLiteral("legalName"))
        return optional(r.legalName);
    if (field == QStringLiteral("currencySymbol"))
        return optional(r.currencySymbol);
    if (field == QStringLiteral("businessName"))
        return r.businessName;
    // An unlisted field reads like an absent optional. A row that expects an absent value would
    // then pass without testing anything, so add new fields above.
    return QVariant();
}

} // namespace

// Every test starts with an administrator logged in, who may change settings and users. Tests
// about missing permissions log in again with a weaker role.
class TestSettingsForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;

    SettingsStore &store() { return m_f->state().settings(); }
    void loginWithRole(const QString &role)
    {
        // Adds a new user and makes it the current one, replacing whoever was logged in. The role
        // in the name keeps the users of one test apart.
        loginAs(m_f->state(), m_f->addUser(QStringLiteral("Actor ") + role, role, quickHash(QStringLiteral("1234"))));
    }

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<ShellStateFixture>();
        loginWithRole(kAdminRoleCode);
    }
    void cleanup() { m_f.reset(); }

    void storedValuesAreSavedAs_data();
    void storedValuesAreSavedAs();
    void aSecondFillKeepsWhatWasTyped();
    void fieldsTheFormDoesNotHoldSurviveASave();
    void withoutSettingsManageNothingIsStored();
    void aFailedWriteTellsWhyAndKeepsTheRecord();
    void loginOnStartIsPerProfileAndNeedsUsersManage();
};

void TestSettingsForm::storedValuesAreSavedAs_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("stored");
    // An invalid QVariant in this column means that nobody typed in the field, and in the stored
    // column that the record keeps its default. Both steps are then skipped, while an empty text
    // is still typed.
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QVariant>("saved");
    const QVariant untouched;
    // Nobody edits the field here, yet the save replaces the value: a stored text the form does
    // not know is turned into the default when the form is filled or saved.
    QTest::newRow("unknown VAT condition") << "vatCondition" << QVariant("Régimen raro") << untouched << QVariant("Monotributo");
    QTest::newRow("known VAT condition") << "vatCondition" << QVariant("Exento") << untouched << QVariant("Exento");
    // 5 and 19 are both replaced by 21, while 10.5 is kept two rows below. The rate is thus
    // matched against known values, not against a range.
    QTest::newRow("VAT rate 5") << "defaultVatRate" << QVariant(5.0) << untouched << QVariant(21.0);
    QTest::newRow("VAT rate 19") << "defaultVatRate" << QVariant(19.0) << untouched << QVariant(21.0);
    QTest::newRow("VAT rate 10.5") << "defaultVatRate" << QVariant(10.5) << untouched << QVariant(10.5);
    // This name is kept as it stands, in contrast to the unknown theme in the next row, which
    // becomes "Claro".
    QTest::newRow("older theme name") << "appTheme" << QVariant("Azul & Oro") << untouched << QVariant("Azul & Oro");
    QTest::newRow("unknown theme") << "appTheme" << QVariant("Neón") << untouched << QVariant("Claro");
    QTest::newRow("unknown paper") << "paperWidth" << QVariant("A4") << untouched << QVariant("80mm");
    QTest::newRow("empty name") << "businessName" << QVariant() << QVariant("   ") << QVariant("Mi Negocio");
    QTest::newRow("empty currency") << "currencySymbol" << QVariant("US$") << QVariant("") << QVariant("$");
    // Text that is not a number gives 1, not the 4 that was stored before. An empty field does the
    // same, while blanks around a number are ignored.
    QTest::newRow("point of sale not a number") << "pointOfSale" << QVariant(4) << QVariant("cuatro") << QVariant(1);
    QTest::newRow("point of sale with blanks") << "pointOfSale" << QVariant(4) << QVariant(" 7 ") << QVariant(7);
    QTest::newRow("point of sale empty") << "pointOfSale" << QVariant(4) << QVariant("") << QVariant(1);
    // A blank legal name is stored as absent, not as empty text; the blank business name above
    // gets a default instead.
    QTest::newRow("empty legal name") << "legalName" << QVariant("Kiosco SRL") << QVariant(" ") << QVariant();
    QTest::newRow("legal name trimmed") << "legalName" << QVariant() << QVariant(" Kiosco SRL ") << QVariant("Kiosco SRL");
}

void TestSettingsForm::storedValuesAreSavedAs()
{
    QFETCH(QString, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, typed);
    QFETCH(QVariant, saved);
    BusinessProfile record = store().loadOrCreateSettings();
    if (stored.isValid())
        setStored(record, field, stored);
    store().saveSettings(record);

    // The form is filled from a fresh read, so the value passes through the database before and
    // after the save.
    SettingsForm form;
    QVERIFY(form.fill(store().loadOrCreateSettings()));
    if (typed.isValid())
        form.update([&](SettingsFormValues &v) { typeInto(v, field, typed.toString()); });
    const Outcome result = saveSettingsForm(m_f->state(), form);
    QVERIFY2(result.succeeded, qPrintable(result.message));
    // QVariant compares whole numbers by value, so the int of the row matches the wider integer of
    // the record.
    QCOMPARE(savedValue(store().loadOrCreateSettings(), field), saved);
}

void TestSettingsForm::aSecondFillKeepsWhatWasTyped()
{
    SettingsForm form;
    QVERIFY(form.fill(store().loadOrCreateSettings()));
    form.update([](SettingsFormValues &v) { v.businessName = QStringLiteral("Tipeado"); });
    BusinessProfile other = store().loadOrCreateSettings();
    other.businessName = QStringLiteral("Otro");
    // The first fill wins: a later one returns false and changes nothing, so a record that is
    // reloaded while the screen is open cannot wipe out typed text.
    QVERIFY(!form.fill(other));
    QCOMPARE(form.values().businessName, QStringLiteral("Tipeado"));
}

void TestSettingsForm::fieldsTheFormDoesNotHoldSurviveASave()
{
    SettingsForm form;
    // Filled before the other writer saves, so the form knows nothing of the change below. Its
    // save must apply its own fields to the record as stored now; writing back the record it was
    // filled from would undo the other change.
    form.fill(store().loadOrCreateSettings());
    form.update([](SettingsFormValues &v) { v.paperWidth = QStringLiteral("58mm"); });
    // The print template editor writes its own fields while the screen is open.
    BusinessProfile meanwhile = store().loadOrCreateSettings();
    meanwhile.returnPolicyNotes = QStringLiteral("Cambios dentro de los 30 días.");
    meanwhile.defaultPrintFormat = QStringLiteral("A4");
    store().saveSettings(meanwhile);

    QVERIFY(saveSettingsForm(m_f->state(), form).succeeded);
    const BusinessProfile saved = store().loadOrCreateSettings();
    QCOMPARE(saved.returnPolicyNotes, std::optional<QString>(QStringLiteral("Cambios dentro de los 30 días.")));
    QCOMPARE(saved.defaultPrintFormat, QStringLiteral("A4"));
    QCOMPARE(saved.paperWidth, QStringLiteral("58mm"));
}

void TestSettingsForm::withoutSettingsManageNothingIsStored()
{
    // Creates the record while the administrator is still logged in, so that its creation does not
    // count among the changes measured later.
    store().loadOrCreateSettings();
    loginWithRole(QStringLiteral("CONTADOR"));
    QVERIFY(!m_f->state().permissions().hasPermission(QStringLiteral("settings.manage")));
    SettingsForm form;
    form.fill(store().loadOrCreateSettings());
    form.update([](SettingsFormValues &v) { v.businessName = QStringLiteral("Sin permiso"); });
    // Read after the form was filled, so any difference would come from the save.
    const qint64 before = m_f->totalChanges();
    const Outcome result = saveSettingsForm(m_f->state(), form);
    QVERIFY(!result.succeeded);
    // The same opening is used when the database refuses the write; the reason follows it.
    QVERIFY(result.message.startsWith(QStringLiteral("No se pudo guardar la configuración: ")));
    QCOMPARE(m_f->totalChanges(), before);
    QCOMPARE(store().loadOrCreateSettings().businessName, QStringLiteral("Mi Negocio"));
}

void TestSettingsForm::aFailedWriteTellsWhyAndKeepsTheRecord()
{
    // The record must exist before the trigger does. The trigger stops updates and not inserts, so
    // the save has to meet an existing row in order to fail.
    store().loadOrCreateSettings();
    m_f->db().exec(QStringLiteral("CREATE TRIGGER refuse_settings BEFORE UPDATE ON BusinessProfile "
                                     "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    SettingsForm form;
    form.fill(store().loadOrCreateSettings());
    form.update([](SettingsFormValues &v) { v.businessName = QStringLiteral("No llega"); });
    // Watches from here on, so just the save is observed. A refused write must not announce a
    // change, or the screens would reload for nothing.
    QSignalSpy told(&m_f->state().businessProfile(), &StateHolderBase::changed);
    const Outcome result = saveSettingsForm(m_f->state(), form);
    QVERIFY(!result.succeeded);
    QVERIFY2(result.message.startsWith(QStringLiteral("No se pudo guardar la configuración: ")), qPrintable(result.message));
    QVERIFY2(result.message.contains(QStringLiteral("disco lleno")), qPrintable(result.message));
    QCOMPARE(told.count(), 0);
    // The typed text stays in the form, so the user can try again without typing it anew, while
    // the database keeps the old name.
    QCOMPARE(form.values().businessName, QStringLiteral("No llega"));
    QCOMPARE(store().loadOrCreateSettings().businessName, QStringLiteral("Mi Negocio"));
}

void TestSettingsForm::loginOnStartIsPerProfileAndNeedsUsersManage()
{
    // Nothing is stored yet, and an absent preference means that a login is required.
    QVERIFY(requireLoginOnStart());
    QVERIFY(setRequireLoginOnStart(m_f->state(), false).succeeded);
    QVERIFY(!requireLoginOnStart());
    setCurrentProfileId(QStringLiteral("otro"));
    // The other profile has no value of its own and falls back to that default, although false was
    // just saved for the first.
    QVERIFY(requireLoginOnStart());
    setCurrentProfileId(QStringLiteral("prueba"));

    loginWithRole(QStringLiteral("CAJERO"));
    QCOMPARE(setRequireLoginOnStart(m_f->state(), true).message, QStringLiteral("No tenés permiso para administrar usuarios."));
    // The cashier asked for true and the value is still false, so the refusal came before any
    // write.
    QVERIFY(!requireLoginOnStart());
}

QTEST_GUILESS_MAIN(TestSettingsForm)
#include "tst_settings_form.moc"
