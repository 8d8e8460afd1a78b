/*
 * Opens a widget as its own top-level window that deletes itself on close and then reports back.
 */
#include "PushedPage.h"

#include <QWidget>

void pushPage(QWidget *page, QWidget *over, std::function<void()> closed)
{
    page->setWindowFlag(Qt::Window);
    page->setAttribute(Qt::WA_DeleteOnClose);
    if (over)
        page->resize(over->window()->size());
    if (closed)
        QObject::connect(page, &QObject::destroyed, [closed] { closed(); });
    page->show();
}
