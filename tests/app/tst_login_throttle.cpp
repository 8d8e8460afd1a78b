// The wait after failed logins: PIN and e-mail attempts alike, growing, reset by a success,
// kept across a restart, and checked by the logins themselves.
#include "support/FixedClock.h"
#include "support/ShellStateFixture.h"

#include "app/DefaultRoles.h"
#include "app/SystemReset.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QTest>

#include <memory>

namespace {

// Microseconds in a second, the unit the clock is moved in.
constexpr qint64 kSecond = 1000000;
// The answer to a wrong PIN while no wait is running.
const QString kWrongPin = QStringLiteral("PIN incorrecto o usuario inactivo");

QString waitText(int seconds)
{
    return QStringLiteral("Demasiados intentos fallidos. Esperá %1 segundos.").arg(seconds);
}

} // namespace

// Drives the logins under a clock that moves only when told to, so waits of up to 900 seconds are
// tested without waiting. Each test starts with one administrator, Ana, with no failures counted.
class TestLoginThrottle : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ShellStateFixture> m_f;
    User m_ana;

    // Folds the result into one text, the user's name on success or else the message, so a single
    // comparison covers both outcomes.
    QString pinAnswer(const QString &pin)
    {
        const PinLoginResult result = QCoro::waitFor(m_f->state().users().findUserByPin(pin));
        return result.user ? result.user->name : result.message;
    }
    LoginResult emailLogin(const QString &password)
    {
        return m_f->state().users().loginWithEmail(m_ana.email, password);
    }
    // Each attempt must get the plain refusal, which also proves that no wait was running when it
    // was made.
    void failPins(int times)
    {
        for (int i = 0; i < times; ++i)
            QCOMPARE(pinAnswer(QStringLiteral("0000")), kWrongPin);
    }
    void advanceSeconds(qint64 seconds) { m_clock->advanceMicroseconds(seconds * kSecond); }

private Q_SLOTS:
    void init()
    {
        // The clock is set up before the fixture and released after it in cleanup(), so the state
        // never lives without it.
        m_clock = std::make_unique<FixedClock>(DateTime::fromMicrosecondsSinceEpoch(1767225600 * kSecond));
        m_f = std::make_unique<ShellStateFixture>();
        m_ana = m_f->addUser(QStringLiteral("Ana"), kAdminRoleCode, quickHash(QStringLiteral("2468")),
                             quickHash(QStringLiteral("clave ana")));
    }
    void cleanup()
    {
        m_f.reset();
        m_clock.reset();
    }

    void waitsDoubleAfterFiveFailures();
    void aSuccessStartsTheCountAgain();
    void pinAndEmailShareTheCountAcrossARestart();
    void aClockSetBackKeepsTheEarnedWait();
    void theResetCountsAsALogin();
};

void TestLoginThrottle::waitsDoubleAfterFiveFailures()
{
    // The fifth failure is still answered as a wrong PIN; the wait of 30 seconds meets the attempt
    // after it.
    failPins(5);
    // While the wait runs even the right PIN is not checked.
    QCOMPARE(pinAnswer(QStringLiteral("2468")), waitText(30));
    advanceSeconds(10);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), waitText(20));
    QCOMPARE(emailLogin(QStringLiteral("clave ana")).message, waitText(20));
    advanceSeconds(19);
    // 10 + 19 + 0.5 seconds have passed, and the half second left of the 30 is rounded up to 1.
    m_clock->advanceMicroseconds(kSecond / 2);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), waitText(1));

    // Each failure after the wait doubles it, up to a quarter of an hour.
    for (const int wait : {60, 120, 240, 480, 900, 900}) {
        // 900 seconds is the longest wait, so this step ends whichever one is running. Doubling
        // 480 would give 960, which is cut to 900.
        advanceSeconds(900);
        failPins(1);
        QCOMPARE(pinAnswer(QStringLiteral("2468")), waitText(wait));
    }
    advanceSeconds(900);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), QStringLiteral("Ana"));
}

void TestLoginThrottle::aSuccessStartsTheCountAgain()
{
    failPins(4);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), QStringLiteral("Ana"));
    // A success removes the stored count instead of writing a zero.
    QVERIFY(!PreferenceStore::instance().contains(profileKey(QStringLiteral("login_failed_attempts"))));
    // Without the reset these would make eight failures and the right PIN would meet a wait.
    failPins(4);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), QStringLiteral("Ana"));
    failPins(5);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), waitText(30));
}

void TestLoginThrottle::pinAndEmailShareTheCountAcrossARestart()
{
    failPins(3);
    // A wrong password and an unknown e-mail count alike, and say nothing of their own.
    for (const LoginResult &refused : {emailLogin(QStringLiteral("clave ana ")),
                                       m_f->state().users().loginWithEmail(QStringLiteral("nadie@negocio.test"),
                                                                           QStringLiteral("clave ana"))}) {
        // Both logins ran while the list was built, bringing the three failed PINs to the five
        // that start the wait.
        QVERIFY(!refused.user);
        QVERIFY(refused.message.isEmpty());
    }
    QCOMPARE(emailLogin(QStringLiteral("clave ana")).message, waitText(30));

    // A restart: the preferences are read again from their file.
    advanceSeconds(12);
    PreferenceStore reopened(m_f->profile().home().home() + QStringLiteral("/.config/Vendrix/preferencias.sqlite"));
    PreferenceStore::setInstance(&reopened);
    // A second state on the same database, with the reopened preferences, has to find the wait by
    // itself: 30 - 12 = 18 seconds.
    ShellState restarted(m_f->db());
    const LoginResult waiting = restarted.users().loginWithEmail(m_ana.email, QStringLiteral("clave ana"));
    // Put back before the checks, since a failing one returns and the instance would point at a
    // destroyed local.
    PreferenceStore::setInstance(&m_f->profile().home().preferences());
    QVERIFY(!waiting.user);
    QCOMPARE(waiting.message, waitText(18));
}

void TestLoginThrottle::aClockSetBackKeepsTheEarnedWait()
{
    failPins(5);
    // One day back: counting up to a stored end time would now ask for 86430 seconds instead of
    // 30.
    m_clock->advanceMicroseconds(-24 * 3600 * kSecond);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), waitText(30));
    advanceSeconds(30);
    QCOMPARE(pinAnswer(QStringLiteral("2468")), QStringLiteral("Ana"));
}

void TestLoginThrottle::theResetCountsAsALogin()
{
    const QString refused = QStringLiteral("Credenciales incorrectas o usuario sin permisos de Administrador.");
    for (int i = 0; i < 5; ++i)
        QCOMPARE(resetFromLogin(m_f->state(), m_ana.email, QStringLiteral("adivino")).message, refused);
    // Taken after the failures, so the comparison at the end covers only the refused reset.
    const qint64 before = m_f->totalChanges();
    // The password is right this time, yet the wait refuses it and the database stays untouched.
    const Outcome waiting = resetFromLogin(m_f->state(), m_ana.email, QStringLiteral("clave ana"));
    QVERIFY(!waiting.succeeded);
    QCOMPARE(waiting.message, waitText(30));
    QCOMPARE(m_f->totalChanges(), before);
}

QTEST_GUILESS_MAIN(TestLoginThrottle)
#include "tst_login_throttle.moc"
