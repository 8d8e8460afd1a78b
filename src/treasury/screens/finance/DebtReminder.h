#pragma once

#include "WhatsAppMessageDialog.h"

#include "data/Client.h"

// The reminder's starting message: "Hola " + name + "! Le escribimos de nuestro comercio …" with
// the balance written with two decimals.
QString debtReminderMessage(const Client &client);

// "Enviar Recordatorio por WhatsApp": the client's phone digits and the reminder's message.
class DebtReminderDialog final : public WhatsAppMessageDialog
{
    Q_OBJECT

public:
    explicit DebtReminderDialog(const Client &client, QWidget *parent = nullptr);
};

// Shows the reminder for the client over the tab and waits until it closes.
void showDebtReminderDialog(QWidget *tab, const Client &client);
