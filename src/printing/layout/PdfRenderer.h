#pragma once

#include <QByteArray>

struct LayoutDocument;

// Lays the document out, draws it into a PDF and returns the file's bytes.
QByteArray renderPdf(const LayoutDocument &document);
