/*
 * Writes a finished sale and its side effects in one transaction, and converts a prepared sale to
 * JSON and back for the time before that. saveSaleRecords runs the steps in a fixed order, each
 * building on what the last left in the sale: vouchers, sale, stock, client balance, then cheque
 * and coupon. The steps treat an unmet condition by the receipt: an X receipt can still be refused
 * by throwing, while an authorised invoice is already issued, so it is stored and the shortfall
 * comes back as a warning.
 */
#include "SaleRecords.h"

#include "RecordJson.h"
#include "SaleRequest.h"
#include "StockReturn.h"

#include "data/Money.h"
#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/SaleQueries.h"
#include "data/VoucherConsumption.h"

#include <algorithm>

namespace {

const QString kKind = QStringLiteral("kind");
const QString kSaleKind = QStringLiteral("sale");

// Keeps with the sale what each of its vouchers paid, for its receipts.
void keepVoucherAmounts(Sale &sale, const VoucherConsumption &consumption)
{
    // The amounts keep the order in which the consumption lists them, each rounded on its own.
    QList<double> amounts;
    for (double taken : consumption.taken)
        amounts << roundHalfAwayFromZero(taken);
    sale.appliedVoucherAmounts = amounts;
}

// What the vouchers pay: all of it for an X receipt (else the whole write is refused); for an
// authorised invoice what they still hold, the rest told as a warning.
QString payWithVouchers(WriteTxn &txn, Sale &sale)
{
    const double amount = sale.appliedVouchersAmount.value_or(0);
    // Written as a negation so that NaN also stops here.
    if (!(amount > 0))
        return QString();
    const QStringList codes = sale.appliedVoucherCodes.value_or(QStringList());
    if (!sale.isFiscal) {
        keepVoucherAmounts(sale, consumeVouchers(txn, codes, amount));
        return QString();
    }
    const VoucherConsumption consumption = consumeAvailableVouchers(txn, codes, amount);
    keepVoucherAmounts(sale, consumption);
    const double missing = roundHalfAwayFromZero(amount - consumption.consumed);
    // The sale now says what the vouchers really paid. If 500 was due and they held 300, it keeps
    // 300 and the warning tells of 200. chargeCurrentAccount reads this amount later, so the
    // client's debt takes in the 200.
    sale.appliedVouchersAmount = roundHalfAwayFromZero(consumption.consumed);
    if (!(missing > 0))
        return QString();
    return QStringLiteral("La factura quedó registrada, pero los vales ya no cubrían $%1: cobrá esa "
                          "diferencia.").arg(formatFixed(missing));
}

QString chargeCurrentAccount(WriteTxn &txn, const Sale &sale)
{
    if (sale.paymentMethod != currentAccountMethod() || !sale.clientId)
        return QString();
    const Collection<Client> clients = clientCollection(txn.database());
    std::optional<Client> client = clients.get(*sale.clientId);
    if (!client || client->isDeleted) {
        // An X receipt throws here although the sale and its stock were written just before, so
        // the caller must let the exception undo the transaction and not commit after it.
        if (!sale.isFiscal)
            throw DatabaseError(
                QStringLiteral("Debés seleccionar un cliente registrado para anotar fiado."));
        return QStringLiteral("El cliente ya no está registrado: el fiado no se anotó en su cuenta.");
    }
    // A total of 1000 with 300 paid by vouchers raises the balance by 700; a negative difference
    // raises it by nothing.
    const double owed = sale.total - sale.appliedVouchersAmount.value_or(0);
    client->balance = roundHalfAwayFromZero(client->balance + std::max(0.0, owed));
    client->isSynced = false;
    client->lastUpdated = DateTime::now();
    clients.put(txn, *client);
    return QString();
}

// An absent record leaves its key out altogether, and the decoder then leaves that optional empty.
template<typename R>
void writeOptional(JsonWriter &writer, const QString &key, const std::optional<R> &record)
{
    if (!record)
        return;
    writer.key(key);
    writeRecordJson(writer, *record);
}

} // namespace

void storeSale(WriteTxn &txn, Sale &sale)
{
    saleCollection(txn.database()).put(txn, sale);
}

SaleWrite saveSaleRecords(WriteTxn &txn, PreparedSale prepared)
{
    Database &db = txn.database();
    Sale &sale = prepared.sale;
    // The check comes before any write, so a repeated sale neither spends its vouchers nor lowers
    // stock a second time. The syncId is dereferenced unchecked and must be present: prepareSale
    // sets it and decodePreparedSale refuses content without one.
    if (std::optional<Sale> stored = filterBySyncId(saleCollection(db).query(), *sale.syncId).first())
        return {*stored, true, {}, QString()};

    QStringList warnings;
    // The vouchers come before the sale is stored because they change it: the amounts they paid
    // and, for an invoice, the total they covered.
    warnings << payWithVouchers(txn, sale);
    storeSale(txn, sale);
    SaleWrite write;
    write.soldProducts = moveSoldUnits(txn, sale.items, QStringLiteral("Venta"), *sale.syncId);
    warnings << chargeCurrentAccount(txn, sale);
    if (prepared.cheque) {
        // The cheque and the coupon take the sale's id, so they can only be written once the sale
        // is stored.
        prepared.cheque->saleId = sale.id;
        checkRecordCollection(db).put(txn, *prepared.cheque);
    }
    if (prepared.cardCoupon) {
        prepared.cardCoupon->saleId = sale.id;
        cardTransactionCollection(db).put(txn, *prepared.cardCoupon);
    }
    // Steps with nothing to tell add an empty text; these are dropped so that the join leaves no
    // stray spaces.
    warnings.removeAll(QString());
    write.sale = sale;
    write.warning = warnings.join(QLatin1Char(' '));
    return write;
}

QByteArray encodePreparedSale(const PreparedSale &prepared, const ExtraJsonMembers &extra)
{
    QByteArray out;
    JsonWriter writer(out);
    writer.beginObject();
    writer.key(kKind);
    writer.string(kSaleKind);
    writer.key(kSaleKind);
    writeRecordJson(writer, prepared.sale);
    writeOptional(writer, QStringLiteral("cheque"), prepared.cheque);
    writeOptional(writer, QStringLiteral("cardCoupon"), prepared.cardCoupon);
    // Extra members share the outer object with "kind", "sale", "cheque" and "cardCoupon", so they
    // need other names to reach the extra reader.
    if (extra)
        extra(writer);
    writer.endObject();
    return out;
}

std::optional<PreparedSale> decodePreparedSale(const QByteArray &content,
                                               const ExtraJsonMemberReader &extra)
{
    JsonReader reader(content);
    if (!reader.enterObject())
        return std::nullopt;
    PreparedSale prepared;
    QString kind;
    QString key;
    while (reader.nextMember(key)) {
        if (key == kKind)
            kind = reader.readString();
        else if (key == kSaleKind)
            prepared.sale = readRecordJson<Sale>(reader);
        else if (key == QLatin1String("cheque"))
            prepared.cheque = readRecordJson<CheckRecord>(reader);
        else if (key == QLatin1String("cardCoupon"))
            prepared.cardCoupon = readRecordJson<CardTransaction>(reader);
        else if (!extra || !extra(key, reader))
            reader.skip();
    }
    // A read error, another kind or a sale without a syncId gives nothing. A missing cheque or
    // coupon is normal and does not count against the content.
    if (reader.failed() || kind != kSaleKind || !prepared.sale.syncId)
        return std::nullopt;
    return prepared;
}
