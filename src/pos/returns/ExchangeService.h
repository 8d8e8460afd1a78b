#pragma once

#include "app/Outcome.h"
#include "data/Sale.h"
#include "data/Voucher.h"

#include <QMap>
#include <QList>

#include <functional>
#include <optional>

class Database;

// What a return of goods did: the sale as stored after it, the credit (what was paid for the
// units), the share of it that lowered the client's current account, and the voucher of the
// rest (none when the account took it all).
struct ReturnResult
{
    Outcome outcome;
    Sale sale;
    double credit = 0;
    double accountCredit = 0;
    std::optional<Voucher> voucher;
};

// Units of the line that can still come back: quantity (0 when missing) less returnedQuantity.
double returnableUnits(const SaleItem &item);
// What one unit of the line was paid: (subtotal − discountAmount) ÷ quantity.
double paidPerUnit(const SaleItem &item);

// Takes goods of a sale back. Needs "pos.refund", asked at every call whoever opens the screen.
// After a return's commit it tells salesChanged the sale's id and productsChanged the ids of
// the products whose stock it moved.
class ExchangeService
{
public:
    using PermissionTest = std::function<bool(const QString &)>;
    using SalesChanged = std::function<void(const QList<qint64> &ids)>;
    using ProductsChanged = std::function<void(const QList<qint64> &ids)>;

    ExchangeService(Database &db, PermissionTest hasPermission, SalesChanged salesChanged = {},
                    ProductsChanged productsChanged = {});

    // Over the process's database and permissions, telling the sales service's watchers and
    // re-reading the moved products in the catalogue's live list.
    static ExchangeService &instance();

    // Returns the units given per line position, in one write transaction: the sale is read
    // again and more than is left of a line is refused; the units go back to the line's
    // variant or product with their stock movements; the lines' returnedQuantity, isReturned
    // and hasPartialReturn are stored; on a "Cuenta Corriente" sale the credit's share not
    // paid with vouchers lowers the balance (below 0 when the client had paid), recorded as a
    // balance adjustment that the other computers apply once; the rest becomes a voucher,
    // valid 30 days, whose code is drawn again while taken. A failure stores nothing.
    ReturnResult returnUnits(qint64 saleId, const QMap<int, double> &units);

private:
    Database &m_db;
    PermissionTest m_hasPermission;
    SalesChanged m_salesChanged;
    ProductsChanged m_productsChanged;
};
