/*
 * Stamps a new adjustment from a single clock reading, so date and lastUpdated are equal.
 */
#include "BalanceAdjustment.h"

#include <QUuid>

BalanceAdjustment initBalanceAdjustment()
{
    BalanceAdjustment adjustment;
    adjustment.date = DateTime::now();
    adjustment.lastUpdated = adjustment.date;
    adjustment.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return adjustment;
}
