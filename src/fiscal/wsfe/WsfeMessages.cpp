/*
 * Builds the SOAP envelope of a WSFE operation and turns the HTTP answer back into a document, an
 * error or both. readWsfeAnswer looks only at the first Err, to decide whether the call failed,
 * while readArcaMessages and collectArcaMessages go through the full lists of the same document.
 * The functions share no state beyond the namespace, which serves both the envelope and the SOAP
 * action.
 */
#include "WsfeMessages.h"

#include <QXmlStreamWriter>

namespace {

const QString kWsfeNamespace = QStringLiteral("http://ar.gov.afip.dif.FEV1/");

QList<ArcaMessage> readList(const XmlDocument &answer, const QString &name)
{
    QList<ArcaMessage> messages;
    for (const XmlElement *entry : answer.findAll(name)) {
        messages.append({entry->textOf(QStringLiteral("Code")).value_or(QString()).trimmed(),
                         entry->textOf(QStringLiteral("Msg")).value_or(QString()).trimmed()});
    }
    return messages;
}

// An entry without a code is its message alone, one without a message is just "[501]", and one
// with neither is left out.
void appendEntries(QStringList &entries, const QList<ArcaMessage> &messages)
{
    for (const ArcaMessage &message : messages) {
        const QString entry = message.code.isEmpty()
            ? message.message
            : (QStringLiteral("[") + message.code + QStringLiteral("] ") + message.message).trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
    }
}

WsfeResponse readWsfeBody(const HttpAnswer &answer)
{
    // Checked before parsing, so the body of a 500 answer is not interpreted here even when it is
    // a SOAP fault.
    if (answer.status >= 500)
        return {std::nullopt, ArcaError{answer.status, QStringLiteral("ARCA no responde momentáneamente. Reintentá en unos minutos.")}, std::nullopt};
    auto document = XmlDocument::parse(answer.body);
    if (!document)
        return {std::nullopt, ArcaError{answer.status, QStringLiteral("ARCA devolvió una respuesta inesperada. Reintentá en unos minutos.")}, std::nullopt};
    const XmlElement *err = document->find(QStringLiteral("Err"));
    if (!err)
        return {std::move(document), std::nullopt, std::nullopt};
    bool isNumber = false;
    const int code = err->textOf(QStringLiteral("Code")).value_or(QString()).trimmed().toInt(&isNumber);
    // An Err whose code is absent, not numeric or 0 is not taken as a failure, and the document
    // goes on to the caller as a normal answer.
    if (!isNumber || code == 0)
        return {std::move(document), std::nullopt, std::nullopt};
    QString message = err->textOf(QStringLiteral("Msg")).value_or(QString());
    if (message.isEmpty())
        message = QStringLiteral("Error de ARCA (%1).").arg(code);
    // The document travels with the error so that a caller can still read the other messages.
    // Callers may rely on this: a response without an error has a document.
    return {std::move(document), ArcaError{code, message}, std::nullopt};
}

} // namespace

QByteArray buildWsfeRequest(const QString &operation, const WsfeAuth &auth, const WsfeParameters &parameters)
{
    QByteArray request;
    QXmlStreamWriter xml(&request);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("soap:Envelope"));
    xml.writeAttribute(QStringLiteral("xmlns:soap"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    xml.writeAttribute(QStringLiteral("xmlns:ar"), kWsfeNamespace);
    xml.writeStartElement(QStringLiteral("soap:Body"));
    xml.writeStartElement(QStringLiteral("ar:") + operation);
    xml.writeStartElement(QStringLiteral("ar:Auth"));
    writeArElement(xml, QStringLiteral("Token"), auth.token);
    writeArElement(xml, QStringLiteral("Sign"), auth.sign);
    writeArElement(xml, QStringLiteral("Cuit"), auth.cuit);
    // Auth is closed before the parameters are written, which makes them its siblings inside the
    // operation element.
    xml.writeEndElement();
    // An empty std::function tests false, so an operation without parameters sends only Auth.
    if (parameters)
        parameters(xml);
    // Also closes the operation, Body and Envelope elements still open.
    xml.writeEndDocument();
    return request.trimmed();
}

QByteArray wsfeSoapAction(const QString &operation)
{
    return (kWsfeNamespace + operation).toUtf8();
}

void writeArElement(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeTextElement(QStringLiteral("ar:") + name, value);
}

WsfeResponse readWsfeAnswer(const HttpAnswer &answer)
{
    WsfeResponse response = readWsfeBody(answer);
    // Set here once for every outcome, so failed answers carry the clock offset too.
    response.arcaClockOffsetUs = answer.serverClockOffsetUs;
    return response;
}

// Codes are compared as text and events are not searched, so a notice with the same code does not
// count.
bool ArcaMessages::hasCode(int code) const
{
    const QString wanted = QString::number(code);
    for (const auto *list : {&errors, &observations}) {
        for (const ArcaMessage &message : *list) {
            if (message.code == wanted)
                return true;
        }
    }
    return false;
}

ArcaMessages readArcaMessages(const XmlDocument &answer)
{
    return {readList(answer, QStringLiteral("Err")), readList(answer, QStringLiteral("Obs")),
            readList(answer, QStringLiteral("Evt"))};
}

// Events are left out: they are notices and would read as reasons for a refusal.
QString collectArcaMessages(const XmlDocument &answer)
{
    const ArcaMessages messages = readArcaMessages(answer);
    QStringList entries;
    appendEntries(entries, messages.errors);
    appendEntries(entries, messages.observations);
    const QString fault = answer.textOf(QStringLiteral("faultstring")).value_or(QString()).trimmed();
    if (!fault.isEmpty())
        entries.append(QStringLiteral("SOAP Fault: ") + fault);
    return entries.join(QStringLiteral(" | "));
}
