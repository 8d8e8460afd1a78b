/*
 * Builds the ARCA settings from the installation settings and gives the process one shared set,
 * which setInstance can replace. The time limits are not read from the installation; they keep the
 * defaults declared in the struct.
 */
#include "ArcaSettings.h"

#include "app/InstallationSettings.h"
#include "data/ProcessInstance.h"

namespace {

ProcessInstance<const ArcaSettings> installedSettings;

} // namespace

ArcaSettings ArcaSettings::fromInstallation(const InstallationSettings &installation)
{
    ArcaSettings settings;
    settings.wsaaTestingUrl = QUrl(installation.arcaWsaaTestingUrl);
    settings.wsaaProductionUrl = QUrl(installation.arcaWsaaProductionUrl);
    settings.wsfeTestingUrl = QUrl(installation.arcaWsfeTestingUrl);
    settings.wsfeProductionUrl = QUrl(installation.arcaWsfeProductionUrl);
    settings.qrBaseUrl = installation.arcaQrBaseUrl;
    settings.portalUrl = QUrl(installation.arcaPortalUrl);
    return settings;
}

const ArcaSettings &ArcaSettings::instance()
{
    // The function is called only if no settings were installed, so an installed set does not
    // depend on the installation settings.
    return installedSettings.installedOr([] { return fromInstallation(InstallationSettings::instance()); });
}

void ArcaSettings::setInstance(const ArcaSettings *settings)
{
    installedSettings.setInstance(settings);
}
