/*
 * Shows the marketplace as a stack of progress, error and tab pages. The first show starts
 * loadMeliStatus, which sets the status fields, and showState turns those fields into the visible
 * page and the accounts tab's content. The other tabs load when first selected, over the client
 * held by the shared session. Linking and unlinking start from signals of the accounts tab, and
 * both run as coroutines that check the screen still exists before touching it after a wait.
 */
#include "MarketplaceScreen.h"

#include "MeliAccountsTab.h"
#include "marketplace/MeliBridge.h"
#include "marketplace/MeliLinkPolling.h"
#include "MeliPublicationsTab.h"
#include "MeliQuestionsTab.h"
#include "MeliSalesTab.h"
#include "MeliScreenParts.h"
#include "marketplace/MeliScreenSession.h"

#include "data/MessageError.h"
#include "ui/ConfirmDialog.h"
#include "ui/GuideKeys.h"
#include "app/LinkOpener.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/ScreenGuideButton.h"
#include "ui/ScreenGuides.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These values are used as stack indexes, so the constructor must add the pages in this order.
enum Page { ProgressPage, ErrorPage, TabsPage };
// The same holds for the tabs: tabChanged, refreshCurrentTab and the questions title compare with
// or pass these indexes, so inserting a tab means changing the enum too.
enum Tab { AccountsTab, QuestionsTab, PublicationsTab, SalesTab };

// The layout makes the given label and button children of the view, whatever their parent was
// before.
QWidget *errorView(QLabel *message, QPushButton *retry, QWidget *parent)
{
    auto *view = new QWidget(parent);
    auto *layout = new QVBoxLayout(view);
    layout->addStretch();
    layout->addWidget(new IconView(IconKind::CloudSync, 72, IconTone::Muted, view), 0, Qt::AlignHCenter);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
    layout->addWidget(retry, 0, Qt::AlignHCenter);
    layout->addStretch();
    return view;
}

} // namespace

