#pragma once

#include "data/Product.h"
#include "data/Supplier.h"

#include <QList>
#include <QString>

class SupplierRepository;

// Creates a supplier for every supplier name of the products (trimmed; letter case ignored)
// that no live supplier bears yet, named as its first product spells it, with document
// number "PROV-" + the milliseconds + "-" + its position in this run. Each is saved on its
// own; a failure throws, keeping those saved before it. Returns how many were created.
int createSuppliersFromProducts(SupplierRepository &repository, const QList<Product> &products,
                                const QList<Supplier> &liveSuppliers);

// The message after a run: none created, or how many.
QString inventorySyncMessage(int created);
