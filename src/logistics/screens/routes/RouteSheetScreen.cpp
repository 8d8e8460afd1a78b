/*
 * Runs one route sheet: shows its stops, money and progress, and records the result of each stop.
 * loadRouteSheet fills m_route and m_stops from the database, and showRoute draws everything above
 * the list from those two. Card buttons reach stopAction as a row and a key; the handlers that
 * change a stop ask first and then save through saveStop, which updates the same state and
 * redraws. After a delivery or a failed one, checkRouteCompletion may offer to complete the route.
 * Changes to the route's own status, from the menu or from these steps, go through setRouteStatus.
 */
#include "RouteSheetScreen.h"

#include "BarButton.h"
#include "RouteShareDialog.h"
#include "RouteSheetList.h"
#include "RouteStopDelegate.h"
#include "RouteStopDialogs.h"
#include "StopContact.h"
#include "logistics/DriverRepository.h"
#include "logistics/LogisticsState.h"
#include "logistics/RouteLifecycle.h"
#include "logistics/RouteStops.h"
#include "logistics/RouteStopsModel.h"
#include "logistics/screens/PushedPage.h"

#include "app/ShellState.h"
#include "data/ClientQueries.h"
#include "data/DeliveryRouteQueries.h"
#include "data/Money.h"
#include "data/storage/DatabaseError.h"
#include "ui/ConfirmDialog.h"
#include "ui/Icons.h"
#include "ui/ModalDialog.h"
#include "ui/ProgressSpinner.h"
#include "ui/SnackBar.h"
#include "ui/ThemeStyle.h"
#include "ui/TopBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// The bar's colour: blue while running, green once completed, orange otherwise.
QColor barColor(const QString &status)
{
    // A cancelled route is red on its card in the list, but here it takes the orange of
    // "PENDIENTE".
    return status == QLatin1String("CANCELADO") ? routeStatusColor(QStringLiteral("PENDIENTE"))
                                                : routeStatusColor(status);
}

QToolButton *statusMenu(RouteSheetScreen *screen, QWidget *bar)
{
    QToolButton *button = barButton(IconKind::Edit, QStringLiteral("routeStatusMenu"),
                                    QStringLiteral("Cambiar Estado General"), bar);
    // The button has no action of its own; pressing it opens the menu straight away.
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    // The label is what the user reads, the second text the status that is stored.
    const std::pair<const char *, const char *> entries[] = {
        {"Marcar PENDIENTE", "PENDIENTE"},
        {"Marcar EN CURSO", "EN_CURSO"},
        {"Marcar COMPLETADO", "COMPLETADO"},
        {"Marcar CANCELADO", "CANCELADO"},
    };
    for (const auto &[label, value] : entries) {
        // Each action captures its own string, because it fires long after the loop has ended.
        const QString status = QString::fromLatin1(value);
        menu->addAction(QString::fromUtf8(label), screen,
                        [screen, status] { screen->setRouteStatus(status); });
    }
    button->setMenu(menu);
    return button;
}

} // namespace

