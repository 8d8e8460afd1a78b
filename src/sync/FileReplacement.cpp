#include "FileReplacement.h"

#include "data/storage/DatabaseError.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

QString temporarySibling(const QString &path)
{
    QString candidate;
    do {
        candidate = QStringLiteral("%1.%2.parcial")
                        .arg(path)
                        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    } while (QFileInfo::exists(candidate));
    return candidate;
}

void replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error) {
        throw DatabaseError(QStringLiteral("no se pudo reemplazar %1 (%2)")
                                .arg(to, QString::fromLocal8Bit(error.message())));
    }
}
