/*
 * Draws the cash-flow projection's entries as a scrolling list of painted cards, or a centred
 * notice when there are none. The tab listens to the projection; on a change it copies the entries
 * into a flat list model and then picks list or notice by the row count. The view asks the model
 * for rows, while the delegate fetches the full entry from the same model by row number and paints
 * it without creating a widget per card. The two free functions build the card's texts, apart from
 * its title, and the delegate calls them while painting.
 */
#include "AgendaTab.h"

#include "treasury/finance/FinanceHubState.h"

#include "ui/Icons.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A list row is 84 pixels high: 76 for the card and 8 for the gap, which belongs to the row and is
// left unpainted at its bottom.
constexpr int kCardHeight = 76;
constexpr int kCardGap = 8;

} // namespace

// The date is turned into local time first, so the day shown is the local one. Group "Ventas" on 5
// March 2025 with subtitle "Cuota 2" gives "Ventas | 05/03/2025", a line break, then "Cuota 2".
// The delegate splits on that break, so the separator must stay the same in both places.
QString agendaCardSubtitle(const AgendaEntry &entry)
{
    return entry.group + QStringLiteral(" | ")
           + entry.date.toLocalQDateTime().toString(QStringLiteral("dd/MM/yyyy"))
           + QLatin1Char('\n') + entry.subtitle;
}

QString agendaCardAmount(const AgendaEntry &entry)
{
    // The sign comes from isIncome and not from the number, so an outgoing 1234.5 reads
    // "-$1234.50". QString::number ignores the locale: no thousands separator.
    return (entry.isIncome ? QStringLiteral("+$") : QStringLiteral("-$"))
           + QString::number(entry.amount, 'f', 2);
}

// The projection's entries, in their order.
class AgendaModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<AgendaEntry> entries)
    {
        // The reset calls must enclose the swap, since the new list may have another length and
        // the view has to drop its old indexes. References handed out by entry() end here too.
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
    }
    // The row must be within the list, as at() does not accept one outside it. The reference holds
    // until the next setEntries.
    const AgendaEntry &entry(int row) const { return m_entries.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list has no children, so a valid parent has 0 rows.
        return parent.isValid() ? 0 : int(m_entries.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The title is the one thing offered through the roles; the delegate takes the other
        // values from entry().
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return entry(index.row()).title;
    }

private:
    QList<AgendaEntry> m_entries;
};

