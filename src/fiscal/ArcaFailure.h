#pragma once

#include <QString>

#include <stdexcept>

// A failed ARCA operation. The message is a Spanish text ready to show.
class ArcaFailure : public std::runtime_error
{
public:
    explicit ArcaFailure(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }
    // The failure written out as text, as the diagnostics record it.
    QString asText() const { return QStringLiteral("Exception: ") + m_message; }

private:
    QString m_message;
};

// A request that got no HTTP answer at all (no connection, connection lost, time-out).
class ArcaNoAnswer : public ArcaFailure
{
public:
    using ArcaFailure::ArcaFailure;
};
