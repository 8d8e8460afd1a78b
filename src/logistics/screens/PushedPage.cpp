#include "PushedPage.h"

#include <QApplication>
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

QWidget *raiseOpenPage(const QString &objectName, const QVariant &key)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != objectName || !window->isVisible()
            || (key.isValid() && window->property("pageKey") != key))
            continue;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return window;
    }
    return nullptr;
}
