#pragma once

#include <QCoroTask>

class QWidget;

// The dashboard's two store tiles. Each tells its outcome in a 4 s snack bar over the screen
// when it does not open the page.

// Opens the published store: the site's public address, else the account server's.
QCoro::Task<> openPublishedStore(QWidget *screen);
// Opens the site's visual editor ("webstore.manage").
QCoro::Task<> openEditorFromDashboard(QWidget *screen);
