/*
 * Holds the labelled figures of the shift breakdown and the lookup by key in the computed totals.
 * Both lists reuse the key constants, so a figure's key finds its amount in the map.
 */
#include "ShiftTotalsMap.h"

const QList<ShiftFigure> &shiftIncomeFigures()
{
    // Built once, on the first call; callers share it by reference for the rest of the run.
    static const QList<ShiftFigure> figures{
        {kShiftCash, QStringLiteral("Ventas Efectivo")},
        {kShiftDebtCollections, QStringLiteral("Cobro Deudas (Cta. Cte.)")},
        {kShiftDebitCard, QStringLiteral("Tarjetas Débito")},
        {kShiftCreditCard, QStringLiteral("Tarjetas Crédito")},
        {kShiftTransfer, QStringLiteral("Transferencias")},
        {kShiftCheques, QStringLiteral("Cheques Recibidos")},
        {kShiftCurrentAccount, QStringLiteral("Fiado / Cta. Cte.")},
    };
    return figures;
}

const QList<ShiftFigure> &shiftOutflowFigures()
{
    static const QList<ShiftFigure> figures{
        {kShiftDrawerExpenses, QStringLiteral("Gastos Operativos Caja")},
        {kShiftDrawerWithdrawals, QStringLiteral("Retiros de Efectivo")},
        {kShiftSupplierPayments, QStringLiteral("Pagos a Proveedores Caja")},
    };
    return figures;
}

std::optional<double> ShiftTotalsMap::find(const QString &key) const
{
    // The first entry with the key wins. An empty result tells a missing figure from one stored as
    // 0.
    for (const ShiftTotalsEntry &entry : entries) {
        if (entry.key == key)
            return entry.amount;
    }
    return std::nullopt;
}
