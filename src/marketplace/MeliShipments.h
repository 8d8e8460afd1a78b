#pragma once

#include <QString>

#include <QCoroTask>

class Database;
class SalesService;

// What copying the shipments did.
struct MeliShipmentsResult
{
    int updated = 0;
    int noSale = 0; // shipments without an order and shipment number, or without a local sale
};

// The shipping state of a Mercado Libre shipment status (exact letter case).
QString meliShippingStatus(const QString &shipmentStatus);

// Copies the bridge's shipments (refreshed from Mercado Libre) into the sales of their
// orders: carrier "Mercado Libre", tracking number, state and a cost above 0. Each sale is
// read and written in one transaction, stored unsynced only when something changed, and
// "sales changed" follows. Needs "marketplace.manage". Throws MessageError for the refusal
// and for shipments not obtained.
QCoro::Task<MeliShipmentsResult> applyShipmentsToSales(Database &db, SalesService &sales);
