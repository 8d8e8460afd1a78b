/*
 * Shows the receipts of the chosen period as a list of painted cards and runs what the user picks
 * on them. Changes to the chip, the search or the loaded list end in refilter, which reads the
 * shared sales list, computes the positions that pass and hands both to the model. The delegate
 * paints those rows and turns a click into an action key, which handleHistoryAction sends to
 * printing, the receipt dialog, the exchange or the annulment. An accepted exchange or a finished
 * annulment invalidates the sales list, whose change signal brings the control back to reload.
 */
#include "SalesHistoryScreen.h"

#include "ReceiptCard.h"
#include "SaleAnnulmentFlow.h"
#include "pos/history/PeriodSalesList.h"
#include "pos/returns/ExchangeService.h"
#include "pos/screens/returns/SaleExchangeDialog.h"

#include "app/ShellState.h"
#include "printing/receipts/SaleReceiptData.h"
#include "printing/screens/ReceiptDialog.h"
#include "printing/screens/ReceiptPrinting.h"
#include "reports/ReportPeriodState.h"
#include "reports/screens/ReportDateRangeDialog.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"

#include <QCoroTask>

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// One share function for the whole process, not one per screen. While it is empty, the cards are
// built without the WhatsApp action and handleHistoryAction ignores its key.
SalesHistoryScreen::WhatsAppShare installedWhatsApp;

} // namespace

// The receipts that pass the chip and the search, as positions in the loaded list, with the
// ids of the expanded cards.
class SalesHistoryModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // all: the loaded list, shared with its holder (a copy costs nothing until one changes).
    void setSales(QList<Sale> all, QList<qsizetype> shown)
    {
        // List and positions are replaced inside one reset, because old positions applied to a new
        // list could point past its end. The expanded ids are left alone, so a card stays open
        // when the filter or the data changes.
        beginResetModel();
        m_all = std::move(all);
        m_shown = std::move(shown);
        endResetModel();
    }
    qsizetype size() const { return m_shown.size(); }
    // Goes through two indexes: with m_shown = {0, 3}, row 1 is m_all[3]. The reference is good
    // only until the next setSales.
    const Sale &sale(int row) const { return m_all.at(m_shown.at(row)); }
    bool isExpanded(qint64 id) const { return m_expanded.contains(id); }
    // Expansion is kept by sale id, since a row number means another receipt after the next
    // filtering.
    void toggle(const QModelIndex &index)
    {
        const qint64 id = sale(index.row()).id;
        // remove() answers false when the id was not there, and that is the case in which the card
        // has to open.
        if (!m_expanded.remove(id))
            m_expanded.insert(id);
        // dataChanged repaints the card; layoutChanged makes the view ask for the row heights
        // again, because an opened card needs a different height.
        Q_EMIT dataChanged(index, index);
        Q_EMIT layoutChanged();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The list is flat: a valid parent is a receipt, and receipts have no children.
        return parent.isValid() ? 0 : int(m_shown.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The delegate paints from the sale itself; this text serves accessibility tools and
        // whatever else asks the model for a row's text.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return receiptHeading(sale(index.row()));
        return {};
    }

private:
    QList<Sale> m_all;
    QList<qsizetype> m_shown;
    // Sale ids, which may include receipts the current filter hides.
    QSet<qint64> m_expanded;
};

// Paints each receipt as its card and runs the card's buttons.
class ReceiptCardDelegate final : public QStyledItemDelegate
{
public:
    ReceiptCardDelegate(SalesHistoryScreen *screen, SalesHistoryModel *model,
                        std::function<bool()> mayRefund)
        : QStyledItemDelegate(screen),
          m_screen(screen),
          m_model(model),
          m_mayRefund(std::move(mayRefund))
    {
    }

