#pragma once

#include "printing/layout/LayoutDocument.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

class QBuffer;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedLayout;

// A live preview of a document in its own format: a spinner until the first document is
// shown, then its page drawn from the PDF bytes, or "Error al previsualizar." when building
// failed. Changes arriving faster than builds wait as one pending build.
class PdfPreviewPane final : public QWidget
{
    Q_OBJECT

public:
    explicit PdfPreviewPane(std::function<LayoutDocument()> build, QWidget *parent = nullptr);
    ~PdfPreviewPane() override;

    // Asks for a new build from the current state; returns at once.
    void refresh();

    bool hasPendingBuild() const { return m_pending; }
    int buildCount() const { return m_builds; }
    // The bytes shown now; empty before the first document and after a failed build.
    const QByteArray &shownBytes() const { return m_bytes; }
    QPdfDocument *document() const { return m_document; }

Q_SIGNALS:
    // A new document is on screen, or the error text.
    void shown();

private:
    void rebuild();
    void show(QByteArray bytes, const QSizeF &page);

    std::function<LayoutDocument()> m_build;
    QStackedLayout *m_stack;
    QWidget *m_spinner;
    QLabel *m_error;
    QPdfView *m_view;
    QPdfDocument *m_document;
    QBuffer *m_buffer = nullptr;
    QByteArray m_bytes;
    bool m_pending = false;
    int m_builds = 0;
};
