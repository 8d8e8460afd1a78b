// The login card on its own: the eyes of its secret fields, the busy PIN button, and the wait
// after failed logins as the user reads it.
#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"

#include "shell/LoginScreen.h"

#include "app/Session.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include "ui/SnackBar.h"
#include "ui/StyledTextField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestLoginScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ShellStateFixture> m_f;
    std::unique_ptr<LoginScreen> m_screen;

    template<typename T> T *find(const QString &name) const
    {
        T *widget = m_screen->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QLineEdit *input(const QString &field) const { return find<StyledTextField>(field)->lineEdit(); }
    QPushButton *unlockButton() const { return find<QPushButton>(QStringLiteral("unlockButton")); }
    QString snackText() const
    {
        const SnackBar *snack = currentSnackBar(m_screen.get());
        return snack ? snack->text() : QString();
    }
    void typePin(const QString &pin)
    {
        input(QStringLiteral("pinField"))->clear();
        QTest::keyClicks(input(QStringLiteral("pinField")), pin);
        QTest::keyClick(input(QStringLiteral("pinField")), Qt::Key_Return);
        QTRY_VERIFY(unlockButton()->isEnabled());
    }

private Q_SLOTS:
    void init()
    {
        m_clock = std::make_unique<FixedClock>(DateTime::fromMicrosecondsSinceEpoch(1767225600LL * 1000000));
        m_f = std::make_unique<ShellStateFixture>();
        m_f->addUser(QStringLiteral("Ana"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2468")),
                     quickHash(QStringLiteral("clave ana")));
        m_screen = std::make_unique<LoginScreen>(m_f->state());
        m_screen->resize(600, 900);
        m_screen->show();
    }
    void cleanup()
    {
        m_screen.reset();
        m_f.reset();
        m_clock.reset();
    }

    void eyesShowTheirAction_data();
    void eyesShowTheirAction();
    void pinButtonIsBusyWhileThePinIsChecked();
    void failedAttemptsMakeTheUserWait();
    void aRefusedPinLeavesTheFieldEmpty();
    void aLoginMadeMeanwhileStands();
};

void TestLoginScreen::eyesShowTheirAction_data()
{
    QTest::addColumn<bool>("emailMode");
    QTest::addColumn<QString>("field");
    QTest::newRow("PIN") << false << QStringLiteral("pinField");
    QTest::newRow("password") << true << QStringLiteral("passwordField");
}

void TestLoginScreen::eyesShowTheirAction()
{
    QFETCH(bool, emailMode);
    QFETCH(QString, field);
    m_screen->setMode(emailMode ? LoginScreen::Mode::Email : LoginScreen::Mode::Pin);
    auto *secret = find<StyledTextField>(field);
    // An open eye while the text is hidden, a crossed-out eye while it is shown.
    QCOMPARE(secret->lineEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(secret->visibilityAction()->property("shows").toString(), QStringLiteral("eye"));
    secret->visibilityAction()->trigger();
    QCOMPARE(secret->lineEdit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(secret->visibilityAction()->property("shows").toString(), QStringLiteral("eyeOff"));
}

void TestLoginScreen::pinButtonIsBusyWhileThePinIsChecked()
{
    QTest::keyClicks(input(QStringLiteral("pinField")), QStringLiteral("1111"));
    QTest::keyClick(input(QStringLiteral("pinField")), Qt::Key_Return);
    QVERIFY(!unlockButton()->isEnabled());
    QVERIFY(unlockButton()->text().isEmpty());
    QVERIFY(unlockButton()->findChild<QWidget *>(QStringLiteral("progressSpinner"))->isVisible());
    // A second Enter while the check runs starts nothing: one failure is counted.
    QTest::keyClick(input(QStringLiteral("pinField")), Qt::Key_Return);
    QTRY_VERIFY(unlockButton()->isEnabled());
    QCOMPARE(unlockButton()->text(), QStringLiteral("Desbloquear Terminal"));
    QCOMPARE(snackText(), QStringLiteral("PIN incorrecto o usuario inactivo"));
    QCOMPARE(PreferenceStore::instance().intValue(profileKey(QStringLiteral("login_failed_attempts"))), 1);

    typePin(QStringLiteral("2468"));
    QCOMPARE(m_f->state().currentUser().value()->name, QStringLiteral("Ana"));
}

void TestLoginScreen::failedAttemptsMakeTheUserWait()
{
    for (int i = 0; i < 3; ++i)
        typePin(QStringLiteral("1111"));
    m_screen->setMode(LoginScreen::Mode::Email);
    QTest::keyClicks(input(QStringLiteral("emailField")), QStringLiteral("ana@negocio.test"));
    for (int i = 0; i < 3; ++i) {
        input(QStringLiteral("passwordField"))->clear();
        QTest::keyClicks(input(QStringLiteral("passwordField")), QStringLiteral("clave ana"));
        if (i < 2)
            QTest::keyClicks(input(QStringLiteral("passwordField")), QStringLiteral("?"));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("emailLoginButton")), Qt::LeftButton);
        QCOMPARE(snackText(), i < 2 ? QStringLiteral("Email o contraseña incorrectos")
                                    : QStringLiteral("Demasiados intentos fallidos. Esperá 30 segundos."));
        QCOMPARE(currentSnackBar(m_screen.get())->kind(), SnackKind::Error);
    }
    QVERIFY(!m_f->state().currentUser().value());

    m_clock->advanceMicroseconds(30LL * 1000000);
    m_screen->setMode(LoginScreen::Mode::Pin);
    typePin(QStringLiteral("2468"));
    QCOMPARE(m_f->state().currentUser().value()->name, QStringLiteral("Ana"));
}

void TestLoginScreen::aRefusedPinLeavesTheFieldEmpty()
{
    // Each attempt is typed into the field as the refusal left it: "1111" then "2222" must not
    // become "111122". The sixth refusal is the wait after five failures.
    QLineEdit *pin = input(QStringLiteral("pinField"));
    const QString wrong = QStringLiteral("PIN incorrecto o usuario inactivo");
    const QStringList attempts{QStringLiteral("1111"), QStringLiteral("2222"),
                               QStringLiteral("3333"), QStringLiteral("4444"),
                               QStringLiteral("5555"), QStringLiteral("2468")};
    const QStringList refusals{
        wrong, wrong, wrong,
        wrong, wrong, QStringLiteral("Demasiados intentos fallidos. Esperá 30 segundos.")};
    for (qsizetype i = 0; i < attempts.size(); ++i) {
        QTest::keyClicks(pin, attempts[i]);
        QTest::keyClick(pin, Qt::Key_Return);
        QTRY_VERIFY(unlockButton()->isEnabled());
        QCOMPARE(snackText(), refusals[i]);
        QCOMPARE(pin->text(), QString());
    }
    QVERIFY(!m_f->state().currentUser().value());
}

void TestLoginScreen::aLoginMadeMeanwhileStands()
{
    const User bea = m_f->addUser(QStringLiteral("Bea"), QStringLiteral("ADMIN"), quickHash(QStringLiteral("1357")),
                                  quickHash(QStringLiteral("clave bea")));
    QTest::keyClicks(input(QStringLiteral("pinField")), QStringLiteral("2468"));
    QTest::keyClick(input(QStringLiteral("pinField")), Qt::Key_Return);
    // While Ana's PIN is checked, Bea logs in another way (the Google sign-in, say).
    loginAs(m_f->state(), bea);
    QTRY_VERIFY(unlockButton()->isEnabled());
    QCOMPARE(m_f->state().currentUser().value()->name, QStringLiteral("Bea"));
}

QTEST_MAIN(TestLoginScreen)
#include "tst_login_screen.moc"
