/*
 * Applies pulled rows for sales, sale lines, vouchers, quotes and promotions to the local
 * database, inside the caller's write transaction. A sale stored for the first time also moves its
 * client's balance and the vouchers it spent, while later rows only update its fields. Lines come
 * as separate rows, are grouped by sale and merged into the stored sale, so the sale must be there
 * first. A credit note that can no longer be credited in full leaves its share in the chain's
 * limitedNotes, which the voucher applier reads, so the note has to come before its voucher.
 */
#include "PullSales.h"

#include "PullCatalog.h"

#include "app/TextFormat.h"
#include "data/ClientStorage.h"
#include "data/Money.h"
#include "data/ProductStorage.h"
#include "data/PromotionStorage.h"
#include "data/QuoteStorage.h"
#include "data/SaleStorage.h"
#include "data/VoucherStorage.h"
#include "pos/returns/ExchangeService.h"
#include "pos/sales/CreditNote.h"
#include "pos/sales/SaleRequest.h"

#include <QJsonArray>
#include <QUuid>

#include <cmath>

namespace {

// Gives an empty string for a missing id. Sales, quotes and promotions are then turned down, while
// a voucher can still be matched by its code.
QString localIdOf(const QJsonObject &row)
{
    return rowText(row, "local_id").value_or(QString());
}

// Rows refer to products by barcode because local ids differ between computers. The result is none
// when no product here has the barcode.
std::optional<qint64> productIdByBarcode(Database &db, const std::optional<QString> &barcode)
{
    const std::optional<Product> product = findByText<Product>(db, QStringLiteral("barcode"),
                                                               barcode);
    return product ? std::optional<qint64>(product->id) : std::nullopt;
}

// "client_document", when given, names the local client with that document (none when
// unknown); without it the client stays.
void readClientDocument(Database &db, std::optional<qint64> &clientId, const QJsonObject &row)
{
    // After trimming, a document made of blanks counts as not given and leaves the client as it
    // was.
    const QString document = rowText(row, "client_document").value_or(QString()).trimmed();
    if (!document.isEmpty())
        clientId = findClientIdForSync(db, document);
}

// Copies the row into the sale. A CAE with its fiscal fields and a return are never undone by
// a row that lacks them; true when the sale kept them, so it goes out again.
bool readPulledSale(Database &db, Sale &sale, const QJsonObject &row)
{
    keepWhenNone(sale.total, readDouble(rowValue(row, "total_amount")));
    keepWhenNone(sale.paymentMethod, rowText(row, "payment_method"));
    keepWhenNone(sale.date, readTime(rowValue(row, "sale_date")));
    sale.sellerName = rowText(row, "seller_name");
    // The client's details and the invoice letter are replaced only by a value the row really has,
    // while the seller above follows the row even to none.
    if (const std::optional<QString> name = rowText(row, "client_name"))
        sale.clientName = name;
    if (const std::optional<QString> document = rowText(row, "client_document"))
        sale.clientDocument = document;
    if (const std::optional<QString> condition = rowText(row, "client_vat_condition"))
        sale.clientVatCondition = condition;
    readClientDocument(db, sale.clientId, row);
    if (const std::optional<QString> letter = rowText(row, "invoice_letter"))
        sale.invoiceLetter = letter;
    // creditableShare finds the annulled sale through this link, so an empty text must not erase
    // it.
    if (const std::optional<QString> credited =
            pulledNonEmptyText(rowValue(row, "credited_sale_local_id")))
        sale.creditedSaleSyncId = credited;

    bool kept = false;
    const std::optional<QString> cae = rowText(row, "cae");
    // The fiscal fields move as one block, so a CAE never ends up beside another invoice's number.
    // When the sale has a CAE and the row has none, the whole block stays. When both have one, or
    // the sale has none, the row's block is taken.
    if (sale.cae && !sale.cae->isEmpty() && (!cae || cae->isEmpty())) {
        kept = true;
    } else {
        sale.isFiscal = readFlag(rowValue(row, "is_fiscal"));
        sale.invoiceType = readInt(rowValue(row, "invoice_type"));
        sale.pointOfSale = readInt(rowValue(row, "point_of_sale"));
        sale.invoiceNumber = readInt(rowValue(row, "invoice_number"));
        sale.cae = cae;
        sale.caeVoidDate = readTime(rowValue(row, "cae_void_date"));
        sale.qrDataUrl = rowText(row, "qr_data_url");
    }
    // Net, VAT and exempt amounts stay when the row lacks them. The discount and voucher amounts
    // further down are assigned outright and can become none.
    if (const std::optional<double> net = readDouble(rowValue(row, "net_amount")))
        sale.netAmount = net;
    if (const std::optional<double> vat = readDouble(rowValue(row, "vat_amount")))
        sale.vatAmount = vat;
    if (const std::optional<double> exempt = readDouble(rowValue(row, "exempt_amount")))
        sale.exemptAmount = exempt;
    sale.totalDiscount = readDouble(rowValue(row, "total_discount"));
    if (const QStringList names = readTextList(rowValue(row, "applied_promo_names"));
        !names.isEmpty())
        sale.appliedPromoNames = names;
    if (const QStringList codes = readTextList(rowValue(row, "applied_voucher_codes"));
        !codes.isEmpty())
        sale.appliedVoucherCodes = codes;
    sale.appliedVouchersAmount = readDouble(rowValue(row, "applied_vouchers_amount"));
    const bool returned = readFlag(rowValue(row, "is_returned"));
    const bool partial = readFlag(rowValue(row, "has_partial_return"));
    // The return flags can only rise. A sale returned here but not in the row stays returned and
    // counts as kept, while a return known only to the row is taken over without marking the sale
    // for sending.
    kept = kept || (sale.isReturned && !returned) || (sale.hasPartialReturn && !partial);
    sale.isReturned = sale.isReturned || returned;
    sale.hasPartialReturn = sale.hasPartialReturn || partial;
    // applyPulledSale uses this order id to recognise a sale whose sync id differs, so an empty
    // text must not wipe it.
    if (const std::optional<QString> order =
            pulledNonEmptyText(rowValue(row, "marketplace_order_id")))
        sale.marketplaceOrderId = order;
    // The shipping fields follow the row completely, so a note or reminder cleared elsewhere is
    // cleared here too.
    sale.shippingProvider = rowText(row, "shipping_provider");
    sale.deliveryNote = rowText(row, "delivery_note");
    sale.deliveryReminderNotes = rowText(row, "delivery_reminder_notes");
    sale.trackingNumber = rowText(row, "tracking_number");
    sale.shippingStatus = rowText(row, "shipping_status");
    sale.deliveryReminderDate = readTime(rowValue(row, "delivery_reminder_date"));
    sale.shippingCost = readDouble(rowValue(row, "shipping_cost"));
    sale.marketplaceCommission = readDouble(rowValue(row, "marketplace_commission"));
    sale.isCashOnDelivery = readFlag(rowValue(row, "is_cash_on_delivery"));
    return kept;
}

// The share of a pulled credit note's credit that finds units still to credit here: less
// than 1 when the sale it annuls, stored here, was already returned on this computer.
double creditableShare(Database &db, const Sale &note)
{
    // A credit note has a negative total, so the credit is that total with its sign turned.
    const double credit = -note.total;
    const std::optional<Sale> sale = findBySyncId<Sale>(db, note.creditedSaleSyncId);
    // With no annulled sale here there is nothing to measure against, and the note counts in full.
    // The negated comparison also catches a NaN credit and keeps zero out of the division below.
    if (!sale || !(credit > 0))
        return 1;
    double left = 0;
    // Adds up what was paid for the units that can still be returned, which is the most this note
    // may still give back.
    for (const SaleItem &item : sale->items)
        left += returnableUnits(item) * paidPerUnit(item);
    left = roundHalfAwayFromZero(left);
    // The slack of 0.005 keeps a rounding difference from limiting a note. Beyond it the share is
    // a plain ratio: 400 left against a credit of 1000 gives 0.4, and nothing left gives 0.
    if (left + 0.005 >= credit)
        return 1;
    return std::max(0.0, left / credit);
}

// Call it only with a share below 1. creditableShare gives such a share only after finding the
// annulled sale, which is why the sale is used here without a test. The note must already be
// stored, since its local id goes into the text.
QString limitedNoteWarning(Database &db, const Sale &note, double share)
{
    const std::optional<Sale> sale = findBySyncId<Sale>(db, note.creditedSaleSyncId);
    const QString annulled = QStringLiteral("#%1 (%2)").arg(sale->id).arg(dateTimeText(sale->date));
    const QString credit = note.invoiceLetter.value_or(QStringLiteral("NC-X"))
                           + QStringLiteral(" #%1").arg(note.id);
    return QStringLiteral("La venta ") + annulled
           + QStringLiteral(" fue anulada en dos computadoras; la nota ") + credit
           + (share > 0 ? QStringLiteral(" devolvió solo lo que quedaba sin devolver.")
                        : QStringLiteral(" no devolvió stock ni saldo."));
}

// What a sale stored here for the first time does to the balances it names: a sale on
// account moves the client's by what the vouchers left to pay, its credit note by the
// note's on-account part (the share of it still to credit here), and a payment with
// vouchers moves their remainder.
void applySaleAmounts(PullContext &context, WriteTxn &txn, const Sale &sale, double share)
{
    Database &db = *context.db;
    // A client whose balance was read from a row of this chain is left out, because that balance
    // already includes the sale.
    if (sale.paymentMethod == currentAccountMethod() && sale.clientId
        && !context.chain->fromRows.clients.contains(*sale.clientId)) {
        const Collection<Client> clients(db);
        if (std::optional<Client> client = clients.get(*sale.clientId)) {
            // A sale of 1000 with 300 paid by vouchers adds 700, and vouchers above the total add
            // 0. A credit note with 500 on account and a share of 0.4 takes off 200.
            const double owed =
                sale.total >= 0 ? std::max(0.0, sale.total - sale.appliedVouchersAmount.value_or(0))
                                : -creditNoteAccountCredit(sale) * share;
            client->balance =
                roundHalfAwayFromZero((std::isnan(client->balance) ? 0 : client->balance) + owed);
            clients.put(txn, *client);
        }
    }
    const QStringList codes = sale.appliedVoucherCodes.value_or(QStringList());
    double left = sale.appliedVouchersAmount.value_or(0);
    const Collection<Voucher> vouchers(db);
    for (qsizetype i = 0; i < codes.size() && left > 0; ++i) {
        std::optional<Voucher> voucher = findByText<Voucher>(db, QStringLiteral("code"), codes[i]);
        // A voucher read from a row of this chain already has its spending taken off. Skipping one
        // leaves the amount still to place unchanged for the codes after it.
        if (!voucher || context.chain->fromRows.vouchers.contains(voucher->id))
            continue;
        // The last code takes what the others could not give, below 0 if need be.
        const bool last = i == codes.size() - 1;
        // With 500 to place, a first voucher holding 200 gives 200. A second and last one holding
        // 250 takes the other 300 and ends at -50, which marks it used and adds a warning.
        const double take = last ? left : std::min(left, std::max(0.0, voucher->remainingAmount));
        voucher->remainingAmount = roundHalfAwayFromZero(voucher->remainingAmount - take);
        left -= take;
        if (voucher->remainingAmount <= 0) {
            voucher->isUsed = true;
            // A date of use already set is kept, and otherwise the sale's own date is taken.
            voucher->usedDate = voucher->usedDate.value_or(sale.date);
        }
        vouchers.put(txn, *voucher);
        if (voucher->remainingAmount < 0) {
            context.report->warnings.append(QStringLiteral("El vale ") + voucher->code
                                            + QStringLiteral(" quedó con saldo negativo: ")
                                            + moneyText(voucher->remainingAmount));
        }
    }
}

} // namespace

