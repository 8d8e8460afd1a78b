#pragma once

#include <QJsonValue>
#include <QString>

// The text form of whatever value stands in a JSON member: a text as it is, a whole number
// as its digits, other numbers in their shortest form, truth values as "true" or "false",
// lists and objects as compact JSON, missing or null as the empty text.
QString jsonValueText(const QJsonValue &value);
