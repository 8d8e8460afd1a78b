#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

struct PullChain;
struct PullReport;
struct SyncClient;

struct PullResult
{
    bool ok = false;
    // The chain reached its last page: its server timestamp may be stored.
    bool chainEnded = false;
    // The run stopped at the page limit; the chain goes on from its cursors next run.
    bool pageLimit = false;
    std::optional<QString> serverTimestamp;
    // Why the server refused a page (its "error", else "HTTP " + status), when it did.
    std::optional<QString> refusal;
    QList<QPair<QString, qint64>> counts; // rows applied per collection
};

// Pulls up to 100 pages of the chain from "/sync/pull" and applies them, each collection in
// write transactions of at most 200 rows; payments, adjustments, sale lines and stock
// movements wait for the chain's last page, then the stock base is taken. After each page
// that more pages follow, the chain holds the next cursors and pageApplied runs. A page
// refused or answered with another status than 200 fails the pull (ok false); a network
// failure, a reply that is not a JSON object or a database error throws.
QCoro::Task<PullResult> pullChanges(const SyncClient &client, PullChain &chain, PullReport &report,
                                    std::function<void()> pageApplied = {});
