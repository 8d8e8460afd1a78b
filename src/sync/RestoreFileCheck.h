#pragma once

#include <QString>

#include <QCoroTask>

// Whether a picked file can replace a profile's database: it must open read-only as a SQLite
// database, pass PRAGMA quick_check and hold this program's tables of sales and of the
// settings record. Answers why not, in words that follow a colon, or an empty text for a good
// copy. The check runs on its own connection off the interface thread.
QCoro::Task<QString> restoreFileProblem(QString path);