// Stores a new sale together with its effects on balances and vouchers, or updates a known one
// without repeating those effects.
bool applyPulledSale(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<Sale> sales(db);
    std::optional<Sale> sale = findBySyncId<Sale>(db, localId);
    // The same marketplace order may be stored here under another sync id. Without this second
    // lookup it would become a second sale and move the balances again.
    if (!sale)
        sale = findByText<Sale>(db, QStringLiteral("marketplaceOrderId"),
                                rowText(row, "marketplace_order_id"));
    if (!sale) {
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        Sale created = initSale();
        settleNewFromRow(created, localId, row);
        readPulledSale(db, created, row);
        // The sale is stored before the steps below because the warning quotes its local id.
        sales.put(txn, created);
        const double share = created.total < 0 ? creditableShare(db, created) : 1;
        if (share < 1) {
            // Kept under the note's sync id, so that applyPulledVoucher can cut the note's voucher
            // by the same share.
            context.chain->limitedNotes.insert(localId, share);
            context.report->warnings.append(limitedNoteWarning(db, created, share));
        }
        applySaleAmounts(context, txn, created, share);
        return true;
    }
    // A sale with local changes still to be sent is not overwritten by the row.
    if (!sale->isSynced)
        return true;
    const RowEffect effect = knownRowEffect(*sale, row, true);
    if (effect == RowEffect::skip)
        return false;
    const bool kept = effect == RowEffect::write && readPulledSale(db, *sale, row);
    settleFromRow(*sale, row, effect);
    if (kept) {
        // Set after settleFromRow so that settling cannot undo it. The new time and the cleared
        // flag send out the CAE or return that the row lacked.
        sale->lastUpdated = DateTime::now();
        sale->isSynced = false;
    }
    sales.put(txn, *sale);
    return true;
}

