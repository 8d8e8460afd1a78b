/*
 * Shows the cloud account's sign-in form, or the connected account with a way to disconnect it.
 * The constructor builds both halves once, and refresh() then decides what is visible and enabled
 * from m_session, m_busy, m_tenants and m_offerAccountCreation. Connecting and creating an account
 * follow one path: hasCredentials(), startRequest(), the awaited call, then signIn() or a message.
 * A method that changes this state has to end in refresh(), since the widgets do not follow it by
 * themselves.
 */
#include "CloudAccountScreen.h"

#include "StoreWidgets.h"

#include "app/InstallationSettings.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/StyledTextField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

CloudAccountScreen::CloudAccountScreen(bool framed, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cloudAccount"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *box = new QFrame(this);
    outer->addWidget(box);
    // The style names the box by its object name, so the border does not spread to the labels
    // inside, which are frames too.
    if (framed) {
        box->setObjectName(QStringLiteral("cloudAccountBox"));
        box->setStyleSheet(
            QStringLiteral("QFrame#cloudAccountBox { border: 1px solid rgba(33, 150, 243, 90);"
                           " border-radius: 10px; background: rgba(33, 150, 243, 18); }"));
    }
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(framed ? 14 : 0, framed ? 14 : 0, framed ? 14 : 0, framed ? 14 : 0);
    layout->setSpacing(10);

    auto *title = storeLabel(QStringLiteral("Tu cuenta en la nube"), box);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    layout->addWidget(title);
    auto *intro = storeLabel(
        QStringLiteral(
            "Conectá el POS con tu cuenta de %1 para publicar tu tienda, recibir pedidos web y "
            "ver tus reportes desde cualquier computadora.")
            .arg(InstallationSettings::instance().storeBuilderWebHost),
        box);
    intro->setProperty("textRole", QStringLiteral("muted"));
    intro->setStyleSheet(QStringLiteral("font-size: 13px;"));
    layout->addWidget(intro);

    m_form = new QWidget(box);
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);
    m_email = new StyledTextField({QStringLiteral("Email de tu cuenta"), IconKind::Person}, m_form);
    m_email->setObjectName(QStringLiteral("cloudEmail"));
    form->addWidget(m_email);
    StyledTextField::Options secret{QStringLiteral("Clave de tu cuenta"), IconKind::Lock};
    secret.secret = true;
    secret.eyeShowsAction = true;
    m_password = new StyledTextField(secret, m_form);
    m_password->setObjectName(QStringLiteral("cloudPassword"));
    form->addWidget(m_password);

    m_tenantRow = new QWidget(m_form);
    auto *tenantRow = new QHBoxLayout(m_tenantRow);
    tenantRow->setContentsMargins(0, 0, 0, 0);
    tenantRow->addWidget(new IconView(IconKind::Storefront, 22, IconTone::Muted, m_tenantRow));
    auto *tenantLabel = new QLabel(QStringLiteral("Elegí la tienda"), m_tenantRow);
    tenantRow->addWidget(tenantLabel);
    m_tenantChoice = new QComboBox(m_tenantRow);
    m_tenantChoice->setObjectName(QStringLiteral("cloudTenant"));
    tenantRow->addWidget(m_tenantChoice, 1);
    form->addWidget(m_tenantRow);

    m_connect = new QPushButton(m_form);
    m_connect->setObjectName(QStringLiteral("cloudConnect"));
    m_connect->setProperty("variant", QStringLiteral("filled"));
    m_connect->setMinimumHeight(42);
    // The small progress circle beside "Conectando…".
    auto *inside = new QHBoxLayout(m_connect);
    inside->setContentsMargins(14, 0, 0, 0);
    m_connectSpinner = new ProgressSpinner(m_connect, 18);
    m_connectSpinner->setObjectName(QStringLiteral("cloudConnecting"));
    inside->addWidget(m_connectSpinner);
    inside->addStretch();
    // The task is dropped on purpose: a QCoro task starts at once and runs on without being
    // awaited.
    connect(m_connect, &QPushButton::clicked, this,
            [this] { static_cast<void>(connectCloudAccount()); });
    form->addWidget(m_connect);
    m_create = new QPushButton(themedIcon(IconKind::Storefront, IconTone::Primary),
                               QStringLiteral("Crear mi tienda con esta licencia"), m_form);
    m_create->setObjectName(QStringLiteral("cloudCreate"));
    m_create->setMinimumHeight(42);
    connect(m_create, &QPushButton::clicked, this,
            [this] { static_cast<void>(createCloudAccount()); });
    form->addWidget(m_create);
    layout->addWidget(m_form);
    // Enter in the password field goes through the button, so it does nothing while the button is
    // disabled.
    connect(m_password, &StyledTextField::submitted, m_connect, &QPushButton::click);

    m_signedIn = new QWidget(box);
    auto *signedIn = new QVBoxLayout(m_signedIn);
    signedIn->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(new IconView(IconKind::CloudSync, 24, IconTone::Success, m_signedIn));
    m_signedInText = storeLabel(QString(), m_signedIn);
    m_signedInText->setObjectName(QStringLiteral("cloudSignedIn"));
    m_signedInText->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row->addWidget(m_signedInText, 1);
    signedIn->addLayout(row);
    m_disconnect = new QPushButton(QStringLiteral("Desconectar cuenta"), m_signedIn);
    m_disconnect->setObjectName(QStringLiteral("cloudDisconnect"));
    m_disconnect->setProperty("variant", QStringLiteral("text"));
    connect(m_disconnect, &QPushButton::clicked, this, &CloudAccountScreen::disconnectCloudAccount);
    signedIn->addWidget(m_disconnect, 0, Qt::AlignLeft);
    layout->addWidget(m_signedIn);

    m_message = storeLabel(QString(), box);
    m_message->setObjectName(QStringLiteral("cloudMessage"));
    layout->addWidget(m_message);
    layout->addStretch();

    // Stays last, because refresh() touches nearly all the widgets created above.
    restoreCloudSession();
}

