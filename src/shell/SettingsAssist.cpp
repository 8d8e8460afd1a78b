/*
 * Keeps the assist for the whole process in one holder that both static methods go through.
 */
#include "SettingsAssist.h"

#include "data/ProcessInstance.h"

namespace {

ProcessInstance<SettingsAssist> installedAssist;

} // namespace

SettingsAssist *SettingsAssist::instance()
{
    return installedAssist.installed();
}

void SettingsAssist::setInstance(SettingsAssist *assist)
{
    installedAssist.setInstance(assist);
}