// The title reads the driver from m_route, as the parameter has been moved from. Members are
// initialised in the order the class declares them, so m_route must stay declared before m_bar.
RouteSheetScreen::RouteSheetScreen(DeliveryRoute route, QWidget *parent)
    : QWidget(parent),
      m_route(std::move(route)),
      m_stops(new RouteStopsModel(this)),
      m_bar(new TopBar(QStringLiteral("Hoja de Ruta: ") + m_route.driverName, this)),
      m_body(new QStackedWidget(this))
{
    // This name and the pageKey below are the same pair that openRouteSheet gives to
    // raiseOpenPage, so a change to either must be made in both places.
    setObjectName(QStringLiteral("routeSheetScreen"));
    setProperty("pageKey", m_route.id);
    setProperty("page", true);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QStringLiteral("Hoja de Ruta: ") + m_route.driverName);
    connect(m_bar->addLeadingButton(IconKind::Close, QStringLiteral("Cerrar")),
            &QToolButton::clicked, this, &QWidget::close);
    QToolButton *share = barButton(IconKind::Map, QStringLiteral("shareRoute"),
                                   QStringLiteral("Compartir Ruta GPS / WhatsApp"), m_bar);
    connect(share, &QToolButton::clicked, this, &RouteSheetScreen::shareRoute);
    m_bar->addActionWidget(share);
    m_bar->addActionWidget(statusMenu(this, m_bar));

    auto *content = new QWidget(m_body);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 8);
    auto *header = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *chips = new QHBoxLayout;
    m_status = new QLabel(content);
    m_status->setObjectName(QStringLiteral("routeStatusChip"));
    m_status->setTextFormat(Qt::PlainText);
    chips->addWidget(m_status);
    m_zone = new QLabel(content);
    m_zone->setObjectName(QStringLiteral("routeZone"));
    m_zone->setTextFormat(Qt::PlainText);
    chips->addWidget(m_zone);
    chips->addStretch();
    left->addLayout(chips);
    m_counts = new QLabel(content);
    m_counts->setObjectName(QStringLiteral("routeCounts"));
    left->addWidget(m_counts);
    header->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Efectivo en Mano (Cobradas)"), content);
    caption->setProperty("textRole", QStringLiteral("muted"));
    right->addWidget(caption, 0, Qt::AlignRight);
    m_collected = new QLabel(content);
    m_collected->setObjectName(QStringLiteral("routeCollected"));
    m_collected->setProperty("textRole", QStringLiteral("success"));
    m_collected->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 18px;"));
    right->addWidget(m_collected, 0, Qt::AlignRight);
    m_toCollect = new QLabel(content);
    m_toCollect->setObjectName(QStringLiteral("routeToCollect"));
    m_toCollect->setProperty("textRole", QStringLiteral("warning"));
    right->addWidget(m_toCollect, 0, Qt::AlignRight);
    header->addLayout(right);
    column->addLayout(header);
    m_progress = new QProgressBar(content);
    m_progress->setObjectName(QStringLiteral("routeProgress"));
    // Steps of a tenth of a percent, as QProgressBar takes whole numbers only.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    column->addWidget(m_progress);
    m_list = new QListView(content);
    m_list->setObjectName(QStringLiteral("routeStops"));
    m_list->setFrameShape(QFrame::NoFrame);
    auto *cards = new RouteStopDelegate(m_list);
    // The delegate paints the cards and reports their buttons through one signal, so a new button
    // needs a key in stopAction and no further connection.
    connect(cards, &RouteStopDelegate::actionTriggered, this, &RouteSheetScreen::stopAction);
    m_list->setItemDelegate(cards);
    m_list->setModel(m_stops);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    column->addWidget(m_list, 1);

    auto *spinner = new QWidget(m_body);
    (new QVBoxLayout(spinner))->addWidget(new ProgressSpinner(spinner), 0, Qt::AlignCenter);
    // The spinner is added first, although it is built last: loadRouteSheet switches by number, 0
    // for the spinner and 1 for the content.
    m_body->addWidget(spinner);
    m_body->addWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_body, 1);
    // Must come last, since it ends in showRoute, which writes to the widgets created above.
    loadRouteSheet();
}

// Serves both the first load and the recovery after a failed save. On a database error it reports
// the failure and still leaves the spinner, showing whatever m_route and m_stops hold by then.
void RouteSheetScreen::loadRouteSheet()
{
    m_body->setCurrentIndex(0);
    Database &db = ShellState::instance().database();
    try {
        // The route given by the caller may be outdated, so the stored one replaces it. If none is
        // stored, the one in hand stays.
        if (std::optional<DeliveryRoute> stored = deliveryRouteCollection(db).get(m_route.id))
            m_route = std::move(*stored);
        // Uses the sale ids of the route just read, so it has to follow the lookup above.
        QList<Sale> stops = DriverRepository(db).salesByIds(m_route.saleIds);
        // A set, so that a client with several stops is asked for once. Sales without a client add
        // nothing.
        QSet<qint64> clientIds;
        for (const Sale &stop : stops)
            if (stop.clientId)
                clientIds.insert(*stop.clientId);
        m_stops->setStops(std::move(stops), deliveryClientsByIds(db, clientIds));
    } catch (const DatabaseError &e) {
        showSnackBar(this, QStringLiteral("No se pudo cargar la hoja de ruta: ") + e.message(),
                     SnackKind::Error);
    }
    m_body->setCurrentIndex(1);
    showRoute();
}

