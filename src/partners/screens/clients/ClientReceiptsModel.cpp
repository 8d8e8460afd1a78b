/*
 * Holds a client's receipts as a flat list model and draws each one as a card. The model keeps the
 * full list of sales and a parallel list of search keys, and shows rows through a list of
 * positions into them, which is rebuilt whenever the sales, the filter or the search text change.
 * The delegate reads the sale and its expanded state straight from the model; its size hint and
 * its painting share the same height constants, and its painting, hit test and tooltips share the
 * same button rectangles, so these have to change together.
 */
#include "ClientReceiptsModel.h"

#include "partners/clients/ClientReceipts.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/screens/cash/CashScreenKit.h"
#include "ui/Icons.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

ClientReceiptsModel::ClientReceiptsModel(QObject *parent) : QAbstractListModel(parent)
{
}

// Replaces the sales and rebuilds the keys in the same order, since refilter pairs sale i with key
// i. The filter, the search text and the expanded ids are kept, so a refreshed list comes back
// narrowed as before and with the same cards open. References handed out earlier by saleAt are no
// longer valid after this call.
void ClientReceiptsModel::setSales(QList<Sale> sales)
{
    beginResetModel();
    m_sales = std::move(sales);
    m_keys.clear();
    m_keys.reserve(m_sales.size());
    for (const Sale &sale : std::as_const(m_sales))
        m_keys.append(receiptSearchKey(sale));
    refilter();
    endResetModel();
}

// Resets the model even when the filter is the same as before; setSearchText, by contrast, skips
// an unchanged text.
void ClientReceiptsModel::setFilter(const QString &filter)
{
    beginResetModel();
    m_filter = filter;
    refilter();
    endResetModel();
}

// The text is compared after trimming and lower-casing, so typing a trailing space or changing the
// case of a letter resets nothing and the view is left alone.
void ClientReceiptsModel::setSearchText(const QString &text)
{
    const QString search = text.trimmed().toLower();
    if (search == m_search)
        return;
    beginResetModel();
    m_search = search;
    refilter();
    endResetModel();
}

// Stores positions in m_sales rather than copies, in ascending order, so the shown rows keep the
// order of the sales. With five sales of which the second and the fifth match, m_shown is {1, 4}
// and row 1 is sale 4. Callers wrap this in a model reset, because the rows change without any
// insert or remove signal.
void ClientReceiptsModel::refilter()
{
    m_shown.clear();
    for (int i = 0; i < m_sales.size(); ++i) {
        if (matchesReceiptFilter(m_sales.at(i), m_filter)
            && (m_search.isEmpty() || m_keys.at(i).contains(m_search)))
            m_shown.append(i);
    }
}

// Expansion is kept by sale id and not by row, so a card stays open when filtering or searching
// moves it to another row. The row must be a shown one, as saleAt does no range check of its own.
// remove returns false when the id was absent, which makes the two lines a toggle.
void ClientReceiptsModel::toggleExpanded(int row)
{
    const qint64 id = saleAt(row).id;
    if (!m_expanded.remove(id))
        m_expanded.insert(id);
    // A new height: the view lays the rows out again.
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

// A valid parent is a receipt, and receipts have no children in this flat list.
int ClientReceiptsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

// Gives the heading as text, also for assistive tools; the card itself is painted from the sale
// and takes nothing from here.
QVariant ClientReceiptsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return clientReceiptHeading(saleAt(index.row()));
    return {};
}

namespace {

using namespace drawerpalette;
// Pixel sizes shared by sizeHint, buttonRect and paint. A size changed in one of them alone would
// make cards overlap, cut off their items or move the buttons away from where taps are looked for.
constexpr int kMargin = 6;
constexpr int kBaseHeight = 72;
constexpr int kCaeLine = 16;
constexpr int kItemLine = 20;
constexpr int kButton = 34;

// Decides both the extra line's height and whether it is drawn. Paint dereferences the CAE after
// this test, so the has_value part has to stay.
bool showsCae(const Sale &sale)
{
    return sale.isFiscal && sale.cae.has_value();
}

// Replaces the colour's own alpha instead of multiplying it.
QColor faint(const QColor &color, double alpha)
{
    return QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(), alpha);
}

// Judged from the lightness of the palette's base colour, so it follows the palette the view hands
// over and not a separate setting.
bool darkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

} // namespace

