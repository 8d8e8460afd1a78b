/*
 * Runs the copy check on a pool thread while the awaiting caller's event loop continues.
 */
#include "RestoreFileCheck.h"

#include "data/DatabaseCopyCheck.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

QCoro::Task<QString> restoreFileProblem(QString path)
{
    co_return co_await QtConcurrent::run(&databaseCopyProblem, path);
}
