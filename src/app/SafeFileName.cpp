#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>

QString safeFileName(const QString &name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name)
        result += (c.category() == QChar::Other_Control || refused.contains(c)) ? QLatin1Char('_') : c;
    qsizetype start = 0;
    qsizetype end = result.size();
    const auto trimmable = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (start < end && trimmable(result[start]))
        ++start;
    while (end > start && trimmable(result[end - 1]))
        --end;
    return result.mid(start, end - start);
}

QString pathInsideFolder(const QString &folder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QStringLiteral(".") || fileName == QStringLiteral(".."))
        return QString();
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + fileName);
    return QFileInfo(path).absolutePath() == base ? path : QString();
}
