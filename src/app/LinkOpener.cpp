/*
 * Hands links to the desktop through QDesktopServices, behind a process-wide opener that can be
 * replaced by another implementation of the same interface.
 */
#include "LinkOpener.h"

#include "data/ProcessInstance.h"

#include <QDesktopServices>

namespace {

ProcessInstance<LinkOpener> installedOpener;

} // namespace

LinkOpener &LinkOpener::instance()
{
    return installedOpener.installedOr([] { return DesktopLinkOpener(); });
}

void LinkOpener::setInstance(LinkOpener *opener)
{
    installedOpener.setInstance(opener);
}

bool DesktopLinkOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