// Loads the stored session and puts its email in the form, where it is still filled in after a
// disconnection. Without a session the form is shown as it is.
void CloudAccountScreen::restoreCloudSession()
{
    m_session = loadBuilderSession();
    if (m_session)
        m_email->setText(m_session->email);
    refresh();
}

// Only keeps the text and its kind; the colour and the label's visibility change at the next
// refresh().
void CloudAccountScreen::setMessage(const QString &text, bool isError)
{
    m_message->setText(text);
    m_isError = isError;
}

// The email is trimmed before the check, so blanks alone do not count, while the password is taken
// as typed. On a missing value it shows the message itself, and the caller just returns.
bool CloudAccountScreen::hasCredentials()
{
    if (!m_email->text().trimmed().isEmpty() && !m_password->text().isEmpty())
        return true;
    setMessage(QStringLiteral("Ingresá el email y la clave de tu cuenta."), true);
    refresh();
    return false;
}

// Sets m_busy, which disables the fields and buttons and turns away a second request until the
// caller clears it. The list of stores is kept, since the login about to start may be the one that
// uses the choice.
void CloudAccountScreen::startRequest()
{
    m_busy = true;
    m_offerAccountCreation = false;
    setMessage(QString(), false);
    refresh();
}

// Signs in with the typed account, in one or two rounds. An account with one store gets a session
// at once. With several, the first answer brings the stores, the combo box appears, and the second
// click sends the chosen store's id.
QCoro::Task<> CloudAccountScreen::connectCloudAccount()
{
    if (m_busy || !hasCredentials())
        co_return;
    // Stays empty in the first round, when no list of stores has been received.
    std::optional<QString> tenantId;
    if (!m_tenants.isEmpty() && m_tenantChoice->currentIndex() >= 0)
        tenantId = m_tenantChoice->currentData().toString();
    const QString email = m_email->text().trimmed();
    const QString password = m_password->text();
    startRequest();
    // The screen can be destroyed while the login is awaited. The pointer is then null, and the
    // coroutine must leave before it touches a member.
    const QPointer<CloudAccountScreen> alive(this);
    const BuilderLoginResult result = co_await loginBuilder(email, password, tenantId);
    if (!alive)
        co_return;
    m_busy = false;
    if (result.session) {
        signIn(*result.session,
               QStringLiteral("¡Cuenta conectada! Este POS ya está vinculado a tu tienda."));
        co_return;
    }
    // An answer without a session is either a choice to make or an error, and the stores tell
    // which.
    if (!result.tenants.isEmpty()) {
        m_tenants = result.tenants;
        m_tenantChoice->clear();
        for (const BuilderTenant &tenant : m_tenants) {
            QString label = tenant.name.isEmpty() ? QStringLiteral("Tienda") : tenant.name;
            if (tenant.planCode)
                label += QStringLiteral(" (plan %1)").arg(*tenant.planCode);
            // The id travels as the item's data and is read back by currentData() in the next
            // round; the label is only for display.
            m_tenantChoice->addItem(label, tenant.id);
        }
        m_tenantChoice->setCurrentIndex(0);
        setMessage(
            QStringLiteral("Tu cuenta tiene varias tiendas: elegí con cuál conectar este POS."),
            false);
    } else {
        // The error is recognised by its wording, so a change to that text in the login would keep
        // the create button hidden. This case is shown in green, as a next step and not as an
        // error.
        m_offerAccountCreation = result.error.contains(QLatin1String("ninguna tienda"));
        setMessage(result.error, !m_offerAccountCreation);
    }
    refresh();
}

