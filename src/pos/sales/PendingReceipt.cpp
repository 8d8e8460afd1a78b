/*
 * Holds what a receipt on its way through ARCA can be asked whatever its kind, and turns it into
 * JSON and into a file label and back. The questions visit the content variant, one lambda per
 * kind. Encoding hands the kind's own encoder a callback that adds the amount and the request to
 * the same JSON; decoding tries the kinds in turn with the matching reader callback. The label is
 * a separate, lossy summary that can be read without the content.
 */
#include "PendingReceipt.h"

#include "SaleInvoicing.h"

#include "data/Money.h"
#include "data/storage/JsonText.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kAmount = QStringLiteral("amount");
const QString kRequest = QStringLiteral("caeRequest");
const QString kLabelTime = QStringLiteral("yyyyMMddHHmmss");

// Merges several lambdas into one visitor. std::visit needs a call for each alternative, so a kind
// added to the variant does not compile until each visit here handles it.
template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};

} // namespace

QString PendingReceipt::key() const
{
    return std::visit(
        Overloaded{[](const PreparedSale &p) { return p.sale.syncId.value_or(QString()); },
                   [](const Sale &s) { return invoicedSaleKey(s); },
                   [](const PendingCreditNote &n) { return n.noteSyncId; }},
        content);
}

// 0 stands for a sale whose type is not set. A credit note's type is read from its authorization,
// which must therefore carry it even before there is a CAE.
int PendingReceipt::receiptType() const
{
    return std::visit(
        Overloaded{[](const PreparedSale &p) { return int(p.sale.invoiceType.value_or(0)); },
                   [](const Sale &s) { return int(s.invoiceType.value_or(0)); },
                   [](const PendingCreditNote &n) { return int(n.authorization.invoiceType); }},
        content);
}

// A missing CAE and an empty one both count as not authorised.
bool PendingReceipt::isAuthorised() const
{
    return std::visit(
        Overloaded{[](const PreparedSale &p) { return !p.sale.cae.value_or(QString()).isEmpty(); },
                   [](const Sale &s) { return !s.cae.value_or(QString()).isEmpty(); },
                   [](const PendingCreditNote &n) { return !n.authorization.cae.isEmpty(); }},
        content);
}

void PendingReceipt::authorise(const ReceiptAuthorization &authorization)
{
    // Both sale kinds pass on the letter they already have, while a credit note's authorization is
    // replaced whole.
    std::visit(Overloaded{[&](PreparedSale &p) {
                              setFiscalFields(p.sale, p.sale.invoiceLetter.value_or(QString()),
                                              authorization);
                          },
                          [&](Sale &s) {
                              setFiscalFields(s, s.invoiceLetter.value_or(QString()),
                                              authorization);
                          },
                          [&](PendingCreditNote &n) { n.authorization = authorization; }},
               content);
}

ReceiptAuthorization PendingReceipt::authorisationOf(const CaeResult &result) const
{
    InvoiceAuthorization answer;
    answer.result = result;
    // The answer's point of sale wins over the one asked for: asked at 3 and answered from 5 gives
    // 5, an answer that names none gives 3, and 1 is left when there is no request either.
    answer.pointOfSale = result.pointOfSale.value_or(request ? request->fields.pointOfSale : 1);
    return receiptAuthorization(receiptType(), answer);
}

QString invoicedSaleKey(const Sale &sale)
{
    // A stored sale without syncId is still found again by its row: id 42 gives "venta-42".
    return sale.syncId.value_or(QStringLiteral("venta-%1").arg(sale.id));
}