// Packs the lines into one object per sale, so that each sale is read and stored once for all its
// lines. Groups keep the order in which their sales first appear: lines of A, B and A give group A
// with two rows, then B with one. Lines without a sale id are dropped.
QList<QJsonObject> groupSaleLines(const QList<QJsonObject> &rows)
{
    QList<QJsonObject> groups;
    QHash<QString, qsizetype> index;
    for (const QJsonObject &row : rows) {
        const QString sale = rowText(row, "sale_local_id").value_or(QString());
        if (sale.isEmpty())
            continue;
        // The index holds positions in the list rather than references, which appending to the
        // list could invalidate.
        auto found = index.constFind(sale);
        if (found == index.constEnd()) {
            found = index.insert(sale, groups.size());
            groups.append(QJsonObject{{QStringLiteral("local_id"), sale},
                                      {QStringLiteral("rows"), QJsonArray()}});
        }
        // Reading the array out of the JSON object gives a copy, so the longer array has to be put
        // back into the group.
        QJsonArray lines = groups[*found].value(QLatin1String("rows")).toArray();
        lines.append(row);
        groups[*found].insert(QStringLiteral("rows"), lines);
    }
    return groups;
}

namespace {

// Copies the row into the line; true when the line kept a larger returned quantity.
bool readPulledSaleItem(Database &db, SaleItem &line, const QJsonObject &row)
{
    if (const std::optional<QString> name = rowText(row, "product_name"))
        line.productName = name;
    if (const std::optional<double> quantity = readDouble(rowValue(row, "quantity")))
        line.quantity = quantity;
    if (const std::optional<double> price = readDouble(rowValue(row, "unit_price")))
        line.unitPrice = price;
    if (const std::optional<double> subtotal = readDouble(rowValue(row, "subtotal")))
        line.subtotal = subtotal;
    line.discountAmount = readDouble(rowValue(row, "discount_amount"));
    line.isBonus = readFlag(rowValue(row, "is_bonus"));
    line.promotionName = rowText(row, "promotion_name");
    line.vatRate = readDouble(rowValue(row, "vat_rate"));
    line.netAmount = readDouble(rowValue(row, "net_amount"));
    line.vatAmount = readDouble(rowValue(row, "vat_amount"));
    const double returned = readDouble(rowValue(row, "returned_quantity")).value_or(0);
    // A NaN quantity counts as 0, since comparing with NaN would make the larger value below
    // unreliable.
    const double mine = std::isnan(line.returnedQuantity) ? 0 : line.returnedQuantity;
    // Returns can only grow. With 3 returned here and 2 in the row, 3 stays and the result is
    // true. With 1 here and 2 in the row, 2 is taken and the result is false.
    line.returnedQuantity = std::max(mine, returned);
    line.isDeleted = readFlag(rowValue(row, "is_deleted"));
    keepWhenNone(line.lastUpdated, readTime(rowValue(row, "updated_at")));
    // The product's sync id is tried first, and the barcode only while the line has no product at
    // all. An unknown sync id therefore leaves an existing link in place.
    const std::optional<Product> product =
        findBySyncId<Product>(db, pulledNonEmptyText(rowValue(row, "product_local_id")));
    if (product)
        line.productId = product->id;
    if (!line.productId)
        line.productId = productIdByBarcode(db,
                                            pulledNonEmptyText(rowValue(row, "product_barcode")));
    return mine > returned;
}

} // namespace

