#pragma once

#include "app/Outcome.h"

#include "data/DeliveryRoute.h"
#include "data/Sale.h"

#include <QList>

#include <functional>

class Database;

// The refusal of a dispatch or stop write whose sale is gone.
inline const QString kSaleGoneRefusal = QStringLiteral("La venta ya no existe.");

// Every database read and write of the external dispatches and the route sheets. Each write is
// one write transaction, followed (only once it committed) by a sync request with its reason;
// a failing write throws DatabaseError and requests nothing.
class LogisticsRepository
{
public:
    using SalesChanged = std::function<void(const QList<qint64> &saleIds)>;

    explicit LogisticsRepository(Database &db) : m_db(db) {}
    // Told after each committed sale write, so the holders over sales (shift totals, reports)
    // read again.
    void setSalesChanged(SalesChanged salesChanged) { m_salesChanged = std::move(salesChanged); }

    // Stores the dispatch's carrier, state, tracking number and payment method onto the sale
    // as stored now, so that an invoicing, annulment or pull since the dialog read it stays.
    // "envío externo".
    Outcome saveExternalDispatch(const Sale &dispatch);
    // Stores a stop's state and delivery note onto the stored sale. "envío de venta".
    Outcome saveDispatchSale(const Sale &stop);
    // Gives the route a syncId when it has none, then stores it. "ruta de entrega".
    void saveDeliveryRoute(DeliveryRoute &route);
    void addDeliveryRoute(DeliveryRoute &route) { saveDeliveryRoute(route); }
    // Marks the route deleted; a missing id writes nothing. "ruta eliminada" either way.
    void deleteDeliveryRoute(qint64 routeId);

    // The live sales handed to a carrier, newest first, with only the columns of the dispatch
    // list and its dialog (onlyDispatchProperties).
    QList<Sale> listDispatchedSales() const;
    // The live route sheets, newest first.
    QList<DeliveryRoute> listDeliveryRoutes() const;
    // The sales a new route sheet may take, newest first: dated within the last 30 days,
    // total above 0, not deleted nor annulled, handed to no carrier and on no open
    // ("PENDIENTE", "EN_CURSO") route. Only the columns of onlyRouteCandidateProperties.
    QList<Sale> pendingSalesForRoutes() const;

private:
    Outcome afterSaleWrite(bool stored, qint64 saleId, const QString &reason) const;

    Database &m_db;
    SalesChanged m_salesChanged;
};
