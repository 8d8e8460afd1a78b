#pragma once

#include <QString>

#include <exception>

// "No se pudo " + action + ": " + the error, without a leading "Exception: ".
QString failureText(const QString &action, const std::exception &error);
