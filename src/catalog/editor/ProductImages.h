#pragma once

#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The folder "product_images" in the Documents folder, shared by every profile.
QString productImagesFolder();

// Puts an image into the image folder and gives the path to store, or nothing; never throws.
// A local file is copied as safeFileName(prefix + "_" + milliseconds + "_" + base name), never
// replacing a file and never outside the folder; a file already in the folder or one of its
// subfolders (canonical paths) is given back as it is. An "http://" or "https://" address is downloaded as
// prefix + "_" + the first 16 hex digits of the address's SHA-256 + "_" + safeFileName of its
// percent-decoded last segment (".jpg" in its place for an address without path), so two
// addresses never share a file and the same address reuses its file. The bytes are stored only
// when a status 200 answer arrived whole within timeLimit.
QCoro::Task<std::optional<QString>> saveImageLocally(QString source, QString prefix,
                                                     std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

// The open-dialog filter of the image pickers.
QString imageFileFilter();
