#pragma once

#include "webstore/StoreSite.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class QWidget;
class ShellState;

// What the "Mi Tienda" panel shows.
struct MyStoreState
{
    bool autoSyncEnabled = false;
    bool busy = false;
    bool loading = true;
    std::optional<SiteStatus> siteStatus;
    std::optional<QString> publishedUrlFallback;
    qint64 productCount = 0;
    QList<QJsonObject> builderSites;
    std::optional<QString> selectedSiteId;

    bool linked() const { return siteStatus && siteStatus->linked(); }
    // The site's public address, else the account server's; empty when neither is known.
    QString siteUrl() const;
};

// The operations of the "Mi Tienda" panel over its state. Every state change is announced by
// changed(); a closed panel (its view gone) ignores the end of an operation and shows nothing.
// The automatic sync switch is turned on only when this computer becomes linked (a session
// stored, a store created, a site linked): a refresh never overrides the user's "off".
class MyStorePanel final : public QObject
{
    Q_OBJECT

public:
    using Operation = std::function<QCoro::Task<BuilderResult>()>;

    MyStorePanel(ShellState &shell, QWidget *view);

    const MyStoreState &state() const { return m_state; }

    // Reads the switch and the product count, then a silent refresh.
    QCoro::Task<> loadMyStorePanel();
    // Asks the builder for the site's state; the message is shown unless silent. Does nothing
    // while busy.
    QCoro::Task<> refreshSiteStatus(bool silent = false);
    // Runs the operation while busy, shows its message and refreshes silently; does nothing
    // while busy. With linksOnSuccess a success switches the automatic sync on.
    QCoro::Task<BuilderResult> runPanelAction(Operation operation, bool linksOnSuccess = false);

    // The switch: the new value at once, then stored.
    void setAutoSyncEnabled(bool enabled);
    // Stores the switch in the settings record when it differs. False when that failed.
    bool saveAutoSyncSetting();
    void enableAutoSyncIfOff();

    QCoro::Task<> openSiteEditor();
    void openPublishedSite();
    void copySiteLink();
    void selectSite(const QString &siteId);
    // The site templates, loaded while busy (empty on failure).
    QCoro::Task<QList<QJsonObject>> loadTemplates();

    // The panel's actions.
    QCoro::Task<> linkChosenSite();
    QCoro::Task<> createStore(QString name, QString slug, QString templateKey);
    QCoro::Task<> submitDomain(QString domain);
    QCoro::Task<> runCatalogSyncNow();
    QCoro::Task<> importOrdersNow();

    static bool canRunCatalogSync();
    static bool canImportOrders();

Q_SIGNALS:
    void changed();

private:
    void setBusy(bool busy);
    // Runs the operation with the switch saved and the panel busy; none while another runs or
    // when the panel went away meanwhile.
    QCoro::Task<std::optional<BuilderResult>> runWhileBusy(Operation operation,
                                                           QString failurePrefix);
    // Green on success, red on failure, orange for a warning.
    void showStoreSnack(const QString &message, bool success, bool warning = false);
    // Starts the catalogue push in the background; its message is shown when it ends.
    QCoro::Task<> runBackgroundCatalogSync();

    ShellState &m_shell;
    QPointer<QWidget> m_view;
    MyStoreState m_state;
};
