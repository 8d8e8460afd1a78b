/*
 * Writes the two XML messages of a WSAA login and reads the ticket out of the answer. The output
 * of buildLoginTicketRequest is signed first, and the signature then goes into the envelope made
 * by buildLoginCmsRequest. parseLoginCmsAnswer unwraps the reply and throws ArcaFailure unless
 * token, sign and expiration are all there, so a returned ticket is complete.
 */
#include "WsaaMessages.h"

#include "fiscal/ArcaFailure.h"
#include "fiscal/ArcaFormat.h"
#include "fiscal/XmlDocument.h"

#include <QXmlStreamWriter>

namespace {

constexpr qint64 kMicrosecondsPerMinute = 60LL * 1000 * 1000;

// An element that is missing and one that holds only blanks fail alike, with its name in the
// message.
QString requiredText(const XmlDocument &ticket, const QString &name)
{
    const auto text = ticket.textOf(name);
    if (!text || text->trimmed().isEmpty())
        throw ArcaFailure(QStringLiteral("El ticket de acceso de WSAA no trae %1.").arg(name));
    return text->trimmed();
}

} // namespace

QByteArray buildLoginTicketRequest(const DateTime &now)
{
    // Whole seconds: 1700000000123456 microseconds give 1700000000. Two requests made within the
    // same second carry the same number.
    const qint64 uniqueId = now.microsecondsSinceEpoch() / (1000 * 1000);
    QByteArray tra;
    QXmlStreamWriter xml(&tra);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("loginTicketRequest"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("header"));
    xml.writeTextElement(QStringLiteral("uniqueId"), QString::number(uniqueId));
    // Dated five minutes back so that a local clock running slightly fast does not give a time
    // still in the future for WSAA. At 12:00 the request says 11:55, and it expires at 00:00,
    // twelve hours after now.
    xml.writeTextElement(QStringLiteral("generationTime"), isoUtc(now.addMicroseconds(-5 * kMicrosecondsPerMinute)));
    xml.writeTextElement(QStringLiteral("expirationTime"), isoUtc(now.addMicroseconds(12 * 60 * kMicrosecondsPerMinute)));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("service"), QStringLiteral("wsfe"));
    // Also closes the root element, which is still open here.
    xml.writeEndDocument();
    return tra.trimmed();
}

QByteArray buildLoginCmsRequest(const QByteArray &cmsSignature)
{
    QByteArray request;
    QXmlStreamWriter xml(&request);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("soapenv:Envelope"));
    // The prefixes are written by hand as part of the names, so these two declarations must match
    // the ones used in the elements below.
    xml.writeAttribute(QStringLiteral("xmlns:soapenv"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    xml.writeAttribute(QStringLiteral("xmlns:wsaa"), QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov"));
    xml.writeEmptyElement(QStringLiteral("soapenv:Header"));
    xml.writeStartElement(QStringLiteral("soapenv:Body"));
    xml.writeStartElement(QStringLiteral("wsaa:loginCms"));
    // The signature is binary and XML text cannot carry raw bytes, hence Base64.
    xml.writeTextElement(QStringLiteral("wsaa:in0"), QString::fromLatin1(cmsSignature.toBase64()));
    xml.writeEndDocument();
    return request.trimmed();
}

// The answer is XML within XML: the text of loginCmsReturn is itself a document holding the
// ticket, so two parses are needed, each with its own error text.
WsaaTicket parseLoginCmsAnswer(const QByteArray &body)
{
    const auto answer = XmlDocument::parse(body);
    if (!answer)
        throw ArcaFailure(QStringLiteral("WSAA devolvió una respuesta que no es XML."));
    const auto inner = answer->textOf(QStringLiteral("loginCmsReturn"));
    if (!inner)
        throw ArcaFailure(QStringLiteral("Respuesta inválida de WSAA."));
    const auto ticket = XmlDocument::parse(*inner);
    if (!ticket)
        throw ArcaFailure(QStringLiteral("El ticket de acceso de WSAA no es XML."));
    const QString token = requiredText(*ticket, QStringLiteral("token"));
    const QString sign = requiredText(*ticket, QStringLiteral("sign"));
    const auto expiration = DateTime::parseIso(requiredText(*ticket, QStringLiteral("expirationTime")));
    if (!expiration)
        throw ArcaFailure(QStringLiteral("El ticket de acceso de WSAA trae una fecha de vencimiento ilegible."));
    return WsaaTicket{token, sign, *expiration};
}
