/*
 * Loads one PDF twice: from memory into QtPdf, for page count, sizes, title and pixels, and into a
 * temporary file that the pdftotext process reads for text. The text methods differ only in the
 * page and area options they pass to that process. The free functions work on the results,
 * searching extracted text line by line and reading barcodes from a rendered image.
 */
#include "PdfReader.h"

#include <QPainter>
#include <QProcess>

// Results give their text as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

PdfReader::PdfReader(const QByteArray &pdf)
    : m_bytes(pdf)
    , m_buffer(&m_bytes)
{
    // The document reads through this buffer, so the buffer and its bytes are declared before it
    // and outlive it.
    m_buffer.open(QIODevice::ReadOnly);
    m_document.load(&m_buffer);
    if (m_file.open()) {
        m_file.write(pdf);
        // Another process opens the file by name, so the bytes must leave Qt's write buffer first.
        m_file.flush();
    }
}

QString PdfReader::pdftotext(const QStringList &arguments) const
{
    QProcess process;
    // The final "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), arguments + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                                        m_file.fileName(), QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfReader::pageCount() const
{
    return m_document.pageCount();
}

QSizeF PdfReader::pageSize(int page) const
{
    return m_document.pagePointSize(page);
}

QString PdfReader::title() const
{
    return m_document.metaData(QPdfDocument::MetaDataField::Title).toString();
}

QString PdfReader::text(int page) const
{
    // Pages count from 0 here but from 1 in pdftotext.
    const QString number = QString::number(page + 1);
    return pdftotext({QStringLiteral("-f"), number, QStringLiteral("-l"), number});
}

QString PdfReader::allText() const
{
    return pdftotext({});
}

QString PdfReader::textIn(int page, const QRectF &region) const
{
    const QString number = QString::number(page + 1);
    // Grows to whole points: a span from 10.4 to 20.2 becomes 10 to 21.
    const QRect area = region.toAlignedRect();
    return pdftotext({QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-x"),
                      QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()), QStringLiteral("-W"),
                      QString::number(area.width()), QStringLiteral("-H"), QString::number(area.height())});
}

QImage PdfReader::render(int page, int dpi)
{
    // A point is 1/72 inch, so 595 points at 144 dpi give 1190 pixels.
    const QSize pixels = (pageSize(page) * dpi / 72.0).toSize();
    QImage image = m_document.render(page, pixels);
    // Transparent page areas read as white, as on paper.
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, image);
    return paper;
}

bool onOneLine(const QString &text, const QString &part)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.contains(part); });
}

QStringList decodeBarcodes(const QImage &image, const QString &format)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormatFromString(format.toStdString()));
    hints.setTryHarder(true);
    // Rows of a QImage are padded to 4 bytes, so a 101-pixel row takes 104 and the stride is
    // passed explicitly.
    const auto results = ZXing::ReadBarcodes(
        ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())),
        hints);
    QStringList texts;
    for (const ZXing::Result &result : results)
        texts << QString::fromStdString(result.text());
    return texts;
}
