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
