/*
 * Gives the process one replaceable link opener, falling back to Qt's desktop services.
 */
#include "LinkOpener.h"

#include <QDesktopServices>

namespace {

LinkOpener *installedOpener = nullptr;

} // namespace

LinkOpener &LinkOpener::instance()
{
    static DesktopLinkOpener desktop;
    return installedOpener ? *installedOpener : desktop;
}

void LinkOpener::setInstance(LinkOpener *opener)
{
    // Kept without taking ownership; null brings the desktop opener back.
    installedOpener = opener;
}

bool DesktopLinkOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
