#pragma once

#include <QByteArray>
#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// A PDF read back the way a viewer reads it: pages, sizes and pixels through QtPdf, texts
// through poppler's pdftotext (QtPdf's text extraction takes sparse pages for vertical text).
class PdfReader
{
public:
    explicit PdfReader(const QByteArray &pdf);

    int pageCount() const;
    QSizeF pageSize(int page = 0) const;
    QString title() const;
    QString text(int page = 0) const;
    // The text of every page, one after the other.
    QString allText() const;
    // The text inside a region of a page, in points from the top left corner.
    QString textIn(int page, const QRectF &region) const;
    QImage render(int page, int dpi);

private:
    QString pdftotext(const QStringList &arguments) const;

    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument m_document;
    QTemporaryFile m_file;
};

// Whether part stands whole on one line of an extracted text (not broken across lines).
bool onOneLine(const QString &text, const QString &part);

// The texts of the barcodes of the given kind ("QRCode", "Code128") found in an image.
QStringList decodeBarcodes(const QImage &image, const QString &format);
