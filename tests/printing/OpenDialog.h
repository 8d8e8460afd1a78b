#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>

// The visible dialog of that type (and name, when given) that opened last, waiting up to
// 10 s for it; nullptr when none opened.
template<typename Dialog = QDialog>
Dialog *openDialog(const QString &objectName = QString())
{
    Dialog *found = nullptr;
    const auto look = [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<Dialog *>(widget);
            if (dialog && dialog->isVisible()
                && (objectName.isEmpty() || dialog->objectName() == objectName))
                found = dialog;
        }
        return found != nullptr;
    };
    return QTest::qWaitFor(look, 10000) ? found : nullptr;
}
