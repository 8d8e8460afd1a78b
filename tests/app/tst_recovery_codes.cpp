// Administrator recovery codes: their verification, and the recovery that uses them once.
#include "support/FixedClock.h"
#include "support/RecoveryCodeSigner.h"
#include "support/ShellStateFixture.h"

#include "app/AdminRecovery.h"
#include "app/DefaultRoles.h"
#include "app/InstallationSettings.h"
#include "app/RecoveryCodes.h"

#include "data/PreferenceStore.h"
#include "data/ProfileKey.h"

#include <QTest>

#include <memory>

namespace {

// Codes in these tests expire relative to this second, and init() pins the clock inside it, so
// results do not depend on the day the tests run.
constexpr qint64 kNow = 1767225600; // seconds since the epoch
// Kept in lower case on purpose: one verification row passes the same key in capitals with blanks
// around it and expects a match.
const QString kAccountKey = QStringLiteral("lic-7f3a-kiosco");

// Replaces the last character by the one whose unused low bits are set: the same bytes.
QString nonCanonicalEnding(const QString &text)
{
    // The text must be non-empty, end in a character of this alphabet and have a length that
    // leaves unused bits. In a canonical ending those bits are zero, so OR with 3 gives a
    // different character. For example "8" has value 60, binary 111100, and becomes 63, which is
    // "_". A lenient decoder would read both endings alike.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    const int value = int(alphabet.indexOf(text.back()));
    return text.chopped(1) + alphabet[value | 0x3];
}

} // namespace

// One signer serves the whole run, while the clock and the application state are built anew for
// each test function. Users, changed credentials and used codes therefore do not pass from one
// test to the next.
class TestRecoveryCodes : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase(). A test that replaces the installation settings has to call
    // install() on it again before it ends, because later tests verify codes signed here.
    std::unique_ptr<RecoveryCodeSigner> m_signer;
    // Made before m_f and released after it, so the state fixture lives entirely under the fixed
    // time.
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<ShellStateFixture> m_f;

    // A code as the administration panel signs it.
    QString signedCode(qint64 expiry, const QString &accountKey = kAccountKey) const
    {
        // The expiry is in whole seconds. The account key goes into the signature, not into the
        // visible text, so a code for another account looks the same and fails at verification.
        return m_signer->sign(expiry, accountKey);
    }
    // Returns nullopt when the credentials were stored, otherwise the refusal text. The defaults
    // form an acceptable password, repetition and PIN, so a test passes just the argument it wants
    // to examine.
    std::optional<QString> save(const QString &code, std::optional<qint64> adminId,
                                const QString &password = QStringLiteral("nueva-clave"),
                                const QString &repeated = QStringLiteral("nueva-clave"),
                                const QString &pin = QStringLiteral("8642"))
    {
        return saveNewAdminCredentials(m_f->state(), code, kAccountKey, adminId, password, repeated, pin);
    }

private Q_SLOTS:
    void initTestCase() { m_signer = std::make_unique<RecoveryCodeSigner>(); }
    void cleanupTestCase() { m_signer.reset(); }
    void init()
    {
        // This is the last microsecond of the second kNow. A code that expires at kNow must still
        // pass here, which proves that expiry is compared in whole seconds; a comparison in
        // microseconds would already refuse it.
        m_clock = std::make_unique<FixedClock>(DateTime::fromMicrosecondsSinceEpoch(kNow * 1000000 + 999999));
        m_f = std::make_unique<ShellStateFixture>();
    }
    void cleanup()
    {
        m_f.reset();
        m_clock.reset();
    }

    void decodesOnlyCanonicalBase64Url_data();
    void decodesOnlyCanonicalBase64Url();
    void verifiesCodes_data();
    void verifiesCodes();
    void codesNeedTheInstallationKey();
    void validationRefusals();
    void saveRefusals_data();
    void saveRefusals();
    void aCodeServesOneSave();
};

