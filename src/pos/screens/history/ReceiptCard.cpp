/*
 * Lays out and paints one receipt from fixed line heights, with no child widgets. height() tells
 * the list how much room to give, paint() fills that room, and actionAt() maps a click back to an
 * action key. The three share the constants below, and painting and clicking share buttons(), so a
 * change of spacing in one must be carried to the others. The card keeps no state of its own
 * between calls beyond what the constructor received.
 */
#include "ReceiptCard.h"

#include "ui/ThemeStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// A card's box is the given rectangle less kMargin on each side; its contents start another
// kPadding further in, 20 pixels from the rectangle's edge.
constexpr int kMargin = 6;   // around the card
constexpr int kPadding = 14; // inside it
constexpr int kLine = 20;
constexpr int kButtonHeight = 28;
const QColor kCreditRed(0xD3, 0x2F, 0x2F);
const QColor kSaleGreen(0x2E, 0x7D, 0x32);

// The colour seen where tint, at the given opacity, covers base.
QColor tinted(const QColor &base, const QColor &tint, double opacity)
{
    // Each channel moves from base towards tint by the opacity: black at 0.08 over white gives 1 +
    // (0 - 1) * 0.08 = 0.92. The result is opaque.
    return QColor::fromRgbF(float(base.redF() + (tint.redF() - base.redF()) * opacity),
                            float(base.greenF() + (tint.greenF() - base.greenF()) * opacity),
                            float(base.blueF() + (tint.blueF() - base.blueF()) * opacity));
}

QFont sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// The sale is kept by reference and must outlive the card; the actions are the card's own.
ReceiptCard::ReceiptCard(const Sale &sale, bool wide, bool dark, bool expanded,
                         QList<HistoryAction> actions)
    : m_sale(sale), m_wide(wide), m_dark(dark), m_expanded(expanded), m_actions(std::move(actions))
{
}

ReceiptCard::ButtonColours ReceiptCard::buttonColours(const Theme &theme, const QColor &background,
                                                      const QString &key)
{
    // The fill is worked out from the card's actual background, so on a credit note the buttons
    // take on its red. Dark themes get twice the opacity of light ones.
    const QColor fill = tinted(background, theme.primary, theme.dark ? 0.16 : 0.08);
    if (key == QLatin1String("cambio"))
        return {fill, theme.dark ? QColor(0xEF, 0x9A, 0x9A) : QColor(0xB7, 0x1C, 0x1C)};
    return {fill, theme.primary};
}

int ReceiptCard::height(int) const
{
    // A compact card takes 12 + 28 + 60 + 4 = 104 pixels and a wide one 36 more for its row of
    // buttons. Expanded with three items, 26 for the heading and 60 for the rows are added: 190
    // compact, 226 wide. The width plays no part, since texts are cut or clipped and not wrapped.
    int h = 2 * kMargin + 2 * kPadding + 3 * kLine + 4;
    if (m_wide)
        h += kButtonHeight + 8;
    if (m_expanded)
        h += kLine + 6 + kLine * int(m_sale.items.size());
    return h;
}

QList<ReceiptCard::Button> ReceiptCard::buttons(const QRect &rect) const
{
    const QRect card = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QList<Button> result;
    // The same size and weight that paint() uses for these labels, so the measured widths fit the
    // drawn text.
    QFont font = sized(QFont(), 12, true);
    const QFontMetrics metrics(font);
    int right = card.right() - kPadding;
    // The compact card has the menu button even without actions; the wide one only when some
    // action is not shown as a button.
    bool hasMenu = !m_wide;
    QList<const HistoryAction *> shown;
    for (const HistoryAction &action : m_actions) {
        // Boxes are placed from the right edge leftwards, so the list is reversed first: actions
        // A, B are stored as B, A, B is placed rightmost and A to its left, and they read A, B.
        // The pointers refer into m_actions.
        if (m_wide && action.asButton)
            shown.prepend(&action);
        else
            hasMenu = true;
    }
    // Wide cards have the buttons in a row under the three text lines; compact ones have the menu
    // button beside the heading.
    const int top = m_wide ? card.top() + kPadding + 3 * kLine + 8 : card.top() + kPadding;
    if (hasMenu) {
        result.append({QRect(right - kButtonHeight, top, kButtonHeight, kButtonHeight),
                       QStringLiteral("menu"), QStringLiteral("⋮")});
        right -= kButtonHeight + 6;
    }
    if (!m_wide)
        return result;
    for (const HistoryAction *action : shown) {
        const int w = metrics.horizontalAdvance(action->label) + 20;
        result.append({QRect(right - w, top, w, kButtonHeight), action->key, action->label});
        right -= w + 6;
    }
    return result;
}

