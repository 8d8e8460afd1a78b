#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <utility>

// Runs `done` with the task's value once it is ready, while `context` still exists. Unlike
// QCoro 0.8's own callback helper, it is safe for a task that finished before the call.
template<typename T, typename Done>
QCoro::Task<> whenReady(QPointer<QObject> context, QCoro::Task<T> task, Done done)
{
    T value = co_await std::move(task);
    if (context)
        done(value);
}

// The same for a task without a value: `done` takes no argument.
template<typename Done>
QCoro::Task<> whenReady(QPointer<QObject> context, QCoro::Task<> task, Done done)
{
    co_await std::move(task);
    if (context)
        done();
}
