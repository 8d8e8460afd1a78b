#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The business logo read from its file, its format recognised from the bytes; a null image
// when no path is given or the file cannot be read or decoded.
QImage loadReceiptLogo(const std::optional<QString> &path);
