#pragma once

#include "printing/receipts/ReceiptData.h"

#include <QCoroTask>
#include <QDialog>

class PdfPreviewPane;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Editor de Comprobante": the format, the client's name and document and the notes of one
// receipt, changed in the record itself, beside a live preview of its document; printed or
// shared from there. Nothing is stored.
class ReceiptEditorDialog final : public QDialog
{
    Q_OBJECT

public:
    ReceiptEditorDialog(QWidget *parent, ReceiptData &receipt);

    PdfPreviewPane *preview() const { return m_preview; }
    bool isCompact() const { return m_compact; }

    // "Imprimir Ahora" and "Compartir PDF (WhatsApp)": each builds the document anew from the
    // record; a failure is told in red and the editor stays open.
    QCoro::Task<> printNow();
    QCoro::Task<> sharePdf();

private:
    QWidget *buildHeader();
    QWidget *buildForm();
    QWidget *buildPreview();
    void takeInputs();

    ReceiptData &m_receipt;
    bool m_compact;
    QComboBox *m_format = nullptr;
    QLineEdit *m_clientName = nullptr;
    QLineEdit *m_clientDocument = nullptr;
    QPlainTextEdit *m_policies = nullptr;
    PdfPreviewPane *m_preview = nullptr;
};

// Opens the editor modally over parent on the record and completes when it has closed.
QCoro::Task<> showReceiptEditor(QWidget *parent, ReceiptData &receipt);
