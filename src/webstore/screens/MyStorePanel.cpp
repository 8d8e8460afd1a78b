/*
 * Carries out the operations of the store panel and keeps the state the screen draws from. An
 * action goes through runPanelAction(), which lets runWhileBusy() run it under the busy flag,
 * shows the result and then refreshes the site status. While the flag is set, a further action or
 * refresh returns without doing anything. Code that resumes after a wait checks a QPointer to the
 * panel before touching its state. The catalogue push and the order import come from outside, and
 * canRunCatalogSync() and canImportOrders() tell whether they are there.
 */
#include "MyStorePanel.h"

#include "webstore/StoreTexts.h"
#include "webstore/WebOrderImport.h"

#include "app/LinkOpener.h"
#include "app/ShellState.h"
#include "catalog/editor/WebStoreChannel.h"
#include "cloud/BuilderAccount.h"
#include "cloud/StoreStatus.h"
#include "data/ProductQueries.h"
#include "ui/Clipboard.h"
#include "ui/SnackBar.h"

#include <QUrl>
#include <QWidget>

namespace {

QCoro::Task<BuilderResult> catalogSync()
{
    // Asked again when the operation runs: the button's state dates from the last time the screen
    // was drawn.
    if (!canManageWebStore())
        co_return BuilderResult::failure(webStoreManageRefusal());
    const ChannelResult result = co_await WebStoreChannel::installed()->runCatalogSync();
    co_return BuilderResult{result.success, result.message, 0, std::nullopt, result.warning};
}

QCoro::Task<BuilderResult> orderImport()
{
    if (!canManageWebStore())
        co_return BuilderResult::failure(webStoreManageRefusal());
    // The first call gives the importer, the second runs it; importOrdersNow() has checked that
    // there is one.
    co_return co_await webOrderImport()();
}

} // namespace

QString MyStoreState::siteUrl() const
{
    // An empty public address counts as unknown, so a status without one falls through to the
    // fallback.
    if (siteStatus && !siteStatus->publicUrl.isEmpty())
        return siteStatus->publicUrl;
    return publishedUrlFallback.value_or(QString());
}

MyStorePanel::MyStorePanel(ShellState &shell, QWidget *view)
    : QObject(view), m_shell(shell), m_view(view)
{
}

bool MyStorePanel::canRunCatalogSync()
{
    return WebStoreChannel::installed() != nullptr;
}

bool MyStorePanel::canImportOrders()
{
    return bool(webOrderImport());
}

void MyStorePanel::setBusy(bool busy)
{
    m_state.busy = busy;
    Q_EMIT changed();
}

void MyStorePanel::showStoreSnack(const QString &message, bool success, bool warning)
{
    // A push that succeeded with a warning is shown as a warning, since that flag is tested first.
    if (m_view && m_view->isVisible() && !message.isEmpty())
        showSnackBar(m_view, message,
                     warning   ? SnackKind::Warning
                     : success ? SnackKind::Success
                               : SnackKind::Error);
}

QCoro::Task<> MyStorePanel::loadMyStorePanel()
{
    try {
        m_state.autoSyncEnabled = m_shell.settings().loadOrCreateSettings().builderSyncCatalog;
    } catch (const std::exception &) {
    }
    try {
        m_state.productCount = countAllProducts(m_shell.database());
    } catch (const std::exception &) {
        m_state.productCount = 0;
    }
    // The cards can appear now with the local values; the site status follows when the request
    // ends.
    m_state.loading = false;
    Q_EMIT changed();
    co_await refreshSiteStatus(true);
}

