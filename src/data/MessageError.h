#pragma once

#include <QString>

#include <stdexcept>

// The base of every error the program raises itself: message() is the Spanish text shown to
// the user at the action that failed; what() holds the same text in UTF-8.
class MessageError : public std::runtime_error
{
public:
    explicit MessageError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
