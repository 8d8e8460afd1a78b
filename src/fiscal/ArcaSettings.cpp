#include "ArcaSettings.h"

namespace {

const ArcaSettings *installedSettings = nullptr;

} // namespace

const ArcaSettings &ArcaSettings::instance()
{
    static const ArcaSettings defaults;
    return installedSettings ? *installedSettings : defaults;
}

void ArcaSettings::setInstance(const ArcaSettings *settings)
{
    installedSettings = settings;
}
