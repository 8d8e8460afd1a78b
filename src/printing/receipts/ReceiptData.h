#pragma once

#include "ReceiptCae.h"
#include "data/storage/DateTime.h"

#include <QList>
#include <QString>

#include <optional>

// What a receipt made in the receipt editor is.
enum class ReceiptKind {
    SaleTicket,  // an ordinary receipt
    Refund,      // a credit note
    GiftReceipt, // no price, amount or total anywhere
};

// The page of an edited receipt; the position (0 to 3) selects it.
enum class ReceiptFormat {
    Thermal58,
    Thermal80,
    A4Invoice,
    DigitalVoucher, // 100 x 150 mm
};

struct ReceiptLine
{
    QString description;
    double quantity = 0;
    double unitPrice = 0;
    double discount = 0;
    double subtotal = 0;
};

// An editable description of one printed receipt, holding copies of its values; never
// stored. Empty texts hide the lines that would show them.
struct ReceiptData
{
    QString number; // for the shared file's name; not printed
    DateTime date;
    ReceiptKind kind = ReceiptKind::SaleTicket;
    QString title;
    QString subtitle;
    QString businessName;
    QString businessTaxId;
    QString businessAddress;
    QString businessPhone;
    std::optional<QString> logoPath;
    QString clientName;
    QString clientDocument;
    QString clientAddress;
    QList<ReceiptLine> lines;
    double netAmount = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double total = 0;
    double exemptAmount = 0;
    bool showTaxes = false;
    bool showDiscounts = false;
    QString sellerName;
    QString paymentCondition;
    QString policies;
    QString footer;
    ReceiptFormat format = ReceiptFormat::Thermal80;
    // A fiscal sale's authorisation: the A4 and roll pages print it as the sale's receipts do.
    std::optional<ReceiptCae> cae;
};