    // Painting, measuring and hit testing build their card here from the same inputs, so a click
    // is matched against the buttons as they were drawn. The refund permission is asked at every
    // call, so a changed permission shows at the next repaint.
    ReceiptCard card(const QModelIndex &index) const
    {
        const Sale &sale = m_model->sale(index.row());
        const bool wide = m_screen->isWide();
        return ReceiptCard(sale, wide, appliedTheme().dark, m_model->isExpanded(sale.id),
                           historyActions(sale, wide, m_mayRefund(), bool(installedWhatsApp)));
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        card(index).paint(*painter, option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(option.rect.width(), card(index).height(option.rect.width()));
    }

    // Handles the release of a mouse button and leaves other events to the view. A release on a
    // button runs its action, one on "menu" opens the remaining actions, and one elsewhere on the
    // card opens or closes it.
    bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // A copy, not a reference: the menu and the dialogs run their own event loops, during
        // which a queued reload can replace the model's list.
        const Sale sale = m_model->sale(index.row());
        const QString key = card(index).actionAt(option.rect, at);
        if (key.isEmpty()) {
            m_model->toggle(index);
        } else if (key == QLatin1String("menu")) {
            QMenu menu;
            const bool wide = m_screen->isWide();
            for (const HistoryAction &action :
                 historyActions(sale, wide, m_mayRefund(), bool(installedWhatsApp))) {
                // A wide card already draws these actions as buttons, so its menu holds the rest.
                // A narrow card's menu lists them all.
                if (wide && action.asButton)
                    continue;
                if (action.key == QLatin1String("anular") && wide)
                    menu.addSeparator();
                menu.addAction(action.label)->setData(action.key);
            }
            // exec returns null when the menu is closed without a choice, and then nothing runs.
            if (QAction *chosen = menu.exec(QCursor::pos()))
                m_screen->handleHistoryAction(chosen->data().toString(), sale);
        } else {
            m_screen->handleHistoryAction(key, sale);
        }
        return true;
    }

private:
    SalesHistoryScreen *m_screen;
    SalesHistoryModel *m_model;
    std::function<bool()> m_mayRefund;
};

