/*
 * Chooses the page that fills the window: loading, read error, login, setup wizard or main shell.
 * rebuild decides from the shared state whenever the current user or the answer of hasUsers
 * changes, and showPage switches and drops a shell or wizard left behind. The other three pages
 * live as long as the gate. Until the session has been restored, rebuild shows nothing but the
 * loading page.
 */
#include "LoginGate.h"

#include "LoginScreen.h"
#include "MainShell.h"
#include "SetupWizard.h"

#include "app/Session.h"
#include "app/ShellState.h"

#include "data/SecretStore.h"
#include "data/storage/Database.h"

#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// page refers to the gate's own pointer, so clearing it makes rebuild create a new widget next
// time. The deletion is deferred because the switch may have been started by a signal from inside
// that very page.
void discardUnlessShown(QStackedLayout &pages, QPointer<QWidget> &page, QWidget *shown)
{
    if (!page || page == shown)
        return;
    pages.removeWidget(page);
    page->deleteLater();
    page = nullptr;
}

} // namespace

LoginGate::LoginGate(ShellState &state, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_pages(new QStackedLayout(this)),
      m_loadingPage(buildLoadingPage()),
      m_errorPage(buildErrorPage()),
      m_login(new LoginScreen(m_state, this))
{
    setObjectName(QStringLiteral("loginGate"));
    m_pages->addWidget(m_loadingPage);
    m_pages->addWidget(m_errorPage);
    m_pages->addWidget(m_login);
    connect(&m_state.currentUser(), &StateHolderBase::changed, this, &LoginGate::rebuild);
    connect(&m_state.hasUsers(), &StateHolderBase::changed, this, &LoginGate::rebuild);
    rebuild();
    // Runs from the event loop, so the constructor returns before the session is restored. A
    // change signalled during the restoration still finds m_loading true and keeps the loading
    // page, so the login card does not flash up before the shell; the last rebuild makes the
    // choice.
    QTimer::singleShot(0, this, [this] {
        restoreSession(m_state);
        m_loading = false;
        rebuild();
    });
}

// Null while no shell exists. The member is a plain QWidget pointer so that discardUnlessShown can
// serve the shell and the wizard alike.
MainShell *LoginGate::mainShell() const
{
    return qobject_cast<MainShell *>(m_shell);
}

SetupWizard *LoginGate::setupWizard() const
{
    return qobject_cast<SetupWizard *>(m_wizard);
}

QWidget *LoginGate::buildLoadingPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("loginGateLoading"));
    page->setProperty("page", true);
    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(new ProgressSpinner(page), 0, Qt::AlignCenter);
    layout->addStretch();
    return page;
}

QWidget *LoginGate::buildErrorPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("loginGateError"));
    page->setProperty("page", true);
    auto *column = new QWidget(page);
    column->setMaximumWidth(480);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(16);
    layout->addWidget(new IconView(IconKind::People, 48, IconTone::Error, column), 0, Qt::AlignHCenter);
    m_errorText = new QLabel(column);
    m_errorText->setObjectName(QStringLiteral("loginGateErrorText"));
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setWordWrap(true);
    m_errorText->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_errorText);
    auto *retry = new QPushButton(QStringLiteral("Reintentar"), column);
    retry->setObjectName(QStringLiteral("loginGateRetry"));
    retry->setProperty("variant", QStringLiteral("filled"));
    // Does not call rebuild itself; the way back there is the holder's changed signal, connected
    // in the constructor.
    connect(retry, &QPushButton::clicked, this, [this] { m_state.hasUsers().invalidate(); });
    layout->addWidget(retry, 0, Qt::AlignHCenter);

    auto *centred = new QVBoxLayout(page);
    centred->addStretch();
    centred->addWidget(column, 0, Qt::AlignHCenter);
    centred->addStretch();
    return page;
}

void LoginGate::rebuild()
{
    if (m_loading) {
        showPage(m_loadingPage);
        return;
    }
    // Comes first, so hasUsers is not read while somebody is logged in and a failed count cannot
    // replace the shell with the error page.
    if (m_state.currentUser().value()) {
        if (!m_shell) {
            m_shell = new MainShell(m_state, this);
            m_pages->addWidget(m_shell);
        }
        showPage(m_shell);
        return;
    }
    bool hasUsers = false;
    try {
        hasUsers = m_state.hasUsers().value();
    } catch (const DatabaseError &e) {
        // Never the setup wizard over a database whose users could not be counted.
        m_errorText->setText(QStringLiteral("No se pudo leer los usuarios de este perfil: ") + e.message());
        showPage(m_errorPage);
        return;
    }
    if (hasUsers) {
        showPage(m_login);
        return;
    }
    // Reached only when the count succeeded and found nobody. An existing wizard is reused, so a
    // repeated signal does not wipe what was typed into it.
    if (!m_wizard) {
        m_wizard = new SetupWizard(m_state, this);
        m_pages->addWidget(m_wizard);
    }
    showPage(m_wizard);
}

void LoginGate::showPage(QWidget *page)
{
    // Switching first means that a page removed below is no longer the current one, so the stack
    // does not pick a neighbour by itself.
    m_pages->setCurrentWidget(page);
    // The shell and the wizard are built afresh each time they are needed.
    discardUnlessShown(*m_pages, m_shell, page);
    discardUnlessShown(*m_pages, m_wizard, page);
    // The loading, error and wizard pages do not ask for the notices, which therefore wait for the
    // login card or the shell.
    if (page == m_login || page == m_shell) {
        // What the profile's open could not settle is told once, over the first card shown.
        QStringList notices;
        if (const std::optional<QString> notice = SecretStore::instance().takeDamageNotice())
            notices << *notice;
        // The flag limits the database's warnings to the first such page. The secret store is
        // asked each time, so a notice that arises later can still be told.
        if (!m_openWarningsTold) {
            m_openWarningsTold = true;
            notices << m_state.database().openWarnings();
        }
        if (!notices.isEmpty())
            showSnackBar(this, notices.join(QLatin1Char('\n')), SnackKind::Warning);
    }
}
