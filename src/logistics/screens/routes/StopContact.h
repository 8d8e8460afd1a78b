#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The stop card's contact buttons, each telling over the screen what it could not do.

// "tel:" and the phone's digits and "+".
QUrl telephoneLink(const QString &phone);
// Calls the phone (trimmed); without one "El cliente no tiene teléfono registrado", and a call
// that cannot start "No se pudo iniciar la llamada a " and the phone.
void callClient(QWidget *screen, const QString &phone);
// Offers the notice that the driver is on the way to the phone's WhatsApp number, greeting
// the name; without a phone "El cliente no tiene teléfono registrado".
void notifyClientOnTheWay(QWidget *screen, const QString &phone, const QString &name);
// Searches the card's address line in the maps; "Sin dirección" or nothing is "No hay
// dirección registrada", a map that cannot open red "No se pudo abrir el mapa.".
void openStopInMaps(QWidget *screen, const QString &addressLine);
