// "Fiscal (ARCA)" of the settings screen: the form's fiscal values as the tab shows and saves
// them, and its two actions that store the whole form before they open the wizard's result
// or the readiness check.
#include "support/SettingsScreenFixture.h"

#include "fiscal/screens/ArcaCertificateWizard.h"
#include "fiscal/screens/ArcaCheckDialog.h"
#include "fiscal/screens/FiscalSettingsTab.h"

#include "shell/SettingsAssist.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/ToggleSwitch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Records the guided tours the screens schedule.
class RecordingAssist final : public SettingsAssist
{
public:
    // The tests here do not use the key calls, so this one and the next finish at once with empty
    // results.
    QCoro::Task<std::optional<QString>> fetchChatConfigKey() override { co_return std::nullopt; }
    QCoro::Task<GeminiKeyPushResult> pushGeminiKeyToStore() override { co_return {}; }
    bool isGuideModeEnabled() override { return true; }
    void scheduleScreenGuide(QWidget *screen, const QString &screenKey,
                             const QStringList &highlightKeys) override
    {
        // Tours with another key are dropped, so the length of the list counts the tours of this
        // tab alone.
        if (screenKey == QLatin1String("arca"))
            arca.append({screen, highlightKeys});
    }

    // The screens are plain pointers that are not owned here. An entry is good for as long as its
    // screen lives, so read the latest one while that screen is still open.
    QList<std::pair<QWidget *, QStringList>> arca;
};

// The colour in the middle of the switch's track, beside its thumb.
QColor trackColour(ToggleSwitch *toggle)
{
    // grab() paints the widget into a pixmap, so the colour read is the one really drawn, not a
    // property of the switch.
    const QImage image = toggle->grab().toImage();
    // The thumb is on the right when the switch is on, so the sample is taken on the left, and the
    // other way round. With an image 40 pixels wide, x is 10 when on and 30 when off.
    const int x = toggle->isChecked() ? image.width() / 4 : image.width() * 3 / 4;
    return image.pixelColor(x, image.height() / 2);
}

} // namespace

