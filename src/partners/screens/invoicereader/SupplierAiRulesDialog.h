#pragma once

#include "partners/invoicereader/InvoiceReaderServices.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// Edits the supplier's reading rules, which every Gemini reading of its invoices sends along.
class SupplierAiRulesDialog final : public QDialog
{
    Q_OBJECT

public:
    SupplierAiRulesDialog(Supplier supplier, InvoiceReaderServices services, QWidget *parent = nullptr);

    // "Guardar": stores none for blank rules. Ends accepted when stored.
    void save();
    const Supplier &supplier() const { return m_supplier; }

private:
    Supplier m_supplier;
    InvoiceReaderServices m_services;
    QPlainTextEdit *m_rules;
    QLabel *m_error;
};
