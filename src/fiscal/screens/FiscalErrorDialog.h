#pragma once

#include "fiscal/FiscalErrorReport.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

// A failed invoice, credit note or annulment: the message, for an ARCA failure the technical
// report (collapsed) and "Copiar diagnóstico", "Guardar como Comprobante X" when the caller
// offers it, and "Entendido". It shows and copies texts; it changes no record.
class FiscalErrorDialog final : public QDialog
{
    Q_OBJECT

public:
    FiscalErrorDialog(QWidget *parent, FiscalErrorReport report, const QString &title,
                      std::function<void()> onSaveAsX = {});

    const FiscalErrorReport &report() const { return m_report; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void copyDiagnostic();
    // As tall as the message and the report (open or closed), within the window.
    void fitBody();

    FiscalErrorReport m_report;
    QScrollArea *m_scroll;
    int m_mostBodyHeight;
};

// Opens the dialog over the context, modal, and returns at once; the ARCA client's texts are
// read now. It deletes itself when closed.
FiscalErrorDialog *openFiscalErrorDialog(QWidget *context, bool arcaFailure, const QString &message,
                                         const QString &title, std::function<void()> onSaveAsX = {});
