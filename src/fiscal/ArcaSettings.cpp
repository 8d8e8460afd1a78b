#include "ArcaSettings.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<const ArcaSettings> installedSettings;

} // namespace

const ArcaSettings &ArcaSettings::instance()
{
    return installedSettings.installedOr([] { return ArcaSettings(); });
}

void ArcaSettings::setInstance(const ArcaSettings *settings)
{
    installedSettings.setInstance(settings);
}
