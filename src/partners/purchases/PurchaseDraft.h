#pragma once

#include "PurchaseBooking.h"
#include "ScannedPurchase.h"

#include "data/Product.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class ProductRepository;

inline const QStringList kPurchasePaymentMethods{QStringLiteral("Contado"),
                                                 QStringLiteral("Transferencia"), kCurrentAccount};

// The purchase that the entry screen puts together before booking it.
struct PurchaseDraft
{
    QList<PurchaseItem> lines;
    QHash<qint64, double> newSalePrices;
    QString invoiceNumber; // as typed
    QString paymentMethod = QStringLiteral("Contado");
    std::optional<DateTime> dueDate; // kept in memory, booked only on current account
    std::optional<QString> receiptAttachmentPath;
};

// One more unit of the product (of its variant): a new line at the product's cost, or the
// quantity of its line raised by 1 and its subtotal recomputed.
void addPurchaseLine(PurchaseDraft &draft, const Product &product,
                     const std::optional<QString> &variantSku = std::nullopt);
// The sum of the lines' subtotals, an absent one counting 0.
double purchaseTotal(const PurchaseDraft &draft);
// What registerPurchase books: the invoice number trimmed (none when empty), the due date
// only on current account.
PurchaseRequest purchaseRequest(const PurchaseDraft &draft, const Supplier &supplier);

// Stores a scanned invoice's new products in one write transaction, all or none, and gives
// each the first line of its name that has no product id yet. A failure throws and leaves
// the scanned lines as they were.
void saveScannedProducts(ProductRepository &products, ScannedPurchase &scanned);
// Takes a scanned invoice into the draft: its invoice number when not blank, its file as the
// attachment, its lines (replacing the figures of a line of the same product id, else the
// same name, or appended) and its new sale prices.
void mergeScannedPurchase(PurchaseDraft &draft, const ScannedPurchase &scanned);

// A line's quantity: whole numbers without decimals ("3"), others as typed ("2.5").
QString purchaseQuantityText(double quantity);
