#pragma once

#include "partners/purchases/ScannedPurchase.h"

#include "data/Product.h"
#include "data/Supplier.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// The invoice reader, installed at start-up by the module that reads supplier invoices.
// While none is installed the purchase entry offers no scan.
class InvoiceReaderHook
{
public:
    virtual ~InvoiceReaderHook() = default;

    // Reads an invoice of the supplier over the screen, starting from the attached file when
    // there is one; nothing when the user closed the reader.
    virtual QCoro::Task<std::optional<ScannedPurchase>> readInvoice(
        QWidget *over, Supplier supplier, QList<Product> products,
        std::optional<QString> attachedFile) = 0;

    // The installed reader, or nullptr.
    static InvoiceReaderHook *instance();
    static void setInstance(InvoiceReaderHook *reader);
};
