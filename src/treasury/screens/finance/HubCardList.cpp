/*
 * Draws a list of cards and finds the button under the mouse, with no widget per card. The model
 * keeps a row count and a function that builds a card from its row; the delegate calls it afresh
 * for sizing, painting, clicks and tooltips. All of these, and buttonRect(), take their boxes from
 * cardGeometry(), so what is drawn and what reacts to the mouse agree as long as they pass the
 * same card, rectangle, layout flag and font. A click leaves as the list's buttonClicked signal.
 * setCards() has to run before a card is asked for, since the builder is empty until then.
 */
#include "HubCardList.h"

#include "HubWidgets.h"
#include "treasury/screens/cash/CashScreenKit.h"

#include "ui/ThemeStyle.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Pixel measures: the inner margin of a card, the strip left free below it within its row, the
// side of the avatar or icon box, and the height of a button, which is also the width of one
// without text.
constexpr int kPadding = 14;
constexpr int kGap = 8;
constexpr int kBadge = 40;
constexpr int kButtonHeight = 32;

// Measuring and painting both derive their fonts here from the view's font, so a size changed here
// changes row heights as well as looks.
struct CardFonts
{
    QFont plain;
    QFont bold;
    QFont italic;
    QFont small;
    QFont amount;

    explicit CardFonts(const QFont &base)
        : plain(base),
          bold(base),
          italic(base),
          small(scaledFont(base, 0.85)),
          amount(scaledFont(base, 1.3))
    {
        bold.setBold(true);
        italic.setItalic(true);
        amount.setBold(true);
        small.setBold(true);
    }
    const QFont &of(HubCardLine::Look look) const
    {
        switch (look) {
        case HubCardLine::Look::Bold:
            return bold;
        case HubCardLine::Look::Italic:
            return italic;
        // Muted and Box share the plain font; paint() sets them apart by colour and by the tinted
        // box.
        default:
            return plain;
        }
    }
};

// Where each part of a card goes within the item's rectangle.
struct CardGeometry
{
    QRectF card;
    QRectF badge;
    // Chips, lines and buttons run parallel to the card's own lists, with a box per entry even
    // when it has no width, because painting and mouse code index both with the same i.
    QList<QRectF> chips;
    QList<QRectF> lines;
    QRectF chipsNote, caption, amount, note, date;
    QList<QRectF> buttons;
    int height = 0;
};

// The vertical step to the next line, not the height of the box. With a text height of 16 a Box
// line takes 28, of which cardGeometry() leaves 4 free below the tint; the other looks take 20.
int lineHeight(const CardFonts &fonts, const HubCardLine &line)
{
    const int text = QFontMetrics(fonts.of(line.look)).height();
    return line.look == HubCardLine::Look::Box ? text + 12 : text + 4;
}

// The 34 is where paintButton() starts the text, past the icon, and the 16 covers its right margin
// of 12 with 4 to spare: a text 60 wide gives a button of 110. Change these together with the
// offsets there.
qreal buttonWidth(const CardFonts &fonts, const HubCardButton &button)
{
    if (button.text.isEmpty())
        return kButtonHeight;
    return QFontMetrics(fonts.bold).horizontalAdvance(button.text) + 16 + 34;
}

// The buttons' boxes, laid out right to left so that the last ends at right.
QList<QRectF> buttonRow(const CardFonts &fonts, const HubCard &card, qreal right, qreal top)
{
    // Sized up front because the loop fills it from the end. With right at 500 and two icon
    // buttons, the last spans 468 to 500 and the one before it 428 to 460.
    QList<QRectF> boxes(card.buttons.size());
    qreal x = right;
    for (qsizetype i = card.buttons.size() - 1; i >= 0; --i) {
        const qreal width = buttonWidth(fonts, card.buttons.at(i));
        boxes[i] = QRectF(x - width, top, width, kButtonHeight);
        x -= width + 8;
    }
    return boxes;
}

