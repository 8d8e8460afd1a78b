#pragma once

#include "data/Sale.h"

#include <QList>

// A stop's state, read from its sale's shippingStatus in upper case: "ENTREGADO" or
// "COBRADO" delivered, "NO_ENTREGADO" or "DEVUELTO" not delivered, anything else pending.
enum class StopState { Pending, Delivered, NotDelivered };
StopState stopState(const Sale &stop);
inline bool isStopVisited(const Sale &stop)
{
    return stopState(stop) != StopState::Pending;
}

// The header figures of a route sheet over its stops: the counts by state, and over the
// cash-on-delivery stops only, what was collected (delivered) and what is still to collect.
struct StopFigures
{
    int stops = 0;
    int delivered = 0;
    int notDelivered = 0;
    double collected = 0;
    double toCollect = 0;

    int pending() const { return stops - delivered - notDelivered; }
    // The visited share, 0 without stops.
    double progress() const { return stops ? double(delivered + notDelivered) / stops : 0; }
};
StopFigures stopFigures(const QList<Sale> &stops);
