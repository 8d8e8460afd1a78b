#pragma once

#include "data/storage/DateTime.h"

#include <QString>

// A WSAA login ticket for the service "wsfe".
struct WsaaTicket
{
    QString token;
    QString sign;
    DateTime expirationTime;
};

// True while the present moment lies before the ticket's expiration minus 10 minutes.
bool isTicketValid(const WsaaTicket &ticket);
