#pragma once

#include "data/storage/DatabaseError.h"

#include <QObject>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

// Shared state that screens watch: changed() tells them to read it again.
class StateHolderBase : public QObject
{
    Q_OBJECT

public:
    explicit StateHolderBase(QObject *parent = nullptr) : QObject(parent) {}

    // Forgets what the holder knows, so that its next reader gets it afresh.
    virtual void invalidate() = 0;

Q_SIGNALS:
    void changed();
};

// A value computed on demand and kept until it is invalidated. Everything runs on the UI
// thread and the database answers synchronously, so a read either has the value or fails.
template<typename T>
class StateHolder : public StateHolderBase
{
public:
    using Compute = std::function<T()>;

    explicit StateHolder(Compute compute, QObject *parent = nullptr)
        : StateHolderBase(parent), m_compute(std::move(compute)) {}

    // The value, computed at the first read after start or invalidate(). A failed computation
    // throws its error, and keeps throwing it at every read until the next invalidate().
    const T &value()
    {
        if (m_error)
            throw DatabaseError(*m_error);
        if (!m_value) {
            try {
                m_value = m_compute();
            } catch (const DatabaseError &e) {
                m_error = e.message();
                throw;
            } catch (const std::exception &e) {
                m_error = QString::fromUtf8(e.what());
                throw DatabaseError(*m_error);
            }
        }
        return *m_value;
    }

    // What the holder has now, without computing: nothing before the first read or after a failure.
    const std::optional<T> &held() const { return m_value; }
    const std::optional<QString> &error() const { return m_error; }

    void invalidate() override
    {
        m_value.reset();
        m_error.reset();
        Q_EMIT changed();
    }

private:
    Compute m_compute;
    std::optional<T> m_value;
    std::optional<QString> m_error;
};
