#pragma once

#include <QString>

class QWidget;

// Opens WhatsApp's chat with the phone's digits and the text through LinkOpener; when no
// application takes the link, the text goes to the clipboard. The screen, when given, tells
// which of the two happened.
bool openWhatsAppChat(QWidget *screen, const QString &phone, const QString &text);
