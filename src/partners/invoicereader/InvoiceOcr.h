#pragma once

#include "InvoiceReadingResults.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

// The OCR program's time limit: a page or two of a photographed invoice.
inline constexpr std::chrono::seconds kOcrTimeLimit{120};

// Our OCR program beside the executable ("win_ocr" in assets/bin, or next to it); only those
// folders are looked in, so a stray program of that name elsewhere never runs.
std::optional<QString> findWinOcrExecutable();

// Runs the OCR program on the file through the process runner and returns its text lines.
QCoro::Task<OcrTextResult> runWindowsOcr(QString filePath);

// A program's output as text: UTF-8, malformed sequences as U+FFFD.
QString decodeProcessOutput(const QByteArray &bytes);