// Each test and each data row gets a fresh fixture in init() and drops it in cleanup(), so a
// stored profile or a trigger added by one does not reach the next. Screens are opened through the
// fixture, and stored() reads back what a save left behind.
class TestFiscalSettingsTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsScreenFixture> m_s;

    BusinessProfile stored() { return m_s->stored(); }
    // The tab is found by its key among the visible ones, so the tests do not depend on its
    // position. Events are processed afterwards so that work queued by the change of tab has run
    // before the caller looks at the screen.
    static void showFiscalTab(SettingsScreen &screen)
    {
        screen.tabBar()->setCurrentIndex(int(screen.visibleTabKeys().indexOf(QStringLiteral("fiscal"))));
        QCoreApplication::processEvents();
    }
    static QLineEdit *field(SettingsScreen &screen, const QString &name)
    {
        return SettingsScreenFixture::child<QLineEdit>(&screen, name);
    }
    // Replaces the text with key presses instead of setText(), because a QLineEdit applies its
    // validator to typed input and not to setText().
    static void type(SettingsScreen &screen, const QString &name, const QString &text)
    {
        QLineEdit *edit = field(screen, name);
        edit->selectAll();
        // Removes the selected text first, so an empty text leaves the field empty.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    // Registered once for the whole run, before init() builds the first fixture.
    void initTestCase() { registerFiscalSettingsTab(); }
    void init() { m_s = std::make_unique<SettingsScreenFixture>(); }
    void cleanup() { m_s.reset(); }

    void showsAndSavesTheFiscalValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("storedPoint");
        // The field keeps the zeros as typed, while the stored value is the number 12.
        QTest::newRow("digits") << QStringLiteral("00012") << QStringLiteral("00012") << qint64(12);
        // An empty field is stored as point of sale 1, not as 0 or as the earlier 4.
        QTest::newRow("empty") << QString() << QString() << qint64(1);
        // Keys are refused one at a time: "a" and "b" have no effect and the "3" between them
        // stays.
        QTest::newRow("letters are refused") << QStringLiteral("a3b") << QStringLiteral("3") << qint64(3);
        // The sixth and seventh digits are refused, which leaves 12345.
        QTest::newRow("at most five digits") << QStringLiteral("1234567") << QStringLiteral("12345") << qint64(12345);
    }
    void showsAndSavesTheFiscalValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, storedPoint);
        // The stored condition is deliberately one that the combo does not show: the tab opens on
        // "Monotributo" instead of "Consumidor Final".
        m_s->storeRecord([](BusinessProfile &r) {
            r.vatCondition = QStringLiteral("Consumidor Final");
            r.taxId = QStringLiteral("20123456786");
            r.pointOfSale = 4;
        });
        const auto screen = m_s->open();
        showFiscalTab(*screen);
        auto *vat = SettingsScreenFixture::child<QComboBox>(screen.get(), QStringLiteral("vatConditionCombo"));
        QCOMPARE(vat->currentText(), QStringLiteral("Monotributo"));
        QCOMPARE(field(*screen, QStringLiteral("pointOfSaleField"))->text(), QStringLiteral("4"));
        QCOMPARE(field(*screen, QStringLiteral("taxIdField"))->text(), QStringLiteral("20123456786"));

        type(*screen, QStringLiteral("pointOfSaleField"), typed);
        QCOMPARE(field(*screen, QStringLiteral("pointOfSaleField"))->text(), shown);
        // A tax ID of blanks alone must clear the stored number, so it is read back as nullopt and
        // not as three spaces.
        type(*screen, QStringLiteral("taxIdField"), QStringLiteral("   "));
        QTest::mouseClick(SettingsScreenFixture::child<QPushButton>(screen.get(), QStringLiteral("settingsSaveButton")),
                          Qt::LeftButton);
        QCOMPARE(stored().pointOfSale, storedPoint);
        QCOMPARE(stored().taxId, std::nullopt);
        // Saving writes the condition shown, so "Consumidor Final" is replaced although nobody
        // touched the combo.
        QCOMPARE(stored().vatCondition, QStringLiteral("Monotributo"));
    }

    void verifyingStoresTheFormThenChecksIt()
    {
        const auto screen = m_s->open();
        showFiscalTab(*screen);
        auto *verify = SettingsScreenFixture::child<QPushButton>(screen.get(), QStringLiteral("verifyBillingButton"));
        // Verifying is offered once ARCA billing is switched on in the form; the switch need not
        // be saved first.
        QVERIFY(!verify->isEnabled());
        QTest::mouseClick(SettingsScreenFixture::child<QAbstractButton>(screen.get(), QStringLiteral("arcaBillingSwitch")),
                          Qt::LeftButton);
        QVERIFY(verify->isEnabled());
        type(*screen, QStringLiteral("grossIncomeField"), QStringLiteral("901-123456-7"));
        // The switch and the typed number are still in the form alone. This makes sure that the
        // click on the button is what stores them.
        QCOMPARE(stored().enableArcaBilling, false);
        verify->click();
        // Stored first, with the values shown, then the check opens over the screen.
        QCOMPARE(stored().enableArcaBilling, true);
        QCOMPARE(stored().grossIncomeNumber, std::optional<QString>(QStringLiteral("901-123456-7")));
        auto *check = screen->findChild<ArcaCheckDialog *>();
        QVERIFY(check);
        // The check finishes after the dialog has opened, so its report is waited for.
        QTRY_VERIFY(check->report());
        // Deleted at once so that finding no ArcaCheckDialog further down proves that the failed
        // save opened none.
        delete check;

        // A failed save opens nothing and says why.
        m_s->f().db().exec(QStringLiteral("CREATE TRIGGER refuse_settings BEFORE UPDATE ON BusinessProfile "
                                          "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        // From here on the trigger aborts each update of BusinessProfile, so the save behind the
        // next click fails.
        type(*screen, QStringLiteral("grossIncomeField"), QStringLiteral("901-654321-0"));
        verify->click();
        QVERIFY(!screen->findChild<ArcaCheckDialog *>());
        QVERIFY(currentSnackBar(screen.get())->text().startsWith(QStringLiteral("No se pudo guardar la configuración: ")));
    }

    void productionSwitchIsRedWhenOn()
    {
        const auto screen = m_s->open();
        showFiscalTab(*screen);
        auto *production = SettingsScreenFixture::child<ToggleSwitch>(
            screen.get(), QStringLiteral("productionSwitch"));
        auto *arca = SettingsScreenFixture::child<ToggleSwitch>(
            screen.get(), QStringLiteral("arcaBillingSwitch"));
        // Both switches are turned on, so the difference in colour comes from which switch it is
        // and not from its state.
        QTest::mouseClick(production, Qt::LeftButton);
        QTest::mouseClick(arca, Qt::LeftButton);
        QVERIFY(production->isChecked() && arca->isChecked());
        QCOMPARE(trackColour(production), QColor(0xD3, 0x2F, 0x2F));
        QCOMPARE(trackColour(arca), appliedTheme().primary);
        // Turned off again, the track must lose the red: it marks production being on, not the
        // switch itself.
        QTest::mouseClick(production, Qt::LeftButton);
        QVERIFY(trackColour(production) != QColor(0xD3, 0x2F, 0x2F));
    }

    // A narrow screen keeps every control within its width, a long certificate name included.
    void narrowScreenKeepsTheControlsInSight()
    {
        // A long file name has a large natural width, which could push the browse button beside it
        // out of the screen.
        m_s->storeRecord([](BusinessProfile &r) {
            r.certificatePath = QStringLiteral(
                "/home/u/Documents/arca_certs/certificado_20123456786_produccion_largo.crt");
        });
        const auto screen = m_s->open(QSize(420, 900));
        showFiscalTab(*screen);
        for (const QString &name :
             {QStringLiteral("productionSwitch"), QStringLiteral("arcaBillingSwitch"),
              QStringLiteral("arcaWizardButton"), QStringLiteral("certificateRowBrowse")}) {
            auto *control = SettingsScreenFixture::child<QWidget>(screen.get(), name);
            // Maps the control's right edge into the screen. A control 100 wide that starts at x
            // 300 ends at 400 and fits in 420. The name is printed on failure because the loop
            // covers four controls.
            QVERIFY2(control->mapTo(screen.get(), QPoint(control->width(), 0)).x()
                         <= screen->width(),
                     qPrintable(name));
        }
    }

    // The tour of "arca" is scheduled once per opening of the screen, over its three targets.
    void arcaTourOncePerOpening()
    {
        RecordingAssist assist;
        // Installed before the first screen opens, so that the tours of both openings reach it.
        SettingsAssist::setInstance(&assist);
        // The loop counter is also the expected number of tours: 1 after the first opening and 2
        // after the second, although each opening shows the tab twice.
        for (int opening = 1; opening <= 2; ++opening) {
            const auto screen = m_s->open();
            showFiscalTab(*screen);
            // Leaving the tab, coming back and typing in it must not schedule the tour again.
            screen->tabBar()->setCurrentIndex(0);
            QCoreApplication::processEvents();
            showFiscalTab(*screen);
            type(*screen, QStringLiteral("taxIdField"), QStringLiteral("20123456786"));
            QCOMPARE(assist.arca.size(), opening);
            QCOMPARE(assist.arca.last().first, screen.get());
            QStringList targets;
            // Turns each key into the object name of the visible widget that carries it. A key
            // without such a widget gives an empty name, so the comparison below fails for it. The
            // order of the targets counts too.
            for (const QString &key : assist.arca.last().second) {
                QWidget *target = nullptr;
                for (QWidget *widget : screen->findChildren<QWidget *>())
                    if (widget->property("guideKey").toString() == key && widget->isVisible())
                        target = widget;
                targets.append(target ? target->objectName() : QString());
            }
            QCOMPARE(targets, (QStringList{QStringLiteral("arcaBillingSwitch"),
                                           QStringLiteral("arcaWizardButton"),
                                           QStringLiteral("productionSwitch")}));
        }
        // The assist is a local object, so it is taken out before it goes out of scope.
        SettingsAssist::setInstance(nullptr);
    }

    void wizardGetsTheTabsValues()
    {
        const auto screen = m_s->open();
        // The blanks around the name and the tax ID are there to be trimmed: the wizard must get
        // "Kiosco Sol" and "20123456786".
        type(*screen, QStringLiteral("businessNameField"), QStringLiteral(" Kiosco Sol "));
        showFiscalTab(*screen);
        type(*screen, QStringLiteral("taxIdField"), QStringLiteral(" 20123456786 "));
        type(*screen, QStringLiteral("pointOfSaleField"), QString());
        QStringList texts;
        // Set up before the click, since it has to be in place when the wizard opens. It copies
        // the texts and rejects the dialog, and the checks on them follow once the click has
        // returned.
        whenDialogOpens([&texts](QDialog *dialog) {
            QVERIFY(qobject_cast<ArcaCertificateWizard *>(dialog));
            // Collects the text of each line edit, so the checks do not depend on the wizard's
            // object names or the order of its fields.
            for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                texts << edit->text();
            dialog->reject();
        });
        SettingsScreenFixture::child<QPushButton>(screen.get(), QStringLiteral("arcaWizardButton"))->click();
        QVERIFY2(texts.contains(QStringLiteral("20123456786")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Kiosco Sol")), qPrintable(texts.join(u'|')));
    }
};

QTEST_MAIN(TestFiscalSettingsTab)
#include "tst_fiscal_settings_tab.moc"
