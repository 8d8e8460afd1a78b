/*
 * Shows past cash sessions as a list of cards that open and fold on a click. The tab reads the
 * shifts from a state holder and hands them to the model, and the delegate turns each one into
 * texts and draws them. The model remembers open cards by session id, and both the height and the
 * painting of a row depend on that. Height and painting also share one line count, so a row added
 * to the card has to be added to both. Changes that arrive while the tab is hidden only mark it
 * stale, and the next show reloads it.
 */
#include "ClosedShiftsTab.h"

#include "CashScreenKit.h"
#include "treasury/cash/DrawerPalette.h"
#include "treasury/cash/ShiftTotalsMap.h"
#include "treasury/cash/ShiftTotalsRules.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/Icons.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace drawerpalette;

// Leaves the expanded ids alone: a session that was open before a reload is still open after it,
// even if its row number changed.
void ClosedShiftsModel::setShifts(QList<CashRegister> shifts)
{
    beginResetModel();
    m_shifts = std::move(shifts);
    endResetModel();
}

void ClosedShiftsModel::toggle(int row)
{
    const qint64 id = m_shifts.at(row).id;
    // remove() returns false when the id was not in the set, which means the row was collapsed and
    // must now be added.
    if (!m_expanded.remove(id))
        m_expanded.insert(id);
    // A new size: the view lays the rows out again.
    beginResetModel();
    endResetModel();
}

int ClosedShiftsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows, so a valid parent reports 0.
    return parent.isValid() ? 0 : int(m_shifts.size());
}

QVariant ClosedShiftsModel::data(const QModelIndex &index, int role) const
{
    // The title serves plain display and screen readers. The delegate does not go through these
    // roles; it takes the whole shift from shiftAt().
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return closedShiftTexts(m_shifts.at(index.row())).title;
}

ClosedShiftTexts closedShiftTexts(const CashRegister &shift)
{
    ClosedShiftTexts texts;
    texts.title = QStringLiteral("Caja del ") + dateText(shift.openedAt);
    texts.subtitle = QStringLiteral("Cajero: ") + shift.openedBy;
    texts.counted = moneyText(shift.finalRealAmount.value_or(0));
    texts.opened = dateTimeText(shift.openedAt);
    texts.closed = shift.closedAt ? dateTimeText(*shift.closedAt) : QString();
    texts.initial = moneyText(shift.initialAmount);
    // A session without kept figures gets an empty list, so its card simply has no figure rows.
    const QList<CashShiftFigure> kept = shift.closingFigures.value_or(QList<CashShiftFigure>());
    // The order and labels come from the fixed figure lists, the amounts from the kept ones
    // matched by key. A kept key found in neither list is not shown, and amounts of zero cents are
    // skipped: cash 1500 with debit 0 gives a single row.
    const auto add = [&](const QList<ShiftFigure> &figures, bool outflow) {
        for (const ShiftFigure &figure : figures)
            for (const CashShiftFigure &amount : kept)
                if (amount.key == figure.key && amountCents(amount.amount) != 0)
                    texts.figures << std::pair(figure.label, outflow ? deductionText(amount.amount)
                                                                     : moneyText(amount.amount));
    };
    add(shiftIncomeFigures(), false);
    add(shiftOutflowFigures(), true);
    texts.expected = moneyText(shift.finalExpectedAmount.value_or(0));
    const double difference = shift.difference.value_or(0);
    texts.difference = moneyText(difference);
    // Rounded before the sign is taken, so a remainder that rounds to 0 gets sign 0 and the
    // neutral text colour instead of green or red.
    const double rounded = roundHalfAwayFromZero(difference);
    texts.differenceSign = rounded > 0 ? 1 : (rounded < 0 ? -1 : 0);
    texts.notes = shift.notes.value_or(QString());
    return texts;
}

namespace {

constexpr int kCollapsed = 72;
constexpr int kLine = 24;
constexpr int kMargin = 4;

// Counts the lines paint() draws in the open box: opening, initial float, expected and difference
// are the fixed 4, the closing time is optional, and notes take 2, a heading and the text. With a
// closing time, three figures and notes that is 4 + 1 + 3 + 2 = 10.
int expandedLines(const ClosedShiftTexts &texts)
{
    return 4 + int(!texts.closed.isEmpty()) + int(texts.figures.size())
           + (texts.notes.isEmpty() ? 0 : 2);
}

} // namespace

// Ten expanded lines give 72 + 10 * 24 + 20 = 332, plus 4 of margin above and below, 340 in all.
// Of the extra 20, paint() uses 8 inside the box and the rest is space below it.
QSize ClosedShiftDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ClosedShiftsModel *>(index.model());
    int height = kCollapsed;
    if (model && model->isExpanded(index.row()))
        height += expandedLines(closedShiftTexts(model->shiftAt(index.row()))) * kLine + 20;
    return QSize(option.rect.width(), height + 2 * kMargin);
}

void ClosedShiftDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ClosedShiftsModel *>(index.model());
    if (!model)
        return;
    const ClosedShiftTexts texts = closedShiftTexts(model->shiftAt(index.row()));
    const bool expanded = model->isExpanded(index.row());
    const QPalette &palette = option.palette;
    // The view uses the same painter for other rows, so pen, brush, font and render hint are put
    // back by the restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel shift puts the one pixel outline on pixel centres, which keeps it sharp under
    // antialiasing.
    const QRectF card = QRectF(option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(palette.color(QPalette::Mid));
    painter->setBrush(palette.color(QPalette::Base));
    painter->drawRoundedRect(card, 12, 12);

    const QRectF avatar(card.left() + 14, card.top() + 16, 40, 40);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(QPalette::Highlight).lighter(170));
    painter->drawEllipse(avatar);
    paintIcon(*painter, avatar.adjusted(10, 10, -10, -10), IconKind::Wallet, palette.color(QPalette::Highlight));

    QFont bold = option.font;
    bold.setBold(true);
    const qreal left = avatar.right() + 14;
    // Keeps 40 free at the right for the chevron, which is drawn from 32 to 12 before the card's
    // edge.
    const qreal right = card.right() - 40;
    painter->setFont(bold);
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(QRectF(left, card.top() + 14, right - left, 22), Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    painter->setFont(option.font);
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(QRectF(left, card.top() + 38, right - left, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      texts.subtitle);
    QFont amount = scaledFont(bold, 1.2);
    painter->setFont(amount);
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(QRectF(left, card.top() + 14, right - left, 44), Qt::AlignRight | Qt::AlignVCenter,
                      texts.counted);
    paintIcon(*painter, QRectF(card.right() - 32, card.top() + 26, 20, 20),
              expanded ? IconKind::ChevronUp : IconKind::ChevronDown, palette.color(QPalette::PlaceholderText));

    if (expanded) {
        const QRectF box(card.left() + 14, card.top() + kCollapsed, card.width() - 28,
                         expandedLines(texts) * kLine + 8);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette.color(QPalette::AlternateBase));
        painter->drawRoundedRect(box, 8, 8);
        // The top of the next line; the lambda below moves it down by kLine after each call, so
        // the order of the calls is the order on the card.
        qreal y = box.top() + 4;
        // Label and value share one rectangle, aligned to opposite sides, so no column width has
        // to be computed.
        const auto line = [&](const QString &label, const QString &value, const QFont &font, const QColor &color) {
            painter->setFont(font);
            painter->setPen(palette.color(QPalette::Text));
            painter->drawText(QRectF(box.left() + 12, y, box.width() - 24, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                              label);
            painter->setPen(color);
            painter->drawText(QRectF(box.left() + 12, y, box.width() - 24, kLine), Qt::AlignRight | Qt::AlignVCenter,
                              value);
            y += kLine;
        };
        const QColor text = palette.color(QPalette::Text);
        line(QStringLiteral("Apertura"), texts.opened, option.font, text);
        if (!texts.closed.isEmpty())
            line(QStringLiteral("Cierre"), texts.closed, option.font, text);
        line(QStringLiteral("Fondo Inicial"), texts.initial, option.font, text);
        for (const auto &[label, amount] : texts.figures)
            line(label, amount, option.font, palette.color(QPalette::PlaceholderText));
        line(QStringLiteral("Total Esperado por Sistema"), texts.expected, option.font, text);
        const QColor differenceColor = texts.differenceSign > 0 ? kGreen800 : (texts.differenceSign < 0 ? kRed700 : text);
        line(QStringLiteral("Diferencia (Sobrante/Faltante)"), texts.difference, bold, differenceColor);
        if (!texts.notes.isEmpty()) {
            line(QStringLiteral("Observaciones"), QString(), bold, text);
            // The notes text is drawn directly because it is left aligned across the full width.
            // It takes the second of the two lines counted for notes and is cut with an ellipsis,
            // as the height allows just one line.
            painter->setFont(option.font);
            painter->setPen(text);
            painter->drawText(QRectF(box.left() + 12, y, box.width() - 24, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(option.font).elidedText(texts.notes, Qt::ElideRight, int(box.width() - 24)));
        }
    }
    painter->restore();
}

// The holder is kept by reference and must outlive the tab. Nothing is loaded here: m_stale starts
// true, so the first show does it.
ClosedShiftsTab::ClosedShiftsTab(StateHolder<QList<CashRegister>> &shifts, QWidget *parent)
    : QWidget(parent), m_shifts(shifts), m_model(new ClosedShiftsModel(this)), m_view(new QListView(this)),
      m_message(cashLabel(QString(), QStringLiteral("closedShiftsMessage"), this)), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("closedShiftsTab"));
    m_view->setObjectName(QStringLiteral("closedShiftsView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ClosedShiftDelegate(m_view));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) { m_model->toggle(index.row()); });
    m_message->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_message);
    auto *content = new QWidget(this);
    content->setMaximumWidth(750);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(m_pages);
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    // With 100 against 1 on each side the content takes nearly all the width until it reaches its
    // maximum of 750; the stretches then share the rest and centre it.
    layout->addWidget(content, 100);
    layout->addStretch(1);
    // A hidden tab does not read the holder, so several changes in a row cost a single reload at
    // the next show.
    connect(&m_shifts, &StateHolderBase::changed, this, [this] {
        m_stale = true;
        if (isVisible())
            reload();
    });
}

void ClosedShiftsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        reload();
}

void ClosedShiftsTab::reload()
{
    m_stale = false;
    // value() can throw. The list is then emptied as well, because the page choice below depends
    // on the row count and old rows would hide the error.
    try {
        m_model->setShifts(m_shifts.value());
        m_message->setText(QStringLiteral("No hay registros de cajas anteriores."));
    } catch (const std::exception &error) {
        m_model->setShifts({});
        m_message->setText(QStringLiteral("Error: ") + QString::fromUtf8(error.what()));
    }
    // The cast gives both branches a common type, as QListView and QLabel pointers do not convert
    // to each other.
    m_pages->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget *>(m_view) : m_message);
}
