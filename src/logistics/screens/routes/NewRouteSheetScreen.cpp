/*
 * Builds a delivery route from pending sales: the user picks a driver, an optional zone and the
 * sales, and createRouteSheet() stores them as one route. PendingSalesModel holds the listed
 * sales, the selection and the filters; the widgets pass input to it, and its signals run
 * showSelection(), which redraws counts and totals. Sales and drivers load separately, through
 * reload() and showDrivers(), and each has its own stack of pages, so a failure in one leaves the
 * other usable. After a successful save the route state is invalidated and the page closes.
 */
#include "NewRouteSheetScreen.h"

#include "BarButton.h"
#include "PendingSalesModel.h"
#include "logistics/LogisticsState.h"
#include "logistics/screens/PushedPage.h"

#include "partners/screens/CardListDelegate.h"

#include "app/ShellState.h"
#include "data/ClientQueries.h"
#include "data/Clock.h"
#include "data/Money.h"
#include "data/storage/DatabaseError.h"
#include "ui/Icons.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/TopBar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <cmath>

namespace {

// Makes a page with a centred spinner, owned by the parent. It serves as page 0 of both the body
// and the driver stack.
QWidget *spinnerPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    (new QVBoxLayout(page))->addWidget(new ProgressSpinner(page), 0, Qt::AlignCenter);
    return page;
}

} // namespace

// The model and the two stacks are created in the initialiser list because topCard() and
// filterRow() already use them. The remaining widgets are made here and in the three builder
// methods, and the data is loaded last.
NewRouteSheetScreen::NewRouteSheetScreen(QWidget *parent)
    : QWidget(parent),
      m_sales(new PendingSalesModel(this)),
      m_body(new QStackedWidget(this)),
      m_drivers(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("newRouteSheetScreen"));
    setProperty("page", true);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QStringLiteral("Nueva Planilla de Reparto"));
    auto *bar = new TopBar(QStringLiteral("Nueva Planilla de Reparto"), this);
    connect(bar->addLeadingButton(IconKind::Close, QStringLiteral("Cerrar")), &QToolButton::clicked,
            this, &QWidget::close);
    QToolButton *refresh = barButton(IconKind::Sync, QStringLiteral("reloadPending"),
                                     QStringLiteral("Recargar ventas pendientes"), bar);
    connect(refresh, &QToolButton::clicked, this, &NewRouteSheetScreen::reload);
    bar->addActionWidget(refresh);
    QToolButton *check = barButton(IconKind::Check, QStringLiteral("saveRouteAction"),
                                   QStringLiteral("Guardar Planilla"), bar);
    // The check in the bar and the button at the bottom run the same method, so both pass the same
    // tests before saving.
    connect(check, &QToolButton::clicked, this, &NewRouteSheetScreen::createRouteSheet);
    bar->addActionWidget(check);

    auto *content = new QWidget(m_body);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 8);
    column->setSpacing(10);
    column->addWidget(topCard());
    column->addWidget(filterRow());
    auto *heading = new QHBoxLayout;
    m_heading = new QLabel(content);
    m_heading->setObjectName(QStringLiteral("pendingHeading"));
    m_heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    heading->addWidget(m_heading, 1);
    m_picked = new QLabel(content);
    m_picked->setObjectName(QStringLiteral("pickedCount"));
    heading->addWidget(m_picked);
    column->addLayout(heading);
    m_listViews = new QStackedWidget(content);
    m_list = new QListView(m_listViews);
    m_list->setObjectName(QStringLiteral("pendingSales"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setItemDelegate(new CardListDelegate(m_list));
    m_list->setModel(m_sales);
    // Lets the view measure one row and use that size for the rest, which keeps long lists quick.
    // It requires the delegate to give all rows the same height.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A click on a row flips whether its sale is picked; the selection lives in the model, not in
    // the view.
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { m_sales->toggle(index.row()); });
    auto *none = new QWidget(m_listViews);
    none->setObjectName(QStringLiteral("noPendingSales"));
    auto *noneLayout = new QVBoxLayout(none);
    noneLayout->addStretch();
    noneLayout->addWidget(new IconView(IconKind::Truck, 72, IconTone::Muted, none), 0,
                          Qt::AlignCenter);
    auto *noneText = new QLabel(
        QStringLiteral("No se encontraron ventas pendientes con los filtros actuales."), none);
    noneText->setProperty("textRole", QStringLiteral("muted"));
    noneText->setAlignment(Qt::AlignCenter);
    noneText->setWordWrap(true);
    noneLayout->addWidget(noneText);
    noneLayout->addStretch();
    m_listViews->addWidget(m_list);
    m_listViews->addWidget(none);
    column->addWidget(m_listViews, 1);
    // Page 0 is the spinner and page 1 the content. reload() switches between them by these
    // numbers.
    m_body->addWidget(spinnerPage(m_body));
    m_body->addWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_body, 1);
    layout->addWidget(bottomBar());

    // Connected after bottomBar(), since showSelection() writes to labels and buttons that exist
    // just once all the builder methods have run. A model reset is followed too, because it can
    // change the number of rows without a change of selection.
    connect(m_sales, &PendingSalesModel::selectionChanged, this,
            &NewRouteSheetScreen::showSelection);
    connect(m_sales, &QAbstractItemModel::modelReset, this, &NewRouteSheetScreen::showSelection);
    DriversState &drivers = LogisticsState::instance().driverList();
    connect(&drivers, &StateHolderBase::changed, this, &NewRouteSheetScreen::showDrivers);
    // The signal tells of later changes, so the drivers present now have to be shown by a direct
    // call.
    showDrivers();
    reload();
}

