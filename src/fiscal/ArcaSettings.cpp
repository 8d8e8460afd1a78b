#include "ArcaSettings.h"

#include "app/InstallationSettings.h"

namespace {

const ArcaSettings *installedSettings = nullptr;

} // namespace

ArcaSettings ArcaSettings::fromInstallation(const InstallationSettings &installation)
{
    ArcaSettings settings;
    settings.wsaaTestingUrl = QUrl(installation.arcaWsaaTestingUrl);
    settings.wsaaProductionUrl = QUrl(installation.arcaWsaaProductionUrl);
    settings.wsfeTestingUrl = QUrl(installation.arcaWsfeTestingUrl);
    settings.wsfeProductionUrl = QUrl(installation.arcaWsfeProductionUrl);
    settings.qrBaseUrl = installation.arcaQrBaseUrl;
    return settings;
}

const ArcaSettings &ArcaSettings::instance()
{
    if (installedSettings)
        return *installedSettings;
    static const ArcaSettings fromFile = fromInstallation(InstallationSettings::instance());
    return fromFile;
}

void ArcaSettings::setInstance(const ArcaSettings *settings)
{
    installedSettings = settings;
}
