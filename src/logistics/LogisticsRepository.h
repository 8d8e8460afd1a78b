#pragma once

#include "app/Outcome.h"

#include "data/DeliveryRoute.h"
#include "data/Sale.h"

#include <QList>

#include <functional>

class Database;

// The refusal of a dispatch or stop write whose sale is gone.
inline const QString kSaleGoneRefusal = QStringLiteral("La venta ya no existe.");
// The refusals of a stop write whose route sheet is gone or no longer holds the sale.
inline const QString kRouteGoneRefusal = QStringLiteral("La planilla ya no existe.");
inline const QString kStopGoneRefusal = QStringLiteral("La venta ya no está en esta planilla.");

// What a stop's write changes; an absent member keeps what is stored.
struct StopChange
{
    std::optional<QString> shippingStatus = std::nullopt;
    std::optional<QString> deliveryNote = std::nullopt; // an empty text stores an empty note
};

// A stop's write: its outcome and, once stored, the stop and its route sheet as stored.
struct StopSaved
{
    Outcome outcome;
    std::optional<Sale> stop;
    std::optional<DeliveryRoute> route;
};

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
    // as stored now, so that an invoicing, annulment or pull since the dialog read it stays;
    // money collected on delivery ("Cobrado") is recorded with it. "envío externo".
    Outcome saveExternalDispatch(const Sale &dispatch);
    // Stores the change of one stop onto its sale as stored now, in a write that reads the
    // route sheet and refuses when it is gone or no longer holds the sale; money collected on
    // delivery is recorded with it, and given back when the stop leaves "Cobrado". Nothing
    // else of the route or its other stops is written. "envío de venta".
    StopSaved saveRouteStop(qint64 routeId, qint64 saleId, const StopChange &change);
    // Gives the route a syncId when it has none, then stores it; refused, with nothing
    // written, when the route is open and holds a sale of another open route sheet (checked
    // in the write). "ruta de entrega".
    Outcome saveDeliveryRoute(DeliveryRoute &route);
    Outcome addDeliveryRoute(DeliveryRoute &route) { return saveDeliveryRoute(route); }
    // Marks the route deleted; a missing id writes nothing. "ruta eliminada" either way.
    void deleteDeliveryRoute(qint64 routeId);

    // The live sales handed to a carrier, newest first, with only the columns of the dispatch
    // list and its dialog (onlyDispatchProperties).
    QList<Sale> listDispatchedSales() const;
    // The live route sheets, newest first.
    QList<DeliveryRoute> listDeliveryRoutes() const;
    // The sales a new route sheet may take, newest first: dated within the last 30 days,
    // total above 0, not deleted nor annulled, handed to no carrier, not yet delivered (a
    // failed stop is offered again) and on no open route sheet. Only the columns of
    // onlyRouteCandidateProperties.
    QList<Sale> pendingSalesForRoutes() const;

private:
    void afterSaleWrite(qint64 saleId, const QString &reason) const;

    Database &m_db;
    SalesChanged m_salesChanged;
};
