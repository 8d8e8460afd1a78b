#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Records created from a pulled row: that row's totals already hold the amounts of the
// records that change them, so those are not added again.
struct RecordsFromRows
{
    QSet<qint64> clients;
    QSet<qint64> vouchers;
    QSet<qint64> drivers;
};

// What one chain of pull pages gathers until its last page. A run that stops before it (the
// page limit, a failure, the end of the process) leaves it kept (PullChainJournal), and the
// next run goes on from its cursors.
struct PullChain
{
    QString lastSync;
    QJsonObject cursors;
    std::optional<QString> serverTimestamp; // of the chain's first page
    int pages = 0;                          // pages applied
    // Rows held until the chain's end: they name records that may come on later pages.
    QList<QJsonObject> heldPayments;
    QList<QJsonObject> heldAdjustments;
    QList<QJsonObject> heldSaleItems;
    QList<QJsonObject> heldMovements;
    // The server's stock of every pulled product, by sync id, in the order first pulled.
    QList<QString> stockBaseOrder;
    QHash<QString, double> stockBase;
    QSet<QString> touchedProducts; // a pulled movement was applied to them
    // Pulled credit notes of a sale already returned here, in part or in whole: the share of
    // their credit that still found something to credit (by the note's syncId).
    QHash<QString, double> limitedNotes;
    // Created in this chain from rows.
    RecordsFromRows fromRows;
};

// What a pull tells the run's log beyond its counts.
struct PullReport
{
    qint64 skippedRows = 0;
    QString firstSkipped; // collection and local_id of the first skipped row
    QStringList warnings; // shown in orange
};
