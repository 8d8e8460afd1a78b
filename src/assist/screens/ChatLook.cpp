/*
 * Gives chat statuses and channels their colour and icon, and the chips their common style, so
 * that the screens look alike.
 */
#include "ChatLook.h"

#include "ui/ThemeStyle.h"

#include <QPushButton>

// Statuses match exactly, case included; "bot" and unknown values fall through to the blue at the
// end.
QColor chatStatusColor(const QString &status)
{
    if (status == QLatin1String("esperando_humano"))
        return QColor(0xFB8C00);
    if (status == QLatin1String("humano"))
        return QColor(0x43A047);
    if (status == QLatin1String("cerrada"))
        return QColor(0x9E9E9E);
    return QColor(0x1E88E5);
}

IconKind chatChannelIcon(const QString &channel)
{
    // Channels ignore case, so "WhatsApp" and "whatsapp" get the same icon; others get the globe.
    const QString name = channel.toLower();
    if (name == QLatin1String("whatsapp"))
        return IconKind::ChatBubble;
    if (name == QLatin1String("instagram"))
        return IconKind::Camera;
    if (name == QLatin1String("telegram"))
        return IconKind::Send;
    if (name == QLatin1String("meli"))
        return IconKind::ShoppingBag;
    return IconKind::Globe;
}

void styleChatChip(QPushButton *chip, const QColor &color)
{
    // Needed for the :checked rule below, which fills the chosen chip.
    chip->setCheckable(true);
    chip->setAutoDefault(false);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(
        QStringLiteral(
            "QPushButton { border: 1px solid %1; border-radius: 14px; padding: 5px 14px; "
            "background: transparent; }"
            "QPushButton:checked { background: %2; font-weight: bold; }")
            .arg(cssColor(withOpacity(color, 0.6)), cssColor(withOpacity(color, 0.22))));
}