// Builds the card with the driver choice and the route's zone, and sets m_topLayout, which
// resizeEvent() turns between row and column. The driver stack gets its pages in the order spinner
// 0, message 1, choice 2, and showDrivers() relies on the 2.
QWidget *NewRouteSheetScreen::topCard()
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("routeTopCard"));
    card->setProperty("card", true);
    m_topLayout = new QBoxLayout(QBoxLayout::TopToBottom, card);
    m_topLayout->setContentsMargins(14, 12, 14, 12);
    m_topLayout->setSpacing(12);
    m_drivers->setParent(card);
    m_drivers->addWidget(spinnerPage(m_drivers));
    m_driversMessage = new QLabel(m_drivers);
    m_driversMessage->setObjectName(QStringLiteral("driversMessage"));
    m_driversMessage->setTextFormat(Qt::PlainText);
    m_drivers->addWidget(m_driversMessage);
    auto *choice = new QWidget(m_drivers);
    auto *choiceLayout = new QVBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QStringLiteral("Chofer / Transporte Asignado *"), choice);
    caption->setProperty("textRole", QStringLiteral("muted"));
    choiceLayout->addWidget(caption);
    m_driver = new QComboBox(choice);
    m_driver->setObjectName(QStringLiteral("routeDriver"));
    m_driver->setMinimumHeight(40);
    choiceLayout->addWidget(m_driver);
    m_drivers->addWidget(choice);
    // The factors 3 and 2 share the space between driver and zone: of 500 free pixels in a row,
    // about 300 go to the driver.
    m_topLayout->addWidget(m_drivers, 3);
    auto *zone = new QWidget(card);
    auto *zoneLayout = new QVBoxLayout(zone);
    zoneLayout->setContentsMargins(0, 0, 0, 0);
    auto *zoneCaption = new QLabel(QStringLiteral("Zona del Reparto (Ej. Norte / Centro)"), zone);
    zoneCaption->setProperty("textRole", QStringLiteral("muted"));
    zoneLayout->addWidget(zoneCaption);
    m_routeZone = new QLineEdit(zone);
    m_routeZone->setObjectName(QStringLiteral("routeZone"));
    m_routeZone->setMinimumHeight(40);
    zoneLayout->addWidget(m_routeZone);
    m_topLayout->addWidget(zone, 2);
    return card;
}

