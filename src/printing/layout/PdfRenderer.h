#pragma once

#include "LayoutContext.h"
#include "LayoutDocument.h"
#include "PagePlan.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <chrono>
#include <memory>
#include <optional>

class QPainter;

// Lays the document out, draws it into a PDF and returns the file's bytes.
QByteArray renderPdf(const LayoutDocument &document);

// The same PDF made in steps, so that the event loop can run between them: the pages planned,
// then drawn one by one. Nothing is written anywhere: the bytes stay in memory until taken.
class PdfRendering
{
public:
    explicit PdfRendering(LayoutDocument document);
    ~PdfRendering();
    PdfRendering(const PdfRendering &) = delete;
    PdfRendering &operator=(const PdfRendering &) = delete;

    // Works until the file is complete (true) or until passes (false).
    bool advance(std::chrono::steady_clock::time_point until);
    // How far it has come, 0 to 1.
    double progress() const;
    // The file, once advance() said it is complete.
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    void startDrawing();
    void finish();

    LayoutDocument m_document;
    QBuffer m_buffer;
    QPdfWriter m_writer;
    LayoutContext m_context;
    std::optional<PagePlanning> m_planning;
    PagePlan m_plan;
    QSizeF m_exact;
    QSizeF m_written;
    std::unique_ptr<QPainter> m_painter;
    int m_drawn = 0;
    bool m_done = false;
    QByteArray m_bytes;
};