// Lays out the details at the left and the amount block at the right, each from the same top, and
// goes on below the longer one. The item's height moves just the bottom of g.card and enters into
// no other box, which is why sizeHint() can pass a height of 0 and paint() still gets the same
// boxes.
CardGeometry cardGeometry(const HubCard &card, const QRect &item, bool wide, const CardFonts &fonts)
{
    CardGeometry g;
    // The half pixel puts the one pixel outline on pixel centres, so that it stays sharp under
    // antialiasing.
    g.card = QRectF(item).adjusted(0.5, 0.5, -0.5, -kGap - 0.5);
    const qreal top = g.card.top() + kPadding;
    qreal left = g.card.left() + kPadding;
    if (card.avatar || card.icon) {
        g.badge = QRectF(left, top, kBadge, kBadge);
        left += kBadge + 12;
    }
    const qreal right = g.card.right() - kPadding;
    const QFontMetrics small(fonts.small), amount(fonts.amount), plain(fonts.plain);
    const qreal amountWidth = std::max({qreal(amount.horizontalAdvance(card.amount)),
                                        qreal(small.horizontalAdvance(card.amountCaption)),
                                        qreal(small.horizontalAdvance(card.amountNote))});
    // A wide card gives two fifths of its inner width to the side column, or more if the amount
    // needs it: from 66 to 986 that is 368, so the details end at 986 - 368 - 12 = 606. A compact
    // card without amount texts has a side of 0, and its details run to the right edge.
    const qreal side = wide ? std::max((right - left) * 2 / 5, amountWidth) : amountWidth;
    const qreal contentRight = right - side - (side > 0 ? 12 : 0);

    // The amount block at the end, then (wide) the date and the buttons under it.
    qreal y = top;
    // An empty text gets a null box and uses no height, so the parts below it move up.
    auto place = [&](const QString &text, int height) {
        if (text.isEmpty())
            return QRectF();
        const QRectF box(right - side, y, side, height);
        y += height + 2;
        return box;
    };
    g.caption = place(card.amountCaption, small.height());
    g.amount = place(card.amount, amount.height());
    g.note = place(card.amountNote, small.height());
    const bool buttonsBeside = wide || card.buttonsBesideWhenCompact;
    if (wide)
        g.date = place(card.dateText, plain.height());
    if (buttonsBeside) {
        if (!card.buttons.isEmpty()) {
            g.buttons = buttonRow(fonts, card, right, y + 4);
            y += kButtonHeight + 6;
        }
    }
    const qreal sideBottom = y;

    y = top;
    if (!card.chips.isEmpty()) {
        qreal x = left;
        for (const HubCardChip &chip : card.chips) {
            const qreal icon = chip.icon ? small.height() + 2 : 0;
            const qreal width = std::min(small.horizontalAdvance(chip.text) + 20.0 + icon,
                                         contentRight - x);
            // Once the chips run out of room, width is zero or negative. The box is clamped but
            // still appended, to stay in step with card.chips.
            g.chips.append(QRectF(x, y, std::max(width, 0.0), small.height() + 6));
            x += width + 6;
        }
        if (!card.chipsNote.isEmpty())
            g.chipsNote = QRectF(x + 4, y, std::max(contentRight - x - 4, 0.0), small.height() + 6);
        y += small.height() + 12;
    }
    for (const HubCardLine &line : card.lines) {
        const int height = lineHeight(fonts, line);
        const QFontMetrics metrics(fonts.of(line.look));
        const qreal width = line.look == HubCardLine::Look::Box ? std::min(
                                metrics.horizontalAdvance(line.text) + 24.0, contentRight - left)
                                                                : contentRight - left;
        g.lines.append(QRectF(left, y, std::max(width, 0.0),
                              height - (line.look == HubCardLine::Look::Box ? 4 : 0)));
        y += height;
    }
    // A card with one short line is held open by its badge or by a taller side column.
    y = std::max({y, sideBottom, g.badge.isNull() ? top : g.badge.bottom()});
    // This row serves a compact card with a date, or with buttons that are not beside the amount.
    // Together with the branch above it gives a box to every button in either layout, which
    // paint() and the mouse handlers count on.
    if (!wide && ((!buttonsBeside && !card.buttons.isEmpty()) || !card.dateText.isEmpty())) {
        y += 4;
        g.date = card.dateText.isEmpty() ? QRectF() : QRectF(left, y, right - left, kButtonHeight);
        if (!buttonsBeside)
            g.buttons = buttonRow(fonts, card, right, y);
        y += kButtonHeight;
    }
    // Measured from the card's top, so the row's position drops out. A single plain line with a
    // text height of 16 gives 14 + 20 + 14 = 48, and the gap of 8 makes a row of 56.
    g.height = int(std::ceil(y + kPadding - g.card.top())) + kGap;
    return g;
}

// Leaves the painter's pen at the faint outline colour, so a caller has to set its own before
// drawing text.
void drawTinted(QPainter *painter, const QRectF &box, const QColor &color, qreal radius,
                double fill)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter->fillPath(path, withOpacity(color, fill));
    painter->setPen(withOpacity(color, 0.4));
    painter->drawPath(path);
}

