#pragma once

#include <QByteArray>
#include <QString>

// A finished PDF document: its bytes and the name it is printed or saved under.
struct PdfFile
{
    QByteArray bytes;
    QString name;
};
