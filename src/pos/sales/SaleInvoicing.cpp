/*
 * Turns a sale that is already stored into a fiscal invoice. invoiceDraft gives a copy the letter,
 * type and receiver; once the authorisation is on it, writeInvoicedSale copies those fields onto
 * the stored record inside the caller's transaction. The encode and decode pair turns draft or
 * invoiced sale into JSON and back, so the write can be repeated from saved content. Repeating it
 * is harmless, because a stored sale with the same CAE is returned as it is.
 */
#include "SaleInvoicing.h"

#include "RecordJson.h"
#include "SaleRecords.h"

#include "data/SaleQueries.h"
#include "data/storage/JsonText.h"

namespace {

const QString kKind = QStringLiteral("kind");
// This text is both the value of "kind" and the name of the member that holds the sale, so
// changing it makes content written earlier unreadable.
const QString kInvoicedKind = QStringLiteral("invoicedSale");

// Takes the fiscal fields back out of an invoiced sale, so that writeInvoicedSale can pass them to
// setFiscalFields. Absent fields fall back to type 11, point of sale 1, number 0 and an empty CAE.
ReceiptAuthorization authorizationOf(const Sale &sale)
{
    ReceiptAuthorization a;
    a.invoiceType = sale.invoiceType.value_or(11);
    a.pointOfSale = sale.pointOfSale.value_or(1);
    a.invoiceNumber = sale.invoiceNumber.value_or(0);
    a.cae = sale.cae.value_or(QString());
    a.caeVoidDate = sale.caeVoidDate;
    a.qrDataUrl = sale.qrDataUrl;
    return a;
}

// Replaces the three receiver fields together, absent values included, so nothing of an earlier
// receiver remains. It also marks the sale as changed and not yet synced.
void setReceiver(Sale &sale, const std::optional<QString> &document, const std::optional<QString> &name,
                 const std::optional<QString> &vatCondition)
{
    sale.clientDocument = document;
    sale.clientName = name;
    sale.clientVatCondition = vatCondition;
    sale.isSynced = false;
    sale.lastUpdated = DateTime::now();
}

} // namespace

InvoiceKind invoiceKindOfLetter(const QString &letter)
{
    static const QHash<QString, int> types = {
        {QStringLiteral("A"), 1}, {QStringLiteral("B"), 6}, {QStringLiteral("C"), 11}, {QStringLiteral("M"), 51}};
    // The exact lookup means that "b" is not found and gets type 11 with the letter "b".
    return {letter, types.value(letter, 11)};
}

int creditNoteType(std::optional<qint64> invoiceType)
{
    switch (invoiceType.value_or(0)) {
    case 1:
        return 3;
    case 6:
        return 8;
    case 51:
        return 53;
    default:
        return 13;
    }
}

QString importedSaleLetter(const BusinessProfile &settings)
{
    return settings.vatCondition == QStringLiteral("Responsable Inscripto") ? QStringLiteral("B")
                                                                            : QStringLiteral("C");
}

// The sale is taken by value, so the caller's own is left alone. isFiscal is not touched: a draft
// does not count as issued.
Sale invoiceDraft(Sale sale, const InvoiceKind &kind, const QString &document,
                  const QString &receiverName, const QString &vatCondition)
{
    sale.invoiceLetter = kind.letter;
    sale.invoiceType = kind.invoiceType;
    setReceiver(sale, document, receiverName, vatCondition);
    return sale;
}

InvoicedSaleWrite writeInvoicedSale(WriteTxn &txn, const Sale &invoiced)
{
    const Collection<Sale> sales = saleCollection(txn.database());
    // The record is read again here because the invoiced sale may be older than the stored one.
    // Its fiscal fields and receiver are copied over, and whatever else changed in the store in
    // the meantime is kept.
    std::optional<Sale> stored = sales.get(invoiced.id);
    if (!stored)
        throw InvoicingRefusal(QStringLiteral("Comprobante #%1 no encontrado.").arg(invoiced.id));
    if (stored->isFiscal) {
        // The same CAE means an earlier run already committed this invoice. A different one is
        // refused, since overwriting it would lose an issued receipt's authorisation.
        if (stored->cae == invoiced.cae)
            return {*stored, true};
        throw InvoicingRefusal(QStringLiteral("Este comprobante ya fue emitido fiscalmente con CAE: ")
                               + stored->cae.value_or(QString()));
    }
    setFiscalFields(*stored, invoiced.invoiceLetter.value_or(QString()), authorizationOf(invoiced));
    setReceiver(*stored, invoiced.clientDocument, invoiced.clientName, invoiced.clientVatCondition);
    storeSale(txn, *stored);
    return {*stored, false};
}

QByteArray encodeInvoicedSale(const Sale &invoiced, const ExtraJsonMembers &extra)
{
    QByteArray out;
    JsonWriter writer(out);
    writer.beginObject();
    writer.key(kKind);
    writer.string(kInvoicedKind);
    writer.key(kInvoicedKind);
    writeRecordJson(writer, invoiced);
    // The extra members land beside the sale in the outer object, not inside it, so their names
    // must differ from "kind" and "invoicedSale", which the decoder takes first.
    if (extra)
        extra(writer);
    writer.endObject();
    return out;
}

std::optional<Sale> decodeInvoicedSale(const QByteArray &content,
                                       const ExtraJsonMemberReader &extra)
{
    JsonReader reader(content);
    if (!reader.enterObject())
        return std::nullopt;
    std::optional<Sale> invoiced;
    QString kind;
    QString key;
    // Members may come in any order, so the kind is checked after the loop. A value that neither
    // this code nor the extra reader takes must be skipped, or the reader would not reach the next
    // member.
    while (reader.nextMember(key)) {
        if (key == kKind)
            kind = reader.readString();
        else if (key == kInvoicedKind)
            invoiced = readRecordJson<Sale>(reader);
        else if (!extra || !extra(key, reader))
            reader.skip();
    }
    // Content of another kind, such as the "sale" that encodePreparedSale writes, is refused here
    // even when it is valid JSON.
    if (reader.failed() || kind != kInvoicedKind || !invoiced)
        return std::nullopt;
    return invoiced;
}
