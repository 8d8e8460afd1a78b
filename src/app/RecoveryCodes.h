#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Administrator recovery codes: "RST-<expiry>-<signature>", the expiry in seconds since the
// Unix epoch and the signature 64 bytes of Ed25519 in unpadded Base64url, over
// "RST:" + the cloud account key (trimmed, upper case) + ":" + the expiry. A code is valid
// through its expiry second and is bound to one installation's account key.

struct RecoveryCode
{
    qint64 expiry = 0;
    QByteArray signature;
};

// Unpadded Base64url to bytes; nothing for any other spelling of the same bytes.
std::optional<QByteArray> decodeBase64Url(const QString &text);

// The code's parts: the prefix in any letter case, a decimal expiry, a 64-byte signature.
// Nothing when the text is not shaped like a code. Blanks around it are ignored.
std::optional<RecoveryCode> parseRecoveryCode(const QString &text);

QByteArray buildRecoveryMessage(qint64 expiry, const QString &accountKey);

// Whether the installation's verifying key is a usable Ed25519 public key. Without one no code
// can verify, so the recovery by code is not offered.
bool recoveryCodesConfigured();

// Whether the code is well formed, not expired and signed for this account key with the
// installation's verifying key. Never throws.
bool verifyRecoveryCode(const QString &text, const QString &accountKey);

// The lower-case hex SHA-256 digest by which a used code is remembered, taken over the
// code's canonical spelling, so the same code in another spelling has the same digest.
QString recoveryCodeDigest(const RecoveryCode &code);
