/*
 * Adds the version line and a closing stretch when the content has a vertical box layout, then
 * hands the content to a scroll area that fills the tab.
 */
#include "ScrollingTab.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

void fillScrollingTab(QWidget *tab, QWidget *content)
{
    if (auto *column = qobject_cast<QVBoxLayout *>(content->layout())) {
        column->addWidget(new QLabel(QStringLiteral("Brenvol Vendrix v1.0.22"), content));
        column->addStretch(1);
    }
    auto *scroll = new QScrollArea(tab);
    // The scroll area becomes the owner of the content here.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}
