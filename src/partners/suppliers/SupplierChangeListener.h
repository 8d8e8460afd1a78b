#pragma once

#include <QList>
#include <QtGlobal>

// What the supplier repository tells after a commit, so that whoever keeps state over those
// records can invalidate it.
class SupplierChangeListener
{
public:
    virtual ~SupplierChangeListener() = default;

    // Suppliers were stored or marked deleted.
    virtual void suppliersChanged() = 0;
    // A purchase of the supplier was booked; the products it wrote.
    virtual void purchaseBooked(qint64 supplierId, const QList<qint64> &productIds) = 0;
    // A payment to the supplier was stored.
    virtual void supplierPaid(qint64 supplierId) = 0;
};