// Holds no card or geometry between calls, so a new builder or layout flag takes effect at the
// next call with no cache to clear.
class HubCardDelegate final : public QStyledItemDelegate
{
public:
    HubCardDelegate(HubCardList *list) : QStyledItemDelegate(list), m_list(list) {}

    CardGeometry geometry(const HubCard &card, const QRect &rect, const QFont &font) const
    {
        return cardGeometry(card, rect, m_list->wideLayout(), CardFonts(font));
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const HubCard card = m_list->cards()->card(index.row());
        const CardFonts fonts(option.font);
        const CardGeometry g = cardGeometry(card, option.rect, m_list->wideLayout(), fonts);
        const Theme &theme = appliedTheme();
        // The view paints other rows with the same painter, so its pen, brush, font and hints are
        // put back at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(g.card, 12, 12);
        painter->fillPath(outline, theme.card);
        painter->setPen(theme.outline);
        painter->drawPath(outline);

        const QColor accent = card.accent.isValid() ? hubReadable(card.accent) : theme.primary;
        if (card.avatar) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(withOpacity(accent, 0.18));
            painter->drawEllipse(g.badge);
            painter->setFont(fonts.amount);
            painter->setPen(accent);
            painter->drawText(g.badge, Qt::AlignCenter, *card.avatar);
        } else if (card.icon) {
            drawTinted(painter, g.badge, accent, 10, 0.15);
            paintIcon(*painter, g.badge.adjusted(9, 9, -9, -9), *card.icon, accent);
        }
        painter->setFont(fonts.small);
        for (qsizetype i = 0; i < card.chips.size(); ++i) {
            const HubCardChip &chip = card.chips.at(i);
            const QColor color = hubReadable(chip.color);
            QRectF box = g.chips.at(i);
            drawTinted(painter, box, color, 8, 0.15);
            box.adjust(8, 0, -8, 0);
            if (chip.icon) {
                // The box is 6 higher than the small font, so the icon gets the font's height, and
                // side + 2 matches the width cardGeometry() reserved for it.
                const qreal side = box.height() - 6;
                paintIcon(*painter, QRectF(box.left(), box.top() + 3, side, side), *chip.icon,
                          color);
                box.adjust(side + 2, 0, 0, 0);
            }
            painter->setPen(color);
            painter->drawText(
                box, Qt::AlignCenter,
                QFontMetrics(fonts.small).elidedText(chip.text, Qt::ElideRight, int(box.width())));
        }
        painter->setFont(fonts.plain);
        painter->setPen(theme.mutedText);
        painter->drawText(g.chipsNote, Qt::AlignLeft | Qt::AlignVCenter, card.chipsNote);
        for (qsizetype i = 0; i < card.lines.size(); ++i) {
            const HubCardLine &line = card.lines.at(i);
            QRectF box = g.lines.at(i);
            const QFont &font = fonts.of(line.look);
            painter->setFont(font);
            if (line.look == HubCardLine::Look::Box) {
                drawTinted(painter, box, hubReadable(line.color), 8, 0.12);
                painter->setPen(theme.dark ? hubReadable(line.color) : line.color.darker(115));
                box.adjust(10, 0, -10, 0);
            } else {
                painter->setPen(line.look == HubCardLine::Look::Muted ? theme.mutedText
                                                                      : theme.onSurface);
            }
            painter->drawText(
                box, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(line.text, Qt::ElideRight, int(box.width())));
        }
        const int amountAlign = Qt::AlignRight | Qt::AlignVCenter;
        painter->setFont(fonts.small);
        painter->setPen(theme.mutedText);
        // An absent caption, note or amount has an empty text, so nothing appears for its null
        // box.
        painter->drawText(g.caption, amountAlign, card.amountCaption);
        painter->drawText(g.note, amountAlign, card.amountNote);
        painter->setFont(fonts.amount);
        painter->setPen(card.amountColor.isValid() ? hubReadable(card.amountColor)
                                                   : theme.onSurface);
        painter->drawText(g.amount, amountAlign, card.amount);
        painter->setFont(fonts.plain);
        painter->setPen(theme.onSurface);
        painter->drawText(
            g.date, (m_list->wideLayout() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
            card.dateText);
        for (qsizetype i = 0; i < card.buttons.size(); ++i)
            paintButton(painter, fonts, card.buttons.at(i), g.buttons.at(i));
        painter->restore();
    }

