#pragma once

#include "layout/ModuleMatrix.h"

#include <QString>

// A symbol, or why it could not be made (a Spanish text to follow "…: ").
struct EncodedBarcode
{
    ModuleMatrix matrix;
    QString error;

    bool isValid() const { return error.isEmpty(); }
};

// Code 128 of a text; it holds only Latin-1 characters, and not too many of them.
EncodedBarcode encodeCode128(const QString &data);
// How much of a QR code may be damaged and still read: L about 7 %, M about 15 %.
enum class QrLevel { L = 1, M = 2 };

// A QR code of a text, as UTF-8.
EncodedBarcode encodeQrCode(const QString &data, QrLevel level = QrLevel::M);
