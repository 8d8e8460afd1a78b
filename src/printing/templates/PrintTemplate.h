#pragma once

#include "data/BusinessProfile.h"
#include "printing/layout/LayoutDocument.h"
#include "printing/receipts/ReceiptData.h"

#include <QString>

#include <optional>

class SettingsStore;

// The six print options the template editor edits, as it holds them.
struct PrintTemplateState
{
    QString policies;
    QString footer;
    QString format = QStringLiteral("ticket"); // "ticket", "a4" or "digital"
    QString ticketWidth = QStringLiteral("80mm");
    bool showTaxes = true;
    bool showDiscounts = true;
};

// The editor's values when it opens: the record's, or the defaults when none is loaded.
PrintTemplateState printTemplateStateOf(const std::optional<BusinessProfile> &settings);

// The sample receipt of the preview in the chosen format, with the business's name, tax
// number, address, phone and logo, or sample values where they are missing.
ReceiptData templatePreviewReceipt(const PrintTemplateState &state,
                                   const std::optional<BusinessProfile> &settings);
LayoutDocument buildTemplatePreview(const PrintTemplateState &state,
                                    const std::optional<BusinessProfile> &settings);

// Writes the six options over a fresh read of the stored record, so that nothing stored since
// the editor opened is undone, and returns the stored record. Database failures reach the caller.
BusinessProfile savePrintTemplate(SettingsStore &store, const PrintTemplateState &state);
