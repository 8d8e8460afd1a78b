#pragma once

#include "fiscal/SoapHttp.h"
#include "fiscal/XmlDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QXmlStreamWriter;

// The credentials every WSFE operation carries.
struct WsfeAuth
{
    QString token;
    QString sign;
    QString cuit;
};

// Writes an operation's elements after its ar:Auth.
using WsfeParameters = std::function<void(QXmlStreamWriter &)>;

// The SOAP request of a WSFE operation: ar:<operation> holding ar:Auth and the parameters.
// Every value is XML-escaped.
QByteArray buildWsfeRequest(const QString &operation, const WsfeAuth &auth, const WsfeParameters &parameters = {});
QByteArray wsfeSoapAction(const QString &operation);
// Writes <ar:name>value</ar:name>.
void writeArElement(QXmlStreamWriter &xml, const QString &name, const QString &value);

// ARCA's error code (or the HTTP status when the answer failed as a whole) and message.
struct ArcaError
{
    int code = 0;
    QString message;
};

// A WSFE answer: a document, a document with ARCA's first Err, or an error without document
// (status 500 or more, or an answer that is not XML).
struct WsfeResponse
{
    std::optional<XmlDocument> document;
    std::optional<ArcaError> error;
    std::optional<qint64> arcaClockOffsetUs; // as HttpAnswer::serverClockOffsetUs
};

WsfeResponse readWsfeAnswer(const HttpAnswer &answer);

// One entry of ARCA's Err, Obs or Evt lists.
struct ArcaMessage
{
    QString code;
    QString message;
};

// The three message lists of an answer, kept apart: errors and observations refuse or
// qualify the request, events are ARCA's notices.
struct ArcaMessages
{
    QList<ArcaMessage> errors;
    QList<ArcaMessage> observations;
    QList<ArcaMessage> events;

    bool hasCode(int code) const;
};

ArcaMessages readArcaMessages(const XmlDocument &answer);

// ARCA's errors, then observations, as "[code] message", then "SOAP Fault: " and the fault
// text, joined with " | "; empty when there is nothing to report.
QString collectArcaMessages(const XmlDocument &answer);
