#pragma once

#include <QString>

#include <stdexcept>

// A document that could not be made, printed or saved. The message is the user's text.
class PrintingError : public std::runtime_error
{
public:
    explicit PrintingError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
