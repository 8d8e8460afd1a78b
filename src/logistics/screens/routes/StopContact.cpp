/*
 * Carries out the contact actions for a stop: phone call, WhatsApp notice and map search. Each
 * trims its input, stops with a snack bar when nothing usable is left, and otherwise opens a link
 * or a dialog. Callers get no result back.
 */
#include "StopContact.h"

#include "ClientNoticeDialog.h"
#include "logistics/RouteShare.h"

#include "partners/AddressSearchService.h"

#include "app/LinkOpener.h"
#include "ui/ModalDialog.h"
#include "ui/SnackBar.h"

namespace {

const QString kNoPhone = QStringLiteral("El cliente no tiene teléfono registrado");

} // namespace

QUrl telephoneLink(const QString &phone)
{
    QString dialled;
    // "(011) 5555-0100" becomes "tel:01155550100". Comparing with the ASCII range leaves out
    // digits of other scripts, which QChar::isDigit would accept.
    for (const QChar c : phone)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+'))
            dialled.append(c);
    return QUrl(QStringLiteral("tel:") + dialled);
}

void callClient(QWidget *screen, const QString &phone)
{
    const QString trimmed = phone.trimmed();
    if (trimmed.isEmpty()) {
        showSnackBar(screen, kNoPhone);
        return;
    }
    // The message shows the phone as written, not the reduced form used in the link.
    if (!LinkOpener::instance().open(telephoneLink(trimmed)))
        showSnackBar(screen, QStringLiteral("No se pudo iniciar la llamada a ") + trimmed,
                     SnackKind::Error);
}

void notifyClientOnTheWay(QWidget *screen, const QString &phone, const QString &name)
{
    const QString trimmed = phone.trimmed();
    if (trimmed.isEmpty()) {
        showSnackBar(screen, kNoPhone);
        return;
    }
    ModalDialog<ClientNoticeDialog> dialog(argentineWhatsAppNumber(trimmed), name, screen);
    dialog.exec();
}

void openStopInMaps(QWidget *screen, const QString &addressLine)
{
    const QString address = addressLine.trimmed();
    // The card's placeholder text counts as no address; otherwise it would be searched for as if
    // it were a place. The match is exact, including case.
    if (address.isEmpty() || address == QStringLiteral("Sin dirección")) {
        showSnackBar(screen, QStringLiteral("No hay dirección registrada"));
        return;
    }
    if (!LinkOpener::instance().open(mapsSearchLink(address)))
        showSnackBar(screen, QStringLiteral("No se pudo abrir el mapa."), SnackKind::Error);
}
