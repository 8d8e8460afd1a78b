/*
 * Creates two plain building blocks for dialogs: a pane that scrolls only vertically and a
 * one-pixel vertical divider. Both are owned by the parent passed in.
 */
#include "DialogPanes.h"

#include <QFrame>
#include <QScrollArea>

QScrollArea *verticalScrollPane(const QString &objectName, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(objectName);
    // The content follows the pane's width, which matters because the horizontal scroll bar is
    // turned off below.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

QFrame *paneDivider(QWidget *parent)
{
    auto *divider = new QFrame(parent);
    divider->setFixedWidth(1);
    // A dynamic property that a style sheet can select on.
    divider->setProperty("divider", true);
    divider->setAttribute(Qt::WA_StyledBackground);
    return divider;
}
