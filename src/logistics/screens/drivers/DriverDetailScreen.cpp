/*
 * Shows one driver's data and balance above three tabs: routes, the sales of those routes, and
 * payments. Each tab is a stack of spinner, message and list, and the show methods fill the list
 * and choose which of them is visible. Routes and sales are loaded once, in the constructor, while
 * payments are read again whenever their holder changes. The balance comes from the page's own
 * copy of the driver, so openPaymentDialog() adjusts it by hand after a payment and then
 * invalidates the shared holders.
 */
#include "DriverDetailScreen.h"

#include "DriverPaymentDialog.h"
#include "logistics/LogisticsState.h"
#include "logistics/screens/CardRowsModel.h"
#include "logistics/screens/PushedPage.h"

#include "app/ShellState.h"
#include "app/TextFormat.h"
#include "data/Money.h"
#include "data/storage/DatabaseError.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names and data typed by users go through here, so markup characters in them are shown literally.
QLabel *plainLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Joins the sale ids in route order and keeps duplicates: routes with {3, 5} and {8} give {3, 5,
// 8}.
QList<qint64> routeSaleIds(const QList<DeliveryRoute> &routes)
{
    QList<qint64> ids;
    for (const DeliveryRoute &route : routes)
        ids += route.saleIds;
    return ids;
}

} // namespace

DriverDetailScreen::DriverDetailScreen(LogisticsProvider driver, QWidget *parent)
    : QWidget(parent),
      m_driver(std::move(driver)),
      m_tabs(new QTabBar(this)),
      m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("driverDetailScreen"));
    setProperty("page", true);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(m_driver.name);
    auto *bar = new TopBar(m_driver.name, this);
    connect(bar->addLeadingButton(IconKind::Close, QStringLiteral("Cerrar")), &QToolButton::clicked,
            this, &QWidget::close);
    m_tabs->setObjectName(QStringLiteral("driverTabs"));
    m_tabs->setExpanding(true);
    m_routes = addTab(QStringLiteral("Repartos"), QStringLiteral("routes"));
    m_sales = addTab(QStringLiteral("Cobranzas (C. Reembolso)"), QStringLiteral("sales"));
    m_payments = addTab(QStringLiteral("Pagos Realizados"), QStringLiteral("payments"));
    // A tab's index is used directly as its page's index, which holds because addTab() adds to
    // both in the same call. Both start at 0, so connecting after the tabs were added misses
    // nothing.
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_tabs);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(12);
    body->addWidget(headerCard());
    body->addWidget(m_pages, 1);
    layout->addLayout(body, 1);

    LogisticsState &state = LogisticsState::instance();
    // Nothing tells this page when a route changes elsewhere, so it reads them as it opens.
    state.driverRoutes(m_driver.id).invalidate();
    // The page follows this holder for as long as it lives, so a new payment appears without
    // reopening. The two calls below read at once, and each tab has left its spinner when the
    // constructor returns.
    DriverPaymentsState &payments = state.driverPayments(m_driver.id);
    connect(&payments, &StateHolderBase::changed, this, &DriverDetailScreen::showPayments);
    showRoutesAndSales();
    showPayments();
}

// Adds the tab and its page together and returns the parts the show methods need. The key "routes"
// gives the widget names "routesMessage" and "routesList".
DriverDetailScreen::TabPage DriverDetailScreen::addTab(const QString &name, const QString &key)
{
    m_tabs->addTab(name);
    TabPage page{new QStackedWidget(m_pages), nullptr, new CardRowsModel(this)};
    auto *loading = new QWidget(page.views);
    (new QVBoxLayout(loading))->addWidget(new ProgressSpinner(loading), 0, Qt::AlignCenter);
    page.message = plainLabel(QString(), key + QStringLiteral("Message"), page.views);
    page.message->setAlignment(Qt::AlignCenter);
    page.message->setWordWrap(true);
    auto *list = new QListView(page.views);
    list->setObjectName(key + QStringLiteral("List"));
    list->setFrameShape(QFrame::NoFrame);
    list->setItemDelegate(new CardListDelegate(list));
    list->setModel(page.rows);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // This order is relied on elsewhere: the show methods switch to index 1 for the message and 2
    // for the list, and index 0, the spinner, is what a new stack shows first.
    page.views->addWidget(loading);
    page.views->addWidget(page.message);
    page.views->addWidget(list);
    m_pages->addWidget(page.views);
    return page;
}

// Builds the card from m_driver and sets m_balance, which updateBalance() needs; the call at the
// end must stay after that label is created.
QWidget *DriverDetailScreen::headerCard()
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("driverHeader"));
    card->setProperty("card", true);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    auto *data = new QVBoxLayout;
    auto *kind = plainLabel(m_driver.type, QStringLiteral("driverKind"), card);
    kind->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px;"));
    data->addWidget(kind);
    data->addWidget(
        plainLabel(QStringLiteral("Teléfono: ") + m_driver.phone.value_or(QStringLiteral("N/A")),
                   QStringLiteral("driverPhone"), card));
    data->addWidget(plainLabel(QStringLiteral("Vehículo: ")
                                   + m_driver.vehicleDetails.value_or(QStringLiteral("N/A")),
                               QStringLiteral("driverVehicle"), card));
    row->addLayout(data, 1);
    auto *money = new QVBoxLayout;
    auto *heading = new QLabel(QStringLiteral("Balance"), card);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    money->addWidget(heading, 0, Qt::AlignRight);
    m_balance = plainLabel(QString(), QStringLiteral("driverBalance"), card);
    money->addWidget(m_balance, 0, Qt::AlignRight);
    // The permission is looked at once, while the card is built; without it the button is not
    // created at all.
    if (hasPermission(QStringLiteral("logistics.manage"))) {
        auto *pay = new QPushButton(themedIcon(IconKind::Wallet, IconTone::OnPrimary),
                                    QStringLiteral("Registrar Pago"), card);
        pay->setObjectName(QStringLiteral("openPayment"));
        pay->setProperty("variant", QStringLiteral("filled"));
        connect(pay, &QPushButton::clicked, this, &DriverDetailScreen::openPaymentDialog);
        money->addWidget(pay, 0, Qt::AlignRight);
    }
    row->addLayout(money);
    updateBalance();
    return card;
}

