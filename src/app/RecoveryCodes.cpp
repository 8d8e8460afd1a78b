/*
 * Reads, checks and fingerprints recovery codes. Verification runs in a fixed order: the text is
 * split into expiry and signature, the expiry is compared with the clock, the installation's key
 * is loaded and checked, and only then is the signed message rebuilt from the parsed expiry and
 * the account key. The digest also starts from the parsed parts, not from the typed text. Failures
 * come back as an empty optional or false.
 */
#include "RecoveryCodes.h"

#include "InstallationSettings.h"
#include "SodiumInit.h"

#include "data/storage/DateTime.h"

#include <QCryptographicHash>

#include <sodium.h>

#include <algorithm>

namespace {

const QString kPrefix = QStringLiteral("RST-");
constexpr int kMinCodeLength = 8;
constexpr qint64 kMicrosecondsPerSecond = 1000000;

bool isBase64UrlCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
           || c == u'-' || c == u'_';
}

QString encodeBase64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Digits are checked first because toLongLong alone would also take a sign or surrounding blanks.
// A number past 9223372036854775807 clears ok and is refused.
std::optional<qint64> parseExpiry(const QString &text)
{
    if (text.isEmpty()
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 expiry = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return expiry;
}

// Whole seconds since the epoch (the present is after it).
qint64 nowInSeconds()
{
    // The division drops the fraction, so 1999999 microseconds count as second 1 and a code
    // expiring at 1 still passes until second 2 begins.
    return DateTime::now().microsecondsSinceEpoch() / kMicrosecondsPerSecond;
}

// The installation's verifying key when it is a point of the curve's main group (libsodium
// refuses any other, the all-zero placeholder among them).
std::optional<QByteArray> installationVerifyingKey()
{
    const std::optional<QByteArray> key =
        decodeBase64Url(InstallationSettings::instance().recoveryVerifyingKey);
    // The order matters: the point check reads a fixed 32 bytes through the raw pointer, so the
    // size must be proved first, and libsodium must be initialised before it is called.
    if (!key || key->size() != crypto_sign_PUBLICKEYBYTES || !ensureSodium()
        || crypto_core_ed25519_is_valid_point(reinterpret_cast<const unsigned char *>(key->constData())) != 1) {
        return std::nullopt;
    }
    return key;
}

} // namespace

std::optional<QByteArray> decodeBase64Url(const QString &text)
{
    // A remainder of one character carries 6 bits, too few for a byte. A 64-byte signature takes
    // 86 characters, remainder 2. Empty text passes and gives empty bytes, so callers check the
    // size.
    if (!std::all_of(text.begin(), text.end(), isBase64UrlCharacter) || text.size() % 4 == 1)
        return std::nullopt;
    QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Unused low bits of the last character must be zero: one spelling per byte sequence.
    if (!decoded || encodeBase64Url(decoded.decoded) != text)
        return std::nullopt;
    return std::move(decoded.decoded);
}

std::optional<RecoveryCode> parseRecoveryCode(const QString &text)
{
    const QString code = text.trimmed();
    if (code.size() < kMinCodeLength || !code.startsWith(kPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString rest = code.mid(kPrefix.size());
    // The first dash ends the expiry. Later ones belong to the signature, whose alphabet contains
    // "-" too.
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    // Covers both a missing dash (-1) and an empty expiry (0).
    if (dash <= 0)
        return std::nullopt;
    const std::optional<qint64> expiry = parseExpiry(rest.left(dash));
    const std::optional<QByteArray> signature = decodeBase64Url(rest.mid(dash + 1));
    if (!expiry || !signature || signature->size() != crypto_sign_BYTES)
        return std::nullopt;
    return RecoveryCode{*expiry, *signature};
}

QByteArray buildRecoveryMessage(qint64 expiry, const QString &accountKey)
{
    return (QStringLiteral("RST:") + accountKey.trimmed().toUpper() + QLatin1Char(':')
            + QString::number(expiry))
        .toUtf8();
}

bool verifyRecoveryCode(const QString &text, const QString &accountKey)
{
    const std::optional<RecoveryCode> code = parseRecoveryCode(text);
    if (!code || code->expiry < nowInSeconds())
        return false;
    const std::optional<QByteArray> key = installationVerifyingKey();
    if (!key)
        return false;
    const QByteArray message = buildRecoveryMessage(code->expiry, accountKey);
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(code->signature.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()),
                                       size_t(message.size()),
                                       reinterpret_cast<const unsigned char *>(key->constData()))
           == 0;
}

bool recoveryCodesConfigured()
{
    return installationVerifyingKey().has_value();
}

QString recoveryCodeDigest(const RecoveryCode &code)
{
    // Rebuilding from the number removes leading zeros and prefix case: "rst-007-" and "RST-7-"
    // before the same signature give one digest.
    const QString canonical = kPrefix + QString::number(code.expiry) + QLatin1Char('-')
                              + encodeBase64Url(code.signature);
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex());
}
