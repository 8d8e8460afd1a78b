#include "SettingsAssist.h"

namespace {

SettingsAssist *installedAssist = nullptr;

} // namespace

SettingsAssist *SettingsAssist::instance()
{
    return installedAssist;
}

void SettingsAssist::setInstance(SettingsAssist *assist)
{
    installedAssist = assist;
}
