#include "SaleLineFigures.h"

#include "data/storage/Database.h"

#include <QStringList>

namespace {

const QStringList kTriggers = {QStringLiteral("SaleLineFigures_insert"),
                               QStringLiteral("SaleLineFigures_update"),
                               QStringLiteral("SaleLineFigures_delete")};

// The two statements that file the lines of one sale: its lines when items is a JSON array,
// the one unreadable mark when items is no JSON at all. In a trigger the sale is "new"; to
// fill the table it is every stored sale. Columns without type keep json_extract's values as
// they are (integer, real or text). A sale without date files its lines at 0.
QStringList fileLines(bool inTrigger)
{
    const QString sale = inTrigger ? QStringLiteral("new") : QStringLiteral("s");
    const QString sales = inTrigger ? QString() : QStringLiteral("FROM \"Sale\" s");
    const QString lines = inTrigger ? QStringLiteral("FROM") : QStringLiteral("FROM \"Sale\" s,");
    QStringList fields;
    for (const char *field : {"productId", "quantity", "subtotal", "discountAmount", "vatRate",
                              "netAmount", "vatAmount", "productName"})
        fields << QStringLiteral("json_extract(j.value, '$.%1')").arg(QLatin1String(field));
    return {QStringLiteral("INSERT INTO SaleLineFigures SELECT coalesce(%1.\"date\", 0), %1.id, "
                           "j.key, %2 %3 json_each(CASE WHEN json_valid(%1.items) AND "
                           "json_type(%1.items) = 'array' THEN %1.items END) j")
                .arg(sale, fields.join(QStringLiteral(", ")), lines),
            QStringLiteral("INSERT INTO SaleLineFigures (saleDate, saleId, lineKey) SELECT "
                           "coalesce(%1.\"date\", 0), %1.id, %2 %3 "
                           "WHERE %1.items IS NOT NULL AND NOT json_valid(%1.items)")
                .arg(sale)
                .arg(kUnreadableSaleLines)
                .arg(sales)};
}

// The lines filed for a sale as it is ("new") or was ("old").
QString linesOf(const QString &sale)
{
    return QStringLiteral(
               "SaleLineFigures WHERE saleDate = coalesce(%1.\"date\", 0) AND saleId = %1.id")
        .arg(sale);
}

// The table as this version files it: with the sale's date first in its key, and the
// product's name.
bool currentTableExists(Database &db)
{
    StatementHandle columns = db.statement(
        QStringLiteral("SELECT count(*) FROM pragma_table_info('SaleLineFigures') "
                       "WHERE (name = 'saleDate' AND pk = 1) OR name = 'productName'"));
    columns->step();
    return columns->intValue(0) == 2;
}

int triggerCount(Database &db)
{
    StatementHandle count = db.statement(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'Sale' AND name IN (?1, ?2, ?3)"));
    for (int i = 0; i < kTriggers.size(); ++i)
        count->bindText(i + 1, kTriggers[i]);
    count->step();
    return int(count->intValue(0));
}

// The table, its triggers, and its rows filed anew from the stored sales. An earlier table
// and earlier triggers are replaced.
void rebuild(Database &db)
{
    for (const QString &trigger : kTriggers)
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(trigger));
    db.exec(QStringLiteral("DROP TABLE IF EXISTS SaleLineFigures"));
    // Keyed by date first, so that a period's lines are read in the order of its sales.
    db.exec(QStringLiteral(
        "CREATE TABLE SaleLineFigures (saleDate INTEGER NOT NULL DEFAULT 0, saleId INTEGER NOT NULL, "
        "lineKey INTEGER NOT NULL, productId, quantity, subtotal, discountAmount, vatRate, netAmount, "
        "vatAmount, productName, PRIMARY KEY (saleDate, saleId, lineKey DESC)) WITHOUT ROWID"));
    const QString file = fileLines(true).join(QStringLiteral("; ")) + QLatin1Char(';');
    db.exec(
        QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON \"Sale\" BEGIN DELETE FROM %2; %3 END")
            .arg(kTriggers[0], linesOf(QStringLiteral("new")), file));
    db.exec(
        QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF id, \"date\", items ON \"Sale\" BEGIN "
                       "DELETE FROM %2; %3 END")
            .arg(kTriggers[1], linesOf(QStringLiteral("old")), file));
    db.exec(QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON \"Sale\" BEGIN DELETE FROM %2; END")
                .arg(kTriggers[2], linesOf(QStringLiteral("old"))));
    for (const QString &statement : fileLines(false))
        db.exec(statement);
}

} // namespace

void ensureSaleLineFigures(Database &db)
{
    if (!currentTableExists(db) || triggerCount(db) != kTriggers.size())
        rebuild(db);
    // Finds the few sales with unreadable items without reading every sale's lines.
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS SaleLineFiguresUnreadable ON SaleLineFigures (saleId) "
                           "WHERE lineKey = %1")
                .arg(kUnreadableSaleLines));
}
