#pragma once

#include <QString>

#include <stdexcept>

// A refused or failed operation on the business profiles; what() is the user's text in UTF-8.
class ProfileError : public std::runtime_error
{
public:
    explicit ProfileError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
};
