#pragma once

#include <QString>

#include <optional>

class QWidget;

// Takes one photo of an invoice: the rear camera when there is one, saved as a JPEG of
// quality 95 in a private temporary folder. The process uses the system camera; tests
// install their own.
class InvoiceCamera
{
public:
    struct Photo
    {
        std::optional<QString> path;  // none: cancelled or failed
        QString error;                // why it failed ("no hay una cámara disponible."), empty when cancelled
    };

    virtual ~InvoiceCamera() = default;
    virtual Photo capture(QWidget *parent) = 0;

    static InvoiceCamera &instance();
    // Replaces the process camera (nullptr restores the system one). The caller keeps ownership.
    static void setInstance(InvoiceCamera *camera);
};
