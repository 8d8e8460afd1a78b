#pragma once

#include "data/Client.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// The reminder's starting message: "Hola " + name + "! Le escribimos de nuestro comercio …" with
// the balance written with two decimals.
QString debtReminderMessage(const Client &client);

// "Enviar Recordatorio por WhatsApp": the phone (the client's digits to start with) and the
// message, both editable. "Abrir en WhatsApp" opens the click-to-chat link through LinkOpener;
// when it cannot be opened the message itself goes to the clipboard and "Copiado al
// portapapeles" is shown. Either way the dialog closes.
class DebtReminderDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit DebtReminderDialog(const Client &client, QWidget *parent = nullptr);

    QString phone() const;
    QString message() const;

private:
    void send();

    QLineEdit *m_phone;
    QPlainTextEdit *m_message;
};

// Shows the reminder for the client over the tab and waits until it closes.
void showDebtReminderDialog(QWidget *tab, const Client &client);
// Opens WhatsApp's click-to-chat link for the phone's digits and the message, or copies the
// message and tells so in the context's window; whether the link was opened.
bool openWhatsAppLink(QWidget *context, const QString &phone, const QString &message);
