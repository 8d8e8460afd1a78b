/*
 * Shows a client's payments as painted cards and sends a receipt when the chat icon on one is
 * clicked. reload() copies the payments and the current balance into the model and picks the page
 * to show: the list, or a message when it is empty or the database fails. The delegate paints
 * straight from the model's records, so the chat icon is no widget; painting, tooltip and click
 * all find it through chatRect. The tab holds a reference to its owner's client, which is how a
 * changed balance reaches the cards on the next reload.
 */
#include "ClientPaymentsTab.h"

#include "ClientPayments.h"
#include "partners/clients/PartnersState.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "data/storage/DatabaseError.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

using namespace drawerpalette;
// Height of the visible card alone. The item is taller by the margin above and below, 68 + 2 * 6 =
// 80, and paint() takes that margin off again.
constexpr int kCardHeight = 68;
constexpr int kMargin = 6;
const QString kChatTip = QStringLiteral("Enviar recibo por WhatsApp");

} // namespace

// One balance serves all the cards, so a change in it touches each row; the full reset makes the
// view redraw even when the payments are the same.
void ClientPaymentsModel::setPayments(QList<PaymentRecord> payments, double balance)
{
    beginResetModel();
    m_payments = std::move(payments);
    m_balance = balance;
    endResetModel();
}

// A flat list has no children, so a valid parent has to report 0 rows.
int ClientPaymentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_payments.size());
}

// The delegate does not paint from these roles; they give the date as text to whatever reads the
// model in the usual way, such as accessibility tools.
QVariant ClientPaymentsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_payments.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return dateTimeText(m_payments.at(index.row()).date);
    return {};
}

// Expects the full item rectangle, margin included, not the painted card. For an item 400 px wide
// starting at 0, right() is 399 and the icon's square starts at 399 - 6 - 46 = 347. Callers must
// pass the same rectangle, or the clickable area drifts away from the icon.
QRect ClientPaymentDelegate::chatRect(const QRect &card)
{
    return QRect(card.right() - kMargin - 46, card.center().y() - 17, 34, 34);
}

QSize ClientPaymentDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // No width of its own: the view gives every card its full width.
    return QSize(1, kCardHeight + 2 * kMargin);
}

void ClientPaymentDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The record and the balance are reachable only through this model class, so with another
    // model, a proxy included, the card stays blank.
    const auto *model = qobject_cast<const ClientPaymentsModel *>(index.model());
    if (!model)
        return;
    const PaymentRecord &payment = model->paymentAt(index.row());
    const QPalette &palette = option.palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The extra half pixel leaves room for the outline, which is drawn centred on the edge of the
    // rectangle.
    const QRectF card = QRectF(option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin))
                            .adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(palette.color(QPalette::Mid), 0.8));
    painter->setBrush(palette.color(QPalette::Base));
    painter->drawRoundedRect(card, 12, 12);
    const QRectF badge(card.left() + 14, card.center().y() - 18, 36, 36);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kGreen50);
    painter->drawEllipse(badge);
    paintIcon(*painter, badge.adjusted(8, 8, -8, -8), IconKind::Wallet, kGreen800);

    const qreal left = badge.right() + 14;
    const QRect chat = chatRect(option.rect);
    QFont amount = option.font;
    amount.setBold(true);
    const QString amountText = QStringLiteral("+") + moneyText(payment.amount);
    // Measured in the bold font, because the amount is drawn in bold and its width decides how
    // much is left for the text.
    const qreal amountWidth = QFontMetricsF(amount).horizontalAdvance(amountText) + 8;
    // Works back from the icon: with the icon at 347 and an amount width of 80 the text ends at
    // 255, and the amount's box runs from 259 to 339.
    const qreal right = chat.left() - amountWidth - 12;
    painter->setFont(amount);
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(QRectF(left, card.top() + 10, right - left, 22),
                      Qt::AlignLeft | Qt::AlignVCenter, dateTimeText(payment.date));
    const QFont small = scaledFont(option.font, 0.85);
    painter->setFont(small);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    // The balance line can be longer than the space before the amount, so it is shortened with an
    // ellipsis at the right.
    painter->drawText(
        QRectF(left, card.top() + 32, right - left, 20), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(small).elidedText(QStringLiteral("Abono a deuda • Saldo cliente: ")
                                            + moneyText(model->balance()),
                                        Qt::ElideRight, right - left));
    painter->setFont(amount);
    painter->setPen(kGreen800);
    painter->drawText(QRectF(chat.left() - amountWidth - 8, card.top(), amountWidth, card.height()),
                      Qt::AlignRight | Qt::AlignVCenter, amountText);
    paintIcon(*painter, QRectF(chat).adjusted(7, 7, -7, -7), IconKind::ChatBubble, kGreen800);
    painter->restore();
}