// Merges one group from groupSaleLines into its stored sale. Lines are matched by sync id, and
// stored lines the group does not mention stay as they are. The group is passed over when the sale
// is not stored here or still has local changes to send.
bool applyPulledSaleLines(PullContext &context, WriteTxn &txn, const QJsonObject &group)
{
    Database &db = *context.db;
    std::optional<Sale> sale = findBySyncId<Sale>(db, rowText(group, "local_id"));
    if (!sale || !sale->isSynced)
        return false;
    // The work is done on a copy, which goes back into the sale only if a line really changed.
    QList<SaleItem> lines = sale->items;
    bool changed = false;
    bool kept = false;
    for (const QJsonValue &value : group.value(QLatin1String("rows")).toArray()) {
        const QJsonObject row = value.toObject();
        const QString localId = localIdOf(row);
        if (localId.isEmpty())
            continue;
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const SaleItem &l) { return l.syncId == localId; });
        if (line == lines.end()) {
            // A line deleted before it ever reached this computer is not added.
            if (readFlag(rowValue(row, "is_deleted")))
                continue;
            SaleItem added = initSaleItem();
            added.syncId = localId;
            added.lastUpdated = readTime(rowValue(row, "updated_at")).value_or(DateTime::now());
            readPulledSaleItem(db, added, row);
            lines.append(added);
            changed = true;
            continue;
        }
        const std::optional<qint64> time = readMicros(rowValue(row, "updated_at"));
        // A stored line as new as the row, or newer, wins, so pulling the same rows twice changes
        // nothing. A row without a readable time is applied.
        if (time && line->lastUpdated.microsecondsSinceEpoch() >= *time)
            continue;
        if (readPulledSaleItem(db, *line, row)) {
            // The line now holds more than the row did, so it gets a later time than the row's and
            // the whole sale is marked for sending below.
            line->lastUpdated = DateTime::now();
            kept = true;
        }
        changed = true;
    }
    if (!changed || lines.isEmpty())
        return false;
    sale->items = lines;
    if (kept) {
        sale->lastUpdated = DateTime::now();
        sale->isSynced = false;
    }
    Collection<Sale>(db).put(txn, *sale);
    return true;
}

