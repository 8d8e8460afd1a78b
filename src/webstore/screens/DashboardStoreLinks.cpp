/*
 * Opens the published store or its editor in the browser from the dashboard. Both coroutines fetch
 * an address from the cloud, hand it to openWebAddress() and report a refusal or failure through
 * tell(). They keep the screen in a QPointer, as it may be destroyed while a request runs.
 */
#include "DashboardStoreLinks.h"

#include "webstore/StoreSite.h"
#include "webstore/StoreTexts.h"

#include "app/ShellState.h"
#include "cloud/StoreStatus.h"
#include "app/LinkOpener.h"
#include "ui/SnackBar.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {

void tell(const QPointer<QWidget> &screen, const QString &text)
{
    if (screen)
        showSnackBar(screen, text, SnackKind::Error);
}

bool openWebAddress(const QString &url)
{
    // The check comes first, so text that is not a web address never reaches the browser.
    return isWebAddress(url) && LinkOpener::instance().open(QUrl(url));
}

} // namespace

QCoro::Task<> openPublishedStore(QWidget *screen)
{
    const QPointer<QWidget> alive(screen);
    const QString none =
        QStringLiteral("Todavía no tenés una tienda publicada. Creala desde Mi Tienda.");
    if (!hasPermission(QStringLiteral("webstore.view"))) {
        tell(alive, none);
        co_return;
    }
    const SiteStatus status = co_await fetchSiteStatus();
    if (!status.ok) {
        tell(alive, status.message);
        co_return;
    }
    QString url = status.publicUrl;
    // The second request runs only when the site status has no public address.
    if (url.isEmpty())
        url = (co_await fetchStoreStatus()).value_or(QString());
    if (!alive)
        co_return;
    if (!openWebAddress(url))
        tell(alive, none);
}

QCoro::Task<> openEditorFromDashboard(QWidget *screen)
{
    const QPointer<QWidget> alive(screen);
    const BuilderResult result = co_await fetchEditorLink();
    if (!alive)
        co_return;
    const QString url = result.url.value_or(QString());
    if (!result.ok || url.isEmpty()) {
        tell(alive, result.message);
        co_return;
    }
    if (!openWebAddress(url))
        tell(alive, QStringLiteral("No se pudo abrir el navegador (%1).").arg(url));
}