void TestRecoveryCodes::decodesOnlyCanonicalBase64Url_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The values 62, 63 and 60 make the bits 111110 111111 111100: two bytes, FB and FF, and two
    // unused bits, both zero. The rows below spoil this text in one way each.
    QTest::newRow("canonical") << QStringLiteral("-_8") << true;
    // Empty text yields an empty byte array inside the optional, not nullopt. Callers that need a
    // certain length must check it themselves.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("padding") << QStringLiteral("-_8=") << false;
    QTest::newRow("standard alphabet") << QStringLiteral("+/8") << false;
    // "9" has value 61, binary 111101, so its lowest unused bit is set. The two decoded bytes
    // would equal those of the canonical row, which is why the spelling itself has to be refused.
    QTest::newRow("unused bits set") << QStringLiteral("-_9") << false;
    // Four characters carry three bytes; a fifth adds six bits, too few for another byte. No byte
    // string encodes to this length.
    QTest::newRow("one character too many") << QStringLiteral("AAAAA") << false;
    // Without the blank, four valid characters would remain, so a decoder that skips unknown
    // characters would wrongly accept this text.
    QTest::newRow("blank inside") << QStringLiteral("AA AA") << false;
}

void TestRecoveryCodes::decodesOnlyCanonicalBase64Url()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const std::optional<QByteArray> decoded = decodeBase64Url(text);
    QCOMPARE(decoded.has_value(), accepted);
    // Encoding the result again must give the identical text. This ties each accepted text to one
    // byte string and back, so a code cannot be respelled through its Base64 part.
    if (decoded)
        QCOMPARE(base64Url(*decoded), text);
}

void TestRecoveryCodes::verifiesCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("accountKey");
    QTest::addColumn<bool>("valid");

    // The text is "RST-", the expiry in seconds, a dash and the signature. Searching from index 4
    // skips the dash of the prefix: with a ten-digit expiry the next dash is at 14 and the
    // signature starts at 15.
    const QString valid = signedCode(kNow);
    // The signature itself may hold "-": it starts after the dash that ends the expiry.
    const qsizetype signatureStart = valid.indexOf(QLatin1Char('-'), 4) + 1;
    // The replaced character is another one of the alphabet, inside the signature and not at its
    // end. The text keeps its length and still decodes, so the refusal has to come from the
    // signature check.
    QString altered = valid;
    altered[signatureStart + 5] = altered[signatureStart + 5] == u'A' ? u'B' : u'A';

    // The expiry second itself still counts as valid; together with the next row this fixes the
    // limit to the second, with no tolerance.
    QTest::newRow("valid at its expiry second") << valid << kAccountKey << true;
    QTest::newRow("expired one second ago") << signedCode(kNow - 1) << kAccountKey << false;
    QTest::newRow("lower-case prefix, blanks around") << QStringLiteral("  rst-") + valid.mid(4) + QStringLiteral(" ") << kAccountKey << true;
    QTest::newRow("account key trimmed, any case") << valid << QStringLiteral(" LIC-7F3A-KIOSCO ") << true;
    QTest::newRow("another account key") << valid << QStringLiteral("lic-otra") << false;
    // The reverse of the row above: the caller's key is the right one, but the signature was made
    // over a different key.
    QTest::newRow("signed for another account") << signedCode(kNow, QStringLiteral("lic-otra")) << kAccountKey << false;
    QTest::newRow("altered signature") << altered << kAccountKey << false;
    QTest::newRow("padded signature") << valid + QStringLiteral("==") << kAccountKey << false;
    QTest::newRow("other spelling of the signature") << nonCanonicalEnding(valid) << kAccountKey << false;
    // Integer parsers commonly accept a leading plus, and the number would equal the signed one.
    // The expiry therefore has to consist of digits alone.
    QTest::newRow("signed sign") << QStringLiteral("RST-+") + valid.mid(4) << kAccountKey << false;
    QTest::newRow("no signature") << QStringLiteral("RST-%1-").arg(kNow) << kAccountKey << false;
    QTest::newRow("no expiry") << QStringLiteral("RST--") + valid.mid(signatureStart) << kAccountKey << false;
    // Dropping four characters leaves a length that is still possible for Base64 text. What is
    // missing is signature bytes.
    QTest::newRow("short signature") << valid.left(valid.size() - 4) << kAccountKey << false;
    QTest::newRow("too short") << QStringLiteral("RST-1-A") << kAccountKey << false;
}

void TestRecoveryCodes::verifiesCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, accountKey);
    QFETCH(bool, valid);
    // No time is passed in: the function reads the current time from the clock that init() fixed.
    QCOMPARE(verifyRecoveryCode(code, accountKey), valid);
}

