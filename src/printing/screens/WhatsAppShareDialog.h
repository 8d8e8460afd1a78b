#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPlainTextEdit;

// "Compartir Comprobante por WhatsApp": the client's number and the receipt as an editable
// message, copied, sent through WhatsApp's click-to-chat link, or replaced by the PDF.
class WhatsAppShareDialog final : public QDialog
{
    Q_OBJECT

public:
    WhatsAppShareDialog(QWidget *parent, const QString &phone, const BusinessProfile &settings,
                        const Sale &sale, bool exchangeTicket);

    QString phone() const;
    QString message() const;

    // "Abrir en WhatsApp": opens the link of the number's digits and the message; when no
    // application takes it, the message goes to the clipboard and the user is told so.
    void openWhatsApp();
    // "Copiar Texto".
    void copyText();
    // "Compartir PDF": closes, then shares the receipt PDF.
    void sharePdf();

private:
    QPointer<QWidget> m_screen;
    BusinessProfile m_settings;
    Sale m_sale;
    QLineEdit *m_phone;
    QPlainTextEdit *m_message;
};

// Opens the dialog modally over parent and completes when it has closed. phone is the number
// to start from (the client's phone, or empty).
QCoro::Task<> showWhatsAppShareDialog(QWidget *parent, QString phone, BusinessProfile settings,
                                      Sale sale, bool exchangeTicket = false);
