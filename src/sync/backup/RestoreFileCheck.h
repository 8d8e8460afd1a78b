#pragma once

#include <QString>

#include <QCoroTask>

// Whether a picked file can replace a profile's database (databaseCopyProblem), checked off
// the interface thread.
QCoro::Task<QString> restoreFileProblem(QString path);
