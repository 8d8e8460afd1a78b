#pragma once

#include "logistics/LogisticsRepository.h"

#include "data/DeliveryRoute.h"
#include "data/Sale.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QProgressBar;
class QStackedWidget;
class RouteStopsModel;
class TopBar;

// "Hoja de Ruta": one driver's run. The header counts delivered and pending stops and the cash
// the driver collected or still has to collect; the stops follow as cards; the bar's menu
// "Cambiar Estado General" moves the route through its statuses.
class RouteSheetScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit RouteSheetScreen(DeliveryRoute route, QWidget *parent = nullptr);

    const DeliveryRoute &route() const { return m_route; }
    RouteStopsModel *stops() const { return m_stops; }
    // Stores the route in that status (the driver's fee with it); a failed write shows red
    // "No se pudo guardar: " and the stored route again.
    void setRouteStatus(const QString &status);
    // Shows the route's share for the driver, or says that no stop has an address.
    void shareRoute();
    // Asks "Confirmar Entrega" and stores the stop delivered ("Cobrado" when cash on delivery);
    // the first delivery starts a pending route.
    void markStopDelivered(int row);
    // Asks the reason and stores the stop not delivered with it as its note.
    void markStopNotDelivered(int row);
    // Asks the stop's note and stores it.
    void editStopNote(int row);
    // Asks "Reabrir Parada" and stores the stop pending again, its note kept.
    void reopenStop(int row);
    // With every stop visited, offers to complete the route.
    void checkRouteCompletion();

private:
    void loadRouteSheet();
    void showRoute();
    void stopAction(const QModelIndex &index, const QString &key);
    // Stores the change of that stop alone and shows the stop and route as stored; a refused
    // or failed write shows red "No se pudo guardar: " and the stored sheet again.
    bool saveStop(int row, const StopChange &change);

    DeliveryRoute m_route;
    RouteStopsModel *m_stops;
    TopBar *m_bar;
    QStackedWidget *m_body;
    QLabel *m_status;
    QLabel *m_zone;
    QLabel *m_counts;
    QLabel *m_collected;
    QLabel *m_toCollect;
    QProgressBar *m_progress;
    QListView *m_list;
};

// Pushes the route sheet over the page; closed runs once it is gone. A sheet of that route
// already open is brought to the front instead (and closed is not taken).
RouteSheetScreen *openRouteSheet(QWidget *over, const DeliveryRoute &route,
                                 std::function<void()> closed = {});
