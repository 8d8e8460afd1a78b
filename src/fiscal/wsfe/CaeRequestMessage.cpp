/*
 * Builds the body of a FECAESolicitar call for exactly one receipt from fields that were worked
 * out beforehand; nothing is calculated here. The shared request builder supplies what surrounds
 * the body and the credentials, and the callback adds the header, the detail and the optional
 * blocks. The elements follow the sequence of ARCA's schema, so a new one has to go in at its
 * place there.
 */
#include "CaeRequestMessage.h"

#include "data/Money.h"

#include <QXmlStreamWriter>

namespace {

void writeAmount(QXmlStreamWriter &xml, const QString &name, double value)
{
    // Amounts leave with two decimals, although a VAT line may hold four: a base of 100.1234 is
    // sent as 100.12.
    writeArElement(xml, name, formatFixed(value, 2));
}

void writeNumber(QXmlStreamWriter &xml, const QString &name, qint64 value)
{
    writeArElement(xml, name, QString::number(value));
}

} // namespace

QByteArray buildCaeRequest(const WsfeAuth &auth, const CaeRequestFields &fields)
{
    return buildWsfeRequest(QStringLiteral("FECAESolicitar"), auth, [&fields](QXmlStreamWriter &xml) {
        const CaeAmounts &amounts = fields.amounts;
        xml.writeStartElement(QStringLiteral("ar:FeCAEReq"));
        xml.writeStartElement(QStringLiteral("ar:FeCabReq"));
        // One record, matching the single FECAEDetRequest below, where CbteDesde and CbteHasta
        // carry the same number.
        writeNumber(xml, QStringLiteral("CantReg"), 1);
        writeNumber(xml, QStringLiteral("PtoVta"), fields.pointOfSale);
        writeNumber(xml, QStringLiteral("CbteTipo"), fields.receiptType);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("ar:FeDetReq"));
        xml.writeStartElement(QStringLiteral("ar:FECAEDetRequest"));
        writeNumber(xml, QStringLiteral("Concepto"), 1);
        writeNumber(xml, QStringLiteral("DocTipo"), fields.receiver.type);
        writeArElement(xml, QStringLiteral("DocNro"), fields.receiver.number);
        writeNumber(xml, QStringLiteral("CbteDesde"), fields.number);
        writeNumber(xml, QStringLiteral("CbteHasta"), fields.number);
        writeArElement(xml, QStringLiteral("CbteFch"), fields.date);
        writeAmount(xml, QStringLiteral("ImpTotal"), amounts.total);
        // This and ImpTrib are fixed at zero, so the total has to be made up of net, exempt and
        // VAT alone.
        writeAmount(xml, QStringLiteral("ImpTotConc"), 0);
        writeAmount(xml, QStringLiteral("ImpNeto"), amounts.net);
        writeAmount(xml, QStringLiteral("ImpOpEx"), amounts.exempt);
        writeAmount(xml, QStringLiteral("ImpTrib"), 0);
        writeAmount(xml, QStringLiteral("ImpIVA"), amounts.vat);
        writeArElement(xml, QStringLiteral("MonId"), QStringLiteral("PES"));
        writeNumber(xml, QStringLiteral("MonCotiz"), 1);
        writeNumber(xml, QStringLiteral("CondicionIVAReceptorId"), fields.receiverConditionId);
        // Written for a receipt that refers to another, such as a note; otherwise the whole block
        // is absent, not empty.
        if (fields.associated) {
            xml.writeStartElement(QStringLiteral("ar:CbtesAsoc"));
            xml.writeStartElement(QStringLiteral("ar:CbteAsoc"));
            writeNumber(xml, QStringLiteral("Tipo"), fields.associated->type);
            writeNumber(xml, QStringLiteral("PtoVta"), fields.associated->pointOfSale);
            writeNumber(xml, QStringLiteral("Nro"), fields.associated->number);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        // There are no lines for a type that does not itemise VAT or a receipt that is wholly
        // exempt, and then the block is left out.
        if (!amounts.vatLines.isEmpty()) {
            xml.writeStartElement(QStringLiteral("ar:Iva"));
            for (const AlicIva &line : amounts.vatLines) {
                xml.writeStartElement(QStringLiteral("ar:AlicIva"));
                writeNumber(xml, QStringLiteral("Id"), line.id);
                writeAmount(xml, QStringLiteral("BaseImp"), line.base);
                writeAmount(xml, QStringLiteral("Importe"), line.vat);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        // Closes FECAEDetRequest, FeDetReq and FeCAEReq, in that order; the optional blocks above
        // must have closed their own elements by now.
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}
