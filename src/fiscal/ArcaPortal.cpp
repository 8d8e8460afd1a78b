/*
 * Opens the configured portal address through LinkOpener if it is valid and not empty.
 */
#include "ArcaPortal.h"

#include "ArcaSettings.h"

#include "app/LinkOpener.h"

void openArcaPortal()
{
    const QUrl portal = ArcaSettings::instance().portalUrl;
    if (portal.isValid() && !portal.isEmpty())
        LinkOpener::instance().open(portal);
}
