#pragma once

#include "SyncComputer.h"

#include "data/ClientQueries.h"
#include "data/ProductQueries.h"
#include "data/SaleQueries.h"
#include "data/StockMovementRecording.h"
#include "data/StockMovementStorage.h"

#include <QUuid>

// Records as the shop's screens leave them, for the sync tests.
namespace samples {

inline QString newSyncId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

inline Product product(const QString &barcode, double stock)
{
    Product product = initProduct();
    product.barcode = barcode;
    product.name = QStringLiteral("Producto ") + barcode;
    product.price = 100;
    product.stock = stock;
    product.companyId = companyIdValue();
    return product;
}

inline Client client(const QString &document)
{
    Client client = initClient();
    client.documentNumber = document;
    client.name = QStringLiteral("Cliente ") + document;
    client.accountType = QStringLiteral("Consumidor Final");
    client.defaultInvoiceType = QStringLiteral("Ticket Interno");
    return client;
}

// A sale of quantity units of the product, its stock lowered through a movement, in one
// transaction as the point of sale does.
inline Sale sell(SyncComputer &computer, qint64 productId, double quantity,
                 const QString &paymentMethod = QStringLiteral("Efectivo"),
                 std::optional<qint64> clientId = {})
{
    Sale sale = initSale();
    Database &db = computer.db();
    db.write([&](WriteTxn &txn) {
        Product product = *Collection<Product>(db).get(productId);
        product.stock -= quantity;
        recordStockMovement(txn, -quantity, QStringLiteral("Venta"), product);
        SaleItem line = initSaleItem();
        line.syncId = newSyncId();
        line.productId = productId;
        line.productName = product.name;
        line.quantity = quantity;
        line.unitPrice = product.price;
        line.subtotal = quantity * product.price;
        sale.items = {line};
        sale.date = DateTime::now();
        sale.total = quantity * product.price;
        sale.paymentMethod = paymentMethod;
        sale.clientId = clientId;
        sale.syncId = newSyncId();
        Collection<Sale>(db).put(txn, sale);
    });
    return sale;
}

} // namespace samples
