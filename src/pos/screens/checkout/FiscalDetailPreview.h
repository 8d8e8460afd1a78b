#pragma once

#include <QFrame>

// The box under "Tipo de Comprobante:": how the receipt kind will present the VAT of the
// total, estimated at 21 % on the whole total ("Factura A" separates it, the other invoices
// include it, the X receipt only says it is internal). For display only.
class FiscalDetailPreview final : public QFrame
{
    Q_OBJECT

public:
    FiscalDetailPreview(double total, const QString &receiptKind, QWidget *parent = nullptr);

private:
    void addRow(const QString &label, double amount, bool bold);
};
