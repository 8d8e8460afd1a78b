/*
 * Builds CSV text in memory and quotes a field only where its content would break the layout.
 * csvText does not apply spreadsheetSafeText, so a caller that wants the protection must run its
 * texts through it beforehand.
 */
#include "CsvWriter.h"

namespace {

void appendField(QString &out, const QString &field, QChar delimiter)
{
    const bool quoted = field.contains(delimiter) || field.contains(u'"') || field.contains(u'\r')
                        || field.contains(u'\n');
    if (!quoted) {
        out.append(field);
        return;
    }
    out.append(u'"');
    // A quote inside a quoted field is written twice: a"b becomes "a""b".
    for (QChar c : field) {
        if (c == u'"')
            out.append(u'"');
        out.append(c);
    }
    out.append(u'"');
}

} // namespace

QString csvText(const CsvRows &rows, QChar delimiter)
{
    QString out;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out.append(QStringLiteral("\r\n"));
        const QStringList &row = rows[r];
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                out.append(delimiter);
            appendField(out, row[c], delimiter);
        }
    }
    return out;
}

QString spreadsheetSafeText(const QString &text)
{
    // Returns before front() is called, which an empty text does not allow. Further down, "-5"
    // becomes "'-5".
    if (text.isEmpty() || text == QLatin1String("-"))
        return text;
    static const QString risky = QStringLiteral("=+-@\t\r");
    return risky.contains(text.front()) ? QStringLiteral("'") + text : text;
}