QByteArray encodePendingReceipt(const PendingReceipt &receipt)
{
    const ExtraJsonMembers extra = [&receipt](JsonWriter &writer) {
        writer.key(kAmount);
        writer.number(receipt.amount);
        // Without a request the member is left out altogether, which decoding takes as no request
        // rather than as a damaged one.
        if (receipt.request) {
            writer.key(kRequest);
            writeSentCaeRequest(writer, *receipt.request);
        }
    };
    return std::visit(
        Overloaded{[&](const PreparedSale &p) { return encodePreparedSale(p, extra); },
                   [&](const Sale &s) { return encodeInvoicedSale(s, extra); },
                   [&](const PendingCreditNote &n) { return encodePendingCreditNote(n, extra); }},
        receipt.content);
}

std::optional<PendingReceipt> decodePendingReceipt(const QByteArray &content)
{
    std::optional<double> amount;
    std::optional<SentCaeRequest> request;
    // Tells a request that is there but cannot be read, which rejects the file, from one that is
    // absent, which is accepted.
    bool requestUnreadable = false;
    const ExtraJsonMemberReader extra = [&](const QString &key, JsonReader &reader) {
        if (key == kAmount)
            amount = reader.readNumber(0);
        else if (key == kRequest)
            requestUnreadable = !(request = readSentCaeRequest(reader));
        else
            return false;
        return true;
    };
    std::optional<PendingReceipt> receipt;
    // The first decoder that accepts the content decides the kind. A file without an amount falls
    // back to the sale's total, or to 0 for a credit note, which holds no total of its own.
    if (std::optional<PreparedSale> sale = decodePreparedSale(content, extra))
        receipt = PendingReceipt{*sale, amount.value_or(sale->sale.total), {}};
    else if (std::optional<Sale> invoiced = decodeInvoicedSale(content, extra))
        receipt = PendingReceipt{*invoiced, amount.value_or(invoiced->total), {}};
    else if (std::optional<PendingCreditNote> note = decodePendingCreditNote(content, extra))
        receipt = PendingReceipt{*note, amount.value_or(0), {}};
    // A file whose request cannot be read cannot tell what ARCA was asked.
    if (!receipt || requestUnreadable || receipt->key().isEmpty())
        return std::nullopt;
    receipt->request = request;
    return receipt;
}

QString receiptTypeName(int receiptType)
{
    switch (receiptType) {
    case 1:
        return QStringLiteral("Factura A");
    case 6:
        return QStringLiteral("Factura B");
    case 11:
        return QStringLiteral("Factura C");
    case 51:
        return QStringLiteral("Factura M");
    case 3:
        return QStringLiteral("Nota de Crédito A");
    case 8:
        return QStringLiteral("Nota de Crédito B");
    case 13:
        return QStringLiteral("Nota de Crédito C");
    case 53:
        return QStringLiteral("Nota de Crédito M");
    default:
        return QStringLiteral("Comprobante %1").arg(receiptType);
    }
}

QString labelText(const PendingReceipt &receipt, const QDateTime &savedAt)
{
    // Type 6 for -1234.50 saved on 5 March 2024 at 14:07:09 gives "20240305140709_6_123450". The
    // sign is dropped because a minus would break the digits-only form. Rounding matters: 0.29 *
    // 100 is slightly under 29 in a double, and truncating would record 28 cents.
    return QStringList{savedAt.toString(kLabelTime), QString::number(receipt.receiptType()),
                       QString::number(qint64(std::llround(std::fabs(receipt.amount) * 100)))}
        .join(QLatin1Char('_'));
}

// Reverses labelText except for the sign, so a credit note's amount comes back positive: "123450"
// reads as 1234.5. An empty label splits into one part and gives nothing.
std::optional<PendingReceiptLabel> parseLabelText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('_'));
    if (parts.size() != 3)
        return std::nullopt;
    bool typeRead = false;
    bool centsRead = false;
    PendingReceiptLabel label{QDateTime::fromString(parts[0], kLabelTime),
                              parts[1].toInt(&typeRead),
                              double(parts[2].toLongLong(&centsRead)) / 100};
    if (!label.savedAt.isValid() || !typeRead || !centsRead)
        return std::nullopt;
    return label;
}
