#pragma once

#include <QByteArray>
#include <QStringList>

// The member names of a JSON object's top level as its text lists them (QJsonObject would
// sort them).
QStringList keysInOrder(const QByteArray &body);
