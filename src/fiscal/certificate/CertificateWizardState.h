#pragma once

#include "CertificateRequest.h"

#include <QString>

#include <optional>

// What the certificate wizard knows while it is open: the step, the files it made or was
// given, and the last generation's and check's outcome. Nothing of it is stored.
struct CertificateWizardState
{
    int step = 0; // 0 data, 1 upload, 2 certificate, 3 point of sale
    QString keyPath;
    QString csrPath;
    QString csrFolder;
    QString certificatePath;
    QString error;
    bool generating = false;
    bool checking = false;
    bool verified = false;
    QString checkMessage;

    // A step's header may be tapped: the current or an earlier one, any once a key exists.
    bool canGoTo(int target) const { return target <= step || !keyPath.isEmpty(); }
    bool isComplete(int index) const;
    bool isActive(int index) const { return index == 0 || step >= index; }
    // The request's file name, "pedido_arca.csr" before there is one.
    QString csrFileName() const;
    void applyGeneration(const KeyAndCsrResult &result);
    void applyVerdict(const PointOfSaleVerdict &verdict);
};

// The part of a path after its last slash or backslash.
QString fileNameOf(const QString &path);
