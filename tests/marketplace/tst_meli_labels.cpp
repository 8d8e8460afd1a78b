// Shipment labels from the fake bridge: a PDF printed through the sink on A4 with 2 cm margins,
// a PNG in its dialog, and the texts of labels that cannot be had.

#include "support/FakeMeliBridge.h"
#include "support/PdfReader.h"
#include "support/RecordingPrintSink.h"

#include "marketplace/MeliActions.h"
#include "marketplace/screens/MeliLabels.h"

#include <QBuffer>
#include <QCoroTask>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

namespace {

// A 10 × 15 cm label filled black: where it lands on the printed page shows as dark pixels.
QByteArray blackLabelPdf(int pages = 1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter));
    // Without margins the black area reaches the edges of the label, so any white on the printed
    // page comes from the printing and not from the label.
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The painter starts on a first page already, so a new one is needed only between pages.
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), Qt::black);
    }
    // Ends the document, which writes the closing part of the PDF into the buffer before the bytes
    // are returned.
    painter.end();
    return bytes;
}

// The size of 120 × 180 and the colour are checked again in the dialog test.
QByteArray pngLabel()
{
    QImage image(120, 180, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool isDark(const QColor &color)
{
    // Lightness runs from 0 to 255. The limit of 60 accepts black that rendering has softened a
    // little and still rejects white paper.
    return color.lightness() < 60;
}

} // namespace

// Everything is rebuilt for each test, so neither recorded print files nor open dialogs carry over
// to the next one.
class MeliLabelsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMeliBridge> m_bridge;
    std::unique_ptr<MeliActions> m_actions;
    std::unique_ptr<RecordingPrintSink> m_sink;
    std::unique_ptr<QWidget> m_screen;
    bool m_manage = true;

    // Takes the shipment by value, because the coroutine may be suspended while the dialog is open
    // and a reference to the caller's temporary would then dangle. Returns "none" when nothing was
    // raised, which also covers a shipment that was quietly skipped.
    QCoro::Task<QString> labelOf(QJsonObject shipment)
    {
        try {
            co_await printShipmentLabel(m_screen.get(), *m_actions, shipment);
        } catch (const MessageError &e) {
            co_return e.message();
        }
        co_return QStringLiteral("none");
    }
    // Blocks until printShipmentLabel has finished, so it suits only labels that open no dialog;
    // the PNG test holds the task itself.
    QString label(qint64 shipmentId)
    {
        return QCoro::waitFor(labelOf({{"meli_shipment_id", shipmentId}}));
    }

private Q_SLOTS:
    void init()
    {
        m_bridge = std::make_unique<FakeMeliBridge>();
        m_sink = std::make_unique<RecordingPrintSink>();
        m_screen = std::make_unique<QWidget>();
        m_screen->resize(900, 700);
        m_screen->show();
        m_manage = true;
        // The right is read from m_manage at each question, so a test can withdraw it after
        // init(). Any other key is refused.
        m_actions = std::make_unique<MeliActions>(
            CloudApiClient{m_bridge->installation().cloudApiBaseUrl, m_bridge->accountKey(),
                           "PC-1", std::chrono::milliseconds(5000)},
            [this](const QString &key) { return m_manage && key == "marketplace.manage"; });
    }
    void cleanup()
    {
        m_actions.reset();
        m_screen.reset();
        m_sink.reset();
        m_bridge.reset();
    }

    void aPdfLabelIsPrintedOnA4WithMargins()
    {
        // Two pages, so that a print which stops after the first one is noticed.
        m_bridge->setLabel(9001, blackLabelPdf(2), "application/pdf");
        QCOMPARE(label(9001), QStringLiteral("none"));
        QCOMPARE(m_bridge->bodiesTo("/meli/shipment/label").first().value("shipment_id").toInteger(),
                 9001);
        QCOMPARE(m_sink->files().size(), 1);
        PdfReader pdf(m_sink->files().first().bytes);
        QCOMPARE(pdf.pageCount(), 2);
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
        QVERIFY(qAbs(pdf.pageSize(0).width() - a4.width()) < 1);
        QVERIFY(qAbs(pdf.pageSize(0).height() - a4.height()) < 1);
        // At 72 dpi a pixel is a point; 2 cm are some 56.7 points.
        const QImage page = pdf.render(1, 72);
        // 20 mm / 25.4 × 72 is about 56.7, rounded up to 57.
        const int margin = 57;
        QVERIFY(isDark(page.pixelColor(page.width() / 2, page.height() / 2)));
        // Dark just below the top margin: the label starts at the margin and is not merely
        // somewhere in the middle of the sheet.
        QVERIFY(isDark(page.pixelColor(page.width() / 2, margin + 2)));
        // One point just outside each margin, at the middle of its side. All four must be white,
        // so the label neither spills over nor is shifted.
        for (const QPoint &outside :
             {QPoint(margin - 3, page.height() / 2), QPoint(page.width() / 2, margin - 3),
              QPoint(page.width() - margin + 2, page.height() / 2),
              QPoint(page.width() / 2, page.height() - margin + 2)})
            QVERIFY2(!isDark(page.pixelColor(outside)),
                     qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    void aPngLabelOpensItsDialog()
    {
        m_bridge->setLabel(9002, pngLabel(), "image/png");
        // The label is asked for but not waited for yet, because the task ends only when the
        // dialog is closed.
        QCoro::Task<QString> shown = labelOf({{"meli_shipment_id", 9002}});
        QDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = m_screen->findChild<QDialog *>("meliLabelDialog")) != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Etiqueta de envío"));
        const QPixmap shownImage = dialog->findChild<QLabel *>("meliLabelImage")->pixmap();
        // The picture is shown at its own size, one pixel for one pixel, and the middle pixel has
        // the original colour.
        QCOMPARE(shownImage.size(), QSize(120, 180));
        QCOMPARE(shownImage.toImage().pixelColor(60, 90), QColor(Qt::darkBlue));
        auto *close = dialog->findChild<QPushButton *>("meliLabelClose");
        QCOMPARE(close->text(), QStringLiteral("Cerrar"));
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(QCoro::waitFor(std::move(shown)), QStringLiteral("none"));
        // A PNG is only shown; nothing goes to the printer.
        QVERIFY(m_sink->files().isEmpty());
    }

    // In each row the bridge does deliver something for the shipment, but it cannot be used. All
    // of them end in the same text.
    void labelsThatCannotBeHad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("failure");
        QTest::newRow("neither PNG nor PDF") << QByteArray("ZPL^XA^FO50,50^XZ") << "text/plain"
                                             << "No se pudo obtener la etiqueta";
        // The declared type alone is not believed: the bytes must really load as a picture.
        QTest::newRow("PNG that is not one") << QByteArray("%PDF-nada") << "image/png"
                                             << "No se pudo obtener la etiqueta";
        QTest::newRow("empty") << QByteArray() << "application/pdf"
                               << "No se pudo obtener la etiqueta";
    }

    void labelsThatCannotBeHad()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, contentType);
        QFETCH(QString, failure);
        m_bridge->setLabel(9003, content, contentType);
        QCOMPARE(label(9003), failure);
        // Neither printed nor shown: the failure comes before a file or a dialog is made.
        QVERIFY(m_sink->files().isEmpty());
        QVERIFY(!m_screen->findChild<QDialog *>("meliLabelDialog"));
    }

    void theBridgesFailureTexts()
    {
        // Here 404 is a shipment number for which no label was set, not an HTTP status. The text
        // comes from the bridge's reply.
        QCOMPARE(label(404), QStringLiteral("Etiqueta no disponible"));
        // Success without any label in the reply is still a failure, and with no text from the
        // bridge the general one is used.
        m_bridge->http().enqueue(ScriptedAnswer::withStatus(200, "{\"success\":true}"));
        QCOMPARE(label(404), QStringLiteral("No se pudo obtener la etiqueta"));
        // The number 1 is not true, so this reply counts as refused; see the strict reading of
        // replies in the bridge tests.
        m_bridge->http().enqueue(ScriptedAnswer::withStatus(200, "{\"success\":1}"));
        QCOMPARE(label(404), QStringLiteral("No se pudo obtener la etiqueta"));
    }

    void nothingIsAskedWithoutShipmentOrRight_data()
    {
        QTest::addColumn<QJsonObject>("shipment");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<QString>("failure");
        // Without a positive shipment id there is nothing to fetch, and the call ends quietly
        // instead of raising.
        QTest::newRow("no shipment id") << QJsonObject{{"meli_order_id", 5}} << true << "none";
        QTest::newRow("zero") << QJsonObject{{"meli_shipment_id", 0}} << true << "none";
        QTest::newRow("negative") << QJsonObject{{"meli_shipment_id", -4}} << true << "none";
        // The shipment is a valid one with a label set, so only the missing right can stop it, and
        // this case does raise.
        QTest::newRow("no right") << QJsonObject{{"meli_shipment_id", 9001}} << false
                                  << "Tu usuario no tiene permiso para gestionar Mercado Libre.";
    }

    void nothingIsAskedWithoutShipmentOrRight()
    {
        QFETCH(QJsonObject, shipment);
        QFETCH(bool, manage);
        QFETCH(QString, failure);
        m_manage = manage;
        m_bridge->setLabel(9001, blackLabelPdf(), "application/pdf");
        QCOMPARE(QCoro::waitFor(labelOf(shipment)), failure);
        // The check comes before the request: the bridge was never asked, not asked and then
        // ignored.
        QVERIFY(m_bridge->http().requests().isEmpty());
        QVERIFY(m_sink->files().isEmpty());
    }
};

QTEST_MAIN(MeliLabelsTest)
#include "tst_meli_labels.moc"