bool ClientPaymentDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Returning true marks the request as handled; elsewhere on the card the default tooltip
    // handling applies.
    if (chatRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), kChatTip, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// The client is kept by reference, so it has to outlive the tab, and passing a temporary would
// leave the reference dangling.
ClientPaymentsTab::ClientPaymentsTab(PartnersState &state, const Client &client,
                                     std::function<QString()> businessName, QWidget *parent)
    : QWidget(parent),
      m_state(state),
      m_client(client),
      m_businessName(std::move(businessName)),
      m_model(new ClientPaymentsModel(this)),
      m_stack(new QStackedWidget(this)),
      m_message(new QLabel(this)),
      m_list(new QListView(this))
{
    setObjectName(QStringLiteral("clientPaymentsTab"));
    m_list->setObjectName(QStringLiteral("paymentList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ClientPaymentDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(6);
    // An item view receives its mouse events on the viewport, so a filter on the list itself would
    // miss the clicks.
    m_list->viewport()->installEventFilter(this);
    auto *loading = new QWidget(m_stack);
    (new QVBoxLayout(loading))->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("paymentsMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setProperty("textRole", QStringLiteral("muted"));
    m_stack->addWidget(loading);
    m_stack->addWidget(m_message);
    m_stack->addWidget(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_stack);
    // Follows the payments of this one client, so a payment stored elsewhere also refreshes the
    // tab.
    connect(&m_state.clientPayments(client.id), &StateHolderBase::changed, this,
            &ClientPaymentsTab::reload);
    reload();
}

void ClientPaymentsTab::reload()
{
    try {
        // If value() throws, setPayments is never entered: the model keeps its former rows, hidden
        // behind the error message.
        m_model->setPayments(m_state.clientPayments(m_client.id).value(), m_client.balance);
    } catch (const DatabaseError &error) {
        m_message->setText(QStringLiteral("Error: ") + error.message());
        m_stack->setCurrentWidget(m_message);
        return;
    }
    if (m_model->rowCount() == 0) {
        m_message->setText(QStringLiteral("No hay pagos registrados."));
        m_stack->setCurrentWidget(m_message);
    } else {
        m_stack->setCurrentWidget(m_list);
    }
}

// The row must exist in the model, as paymentAt does not check it. The business name is asked for
// at this moment, so a name changed since the tab was built is used.
void ClientPaymentsTab::sendReceipt(int row)
{
    sendPaymentReceiptWhatsApp(this, m_client, m_model->paymentAt(row), m_businessName());
}

bool ClientPaymentsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport() || event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
    // The mouse position and visualRect are both in viewport coordinates, so they can be compared
    // directly. The index is checked first because a click between or below the cards has none.
    if (index.isValid()
        && ClientPaymentDelegate::chatRect(m_list->visualRect(index))
               .contains(mouse->position().toPoint()))
        sendReceipt(index.row());
    // The event is passed on even after a receipt was sent, so the list still completes its own
    // handling of the click.
    return false;
}
