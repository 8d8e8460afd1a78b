/*
 * Holds the dashboard's web-store actions in one file-local ProcessInstance, which both static
 * methods go through.
 */
#include "DashboardStoreActions.h"

#include "data/ProcessInstance.h"

namespace {
ProcessInstance<DashboardStoreActions> installedActions;
}

DashboardStoreActions *DashboardStoreActions::installed()
{
    return installedActions.installed();
}

void DashboardStoreActions::setInstance(DashboardStoreActions *actions)
{
    installedActions.setInstance(actions);
}
