#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

// A supplier invoice drawn as a picture (no text layer), as a phone photo or a scan would be.
inline const QStringList kDrawnInvoiceLines = {
    QStringLiteral("DISTRIBUIDORA EL SOL"),
    QStringLiteral("FACTURA A 0003-00029154"),
    QStringLiteral("Fecha: 12/03/2024"),
    QStringLiteral("3 GALLETITAS DULCES 1.250,00 3.750,00"),
    QStringLiteral("5 ACEITE GIRASOL 900,00 4.500,00"),
    QStringLiteral("TOTAL 8.250,00"),
};

inline QImage drawnInvoice()
{
    QImage image(1800, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 100;
    for (const QString &line : kDrawnInvoiceLines) {
        painter.drawText(80, y, line);
        y += 120;
    }
    return image;
}

// The same invoice as a PDF page that holds only the picture.
inline bool writeImageOnlyPdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(150);
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const QImage image = drawnInvoice();
    painter.drawImage(QRect(20, 20, 1200, 600), image);
    return painter.end();
}
