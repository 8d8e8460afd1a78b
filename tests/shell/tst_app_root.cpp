// The application root: its title, the login gate as its page, and the theme it follows.
#include "support/ShellStateFixture.h"

#include "shell/AppRoot.h"
#include "shell/TitledPages.h"

#include "data/BusinessProfileQueries.h"

#include "ui/Theme.h"
#include "ui/ThemeNameState.h"

#include <QApplication>
#include <QTest>

// Checks theme and title through what a user would see: an AppRoot is built over a fresh
// ShellStateFixture, and the application palette's window colour is compared with the page
// background of the expected preset. The theme name comes from the stored business profile in one
// test, from an installed ThemeNameState in the other.
class TestAppRoot : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellStateFixture> m_f;

    static QColor pageColour() { return QApplication::palette().color(QPalette::Window); }

private Q_SLOTS:
    void initTestCase() { registerTitledPages(); }
    void init() { m_f = std::make_unique<ShellStateFixture>(); }
    void cleanup()
    {
        // followsTheThemeName() installs a local object that is already gone here, so the pointer
        // must be cleared even when a comparison ended that test early.
        ThemeNameState::setInstance(nullptr);
        m_f.reset();
    }

    void showsTheLoginGateInTheStoredTheme()
    {
        BusinessProfile record = initBusinessProfile();
        record.businessName = QStringLiteral("Kiosco");
        record.appTheme = QStringLiteral("Océano");
        // Stored before the root exists, so the colour checked is the start-up theme, not a later
        // change.
        m_f->db().write([&](WriteTxn &txn) { businessProfileCollection(m_f->db()).put(txn, record); });

        AppRoot root(m_f->state());
        root.show();
        QCOMPARE(root.windowTitle(), QStringLiteral("Brenvol Vendrix"));
        QVERIFY(root.centralWidget()->inherits("LoginGate"));
        QCOMPARE(pageColour(), themeForPreset(QStringLiteral("Océano")).pageBackground);
    }

    void followsTheThemeName()
    {
        ThemeNameState name([] { return QStringLiteral("Bosque"); });
        ThemeNameState::setInstance(&name);
        AppRoot root(m_f->state());
        root.show();
        QCOMPARE(pageColour(), themeForPreset(QStringLiteral("Bosque")).pageBackground);
        name.set(QStringLiteral("Oscuro"));
        QCOMPARE(pageColour(), themeForPreset(QStringLiteral("Oscuro")).pageBackground);
        QCOMPARE(root.palette().color(QPalette::Window), themeForPreset(QStringLiteral("Oscuro")).pageBackground);
        // A name expected to fall back to Claro's colours.
        name.set(QStringLiteral("Rosa"));
        QCOMPARE(pageColour(), themeForPreset(QStringLiteral("Claro")).pageBackground);
    }
};

QTEST_MAIN(TestAppRoot)
#include "tst_app_root.moc"