MarketplaceScreen::MarketplaceScreen(QWidget *parent)
    : QWidget(parent), m_session(new MeliScreenSession(this)), m_polling(new MeliLinkPolling(this)),
      m_pages(new QStackedWidget(this)), m_tabs(new QTabWidget(m_pages))
{
    setObjectName(QStringLiteral("marketplaceScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    auto *topBar = new TopBar(QStringLiteral("Mercado Libre"), this);
    topBar->addActionWidget(new ScreenGuideButton(GuideTours::meli, topBar));
    auto *refresh = new QToolButton(topBar);
    refresh->setObjectName(QStringLiteral("meliRefresh"));
    refresh->setIcon(themedIcon(IconKind::Sync, IconTone::BarIcons));
    refresh->setIconSize(QSize(24, 24));
    refresh->setToolTip(QStringLiteral("Actualizar"));
    connect(refresh, &QToolButton::clicked, this, &MarketplaceScreen::refreshCurrentTab);
    topBar->addActionWidget(refresh);

    auto *progress = new QWidget(m_pages);
    (new QVBoxLayout(progress))->addWidget(new ProgressSpinner(progress), 0, Qt::AlignCenter);
    m_pages->addWidget(progress);
    m_error = meliLabel(QString(), m_pages);
    m_error->setObjectName(QStringLiteral("meliStatusError"));
    QPushButton *retry = meliButton(QStringLiteral("meliRetry"), QStringLiteral("Reintentar"), m_pages);
    retry->setIcon(themedIcon(IconKind::Sync, IconTone::Primary));
    // Discarding the task does not stop it: a QCoro task starts at once and goes on by itself,
    // with errors handled inside the coroutine.
    connect(retry, &QPushButton::clicked, this, [this] { static_cast<void>(loadMeliStatus()); });
    m_pages->addWidget(errorView(m_error, retry, m_pages));

    m_accounts = new MeliAccountsTab(*m_session, m_tabs);
    m_questions = new MeliQuestionsTab(*m_session, m_tabs);
    m_publications = new MeliPublicationsTab(*m_session, m_tabs);
    m_sales = new MeliSalesTab(*m_session, m_tabs);
    m_tabs->setObjectName(QStringLiteral("meliTabs"));
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_accounts, QStringLiteral("Cuentas"));
    m_tabs->addTab(m_questions, QStringLiteral("Preguntas"));
    m_tabs->addTab(m_publications, QStringLiteral("Publicaciones"));
    m_tabs->addTab(m_sales, QStringLiteral("Ventas"));
    m_pages->addWidget(m_tabs);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(m_pages, 1);

    connect(m_tabs, &QTabWidget::currentChanged, this, &MarketplaceScreen::tabChanged);
    connect(m_questions, &MeliQuestionsTab::unansweredCountChanged, this,
            &MarketplaceScreen::updateQuestionsTitle);
    connect(m_accounts, &MeliAccountsTab::linkRequested, this,
            [this] { static_cast<void>(linkMeliAccount()); });
    connect(m_accounts, &MeliAccountsTab::unlinkRequested, this, [this](const QJsonObject &connection) {
        static_cast<void>(disconnectMeliAccountFlow(connection));
    });
    // The polling delivers the new status itself, so it is shown directly, without another
    // request.
    connect(m_polling, &MeliLinkPolling::linked, this, [this](const QJsonObject &status) {
        m_status = status;
        showState();
        showSnackBar(this, QStringLiteral("¡Cuenta de Mercado Libre vinculada!"), SnackKind::Success);
    });
    connect(m_polling, &MeliLinkPolling::gaveUp, this, [this] {
        showSnackBar(this,
                     QStringLiteral("Se aguardó 2 minutos sin detectar la vinculación. Revisá el "
                                    "navegador o intentá de nuevo."),
                     SnackKind::Warning);
    });
    showState();
}

void MarketplaceScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page is shown again each time the user returns to it; the guide and the first status
    // request belong to the first time only.
    if (m_started)
        return;
    m_started = true;
    scheduleScreenGuide(this, QStringLiteral("meli"), GuideTours::meli);
    static_cast<void>(loadMeliStatus());
}

void MarketplaceScreen::showState()
{
    if (m_statusError)
        m_error->setText(*m_statusError);
    // Loading wins over an error, and an error over the tabs. Call this after each change of the
    // status or waiting fields, since nothing else switches the page.
    m_pages->setCurrentIndex(m_statusLoading ? ProgressPage : m_statusError ? ErrorPage : TabsPage);
    m_accounts->showStatus(m_status, m_linkWaiting);
}

QCoro::Task<> MarketplaceScreen::loadMeliStatus()
{
    m_statusLoading = true;
    // The old error is cleared before the request, so a retry shows progress and not the previous
    // message.
    m_statusError.reset();
    showState();
    // The screen may be destroyed while a reply is awaited. The guarded pointer is tested after
    // each wait and in the handler, because members must not be touched once it is null.
    const QPointer<MarketplaceScreen> self(this);
    try {
        co_await m_session->ensureClient();
        if (!self)
            co_return;
        const QJsonObject reply = co_await fetchMeliStatus(*m_session->client());
        if (!self)
            co_return;
        // Throws for a reply that reports failure, so a refused request and a transport error end
        // in the same handler, and m_status keeps its last good value.
        requireBridgeSuccess(reply, QStringLiteral("No se pudo consultar el estado"));
        m_status = reply;
        // The number of accounts in use before linking; linkMeliAccount hands it to the polling as
        // the value to start from.
        m_linkBaselineUsed = bridgeCount(reply, QStringLiteral("used"));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_statusError = meliErrorText(e);
    }
    m_statusLoading = false;
    showState();
}

