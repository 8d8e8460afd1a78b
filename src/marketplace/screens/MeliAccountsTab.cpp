/*
 * Draws the accounts page from one JSON status and a waiting flag, both kept as members.
 * showStatus replaces the pair and calls rebuild, which lays the page out again from its first
 * card to its last; the constructor and a change of the session's manage right also call it, so no
 * widget is updated in place. The buttons change nothing themselves: they emit linkRequested or
 * unlinkRequested, and a new state shows up when showStatus is next called. Fields missing from
 * the JSON get a fallback text instead of raising an error.
 */
#include "MeliAccountsTab.h"

#include "MeliClampedLabel.h"
#include "MeliScreenParts.h"
#include "marketplace/MeliScreenSession.h"

#include "ui/GuideKeys.h"
#include "ui/ProgressSpinner.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Reads a field that may arrive as a string or as a number. A number goes through long long so
// that an id such as 123456789 prints as plain digits, without decimals or an exponent. Missing,
// null, boolean, array and object values give the fallback; an empty string is still a string and
// comes back empty.
QString textOr(const QJsonObject &object, const char *key, const QString &fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toVariant().toLongLong());
    return fallback;
}

// The match is exact and case-sensitive, so any status other than these two, "active" in lower
// case included, is painted red.
QColor connectionColor(const QString &status)
{
    if (status == QLatin1String("ACTIVE"))
        return MeliColors::green;
    if (status == QLatin1String("EXPIRED"))
        return MeliColors::orange;
    return MeliColors::red;
}

} // namespace

QString meliConnectionFacts(const QJsonObject &connection)
{
    // Only a JSON true makes the token "vigente"; a missing field, a null or the number 1 reads as
    // "vencido".
    QStringList facts{
        QStringLiteral("Sitio: ") + textOr(connection, "site_id", QStringLiteral("-")),
        QStringLiteral("Seller ID: ") + textOr(connection, "meli_user_id", QStringLiteral("-")),
        QStringLiteral("Access token: ")
            + (connection.value(QStringLiteral("token_valid")) == QJsonValue(true) ? QStringLiteral("vigente")
                                                                                  : QStringLiteral("vencido")),
    };
    // The refresh part is left out when the day count is missing or null, while 0 days is still
    // shown. The cast drops fractions: 5.8 with refresh_warning true gives "Refresh token: 5 días
    // (re-vincular pronto)".
    const QJsonValue days = connection.value(QStringLiteral("refresh_days_left"));
    if (!days.isUndefined() && !days.isNull())
        facts.append(QStringLiteral("Refresh token: %1").arg(qint64(days.toDouble()))
                     + (connection.value(QStringLiteral("refresh_warning")) == QJsonValue(true)
                            ? QStringLiteral(" días (re-vincular pronto)")
                            : QStringLiteral(" días")));
    return facts.join(QStringLiteral("   "));
}

MeliAccountsTab::MeliAccountsTab(MeliScreenSession &session, QWidget *parent)
    : MeliTabPage(session, QStringLiteral("meliAccountsTab"), parent)
{
    // The link and unlink buttons exist only while the session may manage, so a change of that
    // right has to redraw the page.
    connect(&session, &MeliScreenSession::manageChanged, this, &MeliAccountsTab::rebuild);
    // m_status is still empty here, which rebuild accepts: it reads as an unconfigured server
    // without accounts.
    rebuild();
}

void MeliAccountsTab::showStatus(const QJsonObject &status, bool linkWaiting)
{
    // Both members must be set before rebuild, because the cards and the link button read them
    // rather than take them as arguments.
    m_status = status;
    m_linkWaiting = linkWaiting;
    rebuild();
}

void MeliAccountsTab::rebuild()
{
    QVBoxLayout *content = newContent();
    // The new widgets are created as children of the widget that holds the fresh layout, not of
    // the tab itself.
    QWidget *parent = content->parentWidget();
    content->addWidget(serverCard(parent));
    if (session().manage())
        content->addWidget(linkButton(parent), 0, Qt::AlignLeft);
    QLabel *heading = meliLabel(QStringLiteral("Cuentas vinculadas"), parent);
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    content->addWidget(heading);
    // A missing or non-array "connections" turns into an empty array, which leads to the notice
    // below instead of a failure.
    const QJsonArray connections = m_status.value(QStringLiteral("connections")).toArray();
    for (const QJsonValue &connection : connections)
        content->addWidget(connectionCard(connection.toObject(), parent));
    if (connections.isEmpty()) {
        QFrame *card = nullptr;
        // The call to meliCard is evaluated before the arguments of addWidget (guaranteed since
        // C++17), so card is already set when meliNotice receives it. Splitting or reordering this
        // expression must keep that order.
        meliCard(parent, &card)->addWidget(meliNotice(
            IconKind::Storefront,
            QStringLiteral("No hay cuentas vinculadas. Vinculá tu cuenta de vendedor para recibir "
                           "consultas y sincronizar publicaciones y ventas."),
            card, QStringLiteral("meliNoAccounts")));
        content->addWidget(card);
    }
    content->addWidget(howItWorksCard(parent));
}

QWidget *MeliAccountsTab::serverCard(QWidget *parent)
{
    QFrame *card = nullptr;
    QVBoxLayout *layout = meliCard(parent, &card, QStringLiteral("meliServerCard"));
    // The same strict test as in linkButton, so the card's message and the button's enabled state
    // agree.
    const bool configured = m_status.value(QStringLiteral("app_configured")) == QJsonValue(true);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(new IconView(configured ? IconKind::Check : IconKind::Info, 24,
                                configured ? IconTone::Success : IconTone::Error, card));
    QLabel *title = meliLabel(configured ? QStringLiteral("Servidor configurado")
                                         : QStringLiteral("Servidor sin configurar"),
                              card);
    title->setObjectName(QStringLiteral("meliServerState"));
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row->addWidget(title, 1);
    layout->addLayout(row);
    if (!configured)
        layout->addWidget(meliLabel(
            QStringLiteral("Falta completar MELI_APP_ID / MELI_APP_SECRET / MELI_ENCRYPT_KEY en el archivo "
                           "de entorno del servidor. Consultá el plan de integración."),
            card, QStringLiteral("muted")));
    return card;
}

