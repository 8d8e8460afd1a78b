#pragma once

#include <QObject>

// An observable count that a page listens to, raised to ask it to go back to its first state.
class ChangeCounter final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    int value() const { return m_value; }
    void raise()
    {
        ++m_value;
        Q_EMIT changed(m_value);
    }

Q_SIGNALS:
    void changed(int value);

private:
    int m_value = 0;
};
