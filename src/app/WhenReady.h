#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <utility>

// Runs `done` with the task's value once it is ready, while `context` still exists. Unlike
// QCoro::connect (QCoro 0.8), it is safe for a task that finished before the call.
template<typename T, typename Done>
QCoro::Task<> whenReady(QPointer<QObject> context, QCoro::Task<T> task, Done done)
{
    T value = co_await std::move(task);
    if (context)
        done(value);
}