QWidget *MeliAccountsTab::linkButton(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QPushButton *link = meliButton(QStringLiteral("meliLink"),
                                   m_linkWaiting ? QStringLiteral("Esperando autorización...")
                                                 : QStringLiteral("Vincular cuenta de Mercado Libre"),
                                   holder, QStringLiteral("filled"));
    link->setProperty("guideKey", GuideKeys::meliLink);
    link->setProperty("guideText",
                      QStringLiteral("Vinculá tu cuenta de vendedor de Mercado Libre con un clic: se abre el "
                                     "navegador, autorizás y la cuenta queda conectada."));
    if (m_linkWaiting)
        layout->addWidget(new ProgressSpinner(holder, 18));
    else
        link->setIcon(themedIcon(IconKind::Globe, IconTone::OnPrimary));
    // Disabled while waiting, so a second click cannot request another link before showStatus
    // reports the end of the wait.
    link->setEnabled(m_status.value(QStringLiteral("app_configured")) == QJsonValue(true) && !m_linkWaiting);
    // Signal to signal: the checked flag of clicked is dropped, as linkRequested takes no
    // argument.
    connect(link, &QPushButton::clicked, this, &MeliAccountsTab::linkRequested);
    layout->addWidget(link);
    return holder;
}

QWidget *MeliAccountsTab::connectionCard(const QJsonObject &connection, QWidget *parent)
{
    QFrame *card = nullptr;
    QVBoxLayout *layout = meliCard(parent, &card, QStringLiteral("meliConnectionCard"));
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new IconView(IconKind::Person, 24, IconTone::Primary, card));
    QLabel *nickname = meliLabel(textOr(connection, "nickname", QStringLiteral("Cuenta sin nombre")), card);
    nickname->setStyleSheet(QStringLiteral("font-weight: bold;"));
    header->addWidget(nickname);
    // A connection without a status counts as ACTIVE and so gets the green chip; the other
    // fallbacks on this card are neutral texts.
    const QString status = textOr(connection, "status", QStringLiteral("ACTIVE"));
    header->addWidget(meliChip(status, connectionColor(status), card));
    header->addStretch();
    if (session().manage()) {
        QPushButton *unlink = meliButton(QStringLiteral("meliUnlink"), QStringLiteral("Desvincular"), card,
                                         QStringLiteral("text"));
        unlink->setIcon(themedIcon(IconKind::Close, IconTone::Primary));
        // The connection is captured by value because the reference points to a temporary made in
        // rebuild's loop, gone long before a click. The copy is cheap, as QJsonObject shares its
        // data, and hands the receiver the object exactly as it was when the card was drawn.
        connect(unlink, &QPushButton::clicked, this,
                [this, connection] { Q_EMIT unlinkRequested(connection); });
        header->addWidget(unlink);
    }
    layout->addLayout(header);
    QLabel *facts = meliLabel(meliConnectionFacts(connection), card, QStringLiteral("muted"));
    facts->setObjectName(QStringLiteral("meliConnectionFacts"));
    layout->addWidget(facts);
    const QJsonValue error = connection.value(QStringLiteral("last_error"));
    // Null and missing both mean no error line. The value goes through QVariant so that a numeric
    // code such as 401 is shown too, where QJsonValue::toString would give an empty text. Two
    // lines at most keep a long message from stretching the card.
    if (!error.isUndefined() && !error.isNull()) {
        auto *line = new MeliClampedLabel(QStringLiteral("Último error: ") + error.toVariant().toString(), 2, card);
        line->setStyleSheet(QStringLiteral("color: %1;").arg(meliReadable(MeliColors::red, card).name()));
        line->setObjectName(QStringLiteral("meliConnectionError"));
        layout->addWidget(line);
    }
    return card;
}

QWidget *MeliAccountsTab::howItWorksCard(QWidget *parent)
{
    QFrame *card = nullptr;
    QVBoxLayout *layout = meliCard(parent, &card, QStringLiteral("meliHowItWorks"));
    QLabel *title = meliLabel(QStringLiteral("Cómo funciona"), card);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(title);
    layout->addWidget(meliLabel(
        QStringLiteral("• El ERP abre la autorización en tu navegador y el servidor guarda los tokens cifrados "
                       "(nunca en la computadora).\n• Las consultas, publicaciones y ventas llegan por webhook y "
                       "se procesan con un cron en el servidor.\n• El inventario local es la fuente de verdad: el "
                       "stock y precios se publican hacia Mercado Libre."),
        card, QStringLiteral("muted")));
    const QJsonValue webhook = m_status.value(QStringLiteral("webhook_url"));
    // The address block appears only for a non-empty string, so a status without one leaves just
    // the explanation.
    if (webhook.isString() && !webhook.toString().isEmpty()) {
        layout->addWidget(meliLabel(QStringLiteral("Webhook registrado en MELI:"), card));
        QLabel *url = meliMonospace(webhook.toString(), card);
        url->setObjectName(QStringLiteral("meliWebhookUrl"));
        // Lets the user select the address with the mouse to copy it.
        url->setTextInteractionFlags(Qt::TextSelectableByMouse);
        url->setWordWrap(true);
        layout->addWidget(url);
    }
    return card;
}