// Builds the page once; later changes only refresh its parts. The database, the sales list and the
// period are held by reference and must outlive the screen. The closing showPeriod and reload
// calls fill the page, since the change signals report later changes only.
SalesHistoryScreen::SalesHistoryScreen(Database &db, PeriodSalesList &sales,
                                       ReportPeriodState &period, PermissionTest hasPermission,
                                       LiveProducts *products, QWidget *parent)
    : QWidget(parent),
      m_db(db),
      m_sales(sales),
      m_period(period),
      m_hasPermission(std::move(hasPermission)),
      m_products(products),
      m_filter(QStringLiteral("Todos"))
{
    setObjectName(QStringLiteral("salesHistory"));
    setProperty("page", true);
    // A QWidget subclass does not draw a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 8);
    layout->setSpacing(10);

    auto *title = new QLabel(QStringLiteral("Comprobantes y NC"), this);
    title->setProperty("textRole", QStringLiteral("headline"));
    layout->addWidget(title);

    auto *searchRow = new QWidget(this);
    // A plain QBoxLayout, because resizeEvent turns its direction; it also casts this layout back
    // to that type.
    auto *searchLayout = new QBoxLayout(QBoxLayout::LeftToRight, searchRow);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(searchRow);
    m_search->setObjectName(QStringLiteral("historySearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar por cliente, documento, CAE o número..."));
    m_search->setClearButtonEnabled(true);
    m_periodButton = new QPushButton(themedIcon(IconKind::Insights, IconTone::Primary), QString(),
                                     searchRow);
    m_periodButton->setObjectName(QStringLiteral("periodButton"));
    m_periodButton->setProperty("variant", QStringLiteral("tonal"));
    searchLayout->addWidget(m_search, 1);
    searchLayout->addWidget(m_periodButton);
    layout->addWidget(searchRow);
    connect(m_search, &QLineEdit::textChanged, this, &SalesHistoryScreen::setQuery);
    connect(m_periodButton, &QPushButton::clicked, this, &SalesHistoryScreen::pickHistoryPeriod);

    auto *chipScroll = new QScrollArea(this);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setWidgetResizable(true);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setFixedHeight(48);
    m_chipRow = new QWidget(chipScroll);
    auto *chipLayout = new QHBoxLayout(m_chipRow);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    // The position i ties a button to its entry in historyChips(); showChips walks both in the
    // same order. The lambda takes i by value because the loop variable is gone by the time of a
    // click.
    for (qsizetype i = 0; i < historyChips().size(); ++i) {
        auto *chip = new QPushButton(m_chipRow);
        chip->setObjectName(QStringLiteral("chip_%1").arg(i));
        chip->setCheckable(true);
        connect(chip, &QPushButton::clicked, this,
                [this, i] { setFilter(historyChips().at(i).filter); });
        chipLayout->addWidget(chip);
        m_chips.append(chip);
    }
    chipLayout->addStretch();
    chipScroll->setWidget(m_chipRow);
    // Kept so that the whole bar, not just the row inside it, can be hidden when loading fails.
    m_chipBar = chipScroll;
    layout->addWidget(chipScroll);

    m_stack = new QStackedWidget(this);
    m_stack->addWidget(new ProgressSpinner(m_stack));
    m_message = new QLabel(m_stack);
    m_message->setObjectName(QStringLiteral("historyMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setProperty("textRole", QStringLiteral("muted"));
    m_stack->addWidget(m_message);
    m_list = new QListView(m_stack);
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_model = new SalesHistoryModel(m_list);
    m_list->setModel(m_model);
    // The delegate receives a question, not an answer, so "pos.refund" is looked up whenever a
    // card is built.
    m_list->setItemDelegate(new ReceiptCardDelegate(
        this, m_model, [this] { return m_hasPermission(QStringLiteral("pos.refund")); }));
    m_stack->addWidget(m_list);
    layout->addWidget(m_stack, 1);

    // Queued, so the list is read again after the code that changed it has returned and not in the
    // middle of its signal.
    connect(&m_sales, &StateHolderBase::changed, this, &SalesHistoryScreen::reload,
            Qt::QueuedConnection);
    connect(&m_period, &StateHolderBase::changed, this, &SalesHistoryScreen::showPeriod);
    showPeriod();
    reload();
}

SalesHistoryScreen::~SalesHistoryScreen() = default;

// Replaces the function for all history screens; an empty one withdraws the action. Cards pick it
// up when they are next painted.
void SalesHistoryScreen::setWhatsAppShare(WhatsAppShare share)
{
    installedWhatsApp = std::move(share);
}

// Decides between the two card layouts and what goes in the menu: 800 px is wide, 799 px is not.
bool SalesHistoryScreen::isWide() const
{
    return width() >= 800;
}

void SalesHistoryScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The search row is the page less its two 20 px side margins, so the period button sits beside
    // the search from a page width of 640 px and moves below it at 639 px.
    auto *searchLayout = static_cast<QBoxLayout *>(m_search->parentWidget()->layout());
    searchLayout->setDirection(m_search->parentWidget()->width() >= 600 ? QBoxLayout::LeftToRight
                                                                        : QBoxLayout::TopToBottom);
    // Card heights depend on the width and on isWide(), so the rows have to be measured again
    // after a resize.
    m_list->doItemsLayout();
}

QList<Sale> SalesHistoryScreen::shownSales() const
{
    QList<Sale> sales;
    for (int row = 0; row < m_model->size(); ++row)
        sales.append(m_model->sale(row));
    return sales;
}

// The text is compared as it stands with the chips' filter values; one that matches no chip leaves
// all of them unselected.
void SalesHistoryScreen::setFilter(const QString &filter)
{
    m_filter = filter;
    refilter();
}

void SalesHistoryScreen::setQuery(const QString &text)
{
    // "  PÉREZ " becomes "pérez". The comparison in refilter is case-sensitive, so ignoring letter
    // case also relies on historySearchText returning lower-case text.
    m_query = text.trimmed().toLower();
    refilter();
}

void SalesHistoryScreen::reload()
{
    // refilter rebuilds the search texts only when their number differs from the list's. Without
    // this line, a reloaded list of the same length would be searched by its old texts.
    m_searchTexts.clear();
    refilter();
}

// The single path by which the page's content is refreshed: read the list, update chips, filter,
// then choose between the message and the cards.
void SalesHistoryScreen::refilter()
{
    const QList<Sale> *all = nullptr;
    try {
        // value() can throw when the sales cannot be loaded. The chips are then hidden, as there
        // are no counts to show, and the error takes the place of the cards.
        all = &m_sales.value();
    } catch (const DatabaseError &error) {
        m_chipBar->hide();
        m_message->setText(QStringLiteral("Error al cargar ventas: ") + error.message());
        m_stack->setCurrentWidget(m_message);
        return;
    }
    m_chipBar->show();
    // Has to come after value() succeeded, because showChips dereferences the held list without a
    // test.
    showChips();
    // Built once per loaded list, so typing in the search does not compose the text of each
    // receipt again at every key.
    if (m_searchTexts.size() != all->size()) {
        m_searchTexts.clear();
        for (const Sale &sale : *all)
            m_searchTexts.append(historySearchText(sale));
    }
    // Positions, not copies: if receipts 1 and 4 of five pass, shown is {1, 4}, the model has two
    // rows and its row 1 is receipt 4.
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < all->size(); ++i)
        if (historyFilterKeeps(m_filter, all->at(i))
            && (m_query.isEmpty() || m_searchTexts.at(i).contains(m_query)))
            shown.append(i);
    m_model->setSales(*all, std::move(shown));
    if (m_model->size() == 0) {
        m_message->setText(
            m_filter == QStringLiteral("Notas de Crédito")
                ? QStringLiteral("No hay Notas de Crédito registradas en este período.")
                : QStringLiteral("No se encontraron comprobantes con los filtros seleccionados."));
        m_stack->setCurrentWidget(m_message);
    } else {
        m_stack->setCurrentWidget(m_list);
    }
}

