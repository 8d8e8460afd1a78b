/*
 * Makes a private key and a certificate request for a shop by running openssl twice, and judges a
 * point of sale against the ones ARCA lists. Generation checks the CUIT, finds openssl, prepares
 * the folders and reserves the key file before the first run; the key must come before the
 * request, which is made from it. A step that fails ends the run with an error text in the result
 * and no paths. The verdict and the check profile serve the later stage, once a certificate is at
 * hand, and share no state with the generation.
 */
#include "CertificateRequest.h"

#include "fiscal/ArcaClient.h"
#include "fiscal/PointOfSaleTexts.h"

#include "app/ProcessRunner.h"
#include "app/TextFormat.h"
#include "data/KnownFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

namespace {

// Given to each openssl run separately, so the key and the request have 60 seconds apiece.
constexpr std::chrono::seconds kOpensslTimeLimit{60};

QString escapedSubjectValue(QString value)
{
    // The backslash goes first: done later, it would double the backslashes that the other two
    // replacements insert. "A/B+C" becomes "A\/B\+C".
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('/'), QLatin1String("\\/"));
    value.replace(QLatin1Char('+'), QLatin1String("\\+"));
    return value;
}

// "_CUIT" when no key of that name exists, else "_CUIT_" and a time stamp that is free.
QString freeStem(const QString &keyFolder, const QString &digits)
{
    // For the digits 20123456786 the first name tried is privada_20123456786.key.
    const QString plain = QStringLiteral("_") + digits;
    if (!QFileInfo::exists(keyFolder + QStringLiteral("/privada") + plain + QStringLiteral(".key")))
        return plain;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The first pass uses the bare stamp, later ones add -1, -2 and so on, so a second key made
    // within the same second still gets a name of its own.
    for (int n = 0;; ++n) {
        const QString stem = plain + QLatin1Char('_') + stamp + (n ? QStringLiteral("-%1").arg(n) : QString());
        if (!QFileInfo::exists(keyFolder + QStringLiteral("/privada") + stem + QStringLiteral(".key")))
            return stem;
    }
}

QString errorOutput(const ProcessResult &result)
{
    // What openssl wrote itself comes first; the runner's text fills in when standard error is
    // empty.
    const QString output = QString::fromUtf8(result.standardError).trimmed();
    return output.isEmpty() ? result.errorText : output;
}

QString failureText(int number, const QString &reason)
{
    // The reason is inserted last, so a percent sign followed by a digit in it is not taken for a
    // place marker.
    return QStringLiteral("El punto de venta %1 %2").arg(number).arg(reason);
}

} // namespace

QString certificateSubject(const QString &name, const QString &cuitDigits)
{
    const QString trimmed = name.trimmed();
    const QString subject = escapedSubjectValue(trimmed.isEmpty() ? QStringLiteral("Comercio POS") : trimmed);
    // Both values are filled in by one call, so a name that contains "%2" stays as typed.
    // "Kiosco/Bar" with 20123456786 gives /C=AR/O=Kiosco\/Bar/CN=Kiosco\/Bar POS/serialNumber=CUIT
    // 20123456786.
    return QStringLiteral("/C=AR/O=%1/CN=%1 POS/serialNumber=CUIT %2").arg(subject, cuitDigits);
}

