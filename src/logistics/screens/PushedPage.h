#pragma once

#include <QVariant>

#include <functional>

class QString;
class QWidget;

// Shows the page as a window over the one that holds over, sized like it and deleted when it
// closes; closed runs once it is gone.
void pushPage(QWidget *page, QWidget *over, std::function<void()> closed);

// The open page window of that object name whose "pageKey" property equals key (any, for an
// invalid key), brought to the front; nullptr when none is open.
QWidget *raiseOpenPage(const QString &objectName, const QVariant &key = {});