// Changes no data, so it can be called after any change to m_route or m_stops. A new way of
// changing either has to end with a call to it, or the header goes on showing old figures.
void RouteSheetScreen::showRoute()
{
    const QString color = barColor(m_route.status).name();
    m_bar->setStyleSheet(QStringLiteral("background: %1;").arg(color));
    m_status->setText(m_route.status);
    m_status->setStyleSheet(
        QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 2px 8px;")
            .arg(color));
    // A missing zone and an empty one look the same: the label is hidden.
    const bool zoned = m_route.zone && !m_route.zone->isEmpty();
    m_zone->setText(zoned ? QStringLiteral("Zona: ") + *m_route.zone : QString());
    m_zone->setVisible(zoned);
    // Counted afresh from the stops in the model, so the header cannot drift from the cards below
    // it.
    const StopFigures figures = stopFigures(m_stops->stops());
    m_counts->setText(QStringLiteral("Entregadas: %1 / %2  •  Pendientes: %3")
                          .arg(figures.delivered)
                          .arg(figures.stops)
                          .arg(figures.pending()));
    m_collected->setText(QStringLiteral("$") + formatFixed(figures.collected));
    m_toCollect->setText(QStringLiteral("Resta cobrar: $") + formatFixed(figures.toCollect));
    // Once nothing is left to collect, the line disappears instead of showing a zero amount.
    m_toCollect->setVisible(figures.toCollect > 0);
    // Adding 0.5 before the cut rounds to the nearest step: a progress of 2/3 gives 666.67 + 0.5,
    // which becomes 667.
    m_progress->setValue(int(figures.progress() * 1000 + 0.5));
    m_progress->setProperty("complete", figures.progress() == 1.0);
    // The empty style in the other case matters: it takes the green off again when a stop is
    // reopened.
    m_progress->setStyleSheet(figures.progress() == 1.0
                                  ? QStringLiteral("QProgressBar::chunk { background: %1; }")
                                        .arg(routeStatusColor(QStringLiteral("COMPLETADO")).name())
                                  : QString());
}

// Ends in one of two ways. A change that is accepted updates the route, the shared list and the
// screen, and returns; a refusal or a database error falls through to the end, where its text is
// shown as an error.
void RouteSheetScreen::setRouteStatus(const QString &status)
{
    Database &db = ShellState::instance().database();
    QString failure;
    try {
        // The leading :: picks the free function. Without it the name would mean this method,
        // which takes a single argument.
        RouteStatusChange change = ::setRouteStatus(db, m_route.id, status);
        if (change.refusal.isEmpty()) {
            if (change.route)
                m_route = std::move(*change.route);
            // The list of route sheets follows this state, and would otherwise keep the old status
            // on its card.
            LogisticsState::instance().deliveryRoutes().invalidate();
            showRoute();
            showSnackBar(this, QStringLiteral("Estado de la hoja de ruta: ") + status);
            return;
        }
        failure = change.refusal;
    } catch (const DatabaseError &e) {
        failure = QStringLiteral("No se pudo guardar: ") + e.message();
    }
    if (std::optional<DeliveryRoute> stored = deliveryRouteCollection(db).get(m_route.id))
        m_route = std::move(*stored);
    showRoute();
    showSnackBar(this, failure, SnackKind::Error);
}

// Works from the stops and clients already loaded, without reading the database. When no link can
// be made from their addresses, a message appears and no dialog opens.
void RouteSheetScreen::shareRoute()
{
    std::optional<RouteShare> share = buildRouteShareText(m_stops->stops(), m_stops->clients());
    if (!share) {
        showSnackBar(this, QStringLiteral("No hay direcciones válidas en este reparto para armar "
                                          "la ruta"));
        return;
    }
    RouteShareDialog dialog(std::move(*share), this);
    dialog.exec();
}

