#pragma once

#include <QString>
#include <QTemporaryDir>

// Throw-away certificates and keys made with the real openssl: a test CA, a certificate it
// signed with its key, a key of another pair, the right key protected by a pass phrase, and a
// self-signed certificate that the CA never signed.
class FakeArcaPki
{
public:
    FakeArcaPki();

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }

    QString caCertificate() const { return path(QStringLiteral("ca.crt")); }
    QString certificate() const { return path(QStringLiteral("vendrix.crt")); }
    QString privateKey() const { return path(QStringLiteral("vendrix.key")); }
    QString mismatchedKey() const { return path(QStringLiteral("otra.key")); }
    QString encryptedKey() const { return path(QStringLiteral("protegida.key")); }
    QString untrustedCertificate() const { return path(QStringLiteral("ajeno.crt")); }
    QString untrustedKey() const { return path(QStringLiteral("ajeno.key")); }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool openssl(const QStringList &arguments);

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
};
