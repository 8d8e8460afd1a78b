/*
 * Turns arbitrary text into a single file name and places such a name in a folder. The two
 * functions are independent: the first rewrites characters, cuts and trims, while the second
 * checks where the finished path lies and does not alter the name's characters.
 */
#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {

// File systems take 255 bytes a name; this leaves room for an extension and a suffix.
constexpr qsizetype kMaxNameBytes = 150;

// The longest start of text within kMaxNameBytes in UTF-8, never splitting a character.
QString cutToMaxBytes(const QString &text)
{
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        // A surrogate pair is two QChars but four UTF-8 bytes, so it is counted and skipped as
        // one. At 149 bytes an "é" would make 151, and the cut falls before it.
        const qsizetype width = pair ? 4 : text.mid(i, 1).toUtf8().size();
        if (bytes + width > kMaxNameBytes)
            break;
        bytes += width;
        i += pair ? 2 : 1;
    }
    return text.left(i);
}

} // namespace

QString safeFileName(const QString &name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString replaced;
    replaced.reserve(name.size());
    for (const QChar c : name)
        replaced += (c.category() == QChar::Other_Control || refused.contains(c)) ? QLatin1Char('_') : c;
    // Cut before trimming, since the cut itself can leave a blank or dot at the end.
    const QString result = cutToMaxBytes(replaced);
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
    // Comparing the cleaned path's parent refuses both "../x" and "sub/x"; only direct children of
    // the folder pass.
    return QFileInfo(path).absolutePath() == base ? path : QString();
}