    // The builder runs here for the rows being laid out, not just for visible ones, so a slow one
    // delays the list.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int width = m_list->viewport()->width();
        const HubCard card = m_list->cards()->card(index.row());
        return QSize(width, geometry(card, QRect(0, 0, width, 0), option.font).height);
    }

    // The mouse position and option.rect are both in viewport coordinates, so the boxes can be
    // tested directly. Returning false leaves the event to the view.
    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const HubCard card = m_list->cards()->card(index.row());
        const CardGeometry g = geometry(card, option.rect, option.font);
        for (qsizetype i = 0; i < card.buttons.size(); ++i) {
            if (g.buttons.at(i).contains(mouse->position())) {
                // card is a local copy, so the id stays valid even if a slot answers by calling
                // setCards(), and index is not used after the signal.
                Q_EMIT m_list->buttonClicked(index.row(), card.buttons.at(i).id);
                return true;
            }
        }
        return false;
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const HubCard card = m_list->cards()->card(index.row());
        const CardGeometry g = geometry(card, option.rect, option.font);
        for (qsizetype i = 0; i < card.buttons.size(); ++i) {
            if (g.buttons.at(i).contains(event->pos()) && !card.buttons.at(i).toolTip.isEmpty()) {
                QToolTip::showText(event->globalPos(), card.buttons.at(i).toolTip, view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    static void paintButton(QPainter *painter, const CardFonts &fonts, const HubCardButton &button,
                            const QRectF &box)
    {
        if (button.text.isEmpty()) {
            paintIcon(*painter, box.adjusted(6, 6, -6, -6), button.icon, hubReadable(button.color));
            return;
        }
        QPainterPath path;
        path.addRoundedRect(box, 8, 8);
        const QColor text = button.filled ? QColor(Qt::white) : hubReadable(button.color);
        if (button.filled) {
            painter->fillPath(path, button.color);
        } else {
            painter->setPen(QPen(text, 1.2));
            painter->drawPath(path);
        }
        // The icon spans 12 to 28 from the left edge, which leaves 6 before the text at 34.
        paintIcon(*painter, QRectF(box.left() + 12, box.center().y() - 8, 16, 16), button.icon,
                  text);
        painter->setFont(fonts.bold);
        painter->setPen(text);
        painter->drawText(box.adjusted(34, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          button.text);
    }

    HubCardList *m_list;
};

} // namespace

// Count and builder change together inside the reset, so the view does not ask the new builder for
// rows of the old count. The builder is kept until the next call and runs at later repaints: what
// it captures has to live that long, and it must accept rows 0 to count - 1.
void HubCardModel::setCards(int count, Builder builder)
{
    beginResetModel();
    m_count = count;
    m_builder = std::move(builder);
    endResetModel();
}

int HubCardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant HubCardModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const HubCard c = card(index.row());
    QStringList texts;
    if (c.avatar)
        texts << *c.avatar;
    for (const HubCardChip &chip : c.chips)
        texts << chip.text;
    if (!c.chipsNote.isEmpty())
        texts << c.chipsNote;
    for (const HubCardLine &line : c.lines)
        texts << line.text;
    for (const QString &text : {c.amountCaption, c.amount, c.amountNote, c.dateText})
        if (!text.isEmpty())
            texts << text;
    // An icon button is represented by its tooltip, as it has no text to give.
    for (const HubCardButton &button : c.buttons)
        texts << (button.text.isEmpty() ? button.toolTip : button.text);
    return texts.join(QLatin1Char('\n'));
}

HubCardList::HubCardList(const QString &name, QWidget *parent)
    : QListView(parent), m_model(new HubCardModel(this))
{
    setObjectName(name);
    // Neither setModel() nor setItemDelegate() takes ownership; both objects are freed as children
    // of this list.
    setModel(m_model);
    setItemDelegate(new HubCardDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are as wide as the viewport, so there is nothing to scroll sideways. On a resize,
    // Adjust lays them out again with heights for the new width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    // Long lists are laid out a batch at a time, so that showing one does not wait for all.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    viewport()->setAutoFillBackground(false);
}

// Heights differ between the layouts, so a repaint is not enough and the rows are laid out again.
// The early return spares a long list that work when nothing changed.
void HubCardList::setWideLayout(bool wide)
{
    if (wide == m_wide)
        return;
    m_wide = wide;
    doItemsLayout();
}

// Repeats the calculation of paint() with the list's own font. The row goes to the builder
// unchecked, so it has to exist; if two buttons share an id, the first one is taken.
QRect HubCardList::buttonRect(int row, const QString &id) const
{
    const QModelIndex index = m_model->index(row);
    const HubCard card = m_model->card(row);
    const CardGeometry g = cardGeometry(card, visualRect(index), m_wide, CardFonts(font()));
    for (qsizetype i = 0; i < card.buttons.size(); ++i)
        if (card.buttons.at(i).id == id)
            return g.buttons.at(i).toRect();
    return {};
}
