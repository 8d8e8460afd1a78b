#pragma once

#include "PullChain.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class PreferenceStore;

// The pull chain under way, kept in the profile's preferences so that the next run, also after
// a restart or a failed run, goes on where the last one stopped. The chain's position (its
// "last_sync", cursors, server timestamp and pages) is one entry, "sync_pull_chain"; what its
// pages gathered (held rows, server stocks, limited credit notes, records made from rows) is
// added page by page in entries of their own, "sync_pull_chain_part_" + n, so a long chain is
// written once, not once a page.
class PullChainJournal
{
public:
    PullChainJournal(PreferenceStore &preferences, QString profileId);

    // The chain kept, none when none is under way or what was kept cannot be read back.
    std::optional<PullChain> load();
    // Keeps the chain: what it gathered since the last save, then its position.
    void save(const PullChain &chain);
    // The chain ended (or the pull starts over): removes everything kept.
    void clear();

private:
    QString key(const QString &name) const;
    // The entries hold the chain as it is, in that many parts.
    void remember(const PullChain &chain, int parts);
    // The entries hold nothing.
    void forget();

    PreferenceStore &m_preferences;
    QString m_profileId;
    // What the entries already hold of the chain.
    int m_parts = 0;
    qsizetype m_heldPayments = 0;
    qsizetype m_heldAdjustments = 0;
    qsizetype m_heldSaleItems = 0;
    qsizetype m_heldMovements = 0;
    QHash<QString, double> m_stockBase;
    QHash<QString, double> m_limitedNotes;
    RecordsFromRows m_fromRows;
};

// Removes the profile's kept pull chain (a restored database pulls everything again).
void clearPullChain(PreferenceStore &preferences, const QString &profileId);
