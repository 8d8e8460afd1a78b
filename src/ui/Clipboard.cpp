/*
 * Routes copying and pasting through one process-wide object that can be replaced, with the system
 * clipboard as the fallback.
 */
#include "Clipboard.h"

#include "data/ProcessInstance.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

ProcessInstance<Clipboard> installedClipboard;

} // namespace

Clipboard &Clipboard::instance()
{
    return installedClipboard.installedOr([] { return SystemClipboard(); });
}

void Clipboard::setInstance(Clipboard *clipboard)
{
    installedClipboard.setInstance(clipboard);
}

// Qt's clipboard needs a QGuiApplication to exist.
void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}