void TestRecoveryCodes::codesNeedTheInstallationKey()
{
    // Signed before the settings are replaced, so the same text is tried with the unusable keys
    // and then with the right one.
    const QString code = signedCode(kNow);
    // An active administrator must exist, or the last validation would be refused for lack of one
    // even with the right key.
    m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("3333")));
    const QString unavailable = QStringLiteral("La recuperación por código no está configurada en esta instalación.");
    // setInstance() receives the address of this local object, so another instance has to be in
    // place before the function returns.
    InstallationSettings placeholder;
    // 32 zero bytes: well formed, but a point of small order that libsodium refuses.
    for (const QString &key : {QString(43, QLatin1Char('A')), QString()}) {
        placeholder.recoveryVerifyingKey = key;
        InstallationSettings::setInstance(&placeholder);
        QVERIFY(!recoveryCodesConfigured());
        QVERIFY(!verifyRecoveryCode(code, kAccountKey));
        // Validation names the missing configuration here instead of calling the code invalid,
        // because the person typing it cannot correct that.
        QCOMPARE(validateRecoveryCode(m_f->state(), code, kAccountKey).error, unavailable);
    }
    // Puts the signer's key back, for the checks below and for the tests that follow.
    m_signer->install();
    QVERIFY(recoveryCodesConfigured());
    QVERIFY(verifyRecoveryCode(code, kAccountKey));
    QVERIFY(validateRecoveryCode(m_f->state(), code, kAccountKey).error.isEmpty());
}

void TestRecoveryCodes::validationRefusals()
{
    const QString code = signedCode(kNow);
    // The code is good, so the refusal is due to the account key alone: one made of blanks counts
    // as missing.
    QCOMPARE(validateRecoveryCode(m_f->state(), code, QStringLiteral("  ")).error,
             QStringLiteral("No se encontró la clave de licencia local."));
    QCOMPARE(validateRecoveryCode(m_f->state(), QStringLiteral("ABC-123"), kAccountKey).error,
             QStringLiteral("El código debe empezar con RST-."));
    // Expired, altered and foreign codes share one message, so the text does not tell which check
    // failed.
    QCOMPARE(validateRecoveryCode(m_f->state(), signedCode(kNow - 1), kAccountKey).error,
             QStringLiteral("Código inválido, expirado o de otra licencia."));
    // These two users each miss one condition: the first is an administrator but inactive, the
    // second is active but a cashier. Together they must still count as no administrator.
    m_f->addUser(QStringLiteral("Inactiva"), kAdminRoleCode, quickHash(QStringLiteral("1111")), std::nullopt, false);
    m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2222")));
    QCOMPARE(validateRecoveryCode(m_f->state(), code, kAccountKey).error,
             QStringLiteral("No hay usuarios administradores activos."));

    const User jefa = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("3333")));
    // The holder keeps its list until it is invalidated, and the validation above may have loaded
    // it without the new user.
    m_f->state().allUsers().invalidate();
    const RecoveryCodeCheck check = validateRecoveryCode(m_f->state(), code, kAccountKey);
    QVERIFY(check.error.isEmpty());
    // An accepted code comes with the users who may be chosen. The inactive administrator and the
    // cashier are left out.
    QCOMPARE(check.administrators.size(), 1);
    QCOMPARE(check.administrators.first().id, jefa.id);
}

void TestRecoveryCodes::saveRefusals_data()
{
    // Each row breaks one condition and keeps the others valid, so the expected message does not
    // depend on the order of the checks.
    QTest::addColumn<bool>("chooseAdmin");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("nobody chosen") << false << QStringLiteral("nueva-clave") << QStringLiteral("nueva-clave")
                                   << QStringLiteral("8642") << QStringLiteral("Elegí el administrador a recuperar.");
    QTest::newRow("five characters") << true << QStringLiteral("corta") << QStringLiteral("corta") << QStringLiteral("8642")
                                     << QStringLiteral("La clave debe tener al menos 6 caracteres.");
    // The two texts differ only in the case of the last letter, so the comparison must be
    // case-sensitive.
    QTest::newRow("not repeated") << true << QStringLiteral("nueva-clave") << QStringLiteral("nueva-clavE")
                                  << QStringLiteral("8642") << QStringLiteral("Las claves no coinciden.");
    // Three digits here and seven in the next row lie just outside the accepted range of four to
    // six.
    QTest::newRow("three digits") << true << QStringLiteral("nueva-clave") << QStringLiteral("nueva-clave")
                                  << QStringLiteral("864") << QStringLiteral("El PIN debe tener entre 4 y 6 dígitos.");
    QTest::newRow("seven digits") << true << QStringLiteral("nueva-clave") << QStringLiteral("nueva-clave")
                                  << QStringLiteral("8642000") << QStringLiteral("El PIN debe tener entre 4 y 6 dígitos.");
}

