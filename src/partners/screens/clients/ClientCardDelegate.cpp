/*
 * Paints the client directory's rows straight from the ClientDirectoryModel instead of through
 * data roles. The model's selection mode switches a card between avatar and check box, and
 * together with the canManage callback it decides whether the delete icon appears. This class only
 * paints and answers questions of geometry: deleteRect() and showsDelete() are public so that code
 * handling clicks can apply the same rules as paint().
 */
#include "ClientCardDelegate.h"

#include "partners/clients/ClientBalance.h"
#include "partners/clients/ClientDirectoryModel.h"

#include "data/Money.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

using namespace drawerpalette;
// The text rows are placed at fixed offsets and the last one ends 74 pixels below the card's top,
// so this height has to grow with them.
constexpr int kCardHeight = 84;
constexpr int kMargin = 5;

QColor faint(const QColor &color, double alpha)
{
    return QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(), alpha);
}

} // namespace

// The callback is kept and asked again whenever a card needs to know, so a changed permission
// shows at the next repaint. It must hold a callable: calling an empty std::function throws.
ClientCardDelegate::ClientCardDelegate(std::function<bool()> canManage, QObject *parent)
    : QStyledItemDelegate(parent), m_canManage(std::move(canManage))
{
}

QRect ClientCardDelegate::deleteRect(const QRect &card)
{
    // Despite the parameter's name, paint() passes the whole row's rectangle, not the inset card.
    // For a row whose right() is 399 the box covers 346 to 381, inside the card's edge at about
    // 394.
    return QRect(card.right() - kMargin - 48, card.center().y() - 18, 36, 36);
}

bool ClientCardDelegate::showsDelete(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ClientDirectoryModel *>(index.model());
    // The order matters: the cast gives null for an index of another model, such as a proxy, and
    // the permission is not asked for while a selection is being made.
    return model && !model->selectionMode() && m_canManage();
}

QSize ClientCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // No width of its own: the view gives every card its full width.
    return QSize(1, kCardHeight + 2 * kMargin);
}

void ClientCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ClientDirectoryModel *>(index.model());
    // An index from another model type leaves the row unpainted, since the client can be read only
    // through clientAt().
    if (!model)
        return;
    const Client &client = model->clientAt(index.row());
    // A balance of exactly zero does not count as owing. This one flag picks both the avatar's
    // tone and the colour of the debt line.
    const bool owes = client.balance > 0;
    const QPalette &palette = option.palette;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin))
                            .adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(palette.color(QPalette::Mid), 0.8));
    painter->setBrush((option.state & QStyle::State_MouseOver)
                          ? palette.color(QPalette::AlternateBase)
                          : palette.color(QPalette::Base));
    painter->drawRoundedRect(card, 12, 12);

    const QRectF lead(card.left() + 14, card.center().y() - 20, 40, 40);
    // The box is centred on the avatar's place, so the texts do not shift when selection mode
    // starts or ends.
    if (model->selectionMode()) {
        QStyleOptionButton box;
        box.rect = QRect(int(lead.center().x()) - 11, int(lead.center().y()) - 11, 22, 22);
        box.state = QStyle::State_Enabled
                    | (model->isSelected(client.id) ? QStyle::State_On : QStyle::State_Off);
        box.palette = palette;
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    } else {
        const QColor tone = owes ? kRed700 : kBlue700;
        painter->setPen(Qt::NoPen);
        painter->setBrush(faint(tone, 0.16));
        painter->drawEllipse(lead);
        paintIcon(*painter, lead.adjusted(9, 9, -9, -9), IconKind::Person, tone);
    }

    const qreal left = lead.right() + 14;
    // The 64 pixels keep the name clear of the delete icon. In a row 400 wide the card ends at
    // 394.5 and the text at 330.5, while the icon's box starts at 346.
    const qreal right = card.right() - (showsDelete(index) ? 64 : 14);
    QFont name = option.font;
    name.setBold(true);
    // The elision below must measure with this scaled bold font, the one the name is drawn in.
    name = scaledFont(name, 1.1);
    painter->setFont(name);
    painter->setPen(palette.color(QPalette::Text));
    const QRectF nameRect(left, card.top() + 10, right - left, 24);
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(name).elidedText(client.name, Qt::ElideRight, nameRect.width()));
    const QFont small = scaledFont(option.font, 0.9);
    painter->setFont(small);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    const QRectF lineRect(left, card.top() + 34, right - left, 20);
    painter->drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(small).elidedText(
                          client.accountType + QStringLiteral(" | DNI: ") + client.documentNumber,
                          Qt::ElideRight, lineRect.width()));
    QFont debt = small;
    debt.setBold(true);
    painter->setFont(debt);
    painter->setPen(owes ? kOrange900 : kGreen800);
    painter->drawText(QRectF(left, card.top() + 54, right - left, 20),
                      Qt::AlignLeft | Qt::AlignVCenter, clientBalanceLine(client));

    // The inset of 6 leaves a 24-pixel icon in a 36-pixel box, so the box is larger than the
    // drawing.
    if (showsDelete(index))
        paintIcon(*painter, QRectF(deleteRect(option.rect)).adjusted(6, 6, -6, -6),
                  IconKind::DeleteForever, kRed700);
    painter->restore();
}
