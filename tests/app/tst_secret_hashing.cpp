// PBKDF2-HMAC-SHA256, the stored form of passwords and PINs, and its verification.
#include "app/SecretHashing.h"

#include <QElapsedTimer>
#include <QTest>

using OptionalText = std::optional<QString>;
// Lets the alias travel through a QVariant, which addColumn() and QFETCH need for a column of this
// type.
Q_DECLARE_METATYPE(OptionalText)

namespace {

// Joins method, count, salt and key with "$", the last two in Base64. Nothing is checked here, so
// the tests can also build values that verification must refuse.
QString stored(int iterations, const QByteArray &salt, const QByteArray &key)
{
    return QStringLiteral("pbkdf2$%1$%2$%3")
        .arg(QString::number(iterations), QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(key.toBase64()));
}

const QByteArray kSalt = QByteArrayLiteral("0123456789abcdef");

QByteArray keyOf(const QString &secret, int iterations, int length = 32)
{
    return pbkdf2Sha256(secret, kSalt, iterations, length);
}

} // namespace

// The tests move from the bare derivation to the text that hashSecret() writes, and then to the
// stored values that verifySecret() accepts or refuses.
class TestSecretHashing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void derivesPublishedVectors_data();
    void derivesPublishedVectors();
    void hashSecretWritesFreshSaltedValues();
    void verifiesStoredValues_data();
    void verifiesStoredValues();
    void refusesHugeCountsWithoutDeriving();
};

void TestSecretHashing::derivesPublishedVectors_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    // SHA-256 gives 32 bytes per PBKDF2 block. A length of 64 needs two blocks, and 40 needs the
    // second one cut to its first 8 bytes, so the block counter and the cut are both exercised.
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("expected");

    // RFC 7914, section 11.
    QTest::newRow("rfc7914 passwd/salt c=1") << QStringLiteral("passwd") << QByteArrayLiteral("salt") << 1 << 64
        << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                               "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("rfc7914 Password/NaCl c=80000") << QStringLiteral("Password") << QByteArrayLiteral("NaCl") << 80000 << 64
        << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                               "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // Accented letters are derived from their UTF-8 bytes; a length that is not whole blocks.
    QTest::newRow("utf-8 secret, 40 bytes") << QStringLiteral("contraseña") << QByteArrayLiteral("sal") << 1000 << 40
        << QByteArray::fromHex("d4996e8b0b264ed5b91018cf85c3357c29dbf41e08c09f1d90b3456bb1cd501f4aea12f6933b7254");
    // A key longer than the HMAC block is hashed first.
    QTest::newRow("100-byte secret") << QString(100, QLatin1Char('x')) << QByteArrayLiteral("salt") << 2 << 32
        << QByteArray::fromHex("d43a18cd77bafc1a4b0c6025dbbf29c7e6d67acce6ad02a736d4a3003b6a3c26");
}

void TestSecretHashing::derivesPublishedVectors()
{
    QFETCH(QString, secret);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(int, length);
    QFETCH(QByteArray, expected);
    // Compared as hexadecimal so that a failure prints readable text.
    QCOMPARE(pbkdf2Sha256(secret, salt, iterations, length).toHex(), expected.toHex());
}

void TestSecretHashing::hashSecretWritesFreshSaltedValues()
{
    const QString first = hashSecret(QStringLiteral("9476"));
    const QString second = hashSecret(QStringLiteral("9476"));
    // The same secret hashed twice must differ, because each call uses a salt of its own. Equal
    // PINs therefore cannot be recognised by comparing stored values.
    QVERIFY(first != second);
    for (const QString &value : {first, second}) {
        const QStringList parts = value.split(QLatin1Char('$'));
        // Base64 does not contain "$", so splitting at it is unambiguous.
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0], QStringLiteral("pbkdf2"));
        QCOMPARE(parts[1], QStringLiteral("100000"));
        // Base64 writes four characters for every started group of three bytes: 16 bytes make 6
        // groups and 24 characters, 32 bytes make 11 groups and 44 characters.
        QCOMPARE(parts[2].size(), 24);
        QCOMPARE(decodeBase64(parts[2])->size(), 16);
        QCOMPARE(parts[3].size(), 44);
        QCOMPARE(decodeBase64(parts[3])->size(), 32);
        QVERIFY(isHashedSecret(value));
        QVERIFY(verifySecret(QStringLiteral("9476"), value));
        QVERIFY(!verifySecret(QStringLiteral("9477"), value));
    }
}