// The parameters are taken by value: the coroutine is suspended while openssl runs, and a
// reference could outlive the caller's string.
QCoro::Task<KeyAndCsrResult> generateKeyAndCsr(QString name, QString cuit)
{
    KeyAndCsrResult result;
    const QString digits = digitsOnly(cuit);
    // The count is taken after digitsOnly, and these same digits go into the file names and the
    // subject further down.
    if (digits.size() != 11) {
        result.error = QStringLiteral("El CUIT debe contener exactamente 11 dígitos numéricos.");
        co_return result;
    }
    const std::optional<QString> openssl = ArcaClient::findOpenssl();
    if (!openssl) {
        result.error = QStringLiteral(
            "No se encontró OpenSSL en el equipo para la firma criptográfica.\n"
            "Instalá Git for Windows o usá el Modo Cloud de Vendrix.");
        co_return result;
    }
    const KnownFolders &folders = KnownFolders::instance();
    const QString keyFolder = folders.documents() + QStringLiteral("/arca_certs");
    if (!QDir().mkpath(keyFolder)) {
        result.error = QStringLiteral("Excepción al generar certificados: no se pudo crear la carpeta ") + keyFolder;
        co_return result;
    }
    // mkpath also succeeds when the folder already exists, so the owner-only mode is set on every
    // run and not just on the first.
    QFile::setPermissions(keyFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString downloads = folders.downloads();
    const QString csrFolder = !downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : keyFolder;
    const QString stem = freeStem(keyFolder, digits);
    const QString keyPath = keyFolder + QStringLiteral("/privada") + stem + QStringLiteral(".key");
    const QString csrPath = csrFolder + QStringLiteral("/pedido_arca") + stem + QStringLiteral(".csr");

    // The key file exists owner-only before openssl writes into it.
    QFile placeholder(keyPath);
    // NewOnly makes the open fail when the file exists, so a key that appeared after freeStem
    // looked ends in an error instead of being truncated.
    if (!placeholder.open(QIODevice::NewOnly | QIODevice::WriteOnly)
        || !placeholder.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        result.error = QStringLiteral("Excepción al generar certificados: ") + placeholder.errorString();
        co_return result;
    }
    placeholder.close();

    ProcessRunner &runner = ProcessRunner::instance();
    // The argument lists are built before each co_await: GCC cannot keep a braced list of
    // literals across one.
    const QStringList keyArguments{QStringLiteral("genrsa"), QStringLiteral("-out"), keyPath, QStringLiteral("2048")};
    const ProcessResult key = co_await runner.run(*openssl, keyArguments, kOpensslTimeLimit);
    // The placeholder already exists, so finding the file proves nothing; only a size above zero
    // shows that a key was written.
    if (!key.started || key.exitCode != 0 || QFileInfo(keyPath).size() == 0) {
        // Left behind, the empty placeholder would occupy the stem and push the next try to a
        // time-stamped name.
        QFile::remove(keyPath);
        result.error = QStringLiteral("Error al generar la clave privada: ") + errorOutput(key);
        co_return result;
    }
    // With -utf8 openssl reads the subject as UTF-8, which names with accents or "ñ" need; by
    // default it takes the values as ASCII.
    const QStringList requestArguments{QStringLiteral("req"),  QStringLiteral("-new"),
                                       QStringLiteral("-utf8"), QStringLiteral("-key"),
                                       keyPath,                 QStringLiteral("-subj"),
                                       certificateSubject(name, digits), QStringLiteral("-out"),
                                       csrPath};
    const ProcessResult request = co_await runner.run(*openssl, requestArguments, kOpensslTimeLimit);
    // No placeholder was made for the request, so its existence is enough here. The key file stays
    // on a failure, and the next run therefore picks another stem.
    if (!request.started || request.exitCode != 0 || !QFileInfo::exists(csrPath)) {
        result.error = QStringLiteral("Error al generar la solicitud CSR: ") + errorOutput(request);
        co_return result;
    }
    // Set only after both runs succeeded, so the paths are filled in whenever ok is true.
    result.ok = true;
    result.keyPath = keyPath;
    result.csrPath = csrPath;
    result.csrFolder = csrFolder;
    co_return result;
}

PointOfSaleVerdict pointOfSaleVerdict(const QList<ArcaPointOfSale> &points, int number)
{
    PointOfSaleVerdict verdict;
    const auto point = std::find_if(points.begin(), points.end(),
                                    [number](const ArcaPointOfSale &p) { return p.number == number; });
    if (point == points.end()) {
        // With 5 and 2 listed and 1 asked for, available becomes 2, 5 and the message ends in "En
        // ARCA tenés: 2, 5."
        for (const ArcaPointOfSale &p : points)
            verdict.available.append(p.number);
        std::sort(verdict.available.begin(), verdict.available.end());
        QStringList numbers;
        for (const int n : verdict.available)
            numbers.append(QString::number(n));
        // An empty list has no alternatives to name, so it gets a sentence of its own.
        verdict.message = points.isEmpty()
            ? QStringLiteral("No hay ningún punto de venta de Web Services habilitado para este CUIT.")
            : failureText(number, QStringLiteral("no está habilitado. En ARCA tenés: ") + numbers.join(QStringLiteral(", "))
                                      + QLatin1Char('.'));
        return verdict;
    }
    const std::optional<QString> unusable = unusablePointOfSaleText(*point);
    // The helper returns a reason when the point does not serve, so an empty optional is the good
    // case.
    verdict.verified = !unusable;
    verdict.message = unusable.value_or(failureText(number, QStringLiteral("está habilitado y activo.")));
    return verdict;
}

BusinessProfile wizardCheckProfile(const QString &name, const QString &cuit, int pointOfSale, bool production,
                                   const QString &keyPath, const QString &certificatePath)
{
    // Fields not assigned below keep the values that initBusinessProfile gives them.
    BusinessProfile profile = initBusinessProfile();
    profile.businessName = name.trimmed();
    // "20-12345678-6" becomes "20123456786"; characters other than hyphens and outer spaces are
    // kept.
    profile.taxId = cuit.trimmed().remove(QLatin1Char('-'));
    profile.enableArcaBilling = true;
    profile.pointOfSale = pointOfSale;
    profile.isProduction = production;
    profile.certificatePath = certificatePath;
    profile.privateKeyPath = keyPath;
    return profile;
}