void ReceiptCard::paint(QPainter &painter, const QRect &rect) const
{
    const Theme &theme = appliedTheme();
    const bool note = m_sale.isCreditNote();
    const QRect card = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = theme.card;
    if (note)
        background = m_dark ? QColor(0x4A, 0x1F, 0x22) : QColor(0xFF, 0xEB, 0xEE);
    painter.setPen(QPen(note ? kCreditRed : theme.outline, note ? 2.0 : 1.0));
    painter.setBrush(background);
    // The half-pixel inset puts a one-pixel border on whole pixels, so that antialiasing does not
    // smear it over two.
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QFont base;
    const int left = card.left() + kPadding;
    int y = card.top() + kPadding;
    const QString amount = receiptAmount(m_sale);
    const QFont amountFont = sized(base, 18, true);
    const int amountWidth = QFontMetrics(amountFont).horizontalAdvance(amount);
    // The texts end 16 pixels before the amount, and in the compact layout also leave 34 for the
    // menu button and its gap.
    const int textRight = card.right() - kPadding - amountWidth - 16
                          - (m_wide ? 0 : kButtonHeight + 6);

    painter.setFont(sized(base, 15, true));
    painter.setPen(note ? kCreditRed : theme.onSurface);
    const QRect headingBox(left, y, textRight - left, kLine);
    painter.drawText(headingBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font())
                         .elidedText(receiptHeading(m_sale), Qt::ElideRight, headingBox.width()));
    y += kLine + 2;

    int subtitleLeft = left;
    // A small filled tag before the subtitle.
    const auto tag = [&](const QString &text, const QColor &fill) {
        painter.setFont(sized(base, 10, true));
        const int w = QFontMetrics(painter.font()).horizontalAdvance(text) + 10;
        const QRect box(subtitleLeft, y + 2, w, kLine - 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 4, 4);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
        subtitleLeft += w + 6;
    };
    const QString badge = receiptBadge(m_sale);
    if (!badge.isEmpty())
        tag(badge, badge == QLatin1String("AFIP") ? theme.primary : theme.mutedText);
    const QString annulled = annulledTag(m_sale);
    if (!annulled.isEmpty())
        tag(annulled, kCreditRed);
    // Set again here because a tag leaves its own font and a white pen in the painter.
    painter.setFont(sized(base, 12, false));
    painter.setPen(theme.mutedText);
    painter.drawText(QRect(subtitleLeft, y, textRight - subtitleLeft, kLine),
                     Qt::AlignLeft | Qt::AlignVCenter, receiptSubtitle(m_sale));
    y += kLine;
    painter.drawText(QRect(left, y, textRight - left, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                     receiptPaymentLine(m_sale));

    QFont shownAmountFont = amountFont;
    // An annulled sale keeps its amount legible but struck through and, unless it is a credit
    // note, in the muted colour instead of green.
    shownAmountFont.setStrikeOut(!annulled.isEmpty());
    painter.setFont(shownAmountFont);
    painter.setPen(note ? kCreditRed : (annulled.isEmpty() ? kSaleGreen : theme.mutedText));
    const int amountRight = card.right() - kPadding - (m_wide ? 0 : kButtonHeight + 6);
    painter.drawText(
        QRect(amountRight - amountWidth, card.top() + kPadding, amountWidth, 2 * kLine),
        Qt::AlignRight | Qt::AlignVCenter, amount);

    for (const Button &button : buttons(rect)) {
        const ButtonColours colours = buttonColours(theme, background, button.key);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.fill);
        painter.drawRoundedRect(button.box, 6, 6);
        painter.setFont(sized(base, button.key == QLatin1String("menu") ? 16 : 12, true));
        painter.setPen(colours.text);
        painter.drawText(button.box, Qt::AlignCenter, button.label);
    }

    if (m_expanded) {
        // Has to match height(): the items start below the three lines and, on a wide card, below
        // the row of buttons.
        y = card.top() + kPadding + 3 * kLine + 4 + (m_wide ? kButtonHeight + 8 : 0);
        painter.setFont(sized(base, 12, true));
        painter.setPen(theme.onSurface);
        painter.drawText(QRect(left, y, card.width() - 2 * kPadding, kLine),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ítems comprobante:"));
        y += kLine + 6;
        painter.setFont(sized(base, 12, false));
        for (const SaleItem &item : m_sale.items) {
            const QRect row(left, y, card.width() - 2 * kPadding, kLine);
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, receiptItemLabel(item));
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, receiptItemAmount(item));
            y += kLine;
        }
    }
    painter.restore();
}

// Needs the same rectangle that was given to paint(), as the boxes are computed anew from it.
QString ReceiptCard::actionAt(const QRect &rect, const QPoint &point) const
{
    for (const Button &button : buttons(rect))
        if (button.box.contains(point))
            return button.key;
    return QString();
}
