/*
 * Stores pulled rows batch by batch: a batch is one write transaction, and each row in it gets its
 * own savepoint, so a DatabaseError or BadPulledRow undoes that row alone, while another exception
 * leaves the loop.
 */
#include "PullApply.h"

#include "sync/EventLoopYield.h"

#include "data/storage/DatabaseError.h"

QCoro::Task<qint64> applyPulledRows(PullContext &context, QString collection,
                                    QList<QJsonObject> rows, RowApplier apply)
{
    Database &db = *context.db;
    qint64 count = 0;
    for (qsizetype start = 0; start < rows.size(); start += kRowsPerTransaction) {
        db.write([&](WriteTxn &txn) {
            for (qsizetype i = start; i < std::min(rows.size(), start + kRowsPerTransaction); ++i) {
                // ROLLBACK TO undoes the row's writes but leaves the savepoint open, so RELEASE
                // must follow before the next row opens one of the same name.
                auto skip = [&] {
                    db.exec(QStringLiteral("ROLLBACK TO pulled_row"));
                    db.exec(QStringLiteral("RELEASE pulled_row"));
                    if (context.report->skippedRows++ == 0) {
                        context.report->firstSkipped =
                            collection + QLatin1Char(' ')
                            + pulledText(rows[i].value(QLatin1String("local_id")))
                                  .value_or(QString());
                    }
                };
                db.exec(QStringLiteral("SAVEPOINT pulled_row"));
                try {
                    // False only leaves the row out of the count; whatever the applier wrote
                    // stays.
                    if (apply(context, txn, rows[i]))
                        ++count;
                    db.exec(QStringLiteral("RELEASE pulled_row"));
                } catch (const DatabaseError &) {
                    skip();
                } catch (const BadPulledRow &) {
                    skip();
                }
            }
        });
        // Reached between transactions, never inside one.
        co_await yieldToEventLoop();
    }
    co_return count;
}
