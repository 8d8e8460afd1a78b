#pragma once

#include "data/storage/DateTime.h"
#include "RecordConventions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One line of a sale. It has no id in the database; its syncId identifies it among the
// cloud's sale lines.
struct SaleItem
{
    std::optional<double> discountAmount;
    bool isBonus = false; // a unit given free by a promotion; subtotal 0
    bool isDeleted = false;
    DateTime lastUpdated;
    std::optional<double> netAmount;
    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<QString> promotionName;
    std::optional<double> quantity;
    double returnedQuantity = kAbsentReal;
    std::optional<QString> selectedVariantName;
    std::optional<QString> selectedVariantSku;
    std::optional<double> subtotal; // VAT included
    std::optional<QString> syncId;
    std::optional<double> unitPrice;
    std::optional<double> vatAmount;
    std::optional<double> vatRate; // percent
};

// One receipt: a counter sale (invoice A/B/C/M or internal "X"), an imported order or a
// credit note ("NC-…"). Member defaults are the values a stored record reads back when a
// property is missing; initSale() gives the values of a new sale.
struct Sale
{
    qint64 id = kAutoId;
    std::optional<QStringList> appliedPromoNames;
    std::optional<QStringList> appliedVoucherCodes;
    // What each voucher of appliedVoucherCodes paid, in the same order; absent on sales stored
    // before it was kept and on those pulled from another computer.
    std::optional<QList<double>> appliedVoucherAmounts;
    std::optional<double> appliedVouchersAmount;
    std::optional<qint64> cardInstallments; // the credit card's instalments
    std::optional<QString> cae;
    std::optional<DateTime> caeVoidDate;
    std::optional<QString> clientDocument;
    std::optional<qint64> clientId;
    std::optional<QString> clientName;
    std::optional<QString> clientVatCondition;
    std::optional<QString> creditedSaleSyncId; // of a credit note: the sale it annuls
    DateTime date;
    std::optional<QString> deliveryNote;
    std::optional<DateTime> deliveryReminderDate;
    std::optional<QString> deliveryReminderNotes;
    std::optional<double> exemptAmount;
    bool hasPartialReturn = false;
    std::optional<QString> invoiceLetter;
    std::optional<qint64> invoiceNumber;
    std::optional<qint64> invoiceType;
    bool isCashOnDelivery = false;
    bool isDeleted = false;
    bool isFiscal = false;
    bool isReturned = false;
    bool isSynced = false;
    QList<SaleItem> items; // a sale stored without lines reads back an empty list
    DateTime lastUpdated;
    std::optional<double> marketplaceCommission;
    std::optional<QString> marketplaceOrderId; // "ML:…", "BUILDER:…", "STORE:…"
    std::optional<double> netAmount;
    QString paymentMethod;
    std::optional<qint64> pointOfSale;
    std::optional<QString> qrDataUrl;
    std::optional<qint64> sellerId;
    std::optional<QString> sellerName;
    std::optional<double> shippingCost;
    std::optional<QString> shippingProvider;
    std::optional<QString> shippingStatus;
    std::optional<QString> syncId;
    double total = kAbsentReal; // VAT included, after promotions, before vouchers
    std::optional<double> totalDiscount;
    std::optional<QString> trackingNumber;
    std::optional<double> vatAmount;

    // The one credit-note test of the program: a negative total, or a letter holding "NC".
    bool isCreditNote() const
    {
        return total < 0 || (invoiceLetter && invoiceLetter->contains(QLatin1String("NC")));
    }
};

// A new sale: automatic id, every flag false, lastUpdated now. The creator sets date,
// total, paymentMethod, items and a new syncId before the first store; a sale without
// date or total is refused.
Sale initSale();
// A new line: returnedQuantity 0, not a bonus, not deleted, lastUpdated now.
SaleItem initSaleItem();
