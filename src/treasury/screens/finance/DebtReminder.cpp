/*
 * Fills the WhatsApp message dialog with a payment reminder for one client and runs it modally
 * over the calling tab.
 */
#include "DebtReminder.h"

#include "app/TextFormat.h"
#include "data/Money.h"
#include "ui/ModalDialog.h"

QString debtReminderMessage(const Client &client)
{
    return QStringLiteral("Hola ") + client.name
           + QStringLiteral(
               "! Le escribimos de nuestro comercio para recordarle que mantiene un saldo pendiente de $")
           + formatFixed(client.balance)
           + QStringLiteral(". Quedamos a su disposición para coordinar el pago. Muchas gracias!");
}

// A client without a phone gets an empty number, because value_or() supplies an empty string
// before digitsOnly() sees it.
DebtReminderDialog::DebtReminderDialog(const Client &client, QWidget *parent)
    : WhatsAppMessageDialog(QStringLiteral("Enviar Recordatorio por WhatsApp"),
                            digitsOnly(client.phone.value_or(QString())),
                            debtReminderMessage(client), parent)
{
    setObjectName(QStringLiteral("debtReminderDialog"));
}

void showDebtReminderDialog(QWidget *tab, const Client &client)
{
    ModalDialog<DebtReminderDialog> dialog(client, tab);
    dialog.exec();
}
