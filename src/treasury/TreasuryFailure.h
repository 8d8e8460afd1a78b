#pragma once

#include <QString>

#include <exception>

// The error's text for the user, without a leading "Exception: ".
QString userErrorText(const std::exception &error);
// "No se pudo " + action + ": " + the error, without a leading "Exception: ".
QString failureText(const QString &action, const std::exception &error);
