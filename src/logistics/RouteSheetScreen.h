#pragma once

#include "data/DeliveryRoute.h"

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

private:
    void loadRouteSheet();
    void showRoute();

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

// Pushes the route sheet over the page; closed runs once it is gone.
RouteSheetScreen *openRouteSheet(QWidget *over, const DeliveryRoute &route,
                                 std::function<void()> closed = {});
