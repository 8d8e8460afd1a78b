/*
 * Puts the conversation column and the open conversation side by side, or one at a time in a
 * compact window, under a shared top bar. updateLayout() derives the whole arrangement from two
 * facts, the window's compactness and whether a conversation is open, and runs again on show, on
 * resize and when the open conversation changes. It ends in updateBadge(), which also follows list
 * changes on its own. Show and hide events tell the inbox whether the screen is being watched,
 * with m_watching keeping those calls paired.
 */
#include "ChatHubScreen.h"

#include "ChatConversationPanel.h"
#include "ChatConversationView.h"
#include "assist/ChatInbox.h"
#include "ChatLook.h"
#include "HumanHoursDialog.h"

#include "ui/Icons.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"
#include "ui/WindowMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Width of the conversation column in a wide window, in pixels; a compact one lets it fill the
// screen.
constexpr int kPanelWidth = 340;

// Makes a top bar button with the shared look; the caller connects it and adds it to the bar.
QToolButton *barButton(const QString &name, IconKind icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, IconTone::BarIcons));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The page shown in a wide window while no conversation is open. The stretches above and below
// keep its content vertically centred.
QWidget *placeholder(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("chatPlaceholder"));
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(new IconView(IconKind::Forum, 72, IconTone::Muted, page), 0,
                      Qt::AlignHCenter);
    auto *title = new QLabel(QStringLiteral("Seleccioná una conversación para ver los mensajes"),
                             page);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    layout->addWidget(title);
    auto *caption = new QLabel(
        QStringLiteral("Podés responder como operador humano o dejar que el asistente con IA "
                       "atienda a tus clientes."),
        page);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(caption);
    layout->addStretch();
    return page;
}

} // namespace

// The stack is created before the placeholder and the conversation view, which take it as parent.
ChatHubScreen::ChatHubScreen(ChatInbox &inbox, QWidget *parent)
    : QWidget(parent),
      m_inbox(inbox),
      m_topBar(new TopBar(QStringLiteral("Atención y Chat"), this)),
      m_badge(new QLabel(m_topBar)),
      m_panel(new ChatConversationPanel(inbox, this)),
      m_divider(new QWidget(this)),
      m_pane(new QStackedWidget(this)),
      m_placeholder(placeholder(m_pane)),
      m_view(new ChatConversationView(inbox, m_pane))
{
    setObjectName(QStringLiteral("chatHubScreen"));
    setProperty("page", true);
    // A plain QWidget subclass doesn't paint a style sheet background without this attribute; the
    // divider needs it for the same reason.
    setAttribute(Qt::WA_StyledBackground);
    m_back = m_topBar->addLeadingButton(IconKind::ArrowBack, QStringLiteral("Volver"));
    m_back->setObjectName(QStringLiteral("chatBack"));
    // Only clears the open conversation. The layout follows from the inbox's
    // openConversationChanged signal, not from this click.
    connect(m_back, &QToolButton::clicked, this,
            [this] { m_inbox.openConversation(std::nullopt); });
    m_badge->setObjectName(QStringLiteral("chatWaitingBadge"));
    m_badge->setFixedHeight(24);
    m_badge->setStyleSheet(
        QStringLiteral("background: %1; color: white; border-radius: 11px; padding: 3px 10px; "
                       "font-weight: bold;")
            .arg(cssColor(chatStatusColor(QStringLiteral("esperando_humano")))));
    m_topBar->addActionWidget(m_badge);
    m_hours = barButton(QStringLiteral("chatHoursButton"), IconKind::Clock,
                        QStringLiteral("Horarios y burbuja de aviso"), m_topBar);
    connect(m_hours, &QToolButton::clicked, this, &ChatHubScreen::openHumanHoursDialog);
    m_topBar->addActionWidget(m_hours);
    m_refresh = barButton(QStringLiteral("chatRefresh"), IconKind::Sync,
                          QStringLiteral("Actualizar conversaciones"), m_topBar);
    connect(m_refresh, &QToolButton::clicked, &m_inbox, &ChatInbox::refreshConversations);
    m_topBar->addActionWidget(m_refresh);

    m_divider->setFixedWidth(1);
    m_divider->setProperty("divider", true);
    m_divider->setAttribute(Qt::WA_StyledBackground);
    m_pane->addWidget(m_placeholder);
    m_pane->addWidget(m_view);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_panel);
    body->addWidget(m_divider);
    body->addWidget(m_pane, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topBar);
    layout->addLayout(body, 1);

    // This slot refreshes the badge as well, so the list signal is the only one that needs
    // updateBadge() directly.
    connect(&inbox, &ChatInbox::openConversationChanged, this, &ChatHubScreen::updateLayout);
    connect(&inbox, &ChatInbox::conversationsChanged, this, &ChatHubScreen::updateBadge);
    updateLayout();
}

