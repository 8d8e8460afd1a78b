/*
 * Signs a login ticket request by handing it to the openssl program through files in a short-lived
 * folder. signLoginTicketRequest writes the request there, runs the program that findOpenssl
 * picked with the certificate and key paths, and reads the signature back into memory. A stage
 * that fails throws ArcaFailure with a Spanish text; explainOpensslFailure words the ones openssl
 * reports itself and checkCmsSignature the ones seen in the output bytes. wsaaLogin passes the
 * result on to buildLoginCmsRequest.
 */
#include "CmsSigner.h"

#include "fiscal/ArcaFailure.h"
#include "fiscal/ArcaSettings.h"
#include "WsaaFaults.h"

#include "app/ProcessRunner.h"
#include "data/KnownFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Tried in this order, after the search path. A program started from a desktop can have a shorter
// search path than a terminal, so an installed openssl may be found only here.
QStringList fixedOpensslPlaces()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("C:\\Program Files\\Git\\usr\\bin\\openssl.exe"),
            QStringLiteral("C:\\Program Files (x86)\\Git\\usr\\bin\\openssl.exe"),
            QStringLiteral("C:\\OpenSSL-Win64\\bin\\openssl.exe"),
            QStringLiteral("C:\\Program Files\\OpenSSL-Win64\\bin\\openssl.exe")};
#else
    return {QStringLiteral("/usr/bin/openssl"), QStringLiteral("/usr/local/bin/openssl"),
            QStringLiteral("/opt/homebrew/bin/openssl")};
#endif
}

// Throws when any step fails; a write that stores fewer bytes than given counts as a failure too.
void writePrivateFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // The order matters: opening creates or empties the file, the permissions are narrowed while
    // it is still empty, and only then does the content go in. The flush brings out errors such as
    // a full disk here, where they can still be reported, instead of when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.setPermissions(kOwnerOnly)
        || file.write(content) != content.size() || !file.flush()) {
        throw ArcaFailure(QStringLiteral("No se pudo escribir el pedido de acceso a ARCA en la carpeta temporal: ")
                          + file.errorString());
    }
}

} // namespace

std::optional<QString> findOpenssl()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (!onPath.isEmpty())
        return onPath;
    for (const QString &place : fixedOpensslPlaces()) {
        // Directories are passed over. Whether the file can really run shows only when it is
        // started.
        if (QFileInfo(place).isFile())
            return place;
    }
    return std::nullopt;
}

// The parameters are taken by value because this is a coroutine: its own copies outlive the wait
// for openssl, while references could dangle once the caller moves on.
QCoro::Task<QByteArray> signLoginTicketRequest(QByteArray tra, QString certificatePath, QString privateKeyPath)
{
    // Qt replaces the X's with random characters, so logins running at once get separate folders.
    // The object lives in the coroutine, so the folder stays during the wait and is deleted on
    // return as well as on a throw.
    QTemporaryDir folder(QDir(KnownFolders::instance().temp()).filePath(QStringLiteral("vendrix-wsaa-XXXXXX")));
    if (!folder.isValid())
        throw ArcaFailure(QStringLiteral("No se pudo crear la carpeta temporal para firmar el pedido de acceso a ARCA: ")
                          + folder.errorString());
    // A directory needs the execute bit for its owner to reach the files inside, hence the
    // addition to the file permissions.
    QFile::setPermissions(folder.path(), kOwnerOnly | QFileDevice::ExeOwner);
    const QString traPath = folder.filePath(QStringLiteral("tra.xml"));
    const QString cmsPath = folder.filePath(QStringLiteral("tra.cms"));
    writePrivateFile(traPath, tra);

    // "-passin pass:" gives an encrypted key an empty pass phrase, so openssl fails at once
    // instead of asking for one at a terminal.
    const QStringList arguments{QStringLiteral("cms"), QStringLiteral("-sign"),
                                QStringLiteral("-in"), traPath,
                                QStringLiteral("-out"), cmsPath,
                                QStringLiteral("-signer"), certificatePath,
                                QStringLiteral("-inkey"), privateKeyPath,
                                QStringLiteral("-outform"), QStringLiteral("DER"),
                                QStringLiteral("-nodetach"),
                                QStringLiteral("-md"), QStringLiteral("sha256"),
                                QStringLiteral("-passin"), QStringLiteral("pass:")};
    // When no openssl was found, the bare name is run anyway, so that the failed start is reported
    // by the first check below. Not started, timed out and crashed are ruled out before the exit
    // code is read, since it tells something only about a run that ended by itself.
    const ProcessResult run = co_await ProcessRunner::instance().run(
        findOpenssl().value_or(QStringLiteral("openssl")), arguments, ArcaSettings::instance().signingTimeLimit);
    if (!run.started)
        throw ArcaFailure(QStringLiteral("No se encontró el programa openssl, que firma el pedido de acceso a ARCA. "
                                         "Instalalo y volvé a intentar. Detalle: ") + run.errorText);
    if (run.timedOut)
        throw ArcaFailure(QStringLiteral("openssl no terminó a tiempo al firmar el pedido de acceso a ARCA. Volvé a intentar."));
    if (run.crashed)
        throw ArcaFailure(QStringLiteral("openssl se cerró inesperadamente al firmar el pedido de acceso a ARCA: ") + run.errorText);
    if (const auto failure = explainOpensslFailure(run.exitCode, QString::fromLocal8Bit(run.standardError)))
        throw ArcaFailure(*failure);

    QFile cms(cmsPath);
    // An exit code of 0 alone is not taken as proof that a signature was written.
    if (!cms.exists())
        throw ArcaFailure(QStringLiteral("No se pudo firmar el comprobante: no se generó la firma. Revisá que el certificado "
                                         "(.crt) y la clave (.key) estén bien cargados en Facturación."));
    if (!cms.open(QIODevice::ReadOnly))
        throw ArcaFailure(QStringLiteral("No se pudo leer la firma del pedido de acceso a ARCA: ") + cms.errorString());
    // The whole signature is in memory before the folder goes. A failed read gives empty bytes,
    // which the next check turns down.
    const QByteArray signature = cms.readAll();
    if (const auto problem = checkCmsSignature(signature))
        throw ArcaFailure(*problem);
    co_return signature;
}
