// The route's QR code read back by a barcode reader, and the notice of a link too long for one.

#include "logistics/RouteQrView.h"

#include <ZXing/ReadBarcode.h>

#include <QApplication>
#include <QImage>
#include <QTest>

class RouteQrTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeReadsBackAsTheLink();
    void overlongLinkShowsTheNotice();
};

void RouteQrTest::codeReadsBackAsTheLink()
{
    const QString link = QStringLiteral("https://www.google.com/maps/dir/Mitre%2045/Av.%20San%20Mart%C3%ADn%201%2F2");
    RouteQrView view(link);
    QVERIFY(view.holdsCode());
    QCOMPARE(view.size(), QSize(190, 190));
    const QImage grey = view.pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result read = ZXing::ReadBarcode(
        ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                         int(grey.bytesPerLine())),
        hints);
    QVERIFY(read.isValid());
    QCOMPARE(QString::fromStdWString(read.text()), link);
}

void RouteQrTest::overlongLinkShowsTheNotice()
{
    RouteQrView view(QStringLiteral("https://www.google.com/maps/dir/") + QString(3000, QLatin1Char('x')) +
                     QString(3000, QChar(0x00ED)));
    QVERIFY(!view.holdsCode());
    QCOMPARE(view.text(),
             QStringLiteral("La ruta tiene demasiadas paradas para un código QR: enviala por WhatsApp."));
}

QTEST_MAIN(RouteQrTest)
#include "tst_route_qr.moc"
