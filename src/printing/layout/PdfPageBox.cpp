/*
 * Finds each page box by its literal key in the finished PDF bytes and overwrites the numbers
 * between the brackets, padding with spaces.
 */
#include "PdfPageBox.h"

namespace {

QByteArray number(qreal value)
{
    // The fixed decimals guarantee a point, so trimming stops there: 100.0000 becomes 100, not 1.
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

} // namespace

QByteArray setExactPageBoxes(QByteArray pdf, QSizeF exactSize, QSizeF writtenSize)
{
    static const QByteArray key = "/MediaBox [";
    // PDF boxes run from the lower left corner; the content hangs from the written page's top.
    const QByteArray box = "0 " + number(writtenSize.height() - exactSize.height()) + ' '
                           + number(exactSize.width()) + ' ' + number(writtenSize.height());
    qsizetype from = 0;
    while ((from = pdf.indexOf(key, from)) >= 0) {
        const qsizetype start = from + key.size();
        const qsizetype end = pdf.indexOf(']', start);
        if (end < 0)
            break;
        const qsizetype length = end - start;
        // A longer box is not written, as it would shift the bytes after it.
        if (box.size() <= length)
            pdf.replace(start, length, box + QByteArray(length - box.size(), ' '));
        from = end;
    }
    return pdf;
}
