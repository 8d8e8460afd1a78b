/*
 * Fills a temporary folder with keys and certificates by running openssl once per step, all within
 * the constructor. The steps stop at the first failure, and that command line with its error
 * output becomes the error text.
 */
#include "FakeArcaPki.h"

#include <QProcess>

FakeArcaPki::FakeArcaPki()
{
    const QString days = QStringLiteral("2");
    // The order matters: signing the request needs the CA's key and certificate, and the encrypted
    // key is derived from the private key that the second command writes.
    m_valid = m_dir.isValid()
        && openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", path("ca.key"), "-out", caCertificate(),
                    "-days", days, "-subj", "/CN=Vendrix Test CA"})
        && openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", privateKey(), "-out", path("vendrix.csr"),
                    "-subj", "/CN=vendrix/serialNumber=CUIT 20123456786"})
        && openssl({"x509", "-req", "-in", path("vendrix.csr"), "-CA", caCertificate(), "-CAkey", path("ca.key"),
                    "-CAcreateserial", "-out", certificate(), "-days", days})
        && openssl({"genrsa", "-out", mismatchedKey(), "2048"})
        && openssl({"pkey", "-in", privateKey(), "-aes256", "-passout", "pass:secreto", "-out", encryptedKey()})
        && openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", untrustedKey(), "-out",
                    untrustedCertificate(), "-days", days, "-subj", "/CN=ajeno"});
}

bool FakeArcaPki::openssl(const QStringList &arguments)
{
    QProcess process;
    // On the null device a prompt meets end of input instead of waiting for someone to type.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1: %2").arg(arguments.join(' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}
