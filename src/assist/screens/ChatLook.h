#pragma once

#include "ui/Icons.h"

#include <QColor>
#include <QString>

// The colours and icons by which the chat hub tells statuses and channels apart.

// Orange while waiting, green in attention, grey closed, blue for the bot and the rest.
QColor chatStatusColor(const QString &status);
// A chat bubble for "whatsapp", a camera for "instagram", a send arrow for "telegram", a
// shopping bag for "meli", a globe for the rest (in any case).
IconKind chatChannelIcon(const QString &channel);

class QPushButton;

// A checkable rounded chip in the colour: outlined, filled lightly and bold while checked.
void styleChatChip(QPushButton *chip, const QColor &color);