ChatHubScreen::~ChatHubScreen()
{
    // A shell that goes while the hub shows sends it no hide event.
    if (m_watching)
        m_inbox.setScreenWatching(false);
}

void ChatHubScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event can come again without a hide event the screen acted on, so the flag makes sure
    // the inbox is told once per change.
    if (!m_watching) {
        m_watching = true;
        m_inbox.setScreenWatching(true);
    }
    // The badge asks whether the back button is really visible, which is false while the hub
    // itself is hidden, so a layout made before showing must be repeated.
    updateLayout();
}

void ChatHubScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_watching) {
        m_watching = false;
        m_inbox.setScreenWatching(false);
    }
}

void ChatHubScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

// Compact with an open conversation shows only the pane, the back arrow and another title. Compact
// without one shows only the column. A wide window shows both: at 1200 pixels the pane gets 1200 -
// 340 - 1 = 859.
void ChatHubScreen::updateLayout()
{
    const bool compact = isCompactWindow(this);
    const bool open = m_inbox.openConversationId().has_value();
    const bool onlyConversation = compact && open;
    m_back->setVisible(onlyConversation);
    m_hours->setVisible(!onlyConversation);
    m_refresh->setVisible(!onlyConversation);
    m_topBar->setTitle(onlyConversation ? QStringLiteral("Conversación en curso")
                                        : QStringLiteral("Atención y Chat"));
    m_panel->setVisible(!onlyConversation);
    if (compact) {
        // setFixedWidth() sets both the minimum and the maximum, so both must be released when the
        // window turns compact, or the column would stay at 340.
        m_panel->setMinimumWidth(0);
        m_panel->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_panel->setFixedWidth(kPanelWidth);
    }
    m_divider->setVisible(!compact);
    m_pane->setVisible(!compact || open);
    m_pane->setCurrentWidget(open ? static_cast<QWidget *>(m_view) : m_placeholder);
    // Comes last because the badge depends on the back button's visibility set above.
    updateBadge();
}

void ChatHubScreen::updateBadge()
{
    const QList<ChatConversation> &list = m_inbox.conversations();
    // While the list loads the count is taken as 0, which hides the badge. Otherwise two waiting
    // conversations and one with the bot give "2 esperando atención".
    const int waiting =
        m_inbox.isListLoading()
            ? 0
            : int(std::count_if(list.begin(), list.end(), [](const ChatConversation &c) {
                  return c.status == QLatin1String("esperando_humano");
              }));
    m_badge->setText(QString::number(waiting) + QStringLiteral(" esperando atención"));
    // Hidden when nobody waits, and also when the compact conversation view shows its back arrow.
    m_badge->setVisible(waiting > 0 && !m_back->isVisible());
}

void ChatHubScreen::openHumanHoursDialog()
{
    // The leading :: selects the free function; without it the name would resolve to this method.
    // An empty result saves nothing.
    if (const std::optional<HumanHoursSettings> saved =
            ::openHumanHoursDialog(this, m_inbox.humanHours()))
        m_inbox.saveHumanHours(*saved);
}
