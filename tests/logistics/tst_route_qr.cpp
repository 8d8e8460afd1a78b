// The route's QR code read back by a barcode reader, the notice of a link too long for one,
// and the share dialog sending the route to the driver.

#include "support/RecordingClipboard.h"
#include "support/RecordingLinkOpener.h"

#include "logistics/screens/routes/RouteQrView.h"
#include "logistics/screens/routes/RouteShareDialog.h"

#include "app/WhatsAppLink.h"
#include "ui/SnackBar.h"

// Results give their text as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

// Checks the two ways a route reaches the driver: a QR code drawn by RouteQrView and a message
// sent from RouteShareDialog. The code is proved by decoding the drawn pixels with ZXing and
// comparing the text with the link. Each way has a fallback that must show: a notice when the link
// does not fit a code, the clipboard when no application opens the message.
class RouteQrTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeReadsBackAsTheLink();
    void overlongLinkShowsTheNotice();
    void sendingFallsBackToTheClipboard_data();
    void sendingFallsBackToTheClipboard();
};

void RouteQrTest::codeReadsBackAsTheLink()
{
    const QString link = QStringLiteral("https://www.google.com/maps/dir/Mitre%2045/Av.%20San%20Mart%C3%ADn%201%2F2");
    RouteQrView view(link);
    QVERIFY(view.holdsCode());
    QCOMPARE(view.size(), QSize(190, 190));
    // One grey byte per pixel is what ImageFormat::Lum expects. The ImageView below only points
    // into these pixels, so grey must outlive the read, and the row length comes from
    // bytesPerLine() because QImage pads rows to 4 bytes: 190 pixels take 192.
    const QImage grey = view.pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result read = ZXing::ReadBarcode(
        ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                         int(grey.bytesPerLine())),
        hints);
    QVERIFY(read.isValid());
    QCOMPARE(QString::fromStdString(read.text()), link);
}

void RouteQrTest::overlongLinkShowsTheNotice()
{
    // A QR code holds at most 2953 bytes, which the 3000 x alone exceed; each U+00ED takes two
    // more in UTF-8.
    RouteQrView view(QStringLiteral("https://www.google.com/maps/dir/") + QString(3000, QLatin1Char('x')) +
                     QString(3000, QChar(0x00ED)));
    QVERIFY(!view.holdsCode());
    QCOMPARE(view.text(),
             QStringLiteral("La ruta tiene demasiadas paradas para un código QR: enviala por WhatsApp."));
}

void RouteQrTest::sendingFallsBackToTheClipboard_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("WhatsApp opens") << true;
    QTest::newRow("no application") << false;
}

void RouteQrTest::sendingFallsBackToTheClipboard()
{
    QFETCH(bool, opens);
    RecordingLinkOpener opener;
    opener.setOpens(opens);
    RecordingClipboard clipboard;
    const RouteShare share{QStringLiteral("*Hoja de Ruta de Reparto:*\n\n1. *Ana*\n"),
                           QUrl(QStringLiteral("https://www.google.com/maps/dir/Mitre%2045"))};
    RouteShareDialog dialog(share);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("sendRouteToDriver")), Qt::LeftButton);
    // The link is tried in both cases. Only its failure leads to the clipboard, which gets the
    // message text rather than the link.
    QCOMPARE(opener.opened(), QList<QUrl>{whatsAppLink(QString(), share.text)});
    QVERIFY(dialog.isVisible());
    QCOMPARE(clipboard.copied(), opens ? QStringList() : QStringList{share.text});
    // When the link opens there is no snack bar and the pointer is null, hence the guard in the
    // comparison.
    SnackBar *snack = currentSnackBar(&dialog);
    QCOMPARE(snack ? snack->text() : QString(), opens ? QString() : QStringLiteral("Copiado al portapapeles"));
}

QTEST_MAIN(RouteQrTest)
#include "tst_route_qr.moc"
