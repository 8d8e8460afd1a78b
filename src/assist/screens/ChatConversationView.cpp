/*
 * Builds the pane of the open conversation and keeps it in step with the inbox. The constructor
 * connects the inbox's signals to the methods that fill the header, the messages and the copilot
 * strip, and these read the inbox again when called. Operator actions go the other way, as calls
 * on the inbox. m_scrollOnLoad carries the wish to jump to the end from the moment a conversation
 * opens to the first reset or append that displays its messages. Sending and asking the copilot
 * are coroutines, so both check after their wait that the view still exists.
 */
#include "ChatConversationView.h"

#include "assist/ChatInbox.h"
#include "ChatMessageList.h"

#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Side of the square avatar in pixels; half of it, 22, is the corner radius that makes it a
// circle.
constexpr int kAvatar = 44;

// Returns null both when no conversation is open and when the open id is not in the list, so
// callers need a single check. The pointer leads into the list's own storage: use it at once and
// don't keep it across a change to the list.
const ChatConversation *findConversation(const QList<ChatConversation> &list,
                                         const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    const auto found =
        std::find_if(list.begin(), list.end(),
                     [&](const ChatConversation &conversation) { return conversation.id == *id; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

// The stack is created before its pages because they take it as parent. The status buttons and the
// copilot spinner are not in this list; the body creates them, and must do so before the first
// showHeader() and showCopilot() at its end.
ChatConversationView::ChatConversationView(ChatInbox &inbox, QWidget *parent)
    : QWidget(parent),
      m_inbox(inbox),
      m_avatar(new QLabel(this)),
      m_name(new QLabel(this)),
      m_channel(new QLabel(this)),
      m_states(new QStackedWidget(this)),
      m_empty(new QLabel(m_states)),
      m_list(new QListView(m_states)),
      m_model(new ChatMessageModel(this)),
      m_suggest(new QPushButton(this)),
      m_reply(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("chatConversationView"));
    const Theme &theme = appliedTheme();

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("chatHeader"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 10, 16, 10);
    m_avatar->setObjectName(QStringLiteral("chatAvatar"));
    m_avatar->setFixedSize(kAvatar, kAvatar);
    m_avatar->setAlignment(Qt::AlignCenter);
    // Plain text keeps a contact name that contains markup from being rendered as rich text; the
    // name and channel labels do the same.
    m_avatar->setTextFormat(Qt::PlainText);
    m_avatar->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: %3px; font-weight: bold; "
                       "font-size: 18px;")
            .arg(cssColor(withOpacity(theme.primary, 0.18)), cssColor(theme.primary))
            .arg(kAvatar / 2));
    headerRow->addWidget(m_avatar);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    m_name->setObjectName(QStringLiteral("chatContactName"));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_name->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    // Caps a wrapped name at two lines plus 8 pixels: a line spacing of 18 gives 18 * 2 + 8 = 44.
    m_name->setMaximumHeight(m_name->fontMetrics().lineSpacing() * 2 + 8);
    m_channel->setObjectName(QStringLiteral("chatChannel"));
    m_channel->setTextFormat(Qt::PlainText);
    m_channel->setProperty("textRole", QStringLiteral("muted"));
    names->addWidget(m_name);
    names->addWidget(m_channel);
    headerRow->addLayout(names, 1);
    m_attend = statusButton(QStringLiteral("chatAttend"), QStringLiteral("Atender yo"),
                            IconKind::Person, QStringLiteral("humano"));
    // Replaces the outlined variant set by statusButton(), and the icon tone with it, so that this
    // action stands out from the others.
    m_attend->setProperty("variant", QStringLiteral("filled"));
    m_attend->setIcon(themedIcon(IconKind::Person, IconTone::OnPrimary));
    m_toBot = statusButton(QStringLiteral("chatToBot"), QStringLiteral("Pasar a Bot"),
                           IconKind::Robot, QStringLiteral("bot"));
    // A tool button with only an icon, so it can't come from statusButton() and makes its own
    // status call.
    m_close = new QToolButton(header);
    m_close->setObjectName(QStringLiteral("chatClose"));
    m_close->setToolTip(QStringLiteral("Cerrar chat"));
    m_close->setIcon(themedIcon(IconKind::CheckCircle, IconTone::Muted));
    m_close->setIconSize(QSize(24, 24));
    connect(m_close, &QToolButton::clicked, this, [this] {
        static_cast<void>(m_inbox.changeConversationStatus(QStringLiteral("cerrada")));
    });
    // Reopening hands the conversation to the bot, not to a person; the operator can then take it
    // with the attend button.
    m_reopen = statusButton(QStringLiteral("chatReopen"), QStringLiteral("Reabrir"), IconKind::Sync,
                            QStringLiteral("bot"));
    // The casts give the braced list one element type, which the loop needs because the buttons
    // are of two classes. showHeader() decides which of the four are visible.
    for (QWidget *action : {static_cast<QWidget *>(m_attend), static_cast<QWidget *>(m_toBot),
                            static_cast<QWidget *>(m_close), static_cast<QWidget *>(m_reopen)})
        headerRow->addWidget(action);

    auto *loading = new QWidget(m_states);
    auto *loadingLayout = new QVBoxLayout(loading);
    auto *spinner = new ProgressSpinner(loading, 32);
    spinner->setObjectName(QStringLiteral("chatMessagesLoading"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    m_empty->setObjectName(QStringLiteral("chatMessagesEmpty"));
    m_empty->setText(QStringLiteral("No hay mensajes aún en esta conversación."));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setProperty("textRole", QStringLiteral("muted"));
    m_list->setObjectName(QStringLiteral("chatMessages"));
    m_list->setModel(m_model);
    // The view doesn't take ownership of a delegate, so the list is also its parent and deletes
    // it.
    m_list->setItemDelegate(new ChatBubbleDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Makes the scroll bar count pixels instead of rows. The animation in scrollToEnd() and the
    // small tolerance in isAtEnd() both rely on this unit.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lays the rows out again when the list is resized, as the default mode would keep the old
    // layout.
    m_list->setResizeMode(QListView::Adjust);
    // Clicking a message leaves the keyboard focus where it was, for instance in the reply field.
    m_list->setFocusPolicy(Qt::NoFocus);
    // The loading page must stay first: showMessages() selects it by index 0, while the other two
    // are selected by pointer.
    m_states->addWidget(loading);
    m_states->addWidget(m_empty);
    m_states->addWidget(m_list);

    auto *copilot = new QFrame(this);
    copilot->setObjectName(QStringLiteral("chatCopilot"));
    // The id selector limits the tint to the strip itself; a bare declaration would also reach its
    // child widgets.
    copilot->setStyleSheet(QStringLiteral("#chatCopilot { background: %1; }")
                               .arg(cssColor(withOpacity(QColor(0x3F51B5), 0.08))));
    auto *copilotRow = new QHBoxLayout(copilot);
    copilotRow->setContentsMargins(16, 6, 16, 6);
    copilotRow->addWidget(new IconView(IconKind::Sparkles, 18, IconTone::Primary, copilot));
    auto *copilotText = new QLabel(
        QStringLiteral("Copiloto IA: redacción de respuestas basada en catálogo y conversación"),
        copilot);
    copilotText->setWordWrap(true);
    copilotText->setStyleSheet(QStringLiteral("font-size: 12px;"));
    copilotRow->addWidget(copilotText, 1);
    m_copilotSpinner = new ProgressSpinner(copilot, 16);
    m_copilotSpinner->setObjectName(QStringLiteral("chatSuggestBusy"));
    copilotRow->addWidget(m_copilotSpinner);
    m_suggest->setObjectName(QStringLiteral("chatSuggest"));
    m_suggest->setIcon(themedIcon(IconKind::Sparkles, IconTone::Primary));
    m_suggest->setAutoDefault(false);
    copilotRow->addWidget(m_suggest);
    connect(m_suggest, &QPushButton::clicked, this,
            [this] { static_cast<void>(requestCopilotSuggestion()); });

    auto *replyRow = new QHBoxLayout;
    replyRow->setContentsMargins(12, 8, 12, 12);
    m_reply->setObjectName(QStringLiteral("chatReply"));
    m_reply->setPlaceholderText(QStringLiteral("Escribí una respuesta como operador..."));
    // Tab moves on to the next control instead of inserting a tab character in the reply.
    m_reply->setTabChangesFocus(true);
    m_reply->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets eventFilter() see key presses before the editor turns Enter into a line break.
    m_reply->installEventFilter(this);
    connect(m_reply, &QPlainTextEdit::textChanged, this, &ChatConversationView::fitReplyField);
    auto *send = new QToolButton(this);
    send->setObjectName(QStringLiteral("chatSend"));
    send->setToolTip(QStringLiteral("Enviar mensaje al cliente"));
    send->setIcon(themedIcon(IconKind::Send, IconTone::OnPrimary));
    send->setIconSize(QSize(22, 22));
    send->setFixedSize(44, 44);
    send->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 22px; }")
                            .arg(cssColor(theme.primary)));
    // The task is dropped on purpose: a QCoro task starts at once and goes on after its handle is
    // gone. The coroutine is the member function, not the lambda, so it doesn't depend on the
    // lambda's captures.
    connect(send, &QToolButton::clicked, this, [this] { static_cast<void>(sendFromReplyField()); });
    replyRow->addWidget(m_reply, 1);
    replyRow->addWidget(send, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("divider", true);
    layout->addWidget(line);
    layout->addWidget(m_states, 1);
    layout->addWidget(copilot);
    layout->addLayout(replyRow);

    // A list change can alter the open conversation's name, channel or status, so it refreshes the
    // header too. Opening also arms m_scrollOnLoad, so that the messages are shown from their end
    // even if the previous conversation was scrolled up.
    connect(&inbox, &ChatInbox::conversationsChanged, this, &ChatConversationView::showHeader);
    connect(&inbox, &ChatInbox::openConversationChanged, this, [this] {
        m_scrollOnLoad = true;
        showHeader();
    });
    connect(&inbox, &ChatInbox::messagesReset, this, &ChatConversationView::showMessages);
    connect(&inbox, &ChatInbox::messagesAppended, this, &ChatConversationView::appendMessages);
    connect(&inbox, &ChatInbox::copilotChanged, this, &ChatConversationView::showCopilot);
    // The inbox may already hold an open conversation and messages, for which no signal will come,
    // so each part is filled once by hand.
    fitReplyField();
    showHeader();
    showMessages();
    showCopilot();
}

// Makes an outlined button that asks the inbox for a fixed status when clicked. The caller places
// it in the header.
QPushButton *ChatConversationView::statusButton(const QString &name, const QString &text,
                                                IconKind icon, const QString &status)
{
    auto *button = new QPushButton(themedIcon(icon, IconTone::Primary), text, this);
    button->setObjectName(name);
    button->setProperty("variant", QStringLiteral("outlined"));
    button->setAutoDefault(false);
    // The status is captured by value because the parameter is a reference that may be gone by the
    // time of the click.
    connect(button, &QPushButton::clicked, this,
            [this, status] { static_cast<void>(m_inbox.changeConversationStatus(status)); });
    return button;
}

// Without an open conversation found in the list, the header falls back to "?", "Visitante" and
// "WEB", and no action is visible. For a contact "ana" on "whatsapp" it shows "A", "ana" and
// "Canal: WHATSAPP".
void ChatConversationView::showHeader()
{
    const ChatConversation *open = findConversation(m_inbox.conversations(),
                                                    m_inbox.openConversationId());
    const QString name = open ? open->contactName : QString();
    m_avatar->setText(name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper());
    m_name->setText(open ? open->contactName : QStringLiteral("Visitante"));
    m_channel->setText(QStringLiteral("Canal: ")
                       + (open ? open->channel.toUpper() : QStringLiteral("WEB")));
    const QString status = open ? open->status : QString();
    // The status picks the actions: waiting or bot offers attending, humano offers passing to the
    // bot and closing, and cerrada offers reopening. An empty or different status matches none, so
    // all four stay hidden.
    m_attend->setVisible(status == QLatin1String("esperando_humano")
                         || status == QLatin1String("bot"));
    m_toBot->setVisible(status == QLatin1String("humano"));
    m_close->setVisible(status == QLatin1String("humano"));
    m_reopen->setVisible(status == QLatin1String("cerrada"));
}

// Shows the inbox's whole message list, with the page that fits: spinner, empty text or list.
void ChatConversationView::showMessages()
{
    // Must be read before the model is refilled, since that changes the scroll range and the
    // answer with it.
    const bool wasAtEnd = isAtEnd();
    m_model->setMessages(m_inbox.messages());
    if (m_inbox.areMessagesLoading()) {
        // Returns with m_scrollOnLoad still set, so the reset that follows the load is the one
        // that scrolls.
        m_states->setCurrentIndex(0);
        return;
    }
    m_states->setCurrentWidget(m_inbox.messages().isEmpty() ? static_cast<QWidget *>(m_empty)
                                                            : m_list);
    // A list replaced while the operator reads above its end keeps the place.
    if (m_scrollOnLoad || wasAtEnd) {
        // The wish is used up here; later resets follow the end only if the operator is already
        // there.
        m_scrollOnLoad = false;
        scrollToEnd();
    }
}

// Adds the messages from index first onwards without resetting the model: with five shown and two
// new ones, first is 5.
void ChatConversationView::appendMessages(int first)
{
    // Decided before the rows go in, because they raise the bar's maximum and the old end would no
    // longer count as the end. When the spinner or the empty text was showing there is no reading
    // place to keep, so it follows.
    const bool follow = m_scrollOnLoad || isAtEnd() || m_states->currentWidget() != m_list;
    m_model->appendFrom(m_inbox.messages(), first);
    m_states->setCurrentWidget(m_list);
    if (follow) {
        m_scrollOnLoad = false;
        scrollToEnd();
    }
}

// While a draft is being written the button is disabled and renamed, and the spinner shows.
void ChatConversationView::showCopilot()
{
    const bool busy = m_inbox.isCopilotBusy();
    m_suggest->setText(busy ? QStringLiteral("Redactando...")
                            : QStringLiteral("Sugerir respuesta"));
    m_suggest->setEnabled(!busy);
    m_copilotSpinner->setVisible(busy);
}

// Allows 4 pixels of slack: with a maximum of 1000, a value of 996 is at the end and 995 is not. A
// list that fits without scrolling has maximum 0 and counts as at the end.
bool ChatConversationView::isAtEnd() const
{
    const QScrollBar *bar = m_list->verticalScrollBar();
    return bar->value() >= bar->maximum() - 4;
}

void ChatConversationView::scrollToEnd()
{
    // After the frame, once the new rows are laid out.
    QTimer::singleShot(0, this, [this] {
        // By the time the timer fires, another page may be showing or the whole view may be
        // hidden; then there is nothing to animate.
        if (!m_list->isVisible())
            return;
        // Forces the pending layout now, so that the maximum read below already includes the new
        // rows.
        m_list->doItemsLayout();
        QScrollBar *bar = m_list->verticalScrollBar();
        auto *animation = new QPropertyAnimation(bar, "value", this);
        animation->setDuration(250);
        // An ease-out curve: quick at first, slowing towards the end.
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        animation->setEasingCurve(curve);
        animation->setStartValue(bar->value());
        animation->setEndValue(bar->maximum());
        // Each scroll makes its own animation, which deletes itself when it finishes; the view as
        // parent covers the case where it goes first.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

// Runs on every text change, so the field grows and shrinks as the operator types.
void ChatConversationView::fitReplyField()
{
    // One to four lines; beyond that the field scrolls.
    const int lines = std::clamp(m_reply->document()->lineCount(), 1, 4);
    m_reply->setVerticalScrollBarPolicy(
        m_reply->document()->lineCount() > 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int line = m_reply->fontMetrics().lineSpacing();
    // Line heights, the document's margin above and below, and 24 pixels of extra room: two lines
    // of 16 with a margin of 4 give 32 + 8 + 24 = 64.
    m_reply->setFixedHeight(lines * line + 2 * int(m_reply->document()->documentMargin()) + 24);
}

bool ChatConversationView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_reply && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return and the keypad's Enter send the reply. With Shift held the event passes through,
        // and the editor inserts a line break.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & Qt::ShiftModifier)) {
            static_cast<void>(sendFromReplyField());
            // Marks the key as handled, or the editor would add a line break to the field that was
            // just cleared.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> ChatConversationView::sendFromReplyField()
{
    const QString text = m_reply->toPlainText().trimmed();
    if (text.isEmpty())
        co_return;
    // Cleared before the wait, so a second Enter finds an empty field and doesn't send the same
    // text twice, and the operator can start the next message.
    m_reply->clear();
    QPointer<ChatConversationView> self(this);
    const bool sent = co_await m_inbox.sendOperatorReply(text);
    // The view can be destroyed while the reply is on its way; no member may be touched before
    // this check.
    if (!self)
        co_return;
    if (sent) {
        scrollToEnd();
        co_return;
    }
    // Text typed during the wait wins over the failed reply, which is then not put back.
    if (m_reply->toPlainText().isEmpty())
        m_reply->setPlainText(text);
    showSnackBar(this, QStringLiteral("No se pudo enviar el mensaje. Revisá tu conexión."),
                 SnackKind::Error);
}

QCoro::Task<> ChatConversationView::requestCopilotSuggestion()
{
    const std::optional<QString> id = m_inbox.openConversationId();
    // Does nothing without an open conversation or while another draft is in progress.
    if (!id || m_inbox.isCopilotBusy())
        co_return;
    QPointer<ChatConversationView> self(this);
    const std::optional<QString> suggestion = co_await m_inbox.copilotSuggestion(*id);
    // The draft is dropped if the operator has moved to another conversation meanwhile, as it was
    // written for the earlier one. A missing or blank draft leaves the field as it is.
    if (!self || m_inbox.openConversationId() != id || !suggestion
        || suggestion->trimmed().isEmpty())
        co_return;
    m_reply->setPlainText(suggestion->trimmed());
    // Setting the text puts the cursor at its start; this lets the operator go on typing after the
    // draft.
    m_reply->moveCursor(QTextCursor::End);
    showSnackBar(this,
                 QStringLiteral("Sugerencia de Copiloto cargada. Podés editarla antes de enviar."),
                 SnackKind::Info, std::chrono::seconds(3));
}
