/*
 * Draws a delivery stop as a card and decides which buttons it carries. The button list is derived
 * from the row's model roles and then turned into boxes, and painting, hit testing and the public
 * lookup of a control's place all go through those same two steps, so what is drawn and what can
 * be clicked agree. No layout is kept between calls; the roles are read again each time. The text
 * rows are stacked from the card's top while the buttons hang from its bottom, so the height
 * reported to the view must add up the same steps that painting takes.
 */
#include "RouteStopDelegate.h"

#include "logistics/RouteStops.h"
#include "logistics/RouteStopsModel.h"

#include "ui/ThemeStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// Pixel sizes shared by painting and sizeHint. Changing a row's height or gap in one of them
// without the other makes the text run into the buttons or leaves a hole above them.
constexpr int kMargin = 6;
constexpr int kPadding = 12;
constexpr int kCircle = 32;
constexpr int kButton = 34;
constexpr int kChip = 22;
constexpr int kNote = 26;

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// Text on a fill of that colour: dark on light fills, white on the others.
QColor inkOn(const QColor &fill)
{
    // Weighted brightness from 0 to 255. Yellow (255, 255, 0) gives about 226 and gets dark ink;
    // pure green (0, 255, 0) gives about 149.7, just under the limit, and gets white.
    const double luma = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue();
    return luma > 150 ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white);
}

// The chips' text: bold, a little smaller than the card's.
QFont chipFont(QFont font)
{
    // A QFont carries its size in pixels or in points, and pixelSize() is -1 for the latter, so
    // the unit in use has to be scaled. In pixels, 14 becomes 11 by integer division, and 10 would
    // become 8 but is held at 9.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(9, font.pixelSize() * 85 / 100));
    else
        font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setBold(true);
    return font;
}

StopState stateOf(const QModelIndex &index)
{
    // toInt() gives 0 when the role holds no number, so such a row reads as the state whose value
    // is 0.
    return StopState(index.data(stoprole::State).toInt());
}

bool hasNote(const QModelIndex &index)
{
    return !index.data(stoprole::Note).toString().isEmpty();
}

// The controls on the card's last row: the icons from the left, the labelled buttons from the
// right, in the buttons' order; an icon's text is its hint.
QList<PlacedCardControl> placedButtons(const QRect &card, const QList<StopButton> &buttons,
                                       const QFont &font)
{
    // Callers pass the card's plain font; labels are measured in bold because paint draws them in
    // bold.
    const QFontMetrics metrics(boldFont(font));
    // bottom() is the last row inside the rectangle, hence the + 1. With a card 128 high at 0, top
    // is 127 - 12 - 34 + 1 = 82 and the box covers 82 to 115, leaving 12 rows below.
    const int top = card.bottom() - kPadding - kButton + 1;
    QList<PlacedCardControl> placed;
    // One entry per button in the same order, boxes still empty. Both loops below and paint rely
    // on placed[i] belonging to buttons[i].
    for (const StopButton &button : buttons)
        placed.append({button.key, QRect(),
                       button.look == StopButton::Look::Icon ? button.text : QString(),
                       button.enabled});
    // The glyph is drawn 8 px inside its box, so the box starts 4 px left of the padding to keep
    // the visible icon near the text's left edge.
    int left = card.left() + kPadding - 4;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons[i].look == StopButton::Look::Icon) {
            placed[i].box = QRect(left, top, kButton, kButton);
            left += kButton + 2;
        }
    }
    int right = card.right() - kPadding;
    // Walking backwards gives the last button of the list the rightmost place, and each earlier
    // one goes to its left with a 6 px gap.
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        if (buttons[i].look == StopButton::Look::Icon)
            continue;
        // paintButton takes 32 px before the label and 8 after it; the remaining 8 are slack so
        // the text is not cut.
        const int width = metrics.horizontalAdvance(buttons[i].text) + 48;
        placed[i].box = QRect(right - width + 1, top, width, kButton);
        right -= width + 6;
    }
    return placed;
}

QColor stateColor(StopState state, const Theme &theme)
{
    // No default case: Pending, and a number outside the enum, both end at the primary colour
    // below.
    switch (state) {
    case StopState::Delivered:
        return theme.success;
    case StopState::NotDelivered:
        return theme.error;
    case StopState::Pending:
        break;
    }
    return theme.primary;
}

// A rounded chip of the text in the colour, tinted; its width.
int paintChip(QPainter &painter, int left, int top, const QString &text, const QColor &color,
              const QFont &font)
{
    // 8 px of room on each side of the text. The width is returned so that the caller can place
    // the next chip after this one.
    const int width = QFontMetrics(font).horizontalAdvance(text) + 16;
    QPainterPath chip;
    chip.addRoundedRect(QRectF(left, top, width, kChip), kChip / 2.0, kChip / 2.0);
    painter.fillPath(chip, withOpacity(color, 0.16));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(left, top, width, kChip), Qt::AlignCenter, text);
    return width;
}