// Takes the same steps as connectCloudAccount() with the same email and password, but has no store
// to choose. A failure leaves the create button hidden, as startRequest() has withdrawn the offer;
// another connection attempt can bring it back.
QCoro::Task<> CloudAccountScreen::createCloudAccount()
{
    if (m_busy || !hasCredentials())
        co_return;
    const QString email = m_email->text().trimmed();
    const QString password = m_password->text();
    startRequest();
    const QPointer<CloudAccountScreen> alive(this);
    const BuilderLoginResult result = co_await createBuilderAccount(email, password);
    if (!alive)
        co_return;
    m_busy = false;
    if (result.session) {
        signIn(
            *result.session,
            QStringLiteral("¡Lista tu tienda en la nube! Este POS quedó conectado a la cuenta."));
        co_return;
    }
    setMessage(result.error, true);
    refresh();
}

// The shared end of both requests. The stores are cleared so that a later sign-in starts again
// without a choice, and linked goes out last, when the screen already shows the new session.
void CloudAccountScreen::signIn(const BuilderSession &session, const QString &message)
{
    m_session = session;
    m_tenants.clear();
    setMessage(message, false);
    refresh();
    Q_EMIT linked();
}

void CloudAccountScreen::disconnectCloudAccount()
{
    if (m_busy)
        return;
    const Outcome outcome = disconnectBuilderAccount();
    // On failure the session stays, so the screen goes on showing the account as connected, with
    // the error below.
    if (outcome.succeeded) {
        m_session.reset();
        m_tenants.clear();
    }
    setMessage(outcome.message, !outcome.succeeded);
    refresh();
}

// Brings the widgets in line with the state; it changes none of that state, so it can be called at
// any time. The form and the connected half exclude each other through m_session.
void CloudAccountScreen::refresh()
{
    // The permission is asked again at each refresh. Without it the three action buttons are
    // disabled, though the fields can still be typed in.
    const bool manage = canManageWebStore();
    m_form->setVisible(!m_session);
    m_signedIn->setVisible(m_session.has_value());
    if (m_session) {
        QString text = QStringLiteral("Conectado como ") + m_session->email;
        if (!m_session->tenantName.isEmpty())
            text += QStringLiteral(" — ") + m_session->tenantName;
        m_signedInText->setText(text);
    }
    m_email->setEnabled(!m_busy);
    m_password->setEnabled(!m_busy);
    m_tenantRow->setVisible(!m_tenants.isEmpty());
    m_tenantChoice->setEnabled(!m_busy);
    // The busy text wins over the others; otherwise the text tells whether a store has to be
    // chosen first.
    m_connect->setText(m_busy                ? QStringLiteral("Conectando…")
                       : m_tenants.isEmpty() ? QStringLiteral("Conectar cuenta")
                                             : QStringLiteral("Conectar con la tienda elegida"));
    // The icon gives way to the spinner, which sits at the button's left.
    m_connect->setIcon(m_busy ? QIcon() : themedIcon(IconKind::Upload, IconTone::OnPrimary));
    m_connect->setEnabled(!m_busy && manage);
    m_connectSpinner->setVisible(m_busy);
    m_create->setVisible(m_offerAccountCreation);
    m_create->setEnabled(!m_busy && manage);
    m_disconnect->setEnabled(!m_busy && manage);
    // An empty message is hidden so that it takes no room in the layout.
    m_message->setVisible(!m_message->text().isEmpty());
    m_message->setStyleSheet(
        QStringLiteral("font-size: 13pt; color: %1;")
            .arg(m_isError ? QStringLiteral("#D32F2F") : QStringLiteral("#2E7D32")));
}