// The counts cover the whole loaded list and ignore the search, so they do not move while the user
// types. historyChipCounts has to give at least one number per chip, in chip order.
void SalesHistoryScreen::showChips()
{
    const QList<int> counts = historyChipCounts(*m_sales.held());
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const HistoryChip &chip = historyChips().at(i);
        m_chips[i]->setText(QStringLiteral("%1 (%2)").arg(chip.label).arg(counts.at(i)));
        const bool selected = chip.filter == m_filter;
        // A click on a checkable button flips its state by itself, so clicking the selected chip
        // would uncheck it; setting the state from m_filter puts that right.
        m_chips[i]->setChecked(selected);
        m_chips[i]->setProperty("variant",
                                selected ? QStringLiteral("filled") : QStringLiteral("tonal"));
        // The red fill goes to the third chip by position, so a new order in historyChips() would
        // move it to another filter.
        m_chips[i]->setStyleSheet(
            selected && i == 2 ? QStringLiteral("background: #D32F2F; color: white;") : QString());
        // Qt does not evaluate style sheet rules again when a dynamic property changes; unpolish
        // and polish make the new variant visible.
        m_chips[i]->style()->unpolish(m_chips[i]);
        m_chips[i]->style()->polish(m_chips[i]);
    }
}

// A period from 1 to 31 March reads "01/03 - 31/03"; the year is not shown.
void SalesHistoryScreen::showPeriod()
{
    const ReportPeriod &period = m_period.value();
    m_periodButton->setText(
        reportPeriodStart(period).toLocalQDateTime().toString(QStringLiteral("dd/MM"))
        + QStringLiteral(" - ")
        + reportPeriodEnd(period).toLocalQDateTime().toString(QStringLiteral("dd/MM")));
}