// Finds the voucher by sync id, then by code, and creates it or refreshes it. The remaining amount
// is read from the row only at creation.
bool applyPulledVoucher(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    const QString localId = localIdOf(row);
    const QString code = rowText(row, "code").value_or(QString());
    if (localId.isEmpty() && code.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<Voucher> vouchers(db);
    std::optional<Voucher> voucher = findBySyncId<Voucher>(db, localId);
    if (!voucher)
        voucher = findByText<Voucher>(db, QStringLiteral("code"), code);
    if (!voucher) {
        // Sales name their vouchers by code, so a voucher without one could never be spent and is
        // not stored.
        if (code.isEmpty())
            return false;
        Voucher created = initVoucher();
        // A row that has only a code gets a fresh sync id of its own.
        settleNewFromRow(
            created,
            localId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : localId, row);
        created.code = code;
        created.amount = readDouble(rowValue(row, "amount")).value_or(0);
        created.remainingAmount = readDouble(rowValue(row, "remaining_amount")).value_or(0);
        created.issueDate = readTime(rowValue(row, "issue_date")).value_or(DateTime::now());
        // Without an expiry date the voucher lasts 30 days from now. The time is in microseconds,
        // 2,592,000,000,000 in all, and the LL suffix keeps the product from overflowing a 32-bit
        // int.
        created.expiryDate =
            readTime(rowValue(row, "expiry_date"))
                .value_or(DateTime::now().addMicroseconds(30LL * 24 * 3600 * 1000000));
        created.isUsed = readFlag(rowValue(row, "is_used"));
        created.usedDate = readTime(rowValue(row, "used_date"));
        const QString document = rowText(row, "client_document").value_or(QString()).trimmed();
        created.clientId = document.isEmpty() ? std::nullopt : findClientIdForSync(db, document);
        created.clientName = rowText(row, "client_name");
        const std::optional<Sale> origin = findBySyncId<Sale>(db,
                                                              rowText(row, "origin_sale_sync_id"));
        created.saleIdOrigin = origin ? std::optional<qint64>(origin->id) : std::nullopt;
        // The voucher of a credit note for units already returned here gives back only the
        // share that note still credited.
        if (origin && context.chain->limitedNotes.contains(*origin->syncId)) {
            // A remainder of 1000 with a share of 0.4 becomes 400. With a share of 0 nothing is
            // left, so the voucher is stored as used, dated by its issue unless the row gives a
            // date of use.
            const double share = context.chain->limitedNotes.value(*origin->syncId);
            created.remainingAmount = roundHalfAwayFromZero(created.remainingAmount * share);
            if (!(created.remainingAmount > 0)) {
                created.isUsed = true;
                created.usedDate = created.usedDate.value_or(created.issueDate);
            }
        }
        vouchers.put(txn, created);
        // The remainder just read already reflects the sales that spent it, so applySaleAmounts
        // must not take them off again in this chain.
        context.chain->fromRows.vouchers.insert(created.id);
        return true;
    }
    // Vouchers are never deleted by a pull; their remainder moves only by the sales spending them.
    QJsonObject live = row;
    live.remove(QStringLiteral("is_deleted"));
    if (knownRowEffect(*voucher, live, true) == RowEffect::skip)
        return false;
    keepWhenNone(voucher->amount, readDouble(rowValue(row, "amount")));
    // Once used, a voucher stays used, even if the row does not say so.
    voucher->isUsed = voucher->isUsed || readFlag(rowValue(row, "is_used"));
    if (const std::optional<DateTime> used = readTime(rowValue(row, "used_date")))
        voucher->usedDate = used;
    keepWhenNone(voucher->expiryDate, readTime(rowValue(row, "expiry_date")));
    if (const std::optional<QString> name = rowText(row, "client_name"))
        voucher->clientName = name;
    // A voucher found by its code takes over the row's sync id only when it has none of its own
    // and no other voucher holds that id, so two vouchers never share one.
    if ((!voucher->syncId || voucher->syncId->isEmpty()) && !localId.isEmpty()
        && !findBySyncId<Voucher>(db, localId))
        voucher->syncId = localId;
    voucher->isSynced = true;
    keepWhenNone(voucher->lastUpdated, readTime(rowValue(row, "updated_at")));
    vouchers.put(txn, *voucher);
    return true;
}

namespace {

// A quote line's number: absent or null is none; anything else but a number spoils the row.
std::optional<double> strictNumber(const QJsonObject &item, const char *key)
{
    const QJsonValue value = item.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble())
        throw BadPulledRow("quote line value is not a number");
    return value.toDouble();
}

void readPulledQuote(Database &db, Quote &quote, const QJsonObject &row)
{
    keepWhenNone(quote.date, readTime(rowValue(row, "date")));
    keepWhenNone(quote.total, readDouble(rowValue(row, "total")));
    if (const std::optional<QString> name = rowText(row, "client_name"))
        quote.clientName = name;
    quote.notes = rowText(row, "notes");
    quote.isConvertedToSale = readFlag(rowValue(row, "is_converted_to_sale"));
    readClientDocument(db, quote.clientId, row);
    // The items are gathered apart and replace the old list as a whole, but only when at least one
    // was read, so a row without items cannot empty a stored quote.
    QList<QuoteItem> items;
    for (const QJsonValue &value : readJsonList(rowValue(row, "items_json"))) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        QuoteItem item = initQuoteItem();
        // An item whose barcode is unknown here has no product id but still keeps its name, price
        // and quantity.
        item.productId = productIdByBarcode(
            db, pulledNonEmptyText(object.value(QLatin1String("product_barcode"))));
        item.productName = pulledText(object.value(QLatin1String("product_name")));
        item.unitPrice = strictNumber(object, "unit_price");
        item.quantity = strictNumber(object, "quantity");
        item.subtotal = strictNumber(object, "subtotal");
        items.append(item);
    }
    if (!items.isEmpty())
        quote.items = items;
}

