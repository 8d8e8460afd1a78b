/*
 * Builds the credit note that cancels what is left of a sale, and stores it with all its effects.
 * writeCreditNote works inside the caller's transaction: it builds the note, stores it, returns
 * the stock, lowers the account, issues a voucher, settles coupons and cheques, and marks the sale
 * returned. The note's sync id ties these steps together and lets a repeated call find the note
 * already stored. The encode and decode pair keeps an authorized note as JSON so that it can be
 * written later.
 */
#include "CreditNote.h"

#include "SaleAmounts.h"
#include "SaleRecords.h"
#include "SaleRequest.h"
#include "StockReturn.h"
#include "VoucherIssuing.h"

#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/Money.h"
#include "data/SaleQueries.h"
#include "data/VoucherQueries.h"
#include "data/storage/JsonText.h"

#include <algorithm>
#include <cmath>

namespace {

// Written by the encoder and demanded by the decoder, so JSON of another kind is not taken for a
// credit note.
const QString kKind = QStringLiteral("creditNote");

// Units of the line not yet returned (a line without quantity counts one).
double unitsLeft(const SaleItem &item)
{
    // A NaN count is read as nothing returned. A line of 5 with 2 returned has 3 left.
    const double returned = std::isnan(item.returnedQuantity) ? 0 : item.returnedQuantity;
    return std::max(0.0, item.quantity.value_or(1) - returned);
}

void lowerCurrentAccount(WriteTxn &txn, const Sale &original, const Sale &note)
{
    // Only a current-account sale with a client and a positive total touches a balance; the
    // negated comparison also turns away a NaN total.
    if (original.paymentMethod != currentAccountMethod() || !original.clientId || !(original.total > 0))
        return;
    const Collection<Client> clients = clientCollection(txn.database());
    std::optional<Client> client = clients.get(*original.clientId);
    if (!client)
        return;
    const double balance = std::isnan(client->balance) ? 0 : client->balance;
    // A note of -1000 with 200 in vouchers lowers a balance of 1500 by 800, to 700. There is no
    // floor at 0, so the client can end up with credit.
    client->balance = roundHalfAwayFromZero(balance - creditNoteAccountCredit(note));
    client->isSynced = false;
    client->lastUpdated = DateTime::now();
    clients.put(txn, *client);
}

bool hadReturns(const Sale &original)
{
    return std::any_of(original.items.cbegin(), original.items.cend(), [](const SaleItem &item) {
        return !std::isnan(item.returnedQuantity) && item.returnedQuantity > 0;
    });
}

// The card coupons and cheques that paid the sale follow the note of the whole sale: a coupon
// the bank has not credited yet is annulled, a cheque still in the portfolio goes back to
// the client. What stays (credited, deposited or endorsed, or a sale with earlier returns)
// is told, since the money must be given back otherwise.
QStringList settleSalePayments(WriteTxn &txn, const Sale &original)
{
    Database &db = txn.database();
    // Must be worked out from the sale as it was before this note: markReturned fills in every
    // line's returned count, after which the sale would look as if it had earlier returns.
    const bool whole = !hadReturns(original);
    QStringList notices;
    const QString cardRefund = QStringLiteral(": la devolución debe hacerla la procesadora de la "
                                              "tarjeta o hacerse por otro medio.");
    const QString otherRefund = QStringLiteral(": la devolución debe hacerse por otro medio.");
    for (CardTransaction coupon :
         filterCardTransactionsBySale(cardTransactionCollection(db).query(), original.id).all()) {
        // A pending coupon is annulled only when the note covers the whole sale; after earlier
        // returns it stays valid and is told in a notice. A coupon in a status not named here is
        // passed over silently.
        if (coupon.status == QLatin1String("pending") && whole) {
            coupon.status = QStringLiteral("annulled");
            cardTransactionCollection(db).put(txn, coupon);
        } else if (coupon.status == QLatin1String("settled")) {
            notices << QStringLiteral("El cupón de tarjeta ya fue acreditado") + cardRefund;
        } else if (coupon.status == QLatin1String("pending")) {
            notices << QStringLiteral("El cupón de tarjeta sigue vigente porque la venta tenía "
                                      "devoluciones")
                           + cardRefund;
        }
    }
    for (CheckRecord cheque :
         filterChecksBySale(checkRecordCollection(db).query(), original.id).all()) {
        // The same rule for cheques: one in the portfolio goes back only with the whole sale. The
        // loop variable is a copy, so the change reaches the database through put.
        if (cheque.status == CheckStatus::InPortfolio && whole) {
            cheque.status = CheckStatus::ReturnedToClient;
            cheque.statusUpdatedAt = DateTime::now();
            checkRecordCollection(db).put(txn, cheque);
        } else if (cheque.status == CheckStatus::InPortfolio) {
            notices << QStringLiteral(
                           "El cheque sigue en cartera porque la venta tenía devoluciones")
                           + otherRefund;
        } else if (cheque.status == CheckStatus::Deposited || cheque.status == CheckStatus::Cleared
                   || cheque.status == CheckStatus::TransferredToSupplier) {
            notices << QStringLiteral("El cheque ya fue depositado o endosado") + otherRefund;
        }
    }
    return notices;
}

void markReturned(Sale &original)
{
    for (SaleItem &item : original.items) {
        // Set to the full quantity whatever was returned before, so unitsLeft gives 0 afterwards.
        // A line without quantity becomes 1, matching the one unit that unitsLeft counts for it.
        item.returnedQuantity = item.quantity.value_or(1);
        item.lastUpdated = DateTime::now();
    }
    original.isReturned = true;
    original.isSynced = false;
    original.lastUpdated = DateTime::now();
}

} // namespace

