/*
 * Turns sales figures into ranked rows and shows them in a card that can be searched, cut to ten
 * and, for products, reordered. Each choice of tab, chip, text or order ends in showRows, which
 * rebuilds the entries through rankingEntries and hands them to the model. The delegate then
 * paints from the model's full entries rather than from item roles, and learns the tab from a
 * dynamic property that showRows sets on the model. The badge number travels with the analytics
 * row, so sorting and filtering never renumber it.
 */
#include "Rankings.h"
#include "ReportLook.h"

#include "data/Money.h"
#include "ui/Icons.h"
#include "ui/Theme.h"
#include "ui/ThemeStyle.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

namespace {

// Only the name is lowered here, so the query must arrive in lower case: "pan" finds "Pan Lactal",
// while "Pan" would not. An empty query matches every name.
bool matches(const QString &name, const QString &query)
{
    return query.isEmpty() || name.toLower().contains(query);
}

// Shared by the three tabs: filters by name, lets make turn each remaining row into an entry, and
// keeps the incoming order. Any sorting must therefore be done before the call.
template<typename Row, typename MakeEntry>
QList<RankingEntry> entriesOf(const QList<Row> &rows, const RankingChoices &choices, MakeEntry make)
{
    QList<RankingEntry> entries;
    for (const Row &row : rows) {
        if (matches(row.name, choices.query))
            entries.append(make(row));
    }
    // The cut comes after the filter and is dropped while a query is set: 25 rows without a query
    // give 10, but 14 matches for a typed name give all 14.
    if (choices.showTop10 && choices.query.isEmpty() && entries.size() > 10)
        entries.resize(10);
    return entries;
}

} // namespace

// A value equal to its own floor has no fraction and is printed as an integer: 4.0 takes that
// branch, while 2.5 floors to 2, differs, and goes to formatFixed.
QString rankingQuantityText(double quantity)
{
    return quantity == std::floor(quantity) ? QString::number(qint64(quantity))
                                            : formatFixed(quantity, 2);
}

// Suppliers leaves the switch and shares the last return, so the function also has a result for a
// value outside the enum.
QString rankingEmptyText(RankingTab tab)
{
    switch (tab) {
    case RankingTab::Products:
        return QStringLiteral("No hay productos que coincidan.");
    case RankingTab::Clients:
        return QStringLiteral("No hay datos de clientes en este período.");
    case RankingTab::Suppliers:
        break;
    }
    return QStringLiteral("No hay datos de proveedores en este período.");
}

// Clients and suppliers keep the order in which the analytics list them, and productSort has no
// effect on them. Products are copied, then sorted or filtered, before they become entries.
QList<RankingEntry> rankingEntries(const SalesAnalytics &analytics, RankingTab tab,
                                   const RankingChoices &choices)
{
    if (tab == RankingTab::Clients) {
        return entriesOf(analytics.clientRows, choices, [](const ClientRankingRow &row) {
            return RankingEntry{row.position,
                                row.name,
                                std::nullopt,
                                false,
                                QStringLiteral("Operaciones: %1 tickets").arg(row.count),
                                QStringLiteral("$") + formatFixed(row.total),
                                kGreen};
        });
    }
    if (tab == RankingTab::Suppliers) {
        return entriesOf(analytics.supplierRows, choices, [](const SupplierRankingRow &row) {
            return RankingEntry{row.position,
                                row.name,
                                std::nullopt,
                                false,
                                QStringLiteral("Remitos / Facturas: %1 compras").arg(row.count),
                                QStringLiteral("$") + formatFixed(row.total),
                                appliedTheme().error};
        });
    }
    // Sorting and removing need a list of their own, as the analytics are const and keep their
    // order for the next choice.
    QList<ProductRankingRow> rows = analytics.productRows;
    RankingChoices productChoices = choices;
    switch (choices.productSort) {
    case ProductRankingSort::revenue:
        // Largest first. The stable sort leaves products with equal figures in their incoming
        // order, so ties don't shuffle between refreshes; the two sorts below work the same way.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto &a, const auto &b) { return a.revenue > b.revenue; });
        break;
    case ProductRankingSort::profit:
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto &a, const auto &b) { return a.profit > b.profit; });
        break;
    case ProductRankingSort::margin:
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto &a, const auto &b) { return a.margin > b.margin; });
        break;
    case ProductRankingSort::unconfiguredCost:
        rows.removeIf([](const ProductRankingRow &row) { return row.hasCost; });
        // Switched off in the local copy only, so the caller's Top 10 choice is still there when
        // another order is picked.
        productChoices.showTop10 = false;
        break;
    }
    // The position comes from the row, not from its place in the sorted list: by margin, the first
    // card may well read "#7". The invalid colour at the end makes the delegate use the theme's
    // text colour.
    return entriesOf(rows, productChoices, [](const ProductRankingRow &row) {
        return RankingEntry{row.position,
                            row.name,
                            row.hasCost ? formatFixed(row.margin, 1) + QStringLiteral("% margen")
                                        : QStringLiteral("⚠️ Sin costo"),
                            !row.hasCost,
                            QStringLiteral("Vendidas: ") + rankingQuantityText(row.qty)
                                + QStringLiteral(" un. • Ganancia: ") + moneyText(row.profit),
                            QStringLiteral("$") + formatFixed(row.revenue),
                            QColor()};
    });
}