void TestRecoveryCodes::saveRefusals()
{
    QFETCH(bool, chooseAdmin);
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(QString, pin);
    QFETCH(QString, refusal);
    const User jefa = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("3333")));
    // Taken after the user was added, so any later difference comes from the refused save.
    const qint64 before = m_f->totalChanges();
    QCOMPARE(save(signedCode(kNow), chooseAdmin ? std::optional<qint64>(jefa.id) : std::nullopt, password, repeated, pin),
             std::optional<QString>(refusal));
    QCOMPARE(m_f->totalChanges(), before);
}

void TestRecoveryCodes::aCodeServesOneSave()
{
    const User jefa = m_f->addUser(QStringLiteral("Jefa"), kAdminRoleCode, quickHash(QStringLiteral("3333")),
                                   quickHash(QStringLiteral("olvidada")));
    const User caja = m_f->addUser(QStringLiteral("Caja"), QStringLiteral("CAJERO"), quickHash(QStringLiteral("2222")));
    const QString code = signedCode(kNow);

    // Validated but not saved: still usable. A cashier cannot be chosen.
    QVERIFY(validateRecoveryCode(m_f->state(), code, kAccountKey).error.isEmpty());
    // The id belongs to an active user, so save itself must check the role and not rely on the
    // list that validation offered. The refusal must also leave the code unused, since the next
    // call saves with it.
    QCOMPARE(save(code, caja.id), std::optional<QString>(QStringLiteral("Elegí el administrador a recuperar.")));
    // Blanks around the code and the PIN are dropped before use: below, the stored PIN verifies as
    // "8642" without them.
    QCOMPARE(save(QStringLiteral(" ") + code + QStringLiteral(" "), jefa.id, QStringLiteral("nueva-clave"),
                  QStringLiteral("nueva-clave"), QStringLiteral(" 8642 ")),
             std::nullopt);
    // Reads the record again, because jefa is a copy taken before the save.
    const User saved = *m_f->state().users().userById(jefa.id);
    QVERIFY(verifySecret(QStringLiteral("nueva-clave"), saved.password));
    QVERIFY(verifySecret(QStringLiteral("8642"), saved.pinCode));
    QCOMPARE(m_f->state().users().userById(caja.id)->pinCode, caja.pinCode);
    // The code was validated once and offered to save twice, yet one entry is kept: it is the
    // successful save that marks a code as used. The list is stored per profile.
    const QStringList used = *PreferenceStore::instance().stringListValue(profileKey(QStringLiteral("used_reset_codes")));
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.first().size(), 64);

    // The same code in any spelling that still verifies is refused as used.
    const QString signature = code.mid(code.indexOf(QLatin1Char('-'), 4));
    const QString usedText = QStringLiteral("Este código ya se usó. Generá uno nuevo en el panel.");
    // The last spelling writes the expiry as 0001767225600, the same number, and signature already
    // begins with its dash. A mark based on the typed text would miss these variants.
    for (const QString &again : {code, QStringLiteral("  ") + code + QStringLiteral("\t"),
                                 QStringLiteral("rst-") + code.mid(4),
                                 QStringLiteral("RST-000%1").arg(kNow) + signature}) {
        QCOMPARE(validateRecoveryCode(m_f->state(), again, kAccountKey).error, usedText);
        // Save repeats the check for used codes, so skipping validation does not help. It offers
        // another password so that the check after the loop can tell whether anything was
        // overwritten.
        QCOMPARE(save(again, jefa.id, QStringLiteral("otra-clave"), QStringLiteral("otra-clave")),
                 std::optional<QString>(usedText));
    }
    QVERIFY(verifySecret(QStringLiteral("nueva-clave"), m_f->state().users().userById(jefa.id)->password));
    // A new code works.
    QVERIFY(validateRecoveryCode(m_f->state(), signedCode(kNow + 60), kAccountKey).error.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecoveryCodes)
#include "tst_recovery_codes.moc"
