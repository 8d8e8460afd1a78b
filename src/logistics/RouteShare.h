#pragma once

#include "data/Client.h"
#include "data/Sale.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The WhatsApp number of an Argentine phone: its digits; those starting with "54" as they
// are, others without a leading "0" and then a leading "15", after "549".
QString argentineWhatsAppNumber(const QString &phone);

// The directions through the addresses in order, on the host of the installation's maps
// search: "/maps/dir" and, per address, "/" and the address as one URI component.
QUrl routeDirectionsLink(const QStringList &addresses);

// What a route sheet shares with its driver: the numbered stops that have an address, and
// the directions link through them.
struct RouteShare
{
    QString text;
    QUrl link;
};

// The share of the stops in order; stops without a loaded client or address are left out and
// take no number. None when no stop has an address.
std::optional<RouteShare> buildRouteShareText(const QList<Sale> &stops,
                                              const QHash<qint64, Client> &clients);