// Keys that match no branch are ignored. "maps" needs only an address line, while "call" and
// "whatsapp" share the last branch because both need a phone number.
void RouteSheetScreen::stopAction(const QModelIndex &index, const QString &key)
{
    if (key == QLatin1String("deliver"))
        markStopDelivered(index.row());
    else if (key == QLatin1String("problem"))
        markStopNotDelivered(index.row());
    else if (key == QLatin1String("note"))
        editStopNote(index.row());
    else if (key == QLatin1String("reopen"))
        reopenStop(index.row());
    else if (key == QLatin1String("maps"))
        openStopInMaps(this, m_stops->addressLine(index.row()));
    else if (const Client *client = m_stops->clientOf(index.row()); client && client->phone) {
        // Reached only when the stop has a client with a phone; otherwise both keys do nothing.
        // The message prefers the name on the sale to the one on the client record.
        if (key == QLatin1String("call"))
            callClient(this, *client->phone);
        else if (key == QLatin1String("whatsapp"))
            notifyClientOnTheWay(this, *client->phone,
                                 m_stops->stops().at(index.row()).clientName.value_or(client->name));
    }
}

// Returns true only when the change is stored and shown. Otherwise the user has already been told,
// so callers just stop.
bool RouteSheetScreen::saveStop(int row, const StopChange &change)
{
    QString failure;
    try {
        StopSaved saved = LogisticsState::instance().logistics().saveRouteStop(
            m_route.id, m_stops->stops().at(row).id, change);
        // The saved route and stop replace the copies held here before the redraw, so the figures
        // count the new state. Only this row of the model changes, with no full reload.
        if (saved.outcome.succeeded) {
            m_route = std::move(*saved.route);
            m_stops->setStop(row, *saved.stop);
            showRoute();
            return true;
        }
        failure = saved.outcome.message;
    } catch (const DatabaseError &e) {
        failure = e.message();
    }
    showSnackBar(this, QStringLiteral("No se pudo guardar: ") + failure, SnackKind::Error);
    // After a failure the sheet is loaded again, because the stop on screen may no longer be what
    // is stored. The rows can differ afterwards, so a caller must not go on using its row number.
    loadRouteSheet();
    return false;
}

// Asks, saves, starts the route if needed and then checks for completion. Cash on delivery changes
// the wording, the button and the status that is saved.
void RouteSheetScreen::markStopDelivered(int row)
{
    // A copy, not a reference: the dialog runs its own event loop, and the stop is read again
    // after it to choose the status.
    Sale stop = m_stops->stops().at(row);
    const QString total = formatFixed(stop.total);
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Confirmar Entrega"),
                                      QStringLiteral("CANCELAR"),
                                      stop.isCashOnDelivery
                                          ? QStringLiteral("CONFIRMAR COBRO Y ENTREGA")
                                          : QStringLiteral("MARCAR ENTREGADO"),
                                      IconKind::Check, IconTone::Success);
    dialog->setObjectName(QStringLiteral("confirmDeliveryDialog"));
    dialog->addText(QStringLiteral("Cliente: ")
                    + stop.clientName.value_or(QStringLiteral("Consumidor Final")));
    if (stop.isCashOnDelivery) {
        auto *cash = new QLabel(QStringLiteral("CONTRA REEMBOLSO\nCobrar en mano: $") + total);
        cash->setObjectName(QStringLiteral("cashOnDeliveryBox"));
        // The theme's warning colour at 16 percent opacity, so the box follows the theme and its
        // text stays readable.
        cash->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 8px; padding: 10px; font-weight: bold;")
                .arg(cssColor(withOpacity(appliedTheme().warning, 0.16))));
        dialog->addBodyWidget(cash);
        dialog->addText(QStringLiteral("Al confirmar, el importe ingresará al flujo de caja "
                                       "diaria como cobrado."));
    } else {
        dialog->addText(QStringLiteral("Pedido previamente pagado ($") + total
                        + QStringLiteral("). Solo entregar mercadería."));
    }
    if (!dialog.exec())
        return;
    // Money taken at the door is saved as "Cobrado", a stop already paid for as "ENTREGADO". If
    // the save fails, neither the route's status nor its completion is looked at.
    if (!saveStop(row, {.shippingStatus = stop.isCashOnDelivery ? QStringLiteral("Cobrado")
                                                                : QStringLiteral("ENTREGADO")}))
        return;
    // The first delivery puts a waiting route in progress; any other status is left alone. It
    // comes before the completion check, so a route with a single stop can go from "PENDIENTE" to
    // "EN_CURSO" and then, if the user agrees, to "COMPLETADO".
    if (m_route.status == QLatin1String("PENDIENTE"))
        setRouteStatus(QStringLiteral("EN_CURSO"));
    checkRouteCompletion();
}