// Run after each change of m_driver.balance, as text, property and colour are all derived from it.
// A balance above 0 counts as owed and uses the error tone; zero or a negative one uses the
// success tone.
void DriverDetailScreen::updateBalance()
{
    m_balance->setText(moneyText(m_driver.balance));
    m_balance->setProperty("owed", m_driver.balance > 0);
    m_balance->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 20px; color: %1;")
            .arg(toneColor(m_driver.balance > 0 ? IconTone::Error : IconTone::Success).name()));
}

// Fills two tabs from one pass, because the sales are found through the ids in the routes.
// Everything is read before any row is set.
void DriverDetailScreen::showRoutesAndSales()
{
    LogisticsState &state = LogisticsState::instance();
    QList<DeliveryRoute> routes;
    QList<Sale> sales;
    try {
        routes = state.driverRoutes(m_driver.id).value();
        sales = state.drivers().salesByIds(routeSaleIds(routes));
    } catch (const DatabaseError &e) {
        // Without the routes there are no sales to look up, and both reads share one try, so a
        // failure in either shows the same error on both tabs.
        for (const TabPage &page : {m_routes, m_sales}) {
            page.message->setText(QStringLiteral("Error: ") + e.message());
            page.views->setCurrentWidget(page.message);
        }
        return;
    }
    QList<CardRow> routeRows;
    // The amount is the route's whole value: 1200 fiscal and 300 non-fiscal are shown as 1500.
    for (const DeliveryRoute &route : routes)
        routeRows.append({QStringLiteral("Reparto ") + dateTimeText(route.date),
                          {QStringLiteral("Estado: %1 - Ventas: %2")
                               .arg(route.status)
                               .arg(route.saleIds.size())},
                          moneyText(route.totalFiscal + route.totalNonFiscal),
                          IconKind::Truck});
    m_routes.rows->setRows(routeRows);
    m_routes.message->setText(QStringLiteral("No hay repartos registrados."));
    // The message text is set even when the list is shown; it only becomes visible through index
    // 1, when there are no rows.
    m_routes.views->setCurrentIndex(routes.isEmpty() ? 1 : 2);

    QList<CardRow> saleRows;
    for (const Sale &sale : sales)
        saleRows.append({sale.clientName.value_or(QStringLiteral("Consumidor Final")),
                         {QStringLiteral("Venta #%1 - %2").arg(sale.id).arg(dateText(sale.date))},
                         moneyText(sale.total),
                         IconKind::Wallet});
    m_sales.rows->setRows(saleRows);
    // Tells two empty cases apart: a driver with no routes at all, and routes for which no sales
    // were found.
    m_sales.message->setText(routes.isEmpty() ? QStringLiteral("No hay cobranzas.")
                                              : QStringLiteral("No hay ventas en los repartos."));
    m_sales.views->setCurrentIndex(sales.isEmpty() ? 1 : 2);
}

// Runs once from the constructor and again on each change of the payments holder. The rows are
// replaced as a whole, so repeated runs do not add up.
void DriverDetailScreen::showPayments()
{
    QList<LogisticsPayment> payments;
    try {
        payments = LogisticsState::instance().driverPayments(m_driver.id).value();
    } catch (const DatabaseError &e) {
        // Only this tab shows the error; routes and sales come from other reads and stay as they
        // are.
        m_payments.message->setText(QStringLiteral("Error: ") + e.message());
        m_payments.views->setCurrentWidget(m_payments.message);
        return;
    }
    QList<CardRow> rows;
    for (const LogisticsPayment &payment : payments)
        rows.append({moneyText(payment.amount),
                     {dateTimeText(payment.date), payment.description.value_or(QString())},
                     payment.paymentMethod,
                     IconKind::Upload});
    m_payments.rows->setRows(rows);
    m_payments.message->setText(QStringLiteral("No hay pagos registrados."));
    m_payments.views->setCurrentIndex(payments.isEmpty() ? 1 : 2);
}

// A cancelled dialog leaves the page and the holders untouched. After a payment the balance is
// updated first, then the driver list and this driver's payments are invalidated; the latter leads
// back to showPayments().
void DriverDetailScreen::openPaymentDialog()
{
    ModalDialog<DriverPaymentDialog> dialog(m_driver, m_driver.balance, this);
    if (!dialog.exec())
        return;
    // m_driver is a copy taken when the page opened and is not read again, so the payment is
    // subtracted here: 1500 less 400 shows 1100, still owed, and paying the full 1500 shows 0 in
    // the success tone.
    m_driver.balance -= dialog->paid();
    updateBalance();
    LogisticsState &state = LogisticsState::instance();
    state.driverList().invalidate();
    state.driverPayments(m_driver.id).invalidate();
    showSnackBar(this, QStringLiteral("Pago registrado correctamente"), SnackKind::Success);
}

// The page's parent is the window containing over, not over itself, so it can cover the whole
// window. A null over gives a page created without a parent.
DriverDetailScreen *openDriverDetail(const LogisticsProvider &driver, QWidget *over,
                                     std::function<void()> closed)
{
    auto *detail = new DriverDetailScreen(driver, over ? over->window() : nullptr);
    pushPage(detail, over, std::move(closed));
    return detail;
}
