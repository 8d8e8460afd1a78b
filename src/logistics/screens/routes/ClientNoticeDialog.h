#pragma once

#include "treasury/screens/finance/WhatsAppMessageDialog.h"

// The notice that the driver is on the way: "¡Hola " + name + "! Te avisamos que el chofer ya
// está en camino a tu domicilio con tu pedido.".
QString clientNoticeMessage(const QString &name);

// "Avisar Cliente por WhatsApp": the client's WhatsApp number and the notice.
class ClientNoticeDialog final : public WhatsAppMessageDialog
{
    Q_OBJECT

public:
    ClientNoticeDialog(const QString &number, const QString &name, QWidget *parent = nullptr);
};
