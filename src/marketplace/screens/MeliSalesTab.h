#pragma once

#include "MeliTabPage.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>

#include <QCoroTask>

class QPushButton;

// "Ventas": the bridge's Mercado Libre orders with their shipments, and the four actions that
// one at a time take the orders in as sales, copy the shipments into them, create a shipment
// and show its label.
class MeliSalesTab final : public MeliTabPage
{
    Q_OBJECT

public:
    MeliSalesTab(MeliScreenSession &session, QWidget *parent);

    // sync: the bridge first fetches new orders from Mercado Libre. Nothing while a load runs.
    QCoro::Task<> loadMeliSalesTab(bool sync = false);
    bool loaded() const { return m_loaded; }
    bool loading() const { return m_loading; }
    bool busy() const { return m_busy; }

private:
    void rebuild();
    // The flags on what is built: progress, header buttons, card actions.
    void showFlags();
    QWidget *headerRow(QWidget *parent);
    // Runs one of the four actions unless one runs; a failure shows its text.
    QCoro::Task<> runSalesAction(std::function<QCoro::Task<>()> action);
    QCoro::Task<> syncMeliSales();
    QCoro::Task<> syncMeliShipments();
    QCoro::Task<> createMeliShipmentForOrder(QJsonObject order);
    QCoro::Task<> showMeliShipmentLabel(QJsonObject shipment);

    QPointer<QPushButton> m_syncSales;
    QPointer<QPushButton> m_syncShipments;
    QPointer<QWidget> m_busySpinner;
    QList<QJsonObject> m_orders;
    qint64 m_pending = 0;
    QList<QJsonObject> m_shipments;
    QHash<qint64, QJsonObject> m_shipmentsByOrder;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_busy = false;
};
