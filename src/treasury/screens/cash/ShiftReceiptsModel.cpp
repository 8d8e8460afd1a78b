/*
 * Turns the shift's sales into filtered rows and paints each row as a receipt card. The model
 * keeps the full list beside a list of indexes into it, and a change of sales, kind filter or
 * search text rebuilds those indexes inside a model reset. The delegate fetches the whole sale by
 * row through saleAt, so it works only directly on a ShiftReceiptsModel, while data() supplies
 * nothing but text. The button's rectangle comes from one static function, so code that handles
 * clicks can ask for the same place that is painted.
 */
#include "ShiftReceiptsModel.h"

#include "CashScreenKit.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftReceipts.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "pos/history/SalesHistoryRules.h"
#include "ui/Icons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

ShiftReceiptsModel::ShiftReceiptsModel(QObject *parent) : QAbstractListModel(parent) {}

void ShiftReceiptsModel::setSales(QList<Sale> sales)
{
    // The reset has to enclose both the new list and the refilter: until refilter has run, m_shown
    // still holds indexes into the old list, which may lie past the end of the new one.
    beginResetModel();
    m_sales = std::move(sales);
    refilter();
    endResetModel();
}

void ShiftReceiptsModel::setFilter(const QString &filter)
{
    beginResetModel();
    m_filter = filter;
    refilter();
    endResetModel();
}

void ShiftReceiptsModel::setSearchText(const QString &text)
{
    beginResetModel();
    // Normalised once here, so " Ana " is kept as "ana" and the matcher receives lower-case text
    // for each sale.
    m_searchText = text.trimmed().toLower();
    refilter();
    endResetModel();
}

void ShiftReceiptsModel::refilter()
{
    // Ascending indexes keep the order of m_sales. If sales 1 and 3 of five pass, m_shown is [1,
    // 3] and saleAt(1) gives sale 3.
    m_shown.clear();
    for (int i = 0; i < m_sales.size(); ++i) {
        if (matchesShiftReceiptSearch(m_sales.at(i), m_filter, m_searchText))
            m_shown.append(i);
    }
}

int ShiftReceiptsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ShiftReceiptsModel::data(const QModelIndex &index, int role) const
{
    // The row is checked before saleAt, which indexes both lists without a check of its own.
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Sale &sale = saleAt(index.row());
    // A sale that fits no kind gets the badge of an internal receipt, the same fallback that paint
    // uses.
    const QString badge =
        shiftReceiptBadge(sale, classifyShiftReceipt(sale).value_or(ShiftReceiptKind::Internal));
    if (role == Qt::DisplayRole)
        return badge;
    // The annulled tag is a separate painted shape on the card, so the accessible text has to add
    // it in brackets after the badge.
    if (role == Qt::AccessibleTextRole) {
        const QString annulled = annulledTag(sale);
        return annulled.isEmpty() ? badge
                                  : badge + QStringLiteral(" (") + annulled + QLatin1Char(')');
    }
    return {};
}

namespace {

using namespace drawerpalette;

// Height of the card without its margins; a row takes 92 + 2 * 4 = 100 pixels.
constexpr int kCardHeight = 92;
constexpr int kMargin = 4;

struct KindLook
{
    QColor color;
    IconKind icon;
};

KindLook kindLook(ShiftReceiptKind kind)
{
    // Internal leaves the switch and shares the final return, which also ensures a result if the
    // value matches no case.
    switch (kind) {
    case ShiftReceiptKind::Annulment:
        return {kRed700, IconKind::DeleteForever};
    case ShiftReceiptKind::Invoice:
        return {kGreen800, IconKind::Shield};
    case ShiftReceiptKind::Internal:
        break;
    }
    return {kAmber800, IconKind::Receipt};
}

} // namespace

ShiftReceiptDelegate::ShiftReceiptDelegate(std::function<bool()> canInvoice, QObject *parent)
    : QStyledItemDelegate(parent), m_canInvoice(std::move(canInvoice))
{
}

bool ShiftReceiptDelegate::offersInvoice(const Sale &sale) const
{
    // The optional kind is compared without a fallback, so a sale of no kind gets no invoice
    // button even though it is painted as internal. The permission is asked anew at each call, so
    // a change takes effect at the next paint. m_canInvoice must hold a function, since calling an
    // empty std::function throws.
    return classifyShiftReceipt(sale) == ShiftReceiptKind::Internal && isOpenForAnnulment(sale) && m_canInvoice();
}

QRect ShiftReceiptDelegate::buttonRect(const QRect &card)
{
    // Expects the row's whole rectangle and takes off the margins itself. For a row of 400 by 100
    // at the origin, inner ends at (395, 95), because QRect's right and bottom are the last pixels
    // inside, and the button starts at (263, 59).
    const QRect inner = card.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    return QRect(inner.right() - 132, inner.bottom() - 36, 120, 28);
}

QSize ShiftReceiptDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), kCardHeight + 2 * kMargin);
}

void ShiftReceiptDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An index from a proxy model fails this cast and nothing is drawn. The return comes before
    // save(), so save and restore stay paired.
    const auto *model = qobject_cast<const ShiftReceiptsModel *>(index.model());
    if (!model)
        return;
    const Sale &sale = model->saleAt(index.row());
    const ShiftReceiptKind kind = classifyShiftReceipt(sale).value_or(ShiftReceiptKind::Internal);
    const KindLook look = kindLook(kind);
    const QPalette &palette = option.palette;
    // The view uses one painter for its rows, so the pens, brushes, fonts and render hint set
    // below must be undone by restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset centres the outline on pixels, which keeps its straight edges crisp
    // under antialiasing.
    const QRectF card = QRectF(option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin)).adjusted(0.5, 0.5, -0.5, -0.5);
    // An annulment is tinted with red at 8% opacity, so the view's background shows through; other
    // cards use the palette's base colour.
    const QColor fill = kind == ShiftReceiptKind::Annulment
        ? QColor::fromRgbF(kRed700.redF(), kRed700.greenF(), kRed700.blueF(), 0.08)
        : palette.color(QPalette::Base);
    painter->setPen(QPen(look.color, 1.2));
    painter->setBrush(fill);
    painter->drawRoundedRect(card, 12, 12);

    const QRectF avatar(card.left() + 14, card.center().y() - 20, 40, 40);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgbF(look.color.redF(), look.color.greenF(), look.color.blueF(), 0.15));
    painter->drawEllipse(avatar);
    paintIcon(*painter, avatar.adjusted(10, 10, -10, -10), look.icon, look.color);

    // The three text lines end 150 pixels before the right padding to leave a column for the
    // amount and button. In a 400-pixel row textLeft is 72.5 and right is 381.5, so the lines are
    // 159 wide and end at 231.5, left of the button at 263.
    const qreal textLeft = avatar.right() + 14;
    const qreal right = card.right() - 14;
    QFont base = option.font;
    QFont small = scaledFont(base, 0.85);
    small.setBold(true);
    painter->setFont(small);
    painter->setPen(look.color);
    const QString badge = shiftReceiptBadge(sale, kind);
    const QRectF badgeRect(textLeft, card.top() + 10, right - textLeft - 150, 18);
    painter->drawText(badgeRect, Qt::AlignLeft | Qt::AlignVCenter, badge);
    // Tracks where the next item of the badge line may start: 12 pixels after the badge, then
    // moved past the annulled tag if there is one. The width is measured with the bold font the
    // badge was drawn in.
    qreal after = textLeft + QFontMetricsF(small).horizontalAdvance(badge) + 12;
    const QString annulled = annulledTag(sale);
    if (!annulled.isEmpty()) {
        const QRectF tag(after, card.top() + 10,
                         QFontMetricsF(small).horizontalAdvance(annulled) + 12, 18);
        painter->setPen(Qt::NoPen);
        painter->setBrush(kRed700);
        painter->drawRoundedRect(tag, 4, 4);
        painter->setPen(Qt::white);
        painter->drawText(tag, Qt::AlignCenter, annulled);
        after = tag.right() + 12;
    }
    QString extra;
    // An invoice without a CAE shows no extra text, and neither does an annulment.
    if (kind == ShiftReceiptKind::Invoice && sale.cae)
        extra = QStringLiteral("CAE: ") + *sale.cae;
    else if (kind == ShiftReceiptKind::Internal)
        extra = QStringLiteral("No Fiscal");
    if (!extra.isEmpty()) {
        small.setBold(false);
        painter->setFont(small);
        painter->setPen(palette.color(QPalette::PlaceholderText));
        painter->drawText(QRectF(after, card.top() + 10, 220, 18), Qt::AlignLeft | Qt::AlignVCenter,
                          extra);
    }

    QFont name = base;
    name.setBold(true);
    // The two strike-outs mean different things: the name is struck on a receipt that is itself an
    // annulment, the amount further down on a sale that carries the annulled tag.
    name.setStrikeOut(kind == ShiftReceiptKind::Annulment);
    painter->setFont(name);
    painter->setPen(palette.color(QPalette::Text));
    const QRectF nameRect(textLeft, card.top() + 32, right - textLeft - 150, 22);
    // Elided with the metrics of the font it is drawn in, so a long name ends in an ellipsis at
    // the column's edge.
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(name).elidedText(receiptClientName(sale), Qt::ElideRight, nameRect.width()));

    painter->setFont(base);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    const QString line = timeText(sale.date) + QStringLiteral(" | Cobro: ") + sale.paymentMethod + QStringLiteral(" | ")
        + productCountText(int(sale.items.size()));
    const QRectF lineRect(textLeft, card.top() + 56, right - textLeft - 150, 20);
    painter->drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(base).elidedText(line, Qt::ElideRight, lineRect.width()));

    QFont amount = scaledFont(base, 1.25);
    amount.setBold(true);
    amount.setStrikeOut(!annulled.isEmpty());
    painter->setFont(amount);
    painter->setPen(
        kind == ShiftReceiptKind::Annulment
            ? kRed700
            : (annulled.isEmpty() ? kGreen800 : palette.color(QPalette::PlaceholderText)));
    // Takes the full option.rect, not the inset card, because buttonRect removes the margins
    // itself. The amount is right-aligned to the button and may reach 40 pixels further left.
    const QRect button = buttonRect(option.rect);
    // The sign is dropped, so a total of -1500 is shown as 1500; on an annulment the red colour
    // tells the difference.
    painter->drawText(QRectF(button.left() - 40, card.top() + 8, button.width() + 40, 26),
                      Qt::AlignRight | Qt::AlignVCenter, moneyText(std::fabs(sale.total)));

    // One answer drives the button's outline, fill and label, so the look cannot disagree with the
    // text within a paint.
    const bool invoice = offersInvoice(sale);
    painter->setPen(invoice ? kGreen800 : palette.color(QPalette::Mid));
    painter->setBrush(invoice ? kGreen50 : palette.color(QPalette::Button));
    painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    QFont buttonFont = base;
    buttonFont.setBold(true);
    painter->setFont(buttonFont);
    painter->setPen(invoice ? kGreen800 : palette.color(QPalette::ButtonText));
    painter->drawText(button, Qt::AlignCenter,
                      invoice ? QStringLiteral("⚡ Facturar ARCA") : QStringLiteral("Gestionar"));
    painter->restore();
}