bool MyStorePanel::saveAutoSyncSetting()
{
    try {
        // The record is loaded afresh and only this field changed, so settings saved elsewhere in
        // the meantime are kept.
        BusinessProfile profile = m_shell.settings().loadOrCreateSettings();
        if (profile.builderSyncCatalog == m_state.autoSyncEnabled)
            return true;
        profile.builderSyncCatalog = m_state.autoSyncEnabled;
        m_shell.settings().saveSettings(profile);
        m_shell.businessProfile().invalidate();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void MyStorePanel::setAutoSyncEnabled(bool enabled)
{
    m_state.autoSyncEnabled = enabled;
    Q_EMIT changed();
    // After a failed save the switch keeps the new value, and the next refresh or operation tries
    // to store it again through saveAutoSyncSetting().
    if (!saveAutoSyncSetting())
        showStoreSnack(QStringLiteral("No se pudo guardar la sincronización automática."), false);
}

void MyStorePanel::enableAutoSyncIfOff()
{
    // With the switch already on, nothing is announced or written.
    if (m_state.autoSyncEnabled)
        return;
    m_state.autoSyncEnabled = true;
    Q_EMIT changed();
    saveAutoSyncSetting();
}

QCoro::Task<> MyStorePanel::refreshSiteStatus(bool silent)
{
    if (m_state.busy)
        co_return;
    const QPointer<MyStorePanel> alive(this);
    saveAutoSyncSetting();
    setBusy(true);
    SiteStatus status;
    QList<QJsonObject> sites;
    std::optional<QString> fallback;
    try {
        status = co_await fetchSiteStatus();
        // The list of sites is needed only to choose one, thus only when the status is good and no
        // site is linked.
        if (alive && status.ok && !status.linked())
            sites = co_await listBuilderSites();
        if (alive && !status.publicUrl.isEmpty())
            fallback = status.publicUrl;
        else if (alive)
            fallback = co_await fetchStoreStatus();
    } catch (const std::exception &e) {
        status = SiteStatus();
        status.message = QStringLiteral("No se pudo actualizar el estado del sitio: ")
                         + QString::fromUtf8(e.what());
    }
    if (!alive)
        co_return;
    // The flag is set directly and not through setBusy(), so that one changed() announces the
    // whole new state at once.
    m_state.busy = false;
    m_state.siteStatus = status;
    m_state.builderSites = sites;
    // The choice belonged to the previous list.
    m_state.selectedSiteId.reset();
    m_state.publishedUrlFallback = fallback;
    Q_EMIT changed();
    // Not awaited: the refresh ends while the push goes on. canRunCatalogSync() guards the pointer
    // that runBackgroundCatalogSync() dereferences.
    if (status.ok && status.linked() && canRunCatalogSync())
        static_cast<void>(runBackgroundCatalogSync());
    if (!silent)
        showStoreSnack(status.message, status.ok);
}

QCoro::Task<> MyStorePanel::runBackgroundCatalogSync()
{
    const QPointer<MyStorePanel> alive(this);
    const ChannelResult result = co_await WebStoreChannel::installed()->runCatalogSync();
    if (alive)
        showStoreSnack(result.message, result.success, result.warning);
}

// Operation and prefix are taken by value, so they live in the coroutine as long as the operation
// runs. An exception becomes a failed result with the prefix before its text, and the busy flag is
// cleared in that case too.
QCoro::Task<std::optional<BuilderResult>> MyStorePanel::runWhileBusy(Operation operation,
                                                                     QString failurePrefix)
{
    if (m_state.busy)
        co_return std::nullopt;
    const QPointer<MyStorePanel> alive(this);
    saveAutoSyncSetting();
    setBusy(true);
    BuilderResult result;
    try {
        result = co_await operation();
    } catch (const std::exception &e) {
        result = BuilderResult::failure(failurePrefix + QString::fromUtf8(e.what()));
    }
    if (!alive)
        co_return std::nullopt;
    setBusy(false);
    co_return result;
}

QCoro::Task<BuilderResult> MyStorePanel::runPanelAction(Operation operation, bool linksOnSuccess)
{
    const QString failurePrefix = QStringLiteral("No se pudo completar la operación: ");
    const std::optional<BuilderResult> result = co_await runWhileBusy(operation, failurePrefix);
    if (!result)
        co_return BuilderResult::failure(QString());
    if (result->ok && linksOnSuccess)
        enableAutoSyncIfOff();
    showStoreSnack(result->message, result->ok, result->warning);
    // The refresh comes after runWhileBusy() has cleared the flag; while busy it would return at
    // once.
    co_await refreshSiteStatus(true);
    co_return *result;
}

QCoro::Task<> MyStorePanel::openSiteEditor()
{
    const Operation fetch = fetchEditorLink;
    const QString failurePrefix = QStringLiteral("No se pudo abrir el editor: ");
    const std::optional<BuilderResult> result = co_await runWhileBusy(fetch, failurePrefix);
    if (!result)
        co_return;
    if (!result->ok) {
        showStoreSnack(result->message, false);
        co_return;
    }
    const QString url = result->url.value_or(QString());
    if (!isWebAddress(url) || !LinkOpener::instance().open(QUrl(url)))
        showStoreSnack(QStringLiteral("No se pudo abrir el navegador (%1).").arg(url), false);
}

void MyStorePanel::openPublishedSite()
{
    const QString url = m_state.siteUrl();
    // The tests run left to right, so nothing is opened without the permission and a web address.
    if (!hasPermission(QStringLiteral("webstore.view")) || !isWebAddress(url)
        || !LinkOpener::instance().open(QUrl(url)))
        showStoreSnack(QStringLiteral("No se pudo abrir la URL del sitio."), false);
}

void MyStorePanel::copySiteLink()
{
    const QString url = m_state.siteUrl();
    if (url.isEmpty() || !hasPermission(QStringLiteral("webstore.view")))
        return;
    Clipboard::instance().setText(url);
    showStoreSnack(QStringLiteral("Link copiado: ") + url, true);
}

void MyStorePanel::selectSite(const QString &siteId)
{
    m_state.selectedSiteId = siteId;
    Q_EMIT changed();
}

QCoro::Task<QList<QJsonObject>> MyStorePanel::loadTemplates()
{
    const QPointer<MyStorePanel> alive(this);
    setBusy(true);
    const QList<QJsonObject> templates = co_await listSiteTemplates();
    if (alive)
        setBusy(false);
    co_return templates;
}

QCoro::Task<> MyStorePanel::linkChosenSite()
{
    if (!m_state.selectedSiteId)
        co_return;
    // Copied into the operation, as the refresh at the end clears selectedSiteId.
    const QString siteId = *m_state.selectedSiteId;
    const Operation link = [siteId] { return linkBuilderSite(siteId); };
    co_await runPanelAction(link, true);
}

QCoro::Task<> MyStorePanel::createStore(QString name, QString slug, QString templateKey)
{
    const Operation create = [name, slug, templateKey] {
        return createStoreSite(name, slug, templateKey);
    };
    co_await runPanelAction(create, true);
}

QCoro::Task<> MyStorePanel::submitDomain(QString domain)
{
    const QString trimmed = domain.trimmed();
    if (trimmed.isEmpty() || m_state.busy)
        co_return;
    const Operation add = [trimmed] { return addSiteDomain(trimmed); };
    co_await runPanelAction(add, false);
}

QCoro::Task<> MyStorePanel::runCatalogSyncNow()
{
    if (canRunCatalogSync()) {
        const Operation sync = catalogSync;
        co_await runPanelAction(sync, false);
    }
}

QCoro::Task<> MyStorePanel::importOrdersNow()
{
    if (canImportOrders()) {
        const Operation import = orderImport;
        co_await runPanelAction(import, false);
    }
}