void RouteSheetScreen::markStopNotDelivered(int row)
{
    const std::optional<QString> note = askNotDeliveredNote(this, m_stops->stops().at(row));
    // No value means the question was cancelled, which is different from an empty note: that one
    // is saved.
    if (!note)
        return;
    // The status and its reason go into one change, so a single save stores both. A stop that
    // failed can be the last one open, hence the check.
    if (saveStop(row, {.shippingStatus = QStringLiteral("NO_ENTREGADO"), .deliveryNote = *note}))
        checkRouteCompletion();
}

void RouteSheetScreen::editStopNote(int row)
{
    const std::optional<QString> note = askStopNote(this, m_stops->stops().at(row));
    if (!note)
        return;
    // The result is not needed: saveStop reports a failure itself, and a note alone cannot finish
    // a route.
    saveStop(row, {.deliveryNote = *note});
}

void RouteSheetScreen::reopenStop(int row)
{
    // Only the id is kept, because the question needs nothing else from the stop.
    const qint64 saleId = m_stops->stops().at(row).id;
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("Reabrir Parada"),
                                      QStringLiteral("CANCELAR"), QStringLiteral("REABRIR"));
    dialog->setObjectName(QStringLiteral("reopenStopDialog"));
    dialog->addText(
        QStringLiteral("¿Deseás volver a poner la venta #%1 como PENDIENTE?").arg(saleId));
    if (!dialog.exec())
        return;
    // No completion check follows, as a stop set back to "PENDIENTE" cannot be what finishes the
    // route. This method does not set the route's own status either.
    saveStop(row, {.shippingStatus = QStringLiteral("PENDIENTE")});
}

// Offers to complete the route and never does so unasked. Declining stores nothing, so the
// question can come back after the next delivery or failed delivery.
void RouteSheetScreen::checkRouteCompletion()
{
    const QList<Sale> &stops = m_stops->stops();
    // The test for an empty list is needed because all_of is true when there is nothing to check,
    // and a route without stops would count as finished. A route already completed is not asked
    // about again.
    if (stops.isEmpty() || m_route.status == QLatin1String("COMPLETADO")
        || !std::all_of(stops.cbegin(), stops.cend(), isStopVisited))
        return;
    ModalDialog<ConfirmDialog> dialog(this, QStringLiteral("¡Reparto Finalizado!"),
                                      QStringLiteral("DESPUÉS"),
                                      QStringLiteral("SÍ, COMPLETAR REPARTO"), IconKind::TaskDone);
    dialog->setObjectName(QStringLiteral("routeFinishedDialog"));
    dialog->addText(QStringLiteral("Has visitado todas las paradas asignadas en esta hoja de "
                                   "ruta.\n\n¿Deseás cerrar y marcar la planilla como "
                                   "COMPLETADA?"));
    if (dialog.exec())
        setRouteStatus(QStringLiteral("COMPLETADO"));
}

// Keeps to one screen per route: the id is part of the lookup, so sheets of different routes can
// be open together. When the route is already open, that screen is returned and closed is dropped
// without being run.
RouteSheetScreen *openRouteSheet(QWidget *over, const DeliveryRoute &route,
                                 std::function<void()> closed)
{
    // The cast is unchecked and relies on the object name, so no other class may use
    // "routeSheetScreen" for its pages.
    if (QWidget *open = raiseOpenPage(QStringLiteral("routeSheetScreen"), route.id))
        return static_cast<RouteSheetScreen *>(open);
    auto *screen = new RouteSheetScreen(route);
    pushPage(screen, over, std::move(closed));
    return screen;
}
