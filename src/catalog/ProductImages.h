#pragma once

#include <QString>

#include <optional>

// The folder "product_images" in the Documents folder, shared by every profile.
QString productImagesFolder();

// Copies a local image into the image folder as safeFileName(prefix + "_" + milliseconds +
// "_" + base name), never replacing a file and never outside the folder. A file already in
// the folder (canonical paths) is given back as it is. A missing file, a failed copy or a
// web address (downloads belong to the web store) give nothing.
std::optional<QString> saveImageLocally(const QString &source, const QString &prefix);

// The open-dialog filter of the image pickers.
QString imageFileFilter();
