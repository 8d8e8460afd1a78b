#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Passwords and PINs are stored as "pbkdf2$<count>$<salt>$<key>": PBKDF2-HMAC-SHA256 over the
// UTF-8 bytes of the secret, salt and key in standard Base64. Values stored before secrets
// were hashed are the secret itself and still verify.

inline constexpr int kSecretIterations = 100000;

// Exactly length bytes of PBKDF2-HMAC-SHA256 (RFC 8018) of the secret's UTF-8 bytes.
QByteArray pbkdf2Sha256(const QString &secret, const QByteArray &salt, int iterations, int length);

// The stored form of a secret, with a fresh 16-byte salt from the system's secure generator.
QString hashSecret(const QString &secret);

// Whether the stored value is in the hashed form (begins with "pbkdf2$").
bool isHashedSecret(const std::optional<QString> &stored);

// Whether the typed secret matches the stored value. A stored value in the clear matches only
// the very same text. A hashed value matches only when it is well formed: four parts, a count
// from 1000 to 10,000,000, a non-empty salt, a key of at least 16 bytes. Never throws.
bool verifySecret(const QString &typed, const std::optional<QString> &stored);

// Standard Base64 (RFC 4648) to bytes; nothing for a text that is not Base64.
std::optional<QByteArray> decodeBase64(const QString &text);