// Replaces the whole list inside a model reset, so attached views drop their old indexes and read
// the row count again. References obtained from entry() don't survive this call.
void RankingModel::setEntries(QList<RankingEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int RankingModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows exist under the invalid root index only, and an item has no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant RankingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || role != Qt::DisplayRole)
        return {};
    return m_entries.at(index.row()).title;
}

// The 28 px are 10 above the title, 4 between the two lines, 8 below the subtitle and the 6 px gap
// to the next card. With a font height of 16 a row takes 60 px. Changes to the offsets in paint
// must be matched here.
QSize RankingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), 2 * QFontMetrics(option.font).height() + 28);
}

// Lays the card out from both ends: the badge on the left and the amount on the right are placed
// first, and the title, chip and subtitle share what remains. The cast below requires the view to
// use a RankingModel directly; a proxy model in between would break it.
void RankingDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const RankingEntry &entry =
        static_cast<const RankingModel *>(index.model())->entry(index.row());
    const Theme &theme = appliedTheme();
    // The 6 px taken off the bottom form the visible gap between cards.
    const QRect card = option.rect.adjusted(0, 0, -1, -6);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset centres the 1 px outline on whole pixels, which keeps it sharp under
    // antialiasing.
    shape.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->fillPath(shape, theme.card);
    painter->setPen(QPen(withOpacity(theme.outline, 0.4), 1));
    painter->drawPath(shape);

    // The badge: coloured for the first three places.
    const int tab = index.model()->property("tab").toInt();
    // The numbers follow RankingTab: 1 is clients, 2 is suppliers, and anything else, including a
    // property not yet set, is treated as products.
    const QColor hue = tab == 1 ? kBlue : tab == 2 ? kOrange : kAmber;
    // The lower bound keeps an entry with the default position 0 out of the podium colours.
    const bool podium = entry.position >= 1 && entry.position <= 3;
    const QRect badge(card.left() + 12, card.center().y() - 18, 36, 36);
    painter->setPen(Qt::NoPen);
    painter->setBrush(podium ? withOpacity(hue, 0.2) : withOpacity(theme.onSurface, 0.08));
    painter->drawEllipse(badge);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(podium ? (tab == 1 ? hue : hue.darker(150)) : theme.onSurface);
    painter->drawText(badge, Qt::AlignCenter, QStringLiteral("#%1").arg(entry.position));

    const QFontMetrics bold(font);
    QFont amountFont = font;
    amountFont.setPixelSize(14);
    // The amount takes its text width plus 4 px, but at most a third of the card: on a 300 px card
    // it stops at 100 px and a longer text is elided when drawn.
    const int amountWidth = std::min(QFontMetrics(amountFont).horizontalAdvance(entry.amount) + 4,
                                     card.width() / 3);
    const QRect amount(card.right() - 12 - amountWidth, card.top(), amountWidth, card.height());
    int left = badge.right() + 12;
    const int right = amount.left() - 8;
    const int top = card.top() + 10;
    // Holds back 110 px for the chip, whether or not the row has one, but gives the title at least
    // 40 px. With left at 60 and right at 400, the title may use 230 px.
    QString title = bold.elidedText(entry.title, Qt::ElideRight, std::max(right - left - 110, 40));
    painter->setPen(theme.onSurface);
    painter->drawText(QRect(left, top, right - left, bold.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, title);
    if (entry.chip) {
        QFont chipFont = font;
        chipFont.setPixelSize(10);
        const QFontMetrics chipMetrics(chipFont);
        const QColor chipColor = entry.chipWarns ? kDarkAmber : kGreen;
        // Starts 6 px after the title as actually drawn, so the elided text has to be known first;
        // the height is centred on the title's line.
        const QRect chip(left + bold.horizontalAdvance(title) + 6,
                         top + (bold.height() - chipMetrics.height() - 4) / 2,
                         chipMetrics.horizontalAdvance(*entry.chip) + 12, chipMetrics.height() + 4);
        QPainterPath chipShape;
        chipShape.addRoundedRect(chip, 4, 4);
        painter->fillPath(chipShape,
                          entry.chipWarns ? withOpacity(kAmber, 0.25) : withOpacity(kGreen, 0.12));
        painter->setFont(chipFont);
        painter->setPen(chipColor);
        painter->drawText(chip, Qt::AlignCenter, *entry.chip);
    }
    QFont normal = option.font;
    painter->setFont(normal);
    painter->setPen(theme.mutedText);
    painter->drawText(
        QRect(left, top + bold.height() + 4, right - left, bold.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(normal).elidedText(entry.subtitle, Qt::ElideRight, right - left));
    painter->setFont(amountFont);
    painter->setPen(entry.amountColor.isValid() ? entry.amountColor : theme.onSurface);
    painter->drawText(
        amount, Qt::AlignRight | Qt::AlignVCenter,
        QFontMetrics(amountFont).elidedText(entry.amount, Qt::ElideRight, amountWidth));
    painter->restore();
}

// Builds the controls, connects them to m_choices and showRows, and arranges them. Several steps
// depend on order, because showRows uses the chips, the sort button and the pages of the body.
RankingsCard::RankingsCard(QWidget *parent)
    : QFrame(parent),
      m_tabs(new QTabBar(this)),
      m_top(new QButtonGroup(this)),
      m_search(new QLineEdit(this)),
      m_sort(new QToolButton(this)),
      m_body(new QStackedWidget(this)),
      m_empty(new QLabel(this)),
      m_model(new RankingModel(this)),
      m_chips(new QWidget(this)),
      m_header(new QBoxLayout(QBoxLayout::TopToBottom))
{
    setObjectName(QStringLiteral("rankingsCard"));
    setProperty("card", true);
    m_tabs->setObjectName(QStringLiteral("rankingTabs"));
    m_tabs->addTab(QStringLiteral("Productos"));
    m_tabs->addTab(QStringLiteral("Clientes"));
    m_tabs->addTab(QStringLiteral("Proveedores"));
    m_tabs->setExpanding(false);
    // The card's own tabs: the accent colour marks the chosen one, on the card's background.
    const Theme &theme = appliedTheme();
    m_tabs->setStyleSheet(
        QStringLiteral("QTabBar { background: transparent; }"
                       "QTabBar::tab { background: transparent; color: %1; padding: 8px 16px;"
                       " border: none; border-bottom: 2px solid transparent; }"
                       "QTabBar::tab:selected { color: %2; border-bottom: 2px solid %2;"
                       " font-weight: bold; }")
            .arg(cssColor(theme.mutedText), cssColor(theme.primary)));
    // Connected after the tabs are added, as the first addTab already changes the current index.
    // showRows would then look up chips that don't exist yet.
    connect(m_tabs, &QTabBar::currentChanged, this, &RankingsCard::showRows);

    auto *chips = new QHBoxLayout(m_chips);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    // The flag also becomes the button id: 1 for Top 10, 0 for the full list. showRows and
    // showProductsWithoutCost look the chips up by these ids.
    const std::pair<QString, bool> choices[] = {{QStringLiteral("Top 10"), true},
                                                {QStringLiteral("Ver Todos"), false}};
    for (const auto &[text, top] : choices) {
        auto *chip = new QPushButton(text, m_chips);
        chip->setObjectName(top ? QStringLiteral("rankingTop10") : QStringLiteral("rankingAll"));
        styleChoiceButton(chip);
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_top->addButton(chip, top ? 1 : 0);
        chips->addWidget(chip);
    }
    m_top->button(1)->setChecked(true);
    // idClicked answers to clicks and not to setChecked, so showRows can set the chip's state
    // without calling itself again.
    connect(m_top, &QButtonGroup::idClicked, this, [this](int top) {
        m_choices.showTop10 = top == 1;
        showRows();
    });
    m_header->setSpacing(12);
    m_header->addWidget(m_tabs, 1);
    m_header->addWidget(m_chips, 0, Qt::AlignLeft);

    m_search->setObjectName(QStringLiteral("rankingSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar en el ranking..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Lowered once here, as matches expects.
        m_choices.query = text.toLower();
        showRows();
    });
    m_sort->setObjectName(QStringLiteral("rankingSort"));
    m_sort->setIcon(themedIcon(IconKind::Swap, IconTone::Text));
    m_sort->setToolTip(QStringLiteral("Ordenar productos por..."));
    m_sort->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_sort);
    const std::pair<QString, ProductRankingSort> sorts[] = {
        {QStringLiteral("Mayor Facturación ($)"), ProductRankingSort::revenue},
        {QStringLiteral("Mayor Ganancia Neta ($)"), ProductRankingSort::profit},
        {QStringLiteral("Mayor Margen (%)"), ProductRankingSort::margin},
        {QStringLiteral("⚠️ Sin Costo Cargado"), ProductRankingSort::unconfiguredCost},
    };
    for (const auto &[text, sort] : sorts) {
        // The order is captured by value, because the sorts array is gone when the constructor
        // returns.
        connect(menu->addAction(text), &QAction::triggered, this, [this, sort] {
            m_choices.productSort = sort;
            showRows();
        });
    }
    m_sort->setMenu(menu);
    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_sort);

    auto *list = new QListView(m_body);
    list->setObjectName(QStringLiteral("rankingList"));
    list->setModel(m_model);
    // A view doesn't take ownership of its delegate, so the list is made its parent to have it
    // freed.
    list->setItemDelegate(new RankingDelegate(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_empty->setObjectName(QStringLiteral("rankingEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    // The order of these two calls fixes the page numbers that showRows uses: 0 for the list, 1
    // for the empty text.
    m_body->addWidget(list);
    m_body->addWidget(m_empty);
    m_body->setFixedHeight(400);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    layout->addLayout(m_header);
    layout->addLayout(searchRow);
    layout->addWidget(m_body);
    // Puts the card in a consistent state before any figures arrive; with no rows yet, the empty
    // text shows.
    showRows();
}

// Wide puts the tabs and the chips side by side; otherwise the chips go below the tabs.
void RankingsCard::setWide(bool wide)
{
    m_header->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_header->setSpacing(wide ? 16 : 12);
}

void RankingsCard::setAnalytics(const SalesAnalytics &analytics)
{
    m_analytics = analytics;
    showRows();
}

// Sets the choices before changing the tab, since a change of tab runs showRows at once and must
// find them in place.
void RankingsCard::showProductsWithoutCost()
{
    m_choices.productSort = ProductRankingSort::unconfiguredCost;
    m_choices.showTop10 = false;
    m_top->button(0)->setChecked(true);
    m_tabs->setCurrentIndex(0);
    // Needed when the products tab was already current, as setCurrentIndex then emits nothing.
    showRows();
}

// The single place where tab and choices become visible. It can be called at any time after
// construction, and repeating it with the same state gives the same rows.
void RankingsCard::showRows()
{
    // A plain cast, so the tabs must be added in the order of the RankingTab values.
    const auto tab = RankingTab(m_tabs->currentIndex());
    m_sort->setVisible(tab == RankingTab::Products);
    m_top->button(m_choices.showTop10 ? 1 : 0)->setChecked(true);
    // Set before the entries, so that the new rows are never painted with the previous tab's badge
    // colours.
    m_model->setProperty("tab", int(tab));
    m_model->setEntries(rankingEntries(m_analytics, tab, m_choices));
    m_empty->setText(rankingEmptyText(tab));
    // Decided after the model is filled, from the filtered rows: a query without matches also
    // leads to the empty text.
    m_body->setCurrentIndex(m_model->rowCount() > 0 ? 0 : 1);
}