double voucherShareOfRefund(const Sale &sale, double refund)
{
    // Refunding 500 of a sale of 1000 with 200 in vouchers gives 500 × 200 ÷ 1000 = 100. The cap
    // below keeps the share within the refund: with vouchers of 1500 on that sale it is 500, not
    // 750.
    const double vouchers = sale.appliedVouchersAmount.value_or(0);
    if (!(vouchers > 0) || !(sale.total > 0))
        return 0;
    return roundHalfAwayFromZero(refund * std::min(vouchers, sale.total) / sale.total);
}

double creditNoteAccountCredit(const Sale &note)
{
    // A note carries a negative total, so any other value credits nothing. A total of -500 with
    // 100 in vouchers leaves 400 for the account.
    if (!(note.total < 0))
        return 0;
    return std::max(0.0,
                    roundHalfAwayFromZero(-note.total - note.appliedVouchersAmount.value_or(0)));
}

CreditNoteReasons annulmentReasons()
{
    // The first text is the reason given to the stock movements, the second the change reason.
    return {QStringLiteral("Devolución por nota de crédito"), QStringLiteral("devolución de venta")};
}

CreditNoteReasons cashRegisterReasons()
{
    return {QStringLiteral("Anulación de venta"), QStringLiteral("anulación")};
}

// Only builds the note in memory; storing it and applying its effects is left to writeCreditNote.
// Throws CreditNoteRefusal when there is nothing left to credit.
Sale buildCreditNote(const Sale &original, const QString &syncId,
                     const std::optional<ReceiptAuthorization> &authorization)
{
    if (original.isCreditNote())
        throw CreditNoteRefusal(QStringLiteral("Esta operación ya corresponde a una anulación previa."));
    const DateTime now = DateTime::now();
    Sale note = initSale();
    note.date = now;
    note.lastUpdated = now;
    note.syncId = syncId;
    note.sellerId = original.sellerId;
    note.sellerName = original.sellerName;
    note.paymentMethod = original.paymentMethod;
    note.clientId = original.clientId;
    note.clientName = original.clientName;
    note.clientDocument = original.clientDocument;
    note.clientVatCondition = original.clientVatCondition;
    // Links the note to its sale by sync id rather than by the local id.
    note.creditedSaleSyncId = original.syncId;
    double credit = 0;
    for (const SaleItem &item : original.items) {
        // Lines already returned in full are left out, and a partly returned line enters with its
        // remaining units only.
        const double units = unitsLeft(item);
        if (units > 0) {
            note.items.append(negateSaleItem(item, units));
            credit += *note.items.last().subtotal;
        }
    }
    // Covers a sale marked as returned as well as one whose lines have no units left.
    if (note.items.isEmpty() || original.isReturned)
        throw CreditNoteRefusal(QStringLiteral("Esta operación ya corresponde a una anulación previa."));
    note.total = roundHalfAwayFromZero(credit);
    splitSaleAmounts(note);
    // The note's total is negative, so its sign is turned to get the refund. The field is set only
    // for a positive share, and writeCreditNote issues a voucher only when it is set.
    if (const double vouchers = voucherShareOfRefund(original, -note.total); vouchers > 0)
        note.appliedVouchersAmount = vouchers;
    // Without an authorization the note gets the letter "NC-X" and no fiscal fields. With one, the
    // sale's own letter follows the prefix: "B" becomes "NC-B".
    if (!authorization) {
        note.invoiceLetter = QStringLiteral("NC-X");
        return note;
    }
    setFiscalFields(note, QStringLiteral("NC-") + original.invoiceLetter.value_or(QString()), *authorization);
    return note;
}

