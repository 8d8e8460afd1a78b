/*
 * Takes an invoice photo with a camera of this computer or phone and leaves it on disk as a JPEG.
 * SystemInvoiceCamera picks the device, runs CaptureDialog modally and saves the picture it brings
 * back in a new folder made by photoFolder(). Each step that fails ends the capture with no path;
 * a plain cancel differs from a failure only in its empty error text. The static functions at the
 * end give callers either this camera or one installed in its place.
 */
#include "InvoiceCamera.h"

#include "data/ProcessInstance.h"

#include <QCamera>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

constexpr int kPhotoQuality = 95;

// A folder only this user reads, kept after the dialog: the purchase attaches the photo.
std::optional<QString> photoFolder()
{
    QTemporaryDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("vendrix-foto-XXXXXX")));
    if (!folder.isValid())
        return std::nullopt;
    // Without this the folder would be deleted as the local QTemporaryDir goes out of scope,
    // before the photo is written.
    folder.setAutoRemove(false);
    return folder.path();
}

// A live view with "Capturar" and "Cancelar"; the captured picture ends it.
class CaptureDialog final : public QDialog
{
public:
    CaptureDialog(const QCameraDevice &device, QWidget *parent)
        : QDialog(parent), m_camera(device)
    {
        setObjectName(QStringLiteral("invoiceCameraDialog"));
        setWindowTitle(QStringLiteral("Tomar Foto de la Factura"));
        auto *view = new QVideoWidget(this);
        view->setMinimumSize(480, 360);
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_capture);
        m_session.setVideoOutput(view);
        m_capture.setQuality(QImageCapture::VeryHighQuality);
        auto *capture = new QPushButton(QStringLiteral("Capturar"), this);
        auto *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
        // Only asks for the picture; it arrives later through imageCaptured, which accepts the
        // dialog.
        connect(capture, &QPushButton::clicked, this, [this] { m_capture.capture(); });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(&m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &image) {
            m_image = image;
            accept();
        });
        // A camera error closes the dialog like a cancel, but leaves its text in m_error, so
        // capture() can report it.
        connect(&m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &text) {
            m_error = text;
            reject();
        });
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(cancel);
        buttons->addWidget(capture);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        // Started last, with the session wired and the error connection in place, so that a
        // failure on starting is recorded too.
        m_camera.start();
    }

    QImage image() const { return m_image; }
    QString error() const { return m_error; }

private:
    // The camera and the capture are declared before m_session, so the session that refers to them
    // is destroyed first.
    QCamera m_camera;
    QImageCapture m_capture;
    QMediaCaptureSession m_session;
    QImage m_image;
    QString m_error;
};

// Keeps nothing between photos: the devices are listed again at each capture, so a camera plugged
// in meanwhile is found.
class SystemInvoiceCamera final : public InvoiceCamera
{
public:
    Photo capture(QWidget *parent) override
    {
        const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
        if (cameras.isEmpty())
            return {std::nullopt, QStringLiteral("no hay una cámara disponible.")};
        // The default device is the fallback. With a front and a rear camera the first rear one
        // wins; a laptop whose only camera faces the user keeps the default.
        QCameraDevice chosen = QMediaDevices::defaultVideoInput();
        for (const QCameraDevice &camera : cameras) {
            if (camera.position() == QCameraDevice::BackFace) {
                chosen = camera;
                break;
            }
        }
        CaptureDialog dialog(chosen, parent);
        // An accepted dialog with a null picture counts as not taken, so an empty image is never
        // saved.
        const bool taken = dialog.exec() == QDialog::Accepted && !dialog.image().isNull();
        if (!taken)
            return {std::nullopt, dialog.error()};
        const std::optional<QString> folder = photoFolder();
        if (!folder)
            return {std::nullopt, QStringLiteral("no se pudo crear la carpeta de la foto.")};
        // The fixed name cannot clash, since each photo gets a folder of its own with a random
        // suffix.
        const QString path = QDir(*folder).filePath(QStringLiteral("factura.jpg"));
        if (!dialog.image().save(path, "JPEG", kPhotoQuality))
            return {std::nullopt, QStringLiteral("no se pudo guardar la foto.")};
        return {path, QString()};
    }
};

ProcessInstance<InvoiceCamera> installedCamera;

} // namespace

InvoiceCamera &InvoiceCamera::instance()
{
    return installedCamera.installedOr([] { return SystemInvoiceCamera(); });
}

void InvoiceCamera::setInstance(InvoiceCamera *camera)
{
    installedCamera.setInstance(camera);
}
