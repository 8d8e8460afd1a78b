#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// WhatsApp's click-to-chat link: https, the installation's click-to-chat host, "/" and the
// phone's digits (none: the recipient is chosen in WhatsApp), then "?text=" and the text as
// one URI component; without text there is no query. Opened through LinkOpener.
QUrl whatsAppLink(const QString &phone, const QString &text);

// The text percent-encoded over UTF-8 as one URI component: ASCII letters, digits, "-", "_",
// "." and "~" stay as they are, every other byte becomes "%" and two upper-case hex digits.
QByteArray uriComponent(const QString &text);
