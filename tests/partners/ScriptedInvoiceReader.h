#pragma once

#include "partners/invoicereader/InvoiceReaderHook.h"

// An invoice reader that answers as scripted, installed as the process's while it lives;
// records what it was opened with.
class ScriptedInvoiceReader final : public InvoiceReaderHook
{
public:
    ScriptedInvoiceReader() { InvoiceReaderHook::setInstance(this); }
    ~ScriptedInvoiceReader() override { InvoiceReaderHook::setInstance(nullptr); }

    QCoro::Task<std::optional<ScannedPurchase>> readInvoice(
        QWidget *, Supplier supplier, QList<Product> products,
        std::optional<QString> attachedFile) override
    {
        ++calls;
        supplierSeen = supplier;
        productsSeen = products.size();
        attachedSeen = attachedFile;
        co_return answer;
    }

    std::optional<ScannedPurchase> answer;
    int calls = 0;
    Supplier supplierSeen;
    qsizetype productsSeen = 0;
    std::optional<QString> attachedSeen;
};
