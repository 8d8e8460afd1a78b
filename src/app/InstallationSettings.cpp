/*
 * Turns the deployment's JSON file into a settings record and gives the process a single shared
 * one. The first use through instance() goes from locateFile() to fromFile(), unless a replacement
 * has been installed with setInstance(). A failed read does not throw: the record comes back with
 * its defaults and a message in problem, so whoever needs a value has to allow for its being
 * empty.
 */
#include "InstallationSettings.h"

#include "data/KnownFolders.h"
#include "data/ProcessInstance.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

const QString kFileName = QStringLiteral("installation.json");
ProcessInstance<const InstallationSettings> installedSettings;

} // namespace

InstallationSettings InstallationSettings::fromFile(const QString &path)
{
    InstallationSettings settings;
    QFile file(path);
    // An empty path is what locateFile() returns when it finds nothing, so a missing file and one
    // that cannot be opened share this message. It names the bare file name because there may be
    // no path to show.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        settings.problem = QStringLiteral("No se encontró el archivo de instalación %1.").arg(kFileName);
        return settings;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // JSON that parses but has a list at its root is refused too. No member has been copied yet,
    // so a damaged file never leaves a half-filled record.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        settings.problem = QStringLiteral("El archivo de instalación %1 está dañado.").arg(path);
        return settings;
    }
    const QJsonObject values = document.object();
    // A missing member and one of another type both become the empty text: a PIN written as the
    // number 1234, without quotes, reads as empty.
    const auto text = [&](const char *key) { return values.value(QLatin1String(key)).toString(); };
    settings.defaultAdminEmail = text("defaultAdminEmail");
    settings.defaultAdminPassword = text("defaultAdminPassword");
    settings.defaultAdminPin = text("defaultAdminPin");
    settings.recoveryVerifyingKey = text("recoveryVerifyingKey");
    settings.googleClientId = text("googleClientId");
    settings.googleClientSecret = text("googleClientSecret");
    settings.googleAuthorizationUrl = text("googleAuthorizationUrl");
    settings.googleTokenUrl = text("googleTokenUrl");
    settings.googleUserInfoUrl = text("googleUserInfoUrl");
    settings.cloudServerUrl = text("cloudServerUrl");
    settings.cloudApiBaseUrl = text("cloudApiBaseUrl");
    settings.storeBuilderApiUrl = text("storeBuilderApiUrl");
    settings.cloudAccountKey = text("cloudAccountKey");
    // Trimmed so that a text of blanks alone counts as empty, which means not used.
    settings.invoiceOwnPostalCode = text("invoiceOwnPostalCode").trimmed();
    settings.invoiceSupplierNoiseWord = text("invoiceSupplierNoiseWord").trimmed();
    settings.storeBuilderBootstrapKey = text("storeBuilderBootstrapKey");
    settings.storeBuilderWebHost = text("storeBuilderWebHost");
    settings.storeBuilderBaseDomain = text("storeBuilderBaseDomain");
    settings.vendorWebUrl = text("vendorWebUrl");
    // Replaces a default only when the file gives a text that is not blank. Assigning directly, as
    // for the members above, would wipe the default whenever the member is missing.
    const auto address = [&](const char *key, QString &value) {
        const QString given = text(key).trimmed();
        if (!given.isEmpty())
            value = given;
    };
    address("cloudServerPlaceholderHost", settings.cloudServerPlaceholderHost);
    address("arcaWsaaTestingUrl", settings.arcaWsaaTestingUrl);
    address("arcaWsaaProductionUrl", settings.arcaWsaaProductionUrl);
    address("arcaWsfeTestingUrl", settings.arcaWsfeTestingUrl);
    address("arcaWsfeProductionUrl", settings.arcaWsfeProductionUrl);
    address("arcaQrBaseUrl", settings.arcaQrBaseUrl);
    address("arcaPortalUrl", settings.arcaPortalUrl);
    address("whatsAppHost", settings.whatsAppHost);
    address("geocoderSearchUrl", settings.geocoderSearchUrl);
    address("mapsSearchUrl", settings.mapsSearchUrl);
    address("geminiApiBaseUrl", settings.geminiApiBaseUrl);
    address("groqApiBaseUrl", settings.groqApiBaseUrl);
    address("openRouterApiBaseUrl", settings.openRouterApiBaseUrl);
    return settings;
}

QString InstallationSettings::locateFile()
{
    const QDir executable(KnownFolders::instance().executableFolder());
    QStringList candidates = {executable.filePath(kFileName),
                              executable.filePath(QStringLiteral("assets/") + kFileName)};
#ifdef VENDRIX_ASSETS_DIR
    candidates.append(QDir(QStringLiteral(VENDRIX_ASSETS_DIR)).filePath(kFileName));
#endif
    // Only existence is tested, in list order. A damaged file beside the executable is therefore
    // the one returned, and fromFile() reports it; the later candidates are not tried.
    for (const QString &candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return QString();
}

const InstallationSettings &InstallationSettings::instance()
{
    return installedSettings.installedOr([] { return fromFile(locateFile()); });
}

void InstallationSettings::setInstance(const InstallationSettings *settings)
{
    installedSettings.setInstance(settings);
}