void MarketplaceScreen::tabChanged(int index)
{
    // The loaded and loading tests keep a return to a tab from repeating its request, or starting
    // a second one during the first. The accounts tab has no branch because it lives on the
    // status.
    if (index == QuestionsTab && !m_questions->loaded() && !m_questions->loading())
        static_cast<void>(m_questions->loadMeliQuestions(false));
    else if (index == PublicationsTab && !m_publications->loaded() && !m_publications->loading())
        static_cast<void>(m_publications->loadMeliPublications());
    else if (index == SalesTab && !m_sales->loaded() && !m_sales->loading())
        static_cast<void>(m_sales->loadMeliSalesTab(false));
}

void MarketplaceScreen::refreshCurrentTab()
{
    // While the status is loading or has failed, the tabs are hidden, so a refresh concerns the
    // status whichever tab is current. After a failure it acts as a retry; during loading it does
    // nothing.
    switch (m_statusLoading || m_statusError ? AccountsTab : m_tabs->currentIndex()) {
    case QuestionsTab:
        static_cast<void>(m_questions->loadMeliQuestions(false));
        break;
    case PublicationsTab:
        static_cast<void>(m_publications->loadMeliPublications());
        break;
    case SalesTab:
        static_cast<void>(m_sales->loadMeliSalesTab(false));
        break;
    default:
        if (!m_statusLoading)
            static_cast<void>(loadMeliStatus());
    }
}

void MarketplaceScreen::updateQuestionsTitle(int unanswered)
{
    // 3 unanswered questions give "Preguntas (3)"; 0 gives the plain title.
    m_tabs->setTabText(QuestionsTab, unanswered >= 1 ? QStringLiteral("Preguntas (%1)").arg(unanswered)
                                                     : QStringLiteral("Preguntas"));
}

QCoro::Task<> MarketplaceScreen::linkMeliAccount()
{
    if (!m_session->client() || m_linkWaiting)
        co_return;
    // Set before the first wait, so a second request made while the address is being fetched ends
    // at the check above.
    m_linkWaiting = true;
    showState();
    const QPointer<MarketplaceScreen> self(this);
    try {
        // The temporary actions object lives until this whole await expression has finished, so it
        // outlasts the request.
        const QUrl url = co_await m_session->actions().connectAccount();
        if (!self)
            co_return;
        // A browser that cannot be opened is thrown into the handler below, which reports it, and
        // the polling is never started.
        if (!LinkOpener::instance().open(url))
            throw MessageError(QStringLiteral("No se pudo abrir el navegador."));
        showSnackBar(this, QStringLiteral("Autorizá la cuenta en el navegador. Esperando confirmación..."));
        m_polling->start(*m_session->client(), m_linkBaselineUsed);
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
    // Reached after success and failure alike, so the accounts tab does not stay in its waiting
    // state.
    m_linkWaiting = false;
    showState();
}

// The connection is a copy because the signal's reference would not outlast the waits.
QCoro::Task<> MarketplaceScreen::disconnectMeliAccountFlow(QJsonObject connection)
{
    const QJsonValue nickname = connection.value(QStringLiteral("nickname"));
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Desvincular cuenta"), QStringLiteral("Cancelar"),
                                      QStringLiteral("Desvincular"));
    dialog->setObjectName(QStringLiteral("meliUnlinkDialog"));
    dialog->addText(QStringLiteral("Se desconectará la cuenta \"%1\" de Mercado Libre. Las preguntas y ventas "
                                   "ya registradas se conservan, pero el ERP dejará de sincronizar hasta "
                                   "volver a vincularla.")
                        .arg(nickname.isString() ? nickname.toString() : QStringLiteral("sin nombre")));
    // exec blocks until the user answers; cancelling ends the flow before any request is made.
    if (!dialog.exec() || !m_session->client())
        co_return;
    const QPointer<MarketplaceScreen> self(this);
    try {
        co_await m_session->actions().disconnectAccount(
            bridgeWholeNumber(connection.value(QStringLiteral("id"))).value_or(0));
        // The status is read again so that the accounts shown come from the bridge and not from a
        // local guess.
        if (self)
            co_await loadMeliStatus();
    } catch (const std::exception &e) {
        if (self)
            showSnackBar(this, meliErrorText(e), SnackKind::Error);
    }
}
