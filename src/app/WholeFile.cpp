#include "WholeFile.h"

#include "data/MessageError.h"

#include <QSaveFile>

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // Unbuffered: Qt 6.4 does not report a failure while flushing its buffer at commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size() || !file.commit())
        throw MessageError(file.errorString());
}
