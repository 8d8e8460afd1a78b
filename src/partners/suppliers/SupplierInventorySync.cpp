/*
 * Fills the supplier list from the names written on products, saving each new one through the
 * repository, which checks the right and notifies its listener per supplier.
 */
#include "SupplierInventorySync.h"

#include "SupplierRepository.h"

#include <QSet>

int createSuppliersFromProducts(SupplierRepository &repository, const QList<Product> &products,
                                const QList<Supplier> &liveSuppliers)
{
    // Holds live names only, so a deleted supplier's name is created anew.
    QSet<QString> known;
    for (const Supplier &supplier : liveSuppliers)
        known.insert(supplier.name.trimmed().toLower());
    int created = 0;
    for (const Product &product : products) {
        const QString name = product.supplierName.value_or(QString()).trimmed();
        const QString key = name.toLower();
        if (name.isEmpty() || known.contains(key))
            continue;
        Supplier supplier = initSupplier();
        supplier.name = name;
        // The counter keeps numbers apart when two suppliers fall in the same millisecond.
        supplier.documentNumber = QStringLiteral("PROV-%1-%2")
                                      .arg(DateTime::now().toLocalQDateTime().toMSecsSinceEpoch())
                                      .arg(created);
        // These are present but empty values, not missing ones.
        supplier.contactPerson = QString();
        supplier.phone = QString();
        supplier.email = QString();
        supplier.address = QString();
        repository.saveSupplier(supplier);
        // Later products with the same name, in whatever letter case, are then skipped.
        known.insert(key);
        ++created;
    }
    return created;
}

QString inventorySyncMessage(int created)
{
    if (created == 0)
        return QStringLiteral("Todos los proveedores del inventario ya estaban registrados.");
    return QStringLiteral("¡Se sincronizaron %1 proveedor(es) desde el inventario!").arg(created);
}
