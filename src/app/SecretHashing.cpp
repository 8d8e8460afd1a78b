/*
 * Derives keys from secrets, writes them in a storable text form and checks typed secrets against
 * it. Hashing draws a new salt, derives a key and joins scheme, count, salt and key with "$".
 * Verification splits that text, validates each part, derives again with the stored salt and count
 * and compares the keys. Because the count travels with the value, values stored under another
 * accepted count still verify.
 */
#include "SecretHashing.h"

#include "SodiumInit.h"

#include <QRandomGenerator>
#include <QStringList>

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

const QString kScheme = QStringLiteral("pbkdf2");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kMinIterations = 1000;
// The upper bound limits how long one stored value can keep verification busy.
constexpr int kMaxIterations = 10000000;
constexpr int kMinKeyBytes = 16;

// The count part: plain decimal digits within the accepted range.
std::optional<int> parseIterations(const QString &text)
{
    // Eight digits are enough for 10000000 and always fit an int, so toInt cannot overflow here.
    if (text.isEmpty() || text.size() > 8
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    const int count = text.toInt();
    if (count < kMinIterations || count > kMaxIterations)
        return std::nullopt;
    return count;
}

// Differences are gathered over all bytes without an early exit, so the time taken does not show
// where the first mismatch lies. Only a difference in length returns at once.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QByteArray pbkdf2Sha256(const QString &secret, const QByteArray &salt, int iterations, int length)
{
    ensureSodium();
    const QByteArray password = secret.toUtf8();
    // The keyed HMAC state is prepared once and copied for every round.
    crypto_auth_hmacsha256_state keyed;
    crypto_auth_hmacsha256_init(&keyed, reinterpret_cast<const unsigned char *>(password.constData()),
                                size_t(password.size()));

    QByteArray result;
    result.reserve(std::max(length, 0));
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> u{};
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> t{};
    crypto_auth_hmacsha256_state state;
    // Blocks are numbered from 1, as PBKDF2 requires, and each yields 32 bytes: a length of 40
    // takes two blocks and keeps 8 bytes of the second. A length of zero or less gives an empty
    // result.
    for (quint32 block = 1; result.size() < length; ++block) {
        // The block number goes into the HMAC as four big-endian bytes whatever the machine's byte
        // order; another order would give different keys.
        const unsigned char index[4] = {static_cast<unsigned char>(block >> 24),
                                        static_cast<unsigned char>(block >> 16),
                                        static_cast<unsigned char>(block >> 8),
                                        static_cast<unsigned char>(block)};
        state = keyed;
        crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(salt.constData()),
                                      size_t(salt.size()));
        crypto_auth_hmacsha256_update(&state, index, sizeof index);
        crypto_auth_hmacsha256_final(&state, u.data());
        t = u;
        // Starts at 1 because the HMAC over salt and block number was the first iteration. With a
        // count of 1000 this loop runs 999 times, folding each output into t.
        for (int round = 1; round < iterations; ++round) {
            state = keyed;
            crypto_auth_hmacsha256_update(&state, u.data(), u.size());
            crypto_auth_hmacsha256_final(&state, u.data());
            for (size_t i = 0; i < t.size(); ++i)
                t[i] ^= u[i];
        }
        const qsizetype wanted = std::min<qsizetype>(qsizetype(t.size()), length - result.size());
        result.append(reinterpret_cast<const char *>(t.data()), wanted);
    }
    // Key-dependent state is wiped with sodium_memzero because the compiler may drop a plain
    // memset on memory that is not read again.
    sodium_memzero(&keyed, sizeof keyed);
    sodium_memzero(&state, sizeof state);
    sodium_memzero(u.data(), u.size());
    sodium_memzero(t.data(), t.size());
    return result;
}

QString hashSecret(const QString &secret)
{
    // Four 32-bit words make the 16 salt bytes.
    std::array<quint32, kSaltBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray salt(reinterpret_cast<const char *>(words.data()), kSaltBytes);
    const QByteArray key = pbkdf2Sha256(secret, salt, kSecretIterations, kKeyBytes);
    // "$" is not a Base64 character, so splitting on it later gives back exactly these four parts.
    return QStringList{kScheme, QString::number(kSecretIterations),
                       QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool isHashedSecret(const std::optional<QString> &stored)
{
    return stored && stored->startsWith(kScheme + QLatin1Char('$'));
}

bool verifySecret(const QString &typed, const std::optional<QString> &stored)
{
    // An absent or empty stored value matches nothing, not even an empty typed secret.
    if (!stored || stored->isEmpty())
        return false;
    if (!isHashedSecret(stored))
        return typed == *stored;
    const QStringList parts = stored->split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    const std::optional<int> iterations = parseIterations(parts[1]);
    const std::optional<QByteArray> salt = decodeBase64(parts[2]);
    const std::optional<QByteArray> expected = decodeBase64(parts[3]);
    // The minimum key length matters: an empty key would be compared with an empty derivation and
    // match every secret.
    if (!iterations || !salt || !expected || salt->isEmpty() || expected->size() < kMinKeyBytes)
        return false;
    // Derives as many bytes as the stored key has, so keys of other accepted lengths can be
    // compared.
    const QByteArray derived = pbkdf2Sha256(typed, *salt, *iterations, int(expected->size()));
    return equalInConstantTime(derived, *expected);
}

std::optional<QByteArray> decodeBase64(const QString &text)
{
    // Characters outside Latin-1 become '?', which the strict decoding refuses.
    QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}