// Runs in the caller's transaction and opens none. A refusal is thrown, so the caller must let it
// leave the transaction for nothing to be stored.
CreditNoteWrite writeCreditNote(WriteTxn &txn, qint64 saleId, const QString &noteSyncId,
                                const std::optional<ReceiptAuthorization> &authorization,
                                const CreditNoteReasons &reasons)
{
    const Collection<Sale> sales = saleCollection(txn.database());
    std::optional<Sale> original = sales.get(saleId);
    if (!original)
        throw CreditNoteRefusal(QStringLiteral("Comprobante no encontrado."));
    // A note with this sync id is already stored, so the call is a repeat: it answers with that
    // note and its voucher, and moves no stock or money a second time.
    if (std::optional<Sale> stored = filterBySyncId(sales.query(), noteSyncId).first()) {
        CreditNoteWrite answered{*stored, *original, true, std::nullopt, {}};
        answered.voucher =
            filterVouchersByOrigin(voucherCollection(txn.database()).query(), stored->id).first();
        return answered;
    }

    Sale note = buildCreditNote(*original, noteSyncId, authorization);
    // Stored before the voucher is issued, because the voucher takes the note's id as its origin;
    // the repeat branch above finds the voucher by that same id.
    storeSale(txn, note);
    CreditNoteWrite write{note, *original, false, std::nullopt, {}};
    // The note's lines already carry negated units, so this puts the goods back in stock.
    moveSoldUnits(txn, note.items, reasons.stockReason, noteSyncId);
    lowerCurrentAccount(txn, *original, note);
    // The part of the sale paid with vouchers comes back as a new voucher; lowerCurrentAccount has
    // left that same part out of the balance.
    if (note.appliedVouchersAmount)
        write.voucher = issueVoucher(txn, *note.appliedVouchersAmount, note.id, note.clientId,
                                     note.clientName);
    // Given the sale as it was read, not the copy marked below, so that earlier returns can still
    // be told apart from this one.
    write.notices = settleSalePayments(txn, *original);
    // The copy in the answer is the one marked and stored, so the caller receives the sale as it
    // now stands.
    markReturned(write.original);
    storeSale(txn, write.original);
    return write;
}

// Writes one JSON object. The caller's extra members go into that same object, so their names must
// differ from the ones used here.
QByteArray encodePendingCreditNote(const PendingCreditNote &pending, const ExtraJsonMembers &extra)
{
    const ReceiptAuthorization &a = pending.authorization;
    QByteArray out;
    JsonWriter w(out);
    w.beginObject();
    const auto text = [&](const char *key, const QString &value) {
        w.key(QString::fromLatin1(key));
        w.string(value);
    };
    const auto integer = [&](const char *key, qint64 value) {
        w.key(QString::fromLatin1(key));
        w.integer(value);
    };
    text("kind", kKind);
    integer("saleId", pending.saleId);
    text("noteSyncId", pending.noteSyncId);
    integer("invoiceType", a.invoiceType);
    integer("pointOfSale", a.pointOfSale);
    integer("invoiceNumber", a.invoiceNumber);
    text("cae", a.cae);
    // Optional members are written only when they hold a value, and the decoder leaves them unset
    // when they are absent.
    if (a.caeVoidDate)
        integer("caeVoidDate", a.caeVoidDate->microsecondsSinceEpoch());
    if (a.qrDataUrl)
        text("qrDataUrl", *a.qrDataUrl);
    text("stockReason", pending.reasons.stockReason);
    text("changeReason", pending.reasons.changeReason);
    if (extra)
        extra(w);
    w.endObject();
    return out;
}

std::optional<PendingCreditNote> decodePendingCreditNote(const QByteArray &content,
                                                         const ExtraJsonMemberReader &extra)
{
    JsonReader r(content);
    if (!r.enterObject())
        return std::nullopt;
    PendingCreditNote pending;
    ReceiptAuthorization &a = pending.authorization;
    QString kind;
    QString key;
    // Members may come in any order. A name not listed here is offered to the extra reader; if
    // there is none or it declines, the value is skipped so that the reader can reach the next
    // member.
    while (r.nextMember(key)) {
        if (key == QLatin1String("kind"))
            kind = r.readString();
        else if (key == QLatin1String("saleId"))
            pending.saleId = r.readInteger(0);
        else if (key == QLatin1String("noteSyncId"))
            pending.noteSyncId = r.readString();
        else if (key == QLatin1String("invoiceType"))
            a.invoiceType = r.readInteger(13);
        else if (key == QLatin1String("pointOfSale"))
            a.pointOfSale = r.readInteger(1);
        else if (key == QLatin1String("invoiceNumber"))
            a.invoiceNumber = r.readInteger(0);
        else if (key == QLatin1String("cae"))
            a.cae = r.readString();
        else if (key == QLatin1String("caeVoidDate"))
            a.caeVoidDate = DateTime::fromMicrosecondsSinceEpoch(r.readInteger(0));
        else if (key == QLatin1String("qrDataUrl"))
            a.qrDataUrl = r.readString();
        else if (key == QLatin1String("stockReason"))
            pending.reasons.stockReason = r.readString();
        else if (key == QLatin1String("changeReason"))
            pending.reasons.changeReason = r.readString();
        else if (!extra || !extra(key, r))
            r.skip();
    }
    // The kind is checked only after the loop because its member need not come first. An empty
    // noteSyncId is refused too, since writeCreditNote relies on that id to recognise a note
    // already stored.
    if (r.failed() || kind != kKind || pending.noteSyncId.isEmpty())
        return std::nullopt;
    return pending;
}
