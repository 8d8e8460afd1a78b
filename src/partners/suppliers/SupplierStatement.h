#pragma once

#include "data/PurchaseOrder.h"
#include "data/Supplier.h"
#include "data/SupplierPayment.h"
#include "printing/PdfFile.h"

#include <QList>
#include <QString>

#include <QCoroTask>

// One purchase (a debit when bought on current account) or one payment (a credit).
struct StatementRow
{
    DateTime date;
    QString conceptText;
    double debit = 0;
    double credit = 0;
};

// The purchases, then the payments, sorted by date, oldest first (ties keep that order).
QList<StatementRow> statementRows(const QList<PurchaseOrder> &purchases,
                                  const QList<SupplierPayment> &payments);
// The A4 current-account statement, its header on every page, closing with the supplier's
// stored balance; named "EstadoCuenta_" + the name (spaces as "_", reduced to a safe file
// name) + "_" + the milliseconds at "now" + ".pdf".
PdfFile supplierStatementPdf(const Supplier &supplier, const QList<StatementRow> &rows,
                             DateTime now);

// Reads the supplier's purchases and payments and hands the statement to the share sink.
QCoro::Task<> exportSupplierStatement(Supplier supplier);
