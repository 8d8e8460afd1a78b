/*
 * Turns a list of sales into the texts, flag and colour of a card, and paints those cards.
 * setSales() replaces the whole list; data() builds each value on request from the stored sale,
 * and nothing is cached. The delegate reads only the model's roles, never a Sale, and its
 * sizeHint() and paint() must agree on the line height and on when the fourth line appears.
 */
#include "DispatchListModel.h"

#include "logistics/DispatchStates.h"

#include "app/TextFormat.h"
#include "ui/Icons.h"

#include <QPainter>
#include <QPainterPath>

// A full reset: views drop their selection and any QModelIndex held from before is no longer
// valid, and so is a reference obtained from sale().
void DispatchListModel::setSales(QList<Sale> sales)
{
    beginResetModel();
    m_sales = std::move(sales);
    endResetModel();
}

// A flat list has no children, so a valid parent has to report 0 rows.
int DispatchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sales.size());
}

QVariant DispatchListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_sales.size())
        return {};
    const Sale &sale = m_sales.at(index.row());
    const QString state = sale.shippingStatus.value_or(QString());
    switch (role) {
    case Qt::DisplayRole: {
        // An empty name is treated like a missing one: both give, for example, "Andreani -
        // Consumidor Final".
        const QString client = sale.clientName.value_or(QString());
        return sale.shippingProvider.value_or(QString()) + QStringLiteral(" - ")
               + (client.isEmpty() ? QStringLiteral("Consumidor Final") : client);
    }
    case FirstLineRole:
        return QStringLiteral("Venta #%1 | ").arg(sale.id) + dateTimeText(sale.date);
    case SecondLineRole: {
        const QString tracking = sale.trackingNumber.value_or(QString());
        return QStringLiteral("Tracking: ")
               + (tracking.isEmpty() ? QStringLiteral("Pendiente") : tracking)
               + QStringLiteral(" | Estado: ") + state;
    }
    case CashOnDeliveryRole:
        return sale.isCashOnDelivery;
    case StateColorRole:
        return dispatchStateColor(state);
    default:
        return {};
    }
}

// Three text lines need 24 + 3 * 21 = 87 pixels, and the cash-on-delivery line makes it 108. The
// 24 covers the space paint() leaves around the text: 14 above (4 outside the card, 10 inside) and
// 10 below. A new line in paint() needs its 21 pixels here too.
QSize DispatchCardDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const int lines = index.data(DispatchListModel::CashOnDeliveryRole).toBool() ? 4 : 3;
    return QSize(option.rect.width(), 24 + lines * 21);
}

void DispatchCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // The view uses one painter for many items, so pen, brush and font changes must be undone by
    // the restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPalette &palette = option.palette;
    const QRectF card = QRectF(option.rect).adjusted(4, 4, -4, -4);
    QPainterPath outline;
    outline.addRoundedRect(card, 12, 12);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->fillPath(outline, hovered ? palette.alternateBase() : palette.base());
    painter->setPen(QPen(palette.mid().color(), 1));
    painter->drawPath(outline);

    const QColor color = index.data(DispatchListModel::StateColorRole).value<QColor>();
    const QRectF badge(card.left() + 16, card.center().y() - 22, 44, 44);
    // The tint is a copy: the circle gets 20 % opacity while the icon on it keeps the full state
    // colour.
    QColor tint = color;
    tint.setAlphaF(0.2f);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawEllipse(badge);
    paintIcon(*painter, badge.adjusted(10, 10, -10, -10), IconKind::Storefront, color);

    // The text runs between badge and edit icon. For an item 400 wide starting at 0, the card
    // spans 4 to 396, the badge 20 to 64, the text 80 to 344 and the icon 356 to 378.
    const qreal left = badge.right() + 16;
    const qreal right = card.right() - 52;
    qreal y = card.top() + 10;
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(palette.text().color());
    const QFontMetrics bold(font);
    painter->drawText(
        QRectF(left, y, right - left, 21), Qt::AlignVCenter,
        bold.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, int(right - left)));
    font.setBold(false);
    painter->setFont(font);
    painter->setPen(palette.placeholderText().color());
    for (int role :
         {int(DispatchListModel::FirstLineRole), int(DispatchListModel::SecondLineRole)}) {
        // y moves down before each line is drawn, so it is left at the last line drawn and the
        // cash-on-delivery line can continue from there.
        y += 21;
        painter->drawText(QRectF(left, y, right - left, 21), Qt::AlignVCenter,
                          index.data(role).toString());
    }
    if (index.data(DispatchListModel::CashOnDeliveryRole).toBool()) {
        y += 21;
        font.setBold(true);
        font.setPixelSize(12);
        painter->setFont(font);
        painter->setPen(QColor(0xE53935));
        painter->drawText(QRectF(left, y, right - left, 21), Qt::AlignVCenter,
                          QStringLiteral("CONTRA REEMBOLSO (COD)"));
    }
    paintIcon(*painter, QRectF(card.right() - 40, card.center().y() - 11, 22, 22), IconKind::Edit,
              palette.text().color());
    painter->restore();
}
