#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// A message to a client by WhatsApp under a title: the number and the message, both editable.
// "Abrir en WhatsApp" opens the click-to-chat link through LinkOpener; when it cannot be
// opened the message itself goes to the clipboard and "Copiado al portapapeles" is shown.
// Either way the dialog closes.
class WhatsAppMessageDialog : public QDialog
{
    Q_OBJECT

public:
    WhatsAppMessageDialog(const QString &title, const QString &phone, const QString &message,
                          QWidget *parent = nullptr);

    QString phone() const;
    QString message() const;

private:
    void send();

    QLineEdit *m_phone;
    QPlainTextEdit *m_message;
};

// Opens WhatsApp's click-to-chat link for the phone's digits and the message, or copies the
// message and tells so in the context's window; whether the link was opened.
bool openWhatsAppLink(QWidget *context, const QString &phone, const QString &message);