namespace {

// One entry as a card: a tinted badge with the direction's arrow, the title in bold, the
// second line, and the signed amount in green or red.
class AgendaCardDelegate final : public QStyledItemDelegate
{
public:
    // The model is kept as a plain pointer and addressed by index.row(), so the view must show
    // this very model, with no proxy that reorders or filters rows in between.
    AgendaCardDelegate(AgendaModel *model, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const AgendaEntry &entry = m_model->entry(index.row());
        const Theme &theme = appliedTheme();
        const QColor tone = entry.isIncome ? theme.success : theme.error;
        // The half pixels centre the one-pixel outline on the pixel grid, and the bottom also
        // gives up the gap: an 84-pixel row leaves a card 75 high.
        const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -kCardGap - 0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(card, 10, 10);
        painter->fillPath(outline, theme.card);
        painter->setPen(theme.outline);
        painter->drawPath(outline);

        // A 36-pixel circle, centred on the card's height. The arrow keeps 10 pixels from its top
        // and bottom, which leaves a shaft of 16.
        const QRectF badge(card.left() + 12, card.center().y() - 18, 36, 36);
        QColor tint = tone;
        tint.setAlphaF(0.15);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        painter->drawEllipse(badge);
        painter->setPen(QPen(tone, 2.2, Qt::SolidLine, Qt::RoundCap));
        const qreal x = badge.center().x();
        const qreal top = badge.top() + 10, bottom = badge.bottom() - 10;
        // Money in comes down into the business, money out goes up.
        const qreal tip = entry.isIncome ? bottom : top;
        const qreal tail = entry.isIncome ? top : bottom;
        // The head's two strokes run back from the tip towards the tail: upwards (-6) for the down
        // arrow of income, downwards (6) for the up arrow.
        const qreal back = entry.isIncome ? -6 : 6;
        painter->drawLine(QPointF(x, tail), QPointF(x, tip));
        painter->drawLine(QPointF(x, tip), QPointF(x - 6, tip + back));
        painter->drawLine(QPointF(x, tip), QPointF(x + 6, tip + back));

        QFont bold = option.font;
        bold.setBold(true);
        const QString amount = agendaCardAmount(entry);
        // Measured in the bold font it is drawn with, so the amount gets its full width and the
        // texts to its left take what remains.
        const int amountWidth = QFontMetrics(bold).horizontalAdvance(amount);
        const QRectF amountBox(card.right() - 14 - amountWidth, card.top(), amountWidth,
                               card.height());
        painter->setFont(bold);
        painter->setPen(tone);
        painter->drawText(amountBox, Qt::AlignRight | Qt::AlignVCenter, amount);

        // Starts 12 pixels after the badge and ends 12 before the amount, hence the 24. Long
        // titles and lines are elided to this width and so do not run into the amount.
        const QRectF text(badge.right() + 12, card.top() + 8,
                          amountBox.left() - badge.right() - 24, card.height() - 16);
        const QFontMetrics metrics(bold);
        painter->setPen(theme.onSurface);
        painter->drawText(QRectF(text.left(), text.top(), text.width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(entry.title, Qt::ElideRight, int(text.width())));
        painter->setFont(option.font);
        painter->setPen(theme.mutedText);
        const QFontMetrics small(option.font);
        const QStringList lines = agendaCardSubtitle(entry).split(QLatin1Char('\n'));
        // The smaller lines follow below the title, one font height apart. A subtitle with line
        // breaks of its own would add further lines.
        qreal y = text.top() + metrics.height() + 2;
        for (const QString &line : lines) {
            painter->drawText(QRectF(text.left(), y, text.width(), small.height()),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              small.elidedText(line, Qt::ElideRight, int(text.width())));
            y += small.height();
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), kCardHeight + kCardGap);
    }

private:
    AgendaModel *m_model;
};

} // namespace

// The projection is held by reference and must outlive the tab. The first reload comes last, when
// the model, the list and the notice it touches exist.
AgendaTab::AgendaTab(CashflowProjectionState &projection, bool wide, QWidget *parent)
    : QWidget(parent), m_projection(projection)
{
    setObjectName(QStringLiteral("agendaTab"));
    m_layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Cronograma Operativo de Vencimientos y Compromisos"),
                               this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    m_layout->addWidget(heading);
    m_empty = new QLabel(QStringLiteral("No hay compromisos futuros proyectados en el calendario"),
                         this);
    m_empty->setObjectName(QStringLiteral("agendaEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setProperty("textRole", QStringLiteral("muted"));
    m_layout->addWidget(m_empty, 1);
    m_model = new AgendaModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("agendaList"));
    m_list->setModel(m_model);
    // A view does not take ownership of its delegate; the list as parent is what deletes it.
    m_list->setItemDelegate(new AgendaCardDelegate(m_model, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    // Notice and list have the same stretch and are shown one at a time, so whichever is visible
    // fills the space.
    m_layout->addWidget(m_list, 1);
    setWideLayout(wide);
    connect(&m_projection, &StateHolderBase::changed, this, &AgendaTab::reload);
    reload();
}

void AgendaTab::setWideLayout(bool wide)
{
    const int padding = wide ? 16 : 10;
    m_layout->setContentsMargins(padding, padding, padding, padding);
}

// The model is filled before the row count is read, because that count decides which of the two
// widgets is visible.
void AgendaTab::reload()
{
    // The projection is always available: a failing source counts as empty.
    m_model->setEntries(m_projection.value().entries);
    const bool none = m_model->rowCount() == 0;
    m_empty->setVisible(none);
    m_list->setVisible(!none);
}
