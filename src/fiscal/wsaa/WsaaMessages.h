#pragma once

#include "WsaaTicket.h"

#include "data/storage/DateTime.h"

#include <QByteArray>

// The login ticket request (TRA) for the service "wsfe", generated at the given moment.
QByteArray buildLoginTicketRequest(const DateTime &now);

// The SOAP request of WSAA's loginCms carrying the DER-encoded CMS signature.
QByteArray buildLoginCmsRequest(const QByteArray &cmsSignature);

// The ticket inside a loginCms answer. Raises ArcaFailure when the answer holds none.
WsaaTicket parseLoginCmsAnswer(const QByteArray &body);