// Takes the item's whole rectangle, margin included, and not the inset card that paint draws. The
// buttons are counted from the right: Menu has index 0 and Print index 3. For a rectangle at 0,0
// that is 400 wide, right is 383, so Menu starts at x 349 and Print at 247, both at y 42. The
// order of the enum therefore sets the order on screen.
QRect ClientReceiptDelegate::buttonRect(const QRect &card, Button button)
{
    const int right = card.right() - kMargin - 10;
    const int index = 3 - int(button);
    return QRect(right - (index + 1) * kButton, card.top() + kMargin + 36, kButton, kButton);
}

// Expects the same rectangle that paint received, with the point in the same coordinates.
std::optional<ClientReceiptDelegate::Button> ClientReceiptDelegate::buttonAt(const QRect &card,
                                                                             const QPoint &point)
{
    for (const Button button : {Button::Print, Button::WhatsApp, Button::Detail, Button::Menu}) {
        if (buttonRect(card, button).contains(point))
            return button;
    }
    return std::nullopt;
}

QString ClientReceiptDelegate::buttonTip(Button button)
{
    switch (button) {
    case Button::Print:
        return QStringLiteral("Imprimir / PDF");
    case Button::WhatsApp:
        return QStringLiteral("Enviar por WhatsApp");
    case Button::Detail:
        return QStringLiteral("Ver Detalle Completo");
    case Button::Menu:
        break;
    }
    return QStringLiteral("Más opciones");
}

// A receipt with a CAE and three items takes 72 + 16 pixels closed and 36 + 60 more when expanded,
// so 184, and 196 with both margins. Another model type, such as a proxy put in between, gives an
// invalid size, and paint then draws nothing.
QSize ClientReceiptDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ClientReceiptsModel *>(index.model());
    if (!model)
        return {};
    const Sale &sale = model->saleAt(index.row());
    int height = kBaseHeight + (showsCae(sale) ? kCaeLine : 0);
    if (model->isExpanded(sale.id))
        height += 36 + kItemLine * int(sale.items.size());
    // No width of its own: the view gives every card its full width.
    return QSize(1, height + 2 * kMargin);
}

