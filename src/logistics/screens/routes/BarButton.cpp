/*
 * Gives top bar buttons one look: a 24 pixel themed icon, flat until hovered; the bar owns the
 * button.
 */
#include "BarButton.h"

#include <QToolButton>

QToolButton *barButton(IconKind icon, const QString &name, const QString &hint, QWidget *bar)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(themedIcon(icon, IconTone::BarIcons));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}