// Barcodes with no product here are left out, so three barcodes with two known products give two
// ids.
std::optional<QList<qint64>> productIdsForBarcodes(Database &db, const QJsonValue &value)
{
    const QStringList barcodes = readTextList(value);
    if (barcodes.isEmpty())
        return std::nullopt;
    QList<qint64> ids;
    for (const QString &barcode : barcodes) {
        if (const std::optional<qint64> id = productIdByBarcode(db, barcode))
            ids.append(*id);
    }
    return ids.isEmpty() ? std::nullopt : std::optional<QList<qint64>>(ids);
}

// Most fields follow the row even to none, so a limit or date removed elsewhere is removed here
// too. Categories and brands are the exception and change only when the row lists some.
void readPulledPromotion(Database &db, Promotion &promotion, const QJsonObject &row)
{
    keepWhenNone(promotion.name, rowText(row, "name"));
    promotion.description = rowText(row, "description");
    keepWhenNone(promotion.type, rowText(row, "type"));
    promotion.isActive = readFlag(rowValue(row, "is_active"));
    promotion.startsAt = readTime(rowValue(row, "starts_at"));
    promotion.endsAt = readTime(rowValue(row, "ends_at"));
    promotion.applicablePriceTier = rowText(row, "applicable_price_tier");
    promotion.triggerQty = readDouble(rowValue(row, "trigger_qty"));
    promotion.payQty = readDouble(rowValue(row, "pay_qty"));
    promotion.minQty = readDouble(rowValue(row, "min_qty"));
    promotion.discountPercent = readDouble(rowValue(row, "discount_percent"));
    promotion.fixedUnitPrice = readDouble(rowValue(row, "fixed_unit_price"));
    promotion.bonusQty = readDouble(rowValue(row, "bonus_qty"));
    promotion.bonusProductName = rowText(row, "bonus_product_name");
    promotion.bonusVariantSku = rowText(row, "bonus_variant_sku");
    promotion.bonusIsService = readFlag(rowValue(row, "bonus_is_service"));
    promotion.isAccumulable = readFlag(rowValue(row, "is_accumulable"));
    if (const std::optional<QString> bonus =
            pulledNonEmptyText(rowValue(row, "bonus_product_barcode")))
        promotion.bonusProductId = productIdByBarcode(db, bonus);
    promotion.comboProductIds = productIdsForBarcodes(db, rowValue(row, "combo_product_barcodes"));
    promotion.applicableProductIds =
        productIdsForBarcodes(db, rowValue(row, "applicable_product_barcodes"));
    if (const QStringList categories = readTextList(rowValue(row, "applicable_categories"));
        !categories.isEmpty())
        promotion.applicableCategories = categories;
    if (const QStringList brands = readTextList(rowValue(row, "applicable_brands"));
        !brands.isEmpty())
        promotion.applicableBrands = brands;
}