// Draws from the card's background upwards, each part over the last, and restores the painter at
// the end because the view goes on to use it for the next rows. Credit notes take the red tone
// throughout.
void ClientReceiptDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ClientReceiptsModel *>(index.model());
    if (!model)
        return;
    const Sale &sale = model->saleAt(index.row());
    const ClientReceiptKind kind = clientReceiptKind(sale);
    const bool note = kind == ClientReceiptKind::CreditNote;
    const QPalette &palette = option.palette;
    const bool dark = darkPalette(palette);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The extra 0.75 is half of the widest pen, so the 1.5 pixel outline of a credit note stays
    // inside the margin.
    const QRectF card = QRectF(option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin))
                            .adjusted(0.75, 0.75, -0.75, -0.75);
    painter->setPen(note ? QPen(kRed700, 1.5) : QPen(palette.color(QPalette::Mid), 0.8));
    painter->setBrush(note ? (dark ? faint(kRed700, 0.25) : kRed50)
                           : palette.color(QPalette::Base));
    painter->drawRoundedRect(card, 12, 12);

    const QColor tone = note ? kRed700
                        : kind == ClientReceiptKind::Invoice
                            ? (dark ? kIndigo700.lighter(170) : kIndigo700)
                            : palette.color(QPalette::PlaceholderText);
    const QRectF lead(card.left() + 12, card.top() + 14, 40, 40);
    painter->setPen(Qt::NoPen);
    painter->setBrush(faint(tone, 0.14));
    painter->drawEllipse(lead);
    paintIcon(*painter, lead.adjusted(10, 10, -10, -10), note ? IconKind::Cart : IconKind::Receipt,
              tone);

    const qreal left = lead.right() + 12;
    // The date and CAE lines end 8 pixels before the leftmost button, as they lie at the same
    // height as the buttons. The heading lies above them and is limited by the amount instead.
    const qreal right = buttonRect(option.rect, Button::Print).left() - 8;
    QFont title = option.font;
    title.setBold(true);
    painter->setFont(title);
    painter->setPen(note ? (dark ? kRed700.lighter(150) : kRed700.darker(130))
                         : palette.color(QPalette::Text));
    const QString heading = clientReceiptHeading(sale);
    const QFontMetricsF titleMetrics(title);
    const qreal amountWidth = 130;
    // In a 400 pixel item this leaves 176.5 pixels, of which the heading may use 96.5; the other
    // 80 are kept for the badge that follows it.
    const QRectF titleRect(left, card.top() + 10, card.right() - left - amountWidth - 16, 22);
    const QString shownHeading = titleMetrics.elidedText(heading, Qt::ElideRight,
                                                         titleRect.width() - 80);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, shownHeading);
    const QString badge = clientReceiptBadge(sale);
    if (!badge.isEmpty()) {
        QFont badgeFont = scaledFont(option.font, 0.75);
        badgeFont.setBold(true);
        const qreal width = QFontMetricsF(badgeFont).horizontalAdvance(badge) + 12;
        // Placed after the heading as drawn, so an elided heading pulls the badge along instead of
        // leaving it over the amount.
        const QRectF badgeRect(left + titleMetrics.horizontalAdvance(shownHeading) + 8,
                               card.top() + 13, width, 16);
        const QColor badgeTone = sale.isFiscal ? kGreen800 : kGrey700;
        painter->setPen(Qt::NoPen);
        painter->setBrush(faint(badgeTone, 0.16));
        painter->drawRoundedRect(badgeRect, 6, 6);
        painter->setFont(badgeFont);
        painter->setPen(badgeTone);
        painter->drawText(badgeRect, Qt::AlignCenter, badge);
    }

    const QFont small = scaledFont(option.font, 0.85);
    painter->setFont(small);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(
        QRectF(left, card.top() + 34, right - left, 18), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(small).elidedText(dateTimeText(sale.date) + QStringLiteral(" • Pago: ")
                                            + sale.paymentMethod,
                                        Qt::ElideRight, right - left));
    if (showsCae(sale)) {
        const QFont tiny = scaledFont(option.font, 0.78);
        painter->setFont(tiny);
        const QString due = sale.caeVoidDate ? dateText(*sale.caeVoidDate) : QStringLiteral("-");
        painter->drawText(QRectF(left, card.top() + 52, right - left, 16),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("CAE: ") + *sale.cae + QStringLiteral(" (Vto: ") + due
                              + QStringLiteral(")"));
    }

    QFont amount = title;
    painter->setFont(amount);
    painter->setPen(note ? kRed700 : kGreen800);
    painter->drawText(QRectF(card.right() - amountWidth - 12, card.top() + 10, amountWidth, 22),
                      Qt::AlignRight | Qt::AlignVCenter, clientReceiptAmount(sale));
    const struct
    {
        Button button;
        IconKind icon;
        QColor color;
    } buttons[] = {{Button::Print, IconKind::Printer, palette.color(QPalette::Text)},
                   {Button::WhatsApp, IconKind::ChatBubble, kGreen800},
                   {Button::Detail, IconKind::Eye, palette.color(QPalette::Text)},
                   {Button::Menu, IconKind::Menu, palette.color(QPalette::Text)}};
    for (const auto &shown : buttons)
        paintIcon(*painter, QRectF(buttonRect(option.rect, shown.button)).adjusted(7, 7, -7, -7),
                  shown.icon, shown.color);

    if (model->isExpanded(sale.id)) {
        // Starts where the closed card would end. The box is 28 pixels plus 20 for each item,
        // while sizeHint adds 36 plus the same, which leaves about 8 pixels below it.
        const qreal top = card.top() + kBaseHeight + (showsCae(sale) ? kCaeLine : 0);
        const QRectF box(card.left() + 12, top, card.width() - 24,
                         28 + kItemLine * sale.items.size());
        painter->setPen(Qt::NoPen);
        painter->setBrush(faint(palette.color(QPalette::Text), 0.05));
        painter->drawRoundedRect(box, 8, 8);
        QFont head = small;
        head.setBold(true);
        painter->setFont(head);
        painter->setPen(palette.color(QPalette::Text));
        painter->drawText(QRectF(box.left() + 10, box.top() + 4, box.width() - 20, 20),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Ítems del comprobante:"));
        painter->setFont(small);
        qreal y = box.top() + 24;
        for (const SaleItem &item : sale.items) {
            const QRectF line(box.left() + 10, y, box.width() - 20, kItemLine);
            // The sign is dropped, so a negative subtotal shows as a positive amount; a missing
            // one shows as zero. The name gives up 110 pixels on the right for this figure.
            painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                              moneyText(std::fabs(item.subtotal.value_or(0))));
            painter->drawText(
                line.adjusted(0, 0, -110, 0), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(small).elidedText(receiptItemQuantity(item) + QStringLiteral("x ")
                                                    + item.productName.value_or(QString()),
                                                Qt::ElideRight, line.width() - 110));
            y += kItemLine;
        }
    }
    painter->restore();
}

// The buttons are painted and are no widgets, so their tooltips have to be found by position.
// Elsewhere on the card the base class decides.
bool ClientReceiptDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (const std::optional<Button> button = buttonAt(option.rect, event->pos())) {
        QToolTip::showText(event->globalPos(), buttonTip(*button), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