QString stateText(const QModelIndex &index)
{
    switch (stateOf(index)) {
    case StopState::Delivered:
        return index.data(stoprole::CashOnDelivery).toBool() ? QStringLiteral("ENTREGADO Y COBRADO")
                                                             : QStringLiteral("ENTREGADO");
    case StopState::NotDelivered:
        return QStringLiteral("NO ENTREGADO");
    case StopState::Pending:
        break;
    }
    return QStringLiteral("PENDIENTE");
}

void paintButton(QPainter &painter, const QRect &box, const StopButton &button, const Theme &theme,
                 const QFont &font)
{
    // A disabled button loses its tone altogether and is drawn in faded muted text, whatever its
    // look.
    const QColor color = button.enabled ? toneColor(button.tone) : withOpacity(theme.mutedText, 0.4);
    if (button.look == StopButton::Look::Icon) {
        paintIcon(painter, QRectF(box).adjusted(8, 8, -8, -8), button.icon, color);
        return;
    }
    QPainterPath shape;
    // The half pixel inset keeps the 1.5 px outline, which is centred on the path, from spilling
    // far past the box.
    shape.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    QColor ink = color;
    if (button.look == StopButton::Look::Filled) {
        painter.fillPath(shape, color);
        // On a filled button the tone becomes the background, so icon and label need a contrasting
        // ink; the other looks draw them in the tone itself.
        ink = inkOn(color);
    } else if (button.look == StopButton::Look::Outlined) {
        painter.setPen(QPen(color, 1.5));
        // paint sets the accent brush for the number circle and does not reset it, so drawPath
        // needs the brush cleared here or it could fill the button.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    // The icon spans 10 to 27 px from the left edge and the label starts at 32, which is what the
    // width in placedButtons allows for.
    paintIcon(painter, QRectF(box.left() + 10, box.center().y() - 8, 17, 17), button.icon, ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box.adjusted(32, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, button.text);
}

} // namespace

QList<StopButton> stopButtons(const QModelIndex &index)
{
    const bool phoned = index.data(stoprole::Phoned).toBool();
    // A client without a phone gets these two icons disabled rather than removed, so the icons
    // after them keep their places. "maps" and "note" rely on StopButton's defaults: icon look,
    // primary tone, enabled.
    QList<StopButton> buttons{
        {QStringLiteral("call"), IconKind::Phone, QStringLiteral("Llamar al cliente"),
         StopButton::Look::Icon, IconTone::Primary, phoned},
        {QStringLiteral("whatsapp"), IconKind::ChatBubble, QStringLiteral("Enviar WhatsApp"),
         StopButton::Look::Icon, IconTone::Success, phoned},
        {QStringLiteral("maps"), IconKind::Map, QStringLiteral("Navegar con Google Maps")},
        {QStringLiteral("note"), IconKind::Edit, QStringLiteral("Editar Nota")}};
    if (stateOf(index) != StopState::Pending) {
        buttons.append({QStringLiteral("reopen"), IconKind::Edit, QStringLiteral("Cambiar Estado"),
                        StopButton::Look::Text});
    } else {
        buttons.append({QStringLiteral("problem"), IconKind::Close, QStringLiteral("Problema"),
                        StopButton::Look::Outlined, IconTone::Error});
        // Last in the list, so placedButtons puts it at the far right. Cash on delivery changes
        // the label, and with it the width, but not the key.
        buttons.append({QStringLiteral("deliver"), IconKind::Check,
                        index.data(stoprole::CashOnDelivery).toBool()
                            ? QStringLiteral("Cobrar y Entregar")
                            : QStringLiteral("Entregado"),
                        StopButton::Look::Filled, IconTone::Success});
    }
    return buttons;
}

QRect RouteStopDelegate::actionRect(const QRect &rect, const QModelIndex &index,
                                    const QString &key, const QFont &font)
{
    // Takes the whole row and narrows it to the card first, unlike controls, which receives the
    // card. The font must be the one the row is painted with, since label widths move the boxes.
    return boxOf(placedButtons(cardRect(rect), stopButtons(index), font), key);
}

QList<PlacedCardControl> RouteStopDelegate::controls(const QRect &card, const QModelIndex &index,
                                                     const QFont &font) const
{
    return placedButtons(card, stopButtons(index), font);
}

void RouteStopDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const Theme &theme = appliedTheme();
    const StopState state = stateOf(index);
    const QColor accent = stateColor(state, theme);
    const bool visited = state != StopState::Pending;
    // The view uses one painter for many rows, so the pens, brushes, fonts and render hint changed
    // below must be undone by the restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(option.rect);
    QPainterPath path;
    // A 2 px border reaches 1 px to each side of its path; the inset keeps it inside the card.
    path.addRoundedRect(QRectF(card).adjusted(1, 1, -1, -1), 12, 12);
    painter->fillPath(path, theme.card);
    painter->setPen(visited ? QPen(accent, 2) : QPen(theme.outline, 1));
    painter->drawPath(path);

    const QFont bold = boldFont(option.font);
    const QFontMetrics metrics(option.font);
    const int lineHeight = metrics.height();
    int top = card.top() + kPadding;
    const QRect circle(card.left() + kPadding, top, kCircle, kCircle);
    painter->setPen(Qt::NoPen);
    painter->setBrush(accent);
    painter->drawEllipse(circle);
    painter->setFont(bold);
    painter->setPen(inkOn(accent));
    painter->drawText(circle, Qt::AlignCenter, index.data(stoprole::Position).toString());

    // The total and the sale number on the right.
    const QString total = index.data(stoprole::Total).toString();
    const QString sale = QStringLiteral("Venta #") + index.data(stoprole::SaleId).toString();
    // Total and sale number share a column as wide as the longer of the two, and the name gets
    // what is left.
    const int figures = std::max(QFontMetrics(bold).horizontalAdvance(total),
                                 metrics.horizontalAdvance(sale));
    const QRect right(card.right() - kPadding - figures + 1, top, figures, lineHeight);
    painter->setFont(bold);
    painter->setPen(state == StopState::Delivered ? theme.success : theme.onSurface);
    painter->drawText(right, Qt::AlignRight | Qt::AlignVCenter, total);
    painter->setFont(option.font);
    painter->setPen(theme.mutedText);
    painter->drawText(right.translated(0, lineHeight + 4), Qt::AlignRight | Qt::AlignVCenter, sale);

    const int left = circle.right() + 13;
    // On a card 400 wide at 0 with figures of 80, the column starts at 308 and the name at 56,
    // leaving 308 - 12 - 56 = 240. A narrow card would go negative, hence the floor of 0.
    const int textWidth = std::max(0, right.left() - 12 - left);
    QFont name = bold;
    name.setStrikeOut(state == StopState::Delivered);
    painter->setFont(name);
    painter->setPen(theme.onSurface);
    painter->drawText(QRect(left, top, textWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(name).elidedText(index.data(Qt::DisplayRole).toString(),
                                                    Qt::ElideRight, textWidth));
    top += lineHeight + 4;
    const QFont small = chipFont(option.font);
    // A pending stop's circle is primary but its chip is in the warning colour; visited stops use
    // the accent for both.
    const QColor chipColor = state == StopState::Pending ? theme.warning : accent;
    int chipLeft = left + paintChip(*painter, left, top, stateText(index), chipColor, small) + 6;
    if (index.data(stoprole::CashOnDelivery).toBool())
        paintChip(*painter, chipLeft, top, QStringLiteral("Contra Reembolso"), theme.warning, small);
    top += kChip + 6;

    // The location across the card, with the zone's chip.
    const int lineLeft = card.left() + kPadding;
    const int lineWidth = card.width() - 2 * kPadding;
    paintIcon(*painter, QRectF(lineLeft, top + (lineHeight - 16) / 2.0, 16, 16), IconKind::Map,
              theme.mutedText);
    const QString zone = index.data(stoprole::Zone).toString();
    // The chip's own 16 px of padding plus the 6 px gap before it. With a line of 376 and a zone
    // text of 50, the address may take 376 - 22 - 72 = 282, and the chip then ends exactly at the
    // line's end.
    const int zoneWidth = zone.isEmpty() ? 0 : QFontMetrics(small).horizontalAdvance(zone) + 22;
    const int addressWidth = std::max(0, lineWidth - 22 - zoneWidth);
    const QString address = metrics.elidedText(index.data(stoprole::Address).toString(),
                                               Qt::ElideRight, addressWidth);
    painter->setFont(option.font);
    painter->setPen(theme.mutedText);
    painter->drawText(QRect(lineLeft + 22, top, addressWidth, lineHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, address);
    // Placed after the elided address as drawn, so a short address has its zone right beside it.
    // The vertical offset is negative when the chip is taller than the line, which centres it: a
    // line of 16 gives -3.
    if (!zone.isEmpty())
        paintChip(*painter, lineLeft + 28 + metrics.horizontalAdvance(address),
                  top + (lineHeight - kChip) / 2, zone, theme.primary, small);
    top += lineHeight + 6;

    // top is not advanced after the note, because the buttons are placed from the card's bottom;
    // sizeHint makes the room by adding the note's height.
    if (hasNote(index)) {
        const QRect box(lineLeft, top, lineWidth, kNote);
        QPainterPath note;
        note.addRoundedRect(QRectF(box), 6, 6);
        painter->fillPath(note, withOpacity(theme.warning, 0.12));
        painter->setFont(option.font);
        painter->setPen(theme.onSurface);
        painter->drawText(box.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(QStringLiteral("Nota: ")
                                                 + index.data(stoprole::Note).toString(),
                                             Qt::ElideRight, box.width() - 20));
    }

    const QList<StopButton> buttons = stopButtons(index);
    const QList<PlacedCardControl> placed = placedButtons(card, buttons, option.font);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        paintButton(*painter, placed[i].box, buttons[i], theme, bold);
    painter->restore();
}

QSize RouteStopDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int line = QFontMetrics(option.font).height();
    // The terms follow paint's order: name line, chips, location line, buttons. With a 16 px line
    // this is 134, and a note adds its 26 plus an 8 px gap for 168.
    int height = kMargin + 2 * kPadding + line + 4 + kChip + 6 + line + 6 + kButton;
    if (hasNote(index))
        height += kNote + 8;
    return QSize(420, height);
}
