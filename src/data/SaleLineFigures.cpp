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
// they are (integer, real or text).
QStringList fileLines(bool inTrigger)
{
    const QString sale = inTrigger ? QStringLiteral("new") : QStringLiteral("s");
    const QString sales = inTrigger ? QString() : QStringLiteral("FROM \"Sale\" s");
    const QString lines = inTrigger ? QStringLiteral("FROM") : QStringLiteral("FROM \"Sale\" s,");
    QStringList fields;
    for (const char *field : {"productId", "quantity", "subtotal", "discountAmount", "vatRate",
                              "netAmount", "vatAmount"})
        fields << QStringLiteral("json_extract(j.value, '$.%1')").arg(QLatin1String(field));
    return {QStringLiteral("INSERT INTO SaleLineFigures SELECT %1.id, j.key, %2 %3 json_each("
                           "CASE WHEN json_valid(%1.items) AND json_type(%1.items) = 'array' "
                           "THEN %1.items END) j")
                .arg(sale, fields.join(QStringLiteral(", ")), lines),
            QStringLiteral("INSERT INTO SaleLineFigures (saleId, lineKey) SELECT %1.id, %2 %3 "
                           "WHERE %1.items IS NOT NULL AND NOT json_valid(%1.items)")
                .arg(sale)
                .arg(kUnreadableSaleLines)
                .arg(sales)};
}

bool tableExists(Database &db)
{
    StatementHandle found = db.statement(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'SaleLineFigures'"));
    return found->step();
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

// The table, its triggers, and its rows filed anew from the stored sales.
void rebuild(Database &db)
{
    db.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS SaleLineFigures (saleId INTEGER NOT NULL, lineKey INTEGER NOT NULL, "
        "productId, quantity, subtotal, discountAmount, vatRate, netAmount, vatAmount, "
        "PRIMARY KEY (saleId, lineKey)) WITHOUT ROWID"));
    const QString forget = QStringLiteral("DELETE FROM SaleLineFigures WHERE saleId = old.id;");
    const QString file = fileLines(true).join(QStringLiteral("; ")) + QLatin1Char(';');
    db.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON \"Sale\" BEGIN "
                           "DELETE FROM SaleLineFigures WHERE saleId = new.id; %2 END")
                .arg(kTriggers[0], file));
    db.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF id, items ON \"Sale\" BEGIN %2 %3 END")
                .arg(kTriggers[1], forget, file));
    db.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON \"Sale\" BEGIN %2 END")
                .arg(kTriggers[2], forget));
    db.exec(QStringLiteral("DELETE FROM SaleLineFigures"));
    for (const QString &statement : fileLines(false))
        db.exec(statement);
}

} // namespace

void ensureSaleLineFigures(Database &db)
{
    if (!tableExists(db) || triggerCount(db) != kTriggers.size())
        rebuild(db);
    // Finds the few sales with unreadable items without reading every sale's lines.
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS SaleLineFiguresUnreadable ON SaleLineFigures (saleId) "
                           "WHERE lineKey = %1")
                .arg(kUnreadableSaleLines));
}
