#pragma once

#include "PendingReceipt.h"
#include "PendingSaleWrites.h"

#include "fiscal/ArcaClient.h"

#include <QDateTime>

#include <functional>
#include <optional>

// The journal of one receipt's CAE request: its pending file, written before the request
// goes out (and before each re-send) and again with ARCA's authorisation.
class PendingReceiptJournal final : public CaeJournal
{
public:
    // Why a request of that numbering must wait (another receipt's request there still awaits
    // its answer), or nothing.
    using NumberingCheck = std::function<std::optional<QString>(const SentCaeRequest &)>;

    PendingReceiptJournal(const PendingSaleWrites &files, PendingReceipt receipt,
                          NumberingCheck check = {});

    // Writes the receipt as it stands (fsynced once its request is in it); the refusal to
    // show when it cannot.
    std::optional<QString> keep();
    std::optional<QString> keepRequest(const SentCaeRequest &request) override;
    bool keepAuthorisation(const SentCaeRequest &request, const CaeResult &result) override;

    const PendingReceipt &receipt() const { return m_receipt; }
    // Whether its file holds the receipt as it stands.
    bool isKept() const { return m_kept; }

private:
    const PendingSaleWrites &m_files;
    PendingReceipt m_receipt;
    NumberingCheck m_check;
    QString m_label;
    bool m_kept = false;
};
