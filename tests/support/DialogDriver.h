#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs act on the next modal dialog of the type once it is shown (tries for about a second);
// a modal dialog of another type still shown then is rejected, so that the test goes on.
template<typename Dialog>
void onNextDialog(std::function<void(Dialog *)> act, int tries = 100)
{
    QTimer::singleShot(10, [act, tries] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(modal))
            act(dialog);
        else if (tries > 0)
            onNextDialog<Dialog>(act, tries - 1);
        else if (auto *other = qobject_cast<QDialog *>(modal))
            other->reject();
    });
}

// Runs act on the modal dialog of the type as soon as it is shown, however long that takes;
// the polling timer belongs to owner, so it ends with it.
template<typename Dialog>
void whenDialogShown(QObject *owner, std::function<void(Dialog *)> act)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}
