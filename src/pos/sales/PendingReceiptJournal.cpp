/*
 * Keeps one receipt in step with its file: each step of the CAE request first changes the receipt
 * in memory, then rewrites the file under the same key and label.
 */
#include "PendingReceiptJournal.h"

PendingReceiptJournal::PendingReceiptJournal(const PendingSaleWrites &files, PendingReceipt receipt,
                                             NumberingCheck check)
    : m_files(files),
      m_receipt(std::move(receipt)),
      m_check(std::move(check)),
      m_label(labelText(m_receipt, QDateTime::currentDateTime()))
{
}

std::optional<QString> PendingReceiptJournal::keep()
{
    // Until its request goes out, a crash loses nothing that ARCA knows of.
    const std::optional<QString> failure =
        m_files.save(m_receipt.key(), encodePendingReceipt(m_receipt), m_label,
                     m_receipt.request || m_receipt.isAuthorised());
    // A failed rewrite also clears an earlier success, since the file no longer matches the
    // receipt.
    m_kept = !failure;
    return failure ? std::optional(localBackupRefusal(*failure)) : std::nullopt;
}

std::optional<QString> PendingReceiptJournal::keepRequest(const SentCaeRequest &request)
{
    // Checked before the receipt changes, so a request told to wait leaves receipt and file as
    // they were.
    if (m_check) {
        if (std::optional<QString> wait = m_check(request))
            return wait;
    }
    m_receipt.request = request;
    return keep();
}

bool PendingReceiptJournal::keepAuthorisation(const SentCaeRequest &request,
                                              const CaeResult &result)
{
    // Set first because authorisationOf falls back on this request's point of sale.
    m_receipt.request = request;
    m_receipt.authorise(m_receipt.authorisationOf(result));
    return !keep();
}
