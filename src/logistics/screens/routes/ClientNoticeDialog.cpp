/*
 * Puts the client's name into a fixed notice and passes it with the title and number to the
 * WhatsAppMessageDialog base, adding just its own object name.
 */
#include "ClientNoticeDialog.h"

QString clientNoticeMessage(const QString &name)
{
    return QStringLiteral("¡Hola ") + name
           + QStringLiteral("! Te avisamos que el chofer ya está en camino a tu domicilio con tu "
                            "pedido.");
}

ClientNoticeDialog::ClientNoticeDialog(const QString &number, const QString &name, QWidget *parent)
    : WhatsAppMessageDialog(QStringLiteral("Avisar Cliente por WhatsApp"), number,
                            clientNoticeMessage(name), parent)
{
    setObjectName(QStringLiteral("clientNoticeDialog"));
}
