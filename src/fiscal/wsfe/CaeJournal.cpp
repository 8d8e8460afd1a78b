/*
 * Turns a sent CAE request into JSON and back, so that a later run can look for its receipt at
 * ARCA. Writer and reader share the key names and nothing else checks that they agree, so a
 * renamed key must change on both sides. The nested readers have no error return: they hand back
 * what they could read, and the outer reader decides at the end whether the whole is usable. Also
 * here are the comparison of two requests' numbering and the text shown when a request cannot be
 * kept.
 */
#include "CaeJournal.h"

#include "data/storage/JsonText.h"

namespace {

void writeAmounts(JsonWriter &w, const CaeAmounts &amounts)
{
    w.beginObject();
    w.key(QStringLiteral("total"));
    w.number(amounts.total);
    w.key(QStringLiteral("net"));
    w.number(amounts.net);
    w.key(QStringLiteral("vat"));
    w.number(amounts.vat);
    w.key(QStringLiteral("exempt"));
    w.number(amounts.exempt);
    w.key(QStringLiteral("vatLines"));
    // An empty list is still written as an array, which reads back as no VAT lines, the form of a
    // receipt that does not itemise VAT.
    w.beginArray();
    for (const AlicIva &line : amounts.vatLines) {
        w.beginObject();
        w.key(QStringLiteral("id"));
        w.integer(line.id);
        w.key(QStringLiteral("base"));
        w.number(line.base);
        w.key(QStringLiteral("vat"));
        w.number(line.vat);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

CaeAmounts readAmounts(JsonReader &r)
{
    CaeAmounts amounts;
    // Something other than an object leaves the amounts at zero; the caller asks the reader about
    // failure once it has gone through the whole request.
    if (!r.enterObject())
        return amounts;
    QString key;
    while (r.nextMember(key)) {
        if (key == QLatin1String("total"))
            amounts.total = r.readNumber(0);
        else if (key == QLatin1String("net"))
            amounts.net = r.readNumber(0);
        else if (key == QLatin1String("vat"))
            amounts.vat = r.readNumber(0);
        else if (key == QLatin1String("exempt"))
            amounts.exempt = r.readNumber(0);
        else if (key == QLatin1String("vatLines") && r.enterArray()) {
            // Lines are appended in stored order, so a request read back lists its VAT lines as
            // they were sent. A vatLines member that is no array goes to the skip below instead.
            while (r.nextElement()) {
                AlicIva line;
                if (r.enterObject()) {
                    QString member;
                    while (r.nextMember(member)) {
                        if (member == QLatin1String("id"))
                            line.id = int(r.readInteger(0));
                        else if (member == QLatin1String("base"))
                            line.base = r.readNumber(0);
                        else if (member == QLatin1String("vat"))
                            line.vat = r.readNumber(0);
                        else
                            r.skip();
                    }
                }
                amounts.vatLines.append(line);
            }
        } else {
            // The value of an unknown key has to be consumed too, or the reader would not stand at
            // the next key. It also lets a text with additional members be read.
            r.skip();
        }
    }
    return amounts;
}

AssociatedReceipt readAssociated(JsonReader &r)
{
    AssociatedReceipt associated;
    if (!r.enterObject())
        return associated;
    QString key;
    while (r.nextMember(key)) {
        if (key == QLatin1String("type"))
            associated.type = int(r.readInteger(0));
        else if (key == QLatin1String("pointOfSale"))
            associated.pointOfSale = r.readInteger(0);
        else if (key == QLatin1String("number"))
            associated.number = r.readInteger(0);
        else
            r.skip();
    }
    return associated;
}

} // namespace

bool SentCaeRequest::sameNumbering(const SentCaeRequest &other) const
{
    // The number itself is left out on purpose of the key: requests for 41 and 42 at one point of
    // sale match, while the same number in testing and in production does not.
    return production == other.production && cuit == other.cuit
           && fields.receiptType == other.fields.receiptType
           && fields.pointOfSale == other.fields.pointOfSale;
}

void writeSentCaeRequest(JsonWriter &w, const SentCaeRequest &request)
{
    const CaeRequestFields &f = request.fields;
    // These helpers pair each key with its value, so a key cannot be written without one. The keys
    // are plain ASCII, which Latin-1 covers.
    const auto integer = [&w](const char *key, qint64 value) {
        w.key(QString::fromLatin1(key));
        w.integer(value);
    };
    const auto text = [&w](const char *key, const QString &value) {
        w.key(QString::fromLatin1(key));
        w.string(value);
    };
    w.beginObject();
    w.key(QStringLiteral("production"));
    w.boolean(request.production);
    text("cuit", request.cuit);
    integer("pointOfSale", f.pointOfSale);
    integer("receiptType", f.receiptType);
    integer("number", f.number);
    text("date", f.date);
    integer("documentType", f.receiver.type);
    text("documentNumber", f.receiver.number);
    integer("receiverConditionId", f.receiverConditionId);
    w.key(QStringLiteral("amounts"));
    writeAmounts(w, f.amounts);
    // The key is written only for a request that refers to another receipt; its absence reads back
    // as an empty optional, and the rebuilt request has no associated receipt either.
    if (f.associated) {
        w.key(QStringLiteral("associated"));
        w.beginObject();
        integer("type", f.associated->type);
        integer("pointOfSale", f.associated->pointOfSale);
        integer("number", f.associated->number);
        w.endObject();
    }
    // Whole microseconds since the epoch bring back the same instant whatever the computer's time
    // zone is when the text is read.
    integer("sentOnArcaClock", request.sentOnArcaClock.microsecondsSinceEpoch());
    w.endObject();
}

std::optional<SentCaeRequest> readSentCaeRequest(JsonReader &r)
{
    if (!r.enterObject())
        return std::nullopt;
    SentCaeRequest request;
    CaeRequestFields &f = request.fields;
    // Tells a missing moment from a stored 0. Without the moment there would be no lower limit for
    // the receipts that can be this request's.
    bool sent = false;
    QString key;
    while (r.nextMember(key)) {
        if (key == QLatin1String("production"))
            request.production = r.readBool(false);
        else if (key == QLatin1String("cuit"))
            request.cuit = r.readString();
        else if (key == QLatin1String("pointOfSale"))
            f.pointOfSale = r.readInteger(0);
        else if (key == QLatin1String("receiptType"))
            f.receiptType = int(r.readInteger(0));
        else if (key == QLatin1String("number"))
            f.number = r.readInteger(0);
        else if (key == QLatin1String("date"))
            f.date = r.readString();
        else if (key == QLatin1String("documentType"))
            f.receiver.type = int(r.readInteger(99));
        else if (key == QLatin1String("documentNumber"))
            f.receiver.number = r.readString();
        else if (key == QLatin1String("receiverConditionId"))
            f.receiverConditionId = int(r.readInteger(5));
        else if (key == QLatin1String("amounts"))
            f.amounts = readAmounts(r);
        else if (key == QLatin1String("associated"))
            f.associated = readAssociated(r);
        else if (key == QLatin1String("sentOnArcaClock")) {
            request.sentOnArcaClock = DateTime::fromMicrosecondsSinceEpoch(r.readInteger(0));
            sent = true;
        } else {
            r.skip();
        }
    }
    // The number and receipt type start at 0, so a text without them ends here, as does one whose
    // reading failed. ARCA could not be asked for a receipt without its type, point of sale and
    // number.
    if (r.failed() || !sent || f.number <= 0 || f.receiptType <= 0 || f.pointOfSale <= 0)
        return std::nullopt;
    return request;
}

QString localBackupRefusal(const QString &reason)
{
    // The reason lands inside the parentheses, so it should be a short phrase without a closing
    // full stop.
    return QStringLiteral(
               "No se puede facturar: no se pudo guardar el respaldo local del comprobante (%1).")
        .arg(reason);
}
