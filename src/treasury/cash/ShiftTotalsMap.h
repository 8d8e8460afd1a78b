#pragma once

#include <QList>
#include <QString>

#include <optional>

// The keys of the shift totals: fixed texts that every screen looks up.
inline const QString kShiftCash = QStringLiteral("Efectivo");
inline const QString kShiftDebitCard = QStringLiteral("Tarjeta Débito");
inline const QString kShiftCreditCard = QStringLiteral("Tarjeta Crédito");
inline const QString kShiftTransfer = QStringLiteral("Transferencia");
inline const QString kShiftCheques = QStringLiteral("Cheques");
inline const QString kShiftCurrentAccount = QStringLiteral("Cta. Corriente");
inline const QString kShiftDebtCollections = QStringLiteral("Cobro Deudas");
inline const QString kShiftDrawerExpenses = QStringLiteral("Gastos Caja");
inline const QString kShiftDrawerWithdrawals = QStringLiteral("Retiros Caja");
inline const QString kShiftDrawerOutflows = QStringLiteral("Total Egresos Caja");
inline const QString kShiftSupplierPayments = QStringLiteral("Pagos Proveedores");
inline const QString kShiftTotalSales = QStringLiteral("Total Ventas");
inline const QString kShiftExpectedCash = QStringLiteral("Efectivo Esperado");
inline const QString kShiftEarlierSales = QStringLiteral("VentasPrevias");

// A figure of a shift's breakdown and its label on the cash screens.
struct ShiftFigure
{
    QString key;
    QString label;
};
// What came in, by payment method, in the order the summary lists it.
const QList<ShiftFigure> &shiftIncomeFigures();
// The cash that left the drawer, in the order the summary lists it.
const QList<ShiftFigure> &shiftOutflowFigures();

struct ShiftTotalsEntry
{
    QString key;
    double amount = 0;
};

// The money of one shift by key, in the order the figures are listed.
struct ShiftTotalsMap
{
    QList<ShiftTotalsEntry> entries;

    std::optional<double> find(const QString &key) const;
    // A missing key counts 0.
    double amount(const QString &key) const { return find(key).value_or(0); }
};