void TestSecretHashing::verifiesStoredValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalText>("storedValue");
    QTest::addColumn<bool>("matches");

    const QString secret = QStringLiteral("clave-segura");
    // 1000 rounds is the lowest count the rows below accept, which keeps them quick. Most refused
    // rows are made by damaging this value in one place.
    const QString good = stored(1000, kSalt, keyOf(secret, 1000));

    // Nothing typed must not match nothing stored, or a user without a secret could be entered
    // with a blank field. The next row asks the same of an empty stored text.
    QTest::newRow("absent") << QString() << OptionalText() << false;
    QTest::newRow("empty, empty typed") << QString() << OptionalText(QString()) << false;
    // A stored value that is not in the hashed form is compared as plain text, exactly and without
    // trimming, as the next row shows.
    QTest::newRow("in the clear, same text") << QStringLiteral("1234") << OptionalText(QStringLiteral("1234")) << true;
    QTest::newRow("in the clear, trailing blank") << QStringLiteral("1234 ") << OptionalText(QStringLiteral("1234")) << false;
    QTest::newRow("hashed, right secret") << secret << OptionalText(good) << true;
    QTest::newRow("hashed, wrong secret") << QStringLiteral("clave-segurA") << OptionalText(good) << false;
    // Keeps fields 0 to 2, so the key is missing.
    QTest::newRow("three parts") << secret << OptionalText(good.section(QLatin1Char('$'), 0, 2)) << false;
    QTest::newRow("five parts") << secret << OptionalText(good + QStringLiteral("$extra")) << false;
    // The key really was derived with 999 rounds and would match. The refusal can therefore come
    // only from the lower limit on the count.
    QTest::newRow("count 999") << secret << OptionalText(stored(999, kSalt, keyOf(secret, 999))) << false;
    QTest::newRow("count 1000") << secret << OptionalText(stored(1000, kSalt, keyOf(secret, 1000))) << true;
    // replace() changes the string in place, hence the copy. The "$" on both sides keeps the
    // replacement to the count field.
    QTest::newRow("count not a number")
        << secret << OptionalText(QString(good).replace(QStringLiteral("$1000$"), QStringLiteral("$mil$"))) << false;
    // The number would still read as 1000, so this row demands plain digits.
    QTest::newRow("count with a sign")
        << secret << OptionalText(QString(good).replace(QStringLiteral("$1000$"), QStringLiteral("$+1000$")))
        << false;
    QTest::newRow("salt not Base64")
        << secret << OptionalText(QStringLiteral("pbkdf2$1000$!!!!$") + QString::fromLatin1(keyOf(secret, 1000).toBase64()))
        << false;
    QTest::newRow("key not Base64") << secret << OptionalText(QStringLiteral("pbkdf2$1000$") + QString::fromLatin1(kSalt.toBase64()) + QStringLiteral("$abc*"))
                                    << false;
    // With no key bytes to compare, any secret would match, so an empty key has to be refused
    // outright.
    QTest::newRow("empty result") << secret << OptionalText(stored(1000, kSalt, QByteArray())) << false;
    // The key is derived correctly from the empty salt, so the salt itself is the reason for the
    // refusal.
    QTest::newRow("empty salt")
        << secret << OptionalText(stored(1000, QByteArray(), pbkdf2Sha256(secret, QByteArray(), 1000, 32))) << false;
    // Both this key and the 16-byte one below are correct for their length, which puts the minimum
    // at 16. Verification must derive as many bytes as the stored key has.
    QTest::newRow("15-byte result") << secret << OptionalText(stored(1000, kSalt, keyOf(secret, 1000, 15))) << false;
    QTest::newRow("16-byte result") << secret << OptionalText(stored(1000, kSalt, keyOf(secret, 1000, 16))) << true;
    // Without any "$" the word is an ordinary secret, although it equals the method name.
    QTest::newRow("prefix alone is in the clear") << QStringLiteral("pbkdf2") << OptionalText(QStringLiteral("pbkdf2")) << true;
}

void TestSecretHashing::verifiesStoredValues()
{
    QFETCH(QString, typed);
    QFETCH(OptionalText, storedValue);
    QFETCH(bool, matches);
    QCOMPARE(verifySecret(typed, storedValue), matches);
}

void TestSecretHashing::refusesHugeCountsWithoutDeriving()
{
    // Ten million and one rounds would take many seconds; the value is refused at once.
    const QString value = stored(10000001, kSalt, QByteArray(32, '\x01'));
    // The false result alone would prove little, since this key would not match after a full
    // derivation either. The elapsed time shows that the count was checked first.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!verifySecret(QStringLiteral("x"), value));
    QVERIFY(timer.elapsed() < 1000);
}

QTEST_GUILESS_MAIN(TestSecretHashing)
#include "tst_secret_hashing.moc"