// The common rule for records whose unsent local changes win and that have no fallback key.
template<typename R, typename Init, typename Read>
bool applyDocument(PullContext &context, WriteTxn &txn, const QJsonObject &row, Init init,
                   Read read)
{
    // The caller supplies init, which makes a blank record, and read, which copies the row's
    // fields into it. A new record is settled before it is read and a known one after, so neither
    // function has to handle the sync fields.
    const QString localId = localIdOf(row);
    if (localId.isEmpty())
        return false;
    Database &db = *context.db;
    const Collection<R> collection(db);
    std::optional<R> record = findBySyncId<R>(db, localId);
    if (!record) {
        if (readFlag(rowValue(row, "is_deleted")))
            return false;
        R created = init();
        settleNewFromRow(created, localId, row);
        read(db, created, row);
        collection.put(txn, created);
        return true;
    }
    // The last argument is true here, as it is for sales and vouchers, so that unsent local
    // changes win over the row.
    const RowEffect effect = knownRowEffect(*record, row, true);
    if (effect == RowEffect::skip)
        return false;
    // Any other effect that is not skip only settles the record and leaves its contents alone.
    if (effect == RowEffect::write)
        read(db, *record, row);
    settleFromRow(*record, row, effect);
    collection.put(txn, *record);
    return true;
}

} // namespace

// Quotes need nothing beyond the common rule, and their item list is rebuilt by readPulledQuote
// each time a row is read.
bool applyPulledQuote(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    return applyDocument<Quote>(
        context, txn, row, [] { return initQuote(); }, readPulledQuote);
}

bool applyPulledPromotion(PullContext &context, WriteTxn &txn, const QJsonObject &row)
{
    return applyDocument<Promotion>(
        context, txn, row,
        [] {
            Promotion promotion = initPromotion();
            // The company is set from this computer when the promotion is created, because
            // readPulledPromotion does not read one from the row. Updates leave it as stored.
            promotion.companyId = companyIdValue();
            return promotion;
        },
        readPulledPromotion);
}
