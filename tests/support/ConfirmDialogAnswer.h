#pragma once

#include "ui/ConfirmDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs the action and answers the question it asks, if any, with yes or no; gives the
// question's texts under its title (one to a line), empty when none was asked.
inline QString answeringQuestion(const std::function<void()> &action, bool yes)
{
    QStringList asked;
    QTimer::singleShot(0, [&asked, yes] {
        auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->objectName() != QLatin1String("confirmTitle") && !label->text().isEmpty())
                asked << label->text();
        (yes ? dialog->confirmButton() : dialog->cancelButton())->click();
    });
    action();
    QTest::qWait(1);
    return asked.join(QLatin1Char('\n'));
}
