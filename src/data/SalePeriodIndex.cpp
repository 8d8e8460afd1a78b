/*
 * Keeps one index on the Sale table whose columns match the list below exactly. The columns of the
 * existing index are read from the database and compared with the list; any difference drops the
 * index and creates it anew, so changing the list is enough to update a stored database.
 */
#include "SalePeriodIndex.h"

#include "data/storage/Database.h"

#include <QStringList>

namespace {

// The order counts: date and id lead so that a scan of the index runs by date, then id. Each name
// must be a column of the Sale table.
const QStringList kColumns = {
    QStringLiteral("date"),
    QStringLiteral("id"),
    QStringLiteral("isDeleted"),
    QStringLiteral("sellerId"),
    QStringLiteral("total"),
    QStringLiteral("netAmount"),
    QStringLiteral("vatAmount"),
    QStringLiteral("exemptAmount"),
    QStringLiteral("isFiscal"),
    QStringLiteral("invoiceLetter"),
    QStringLiteral("paymentMethod"),
    QStringLiteral("clientId"),
    QStringLiteral("clientName"),
    QStringLiteral("marketplaceCommission"),
    QStringLiteral("shippingCost"),
    QStringLiteral("pointOfSale"),
    QStringLiteral("invoiceNumber"),
    QStringLiteral("cae"),
    QStringLiteral("caeVoidDate"),
    QStringLiteral("clientDocument"),
    QStringLiteral("clientVatCondition"),
    QStringLiteral("appliedVouchersAmount"),
    QStringLiteral("isReturned"),
    QStringLiteral("hasPartialReturn"),
};

// Names of the index's columns in index order; an index that does not exist gives no rows and so
// an empty list.
QStringList indexedColumns(Database &db)
{
    // Each row holds the place in the index, the place in the table and the column's name, hence
    // column 2 below.
    StatementHandle info = db.statement(QStringLiteral("PRAGMA index_info(SalePeriodColumns)"));
    QStringList columns;
    while (info->step())
        columns << info->textValue(2);
    return columns;
}

} // namespace

void ensureSalePeriodIndex(Database &db)
{
    // An index of an earlier version, with fewer columns, is made again.
    const QStringList present = indexedColumns(db);
    // List equality also compares order, so the same columns in another order are rebuilt too. An
    // index holding only the first 23 of the 24 names is dropped and made with all 24.
    if (present == kColumns)
        return;
    // The old index must go first, since CREATE INDEX fails on a name already in use.
    if (!present.isEmpty())
        db.exec(QStringLiteral("DROP INDEX SalePeriodColumns"));
    QStringList quoted;
    for (const QString &column : kColumns)
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
    db.exec(QStringLiteral("CREATE INDEX SalePeriodColumns ON \"Sale\" (%1)")
                .arg(quoted.join(QStringLiteral(", "))));
}