// Builds the search, the zone filter and the two selection buttons. Apart from the zone filter,
// they are wired straight to the model, and the screen learns of the effect through the model's
// signals.
QWidget *NewRouteSheetScreen::filterRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(row);
    m_search->setObjectName(QStringLiteral("pendingSearch"));
    m_search->setPlaceholderText(QStringLiteral("Buscar por cliente, dirección o teléfono..."));
    m_search->addAction(themedIcon(IconKind::Search, IconTone::Muted), QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(40);
    connect(m_search, &QLineEdit::textChanged, m_sales, &PendingSalesModel::setSearch);
    layout->addWidget(m_search, 1);
    m_zoneFilter = new QComboBox(row);
    m_zoneFilter->setObjectName(QStringLiteral("zoneFilter"));
    m_zoneFilter->setToolTip(QStringLiteral("Filtrar por Zona"));
    m_zoneFilter->setMinimumHeight(40);
    // activated is emitted for a choice by the user and not for changes made in code. reload() can
    // therefore clear and refill the box without running chooseZone().
    connect(m_zoneFilter, &QComboBox::activated, this, &NewRouteSheetScreen::chooseZone);
    layout->addWidget(m_zoneFilter);
    m_all = new QPushButton(themedIcon(IconKind::Checklist), QStringLiteral("Todo"), row);
    m_all->setObjectName(QStringLiteral("selectAllListed"));
    connect(m_all, &QPushButton::clicked, m_sales, &PendingSalesModel::selectListed);
    layout->addWidget(m_all);
    m_clear = new QPushButton(QStringLiteral("Limpiar"), row);
    m_clear->setObjectName(QStringLiteral("clearListed"));
    connect(m_clear, &QPushButton::clicked, m_sales, &PendingSalesModel::clearListed);
    layout->addWidget(m_clear);
    return row;
}

// Builds the bar with the stop count, the totals and the save button. The labels start empty and
// get their text from showSelection().
QWidget *NewRouteSheetScreen::bottomBar()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("routeBottomBar"));
    bar->setProperty("card", true);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(new IconView(IconKind::Map, 24, IconTone::Primary, bar));
    auto *texts = new QVBoxLayout;
    m_stops = new QLabel(bar);
    m_stops->setObjectName(QStringLiteral("stopCount"));
    m_stops->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(m_stops);
    m_totals = new QLabel(bar);
    m_totals->setObjectName(QStringLiteral("routeTotals"));
    texts->addWidget(m_totals);
    layout->addLayout(texts, 1);
    auto *save = new QPushButton(QStringLiteral("GUARDAR PLANILLA"), bar);
    save->setObjectName(QStringLiteral("saveRouteSheet"));
    save->setProperty("variant", QStringLiteral("filled"));
    save->setMinimumHeight(44);
    connect(save, &QPushButton::clicked, this, &NewRouteSheetScreen::createRouteSheet);
    layout->addWidget(save);
    return bar;
}

void NewRouteSheetScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At a width of 600 the driver and zone are stacked, from 601 on they sit side by side.
    m_topLayout->setDirection(width() > 600 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Reads the pending sales and their clients, hands both to the model and rebuilds the zone filter.
// It runs at the start, from the refresh button and after a refused save. The spinner page is set
// first, and the content returns at the very end.
void NewRouteSheetScreen::reload()
{
    m_body->setCurrentIndex(0);
    LogisticsState &state = LogisticsState::instance();
    QList<Sale> pending;
    QHash<qint64, Client> clients;
    try {
        pending = state.logistics().pendingSalesForRoutes();
        // The set keeps one id per client however many sales they have, so three sales of client 7
        // ask for it once. Sales without a client add nothing.
        QSet<qint64> clientIds;
        for (const Sale &sale : std::as_const(pending))
            if (sale.clientId)
                clientIds.insert(*sale.clientId);
        clients = deliveryClientsByIds(ShellState::instance().database(), clientIds);
    } catch (const DatabaseError &) {
        return; // the spinner stays, and the refresh button tries again
    }
    // The lists are moved into the model and must not be read here afterwards. This has to come
    // before the box is filled, as zones() is asked of the model.
    m_sales->setPending(std::move(pending), std::move(clients));
    // The choice is remembered by its text because its position can shift: with "Centro" and
    // "Norte" the latter is at 2, but at 1 once "Centro" is gone. Index 0 is the entry for all
    // zones and is kept as an empty string.
    const QString chosen = m_zoneFilter->currentIndex() > 0 ? m_zoneFilter->currentText()
                                                            : QString();
    m_zoneFilter->clear();
    m_zoneFilter->addItem(QStringLiteral("Todas las Zonas"));
    m_zoneFilter->addItems(m_sales->zones());
    // findText() gives -1 for a zone no longer in the list, which max() turns into 0, the entry
    // for all zones.
    m_zoneFilter->setCurrentIndex(std::max(0, int(m_zoneFilter->findText(chosen))));
    m_zoneFilter->setVisible(!m_sales->zones().isEmpty());
    m_body->setCurrentIndex(1);
}

// Filters the list by the chosen zone, where index 0 means an empty filter. The zone is also
// proposed for the route, but just while that field is empty, so a text already entered is not
// overwritten.
void NewRouteSheetScreen::chooseZone(int index)
{
    const QString zone = index > 0 ? m_zoneFilter->itemText(index) : QString();
    m_sales->setZoneFilter(zone);
    if (!zone.isEmpty() && m_routeZone->text().isEmpty())
        m_routeZone->setText(zone);
}

// Fills the driver box from the shared list, or shows a message in its place when the read fails
// or there are no drivers. It runs again on each change of that list, so it has to keep the user's
// choice.
void NewRouteSheetScreen::showDrivers()
{
    QList<LogisticsProvider> drivers;
    try {
        drivers = LogisticsState::instance().driverList().value();
    } catch (const DatabaseError &e) {
        m_driversMessage->setText(QStringLiteral("Error: ") + e.message());
        // Clears the bold error style that the message for an empty list may have left on this
        // shared label.
        m_driversMessage->setStyleSheet(QString());
        m_drivers->setCurrentWidget(m_driversMessage);
        return;
    }
    if (drivers.isEmpty()) {
        m_driversMessage->setText(QStringLiteral("No hay choferes cargados. Andá a Logística."));
        m_driversMessage->setStyleSheet(
            QStringLiteral("font-weight: bold; color: %1;").arg(toneColor(IconTone::Error).name()));
        m_drivers->setCurrentWidget(m_driversMessage);
        return;
    }
    // The driver's id is kept, not the row, since the order may differ after the refill. On the
    // first run the box is empty and gives an invalid value.
    const QVariant chosen = m_driver->currentData();
    m_driver->clear();
    for (const LogisticsProvider &driver : drivers)
        m_driver->addItem(driver.name, QVariant::fromValue(driver.id));
    // Set explicitly because a QComboBox selects the first item added to an empty box. With no
    // earlier choice, or when findData() no longer finds the driver and returns -1, nothing is
    // selected and the user has to choose.
    m_driver->setCurrentIndex(chosen.isValid() ? m_driver->findData(chosen) : -1);
    m_drivers->setCurrentIndex(2);
}

// Brings the counts, buttons, empty notice and totals in line with the model. listed counts the
// rows shown and picked the selected ids, so the two are read separately. With a fiscal sum of
// 1000 and a non-fiscal one of 500, the line shows a total of 1500 followed by both parts.
void NewRouteSheetScreen::showSelection()
{
    const int listed = m_sales->rowCount();
    const int picked = int(m_sales->selectedIds().size());
    m_heading->setText(QStringLiteral("Ventas Pendientes (%1 disponibles)").arg(listed));
    m_picked->setText(QStringLiteral("%1 seleccionadas").arg(picked));
    m_all->setEnabled(listed > 0);
    m_clear->setEnabled(picked > 0);
    m_listViews->setCurrentIndex(listed > 0 ? 0 : 1);
    const PendingSalesModel::Totals totals = m_sales->totals();
    m_stops->setText(QStringLiteral("%1 paradas asignadas").arg(picked));
    m_totals->setText(QStringLiteral("Total: %1  (F: %2 | X: %3)")
                          .arg(moneyText(totals.fiscal + totals.nonFiscal),
                               moneyText(totals.fiscal), moneyText(totals.nonFiscal)));
}

// Checks the driver and the selection, fills a route and stores it. When a check or the write
// fails, the page stays open with a snack bar telling why; success closes it.
void NewRouteSheetScreen::createRouteSheet()
{
    // Looks the chosen id up in the list the state already holds, as both the name and the id go
    // into the route. If nothing is held or the id is no longer in it, the result is empty and the
    // user is asked to choose a driver.
    const std::optional<LogisticsProvider> driver = [this]() -> std::optional<LogisticsProvider> {
        if (m_driver->currentIndex() < 0)
            return std::nullopt;
        const qint64 id = m_driver->currentData().toLongLong();
        for (const LogisticsProvider &d :
             LogisticsState::instance().driverList().held().value_or(QList<LogisticsProvider>()))
            if (d.id == id)
                return d;
        return std::nullopt;
    }();
    if (!driver) {
        showSnackBar(this, QStringLiteral("Debés seleccionar un chofer o transporte."));
        return;
    }
    if (m_sales->selectedIds().isEmpty()) {
        showSnackBar(this, QStringLiteral("Debés seleccionar al menos una venta para el reparto."));
        return;
    }
    const PendingSalesModel::Totals totals = m_sales->totals();
    DeliveryRoute route = initDeliveryRoute();
    route.date = Clock::instance().now();
    route.driverName = driver->name;
    route.driverId = driver->id;
    // A zone of blanks counts as none, and the route then keeps the value initDeliveryRoute() gave
    // it.
    if (const QString zone = m_routeZone->text().trimmed(); !zone.isEmpty())
        route.zone = zone;
    route.status = QStringLiteral("PENDIENTE");
    route.saleIds = m_sales->selectedIds();
    // A sum that is not a number is stored as 0.
    route.totalFiscal = std::isnan(totals.fiscal) ? 0 : totals.fiscal;
    route.totalNonFiscal = std::isnan(totals.nonFiscal) ? 0 : totals.nonFiscal;
    route.calculatedCost = 0;
    LogisticsState &state = LogisticsState::instance();
    try {
        const Outcome saved = state.logistics().addDeliveryRoute(route);
        if (!saved.succeeded) {
            showSnackBar(this, saved.message, SnackKind::Error);
            // A refusal reads the pending sales again, so the user goes on from the current list.
            // A thrown database error below leaves the list as it is for another try.
            reload();
            return;
        }
    } catch (const DatabaseError &e) {
        showSnackBar(this, QStringLiteral("No se pudo guardar: ") + e.message(), SnackKind::Error);
        return;
    }
    // Done before closing, so views that follow the routes state learn of the new route.
    state.deliveryRoutes().invalidate();
    // The parent is fetched before close(), so nothing of this page is needed afterwards. The
    // success message goes there because this page is no longer in view; without a parent there is
    // none.
    QWidget *over = parentWidget();
    close();
    if (over)
        showSnackBar(over, QStringLiteral("Planilla creada correctamente"), SnackKind::Success);
}

// Opens the page over the window of the given widget, or returns the one already open, in which
// case this call's closed callback is not used.
NewRouteSheetScreen *openNewRouteSheet(QWidget *over, std::function<void()> closed)
{
    // The cast relies on the object name, which the constructor above sets; another widget type
    // must not use the same name.
    if (QWidget *open = raiseOpenPage(QStringLiteral("newRouteSheetScreen")))
        return static_cast<NewRouteSheetScreen *>(open);
    auto *screen = new NewRouteSheetScreen(over ? over->window() : nullptr);
    pushPage(screen, over, std::move(closed));
    return screen;
}
