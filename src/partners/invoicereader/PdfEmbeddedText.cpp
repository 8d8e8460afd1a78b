/*
 * Finds the text a PDF shows by running regular expressions over its raw bytes. extractPdfText
 * cuts the content into BT…ET blocks, gathers each block's strings through appendShown, which
 * unescapes them, and then splits the blocks into trimmed lines. An unreadable file or one without
 * such text gives a failure result, so a success holds at least one line.
 */
#include "PdfEmbeddedText.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString unescaped(QString text)
{
    text.replace(QLatin1String("\\("), QLatin1String("("));
    text.replace(QLatin1String("\\)"), QLatin1String(")"));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\r"), QLatin1String("\r"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return text;
}

// Appends every first group of `pattern` in `text`, unescaped, skipping empty ones.
void appendShown(QString &into, const QRegularExpression &pattern, const QString &text)
{
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString shown = unescaped(it.next().captured(1));
        if (!shown.isEmpty())
            into += shown;
    }
}

} // namespace

OcrTextResult extractPdfText(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return OcrTextResult::failure(QStringLiteral("Error leyendo PDF: ") + file.errorString());
    // Latin-1 maps each byte to one character, so the binary parts of the file go through the
    // patterns without decoding errors.
    const QString content = QString::fromLatin1(file.readAll());

    static const QRegularExpression block(QStringLiteral(R"(BT\s+(.*?)\s+ET)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // The lazy group ends at a ")" that Tj follows, so an escaped parenthesis stays inside the
    // string: "(a\) b) Tj" is captured as "a\) b" and unescaped to "a) b".
    static const QRegularExpression shownText(QStringLiteral(R"(\((.*?)\)\s*Tj)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression shownArray(QStringLiteral(R"(\[(.*?)\]\s*TJ)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // Takes only the strings of an array and drops the spacing numbers between them: "[(Fac) -20
    // (tura)] TJ" becomes "Factura".
    static const QRegularExpression arrayString(QStringLiteral(R"(\((.*?)\))"),
                                                QRegularExpression::DotMatchesEverythingOption);

    QStringList blocks;
    for (auto it = block.globalMatch(content); it.hasNext();) {
        const QString body = it.next().captured(1);
        QString text;
        appendShown(text, shownText, body);
        for (auto arrays = shownArray.globalMatch(body); arrays.hasNext();)
            appendShown(text, arrayString, arrays.next().captured(1));
        text = text.trimmed();
        if (!text.isEmpty())
            blocks.append(text);
    }
    if (blocks.isEmpty())
        return OcrTextResult::failure(QStringLiteral("El PDF no contiene texto plano editable embebido."));

    QStringList lines;
    for (const QString &text : blocks) {
        for (const QString &part : text.split(QLatin1Char('\n'))) {
            const QString line = part.trimmed();
            if (!line.isEmpty())
                lines.append(line);
        }
    }
    return OcrTextResult::success(lines);
}
