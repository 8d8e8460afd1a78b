#pragma once

#include "app/InstallationSettings.h"
#include "app/RecoveryCodes.h"

#include <QByteArray>
#include <QString>

#include <sodium.h>

// Unpadded Base64url, the spelling of the recovery codes' keys and signatures.
inline QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Signs administrator recovery codes as the administration panel does, with a key pair of
// its own. While it lives, installation settings holding its verifying key (and the account
// key given) are the process's.
class RecoveryCodeSigner
{
public:
    explicit RecoveryCodeSigner(const QString &cloudAccountKey = QString())
    {
        if (sodium_init() < 0)
            qFatal("libsodium did not start");
        crypto_sign_keypair(m_publicKey, m_secretKey);
        m_installation.recoveryVerifyingKey =
            base64Url(QByteArray(reinterpret_cast<const char *>(m_publicKey), sizeof m_publicKey));
        m_installation.cloudAccountKey = cloudAccountKey;
        install();
    }
    ~RecoveryCodeSigner() { InstallationSettings::setInstance(nullptr); }
    RecoveryCodeSigner(const RecoveryCodeSigner &) = delete;
    RecoveryCodeSigner &operator=(const RecoveryCodeSigner &) = delete;

    // The settings it installs, to start others from.
    const InstallationSettings &settings() const { return m_installation; }
    // Installs its settings again, after a test installed others.
    void install() { InstallationSettings::setInstance(&m_installation); }

    // "RST-" + expiry (seconds since the epoch) + "-" + the signature over the recovery message.
    QString sign(qint64 expiry, const QString &accountKey) const
    {
        const QByteArray message = buildRecoveryMessage(expiry, accountKey);
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
                             m_secretKey);
        return QStringLiteral("RST-%1-%2").arg(expiry).arg(base64Url(signature));
    }

private:
    unsigned char m_publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char m_secretKey[crypto_sign_SECRETKEYBYTES];
    InstallationSettings m_installation;
};