void SalesHistoryScreen::pickHistoryPeriod()
{
    const ReportPeriod &period = m_period.value();
    const QDate today = DateTime::now().toLocalQDateTime().date();
    // Days from 1 January 2020 to 365 days from today can be chosen, starting from the current
    // period. A cancelled dialog gives no range and leaves the period as it is.
    const std::optional<ReportDateRange> range =
        pickReportDateRange(this, QDate(2020, 1, 1),
                            {reportPeriodStart(period).toLocalQDateTime().date(),
                             reportPeriodEnd(period).toLocalQDateTime().date()},
                            today.addDays(365));
    if (range)
        m_period.set(customReportPeriod(range->start, range->end));
}

// Loaded for each use and not kept, so a receipt is printed or shown with the settings of that
// moment.
BusinessProfile SalesHistoryScreen::settings() const
{
    return ShellState::instance().settings().loadOrCreateSettings();
}

// The keys come from historyActions, through a card's button or its menu. An unknown key does
// nothing, and a MessageError thrown while an action runs here ends in a snack bar.
void SalesHistoryScreen::handleHistoryAction(const QString &key, const Sale &sale)
{
    // Each started task runs to its end on its own; the dialogs guard this screen.
    try {
        if (key == QLatin1String("print")) {
            ReceiptPrintOptions options;
            options.askKind = true;
            printReceiptPdf(this, settings(), sale, options);
        } else if (key == QLatin1String("print_a4")) {
            ReceiptPrintOptions options;
            options.thermal = false;
            printReceiptPdf(this, settings(), sale, options);
        } else if (key == QLatin1String("detail")) {
            openHistoryReceipt(sale);
        } else if (key == QLatin1String("whatsapp")) {
            if (installedWhatsApp)
                installedWhatsApp(this, saleClientPhone(m_db, sale), settings(), sale);
        } else if (key == QLatin1String("cambio")) {
            openExchange(sale);
        } else if (key == QLatin1String("anular")) {
            annulFromHistory(sale);
        }
    } catch (const MessageError &error) {
        showSnackBar(this, error.message(), SnackKind::Error);
    }
}

// Both callbacks stay empty when the sale cannot be returned or the permission is missing;
// otherwise they lead to the same methods as the card's actions.
void SalesHistoryScreen::openHistoryReceipt(const Sale &sale)
{
    std::function<void()> onExchange;
    std::function<void()> onAnnul;
    if (offersReturnAndAnnulment(sale, m_hasPermission(QStringLiteral("pos.refund")))) {
        // The callbacks hold a guarded pointer and their own copy of the sale, so one called after
        // the screen is destroyed does nothing.
        QPointer<SalesHistoryScreen> self(this);
        onExchange = [self, sale] {
            if (self)
                self->openExchange(sale);
        };
        onAnnul = [self, sale] {
            if (self)
                self->annulFromHistory(sale);
        };
    }
    showReceiptDialog(this, settings(), sale, std::move(onExchange), std::move(onAnnul));
}

void SalesHistoryScreen::openExchange(const Sale &sale)
{
    ModalDialog<SaleExchangeDialog> exchange(this, ExchangeService::instance(), sale);
    // Only an accepted exchange makes the loaded list stale.
    if (exchange.exec())
        m_sales.invalidate();
}

// Passes on the flow's own task without awaiting anything here. The sale is taken by value because
// the flow may still run after the caller's object is gone.
QCoro::Task<> SalesHistoryScreen::annulFromHistory(Sale sale)
{
    AnnulmentScreen on;
    on.screen = this;
    on.hasPermission = m_hasPermission;
    on.products = m_products;
    // Captures the sales list and not the screen, so the list is what has to live as long as the
    // flow.
    on.annulled = [sales = &m_sales](const Sale &) { sales->invalidate(); };
    return annulSaleFromHistory(std::move(on), std::move(sale));
}
