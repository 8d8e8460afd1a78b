#pragma once

#include <QByteArray>
#include <QStringList>

// The member names of a JSON object's top level as its text lists them (QJsonObject would
// sort them).
QStringList keysInOrder(const QByteArray &body);
// The JSON text of the value of the top-level member of that name ("" when there is none).
QByteArray memberText(const QByteArray &body, const QString &name);
