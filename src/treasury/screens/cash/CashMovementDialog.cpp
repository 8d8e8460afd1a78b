/*
 * Supplies the cash screen's texts for the shared drawer-movement dialog and a permission-checked
 * way to open it. openDrawerMovementDialog asks requireCashPermission first, then hands the cash
 * session service, the expected cash, the wording table and a user name to
 * runDrawerMovementDialog, whose answer it returns unchanged. Besides fixed texts, the wording
 * holds two functions that build messages from amounts.
 */
#include "CashMovementDialog.h"

#include "CashPermissionNotice.h"
#include "DrawerMovementDialog.h"
#include "DrawerMovementWording.h"
#include "treasury/TreasuryState.h"
#include "treasury/cash/CashScreenContext.h"

#include "data/Money.h"

const DrawerMovementWording &cashScreenDrawerWording()
{
    // Built on the first call and kept for the rest of the process, so callers may hold the
    // reference. Designated initialisers have to follow the field order of DrawerMovementWording,
    // so a new field goes in at its declared place. defaultCategory repeats one entry of
    // expenseCategories letter for letter; rename both together.
    static const DrawerMovementWording wording{
        .withdrawalTitle = QStringLiteral("Registrar Retiro de Efectivo"),
        .expenseTitle = QStringLiteral("Registrar Gasto de Caja"),
        .withdrawalIcon = IconKind::Upload,
        .expenseIcon = IconKind::Receipt,
        .availablePrefix = QStringLiteral("Dinero esperado en gaveta: $"),
        .withdrawalSegment = QStringLiteral("Retiro de Dinero"),
        .expenseSegment = QStringLiteral("Gasto Operativo"),
        .amountLabel = QStringLiteral("Importe a Descontar ($)"),
        .amountInvalid = QStringLiteral("Ingresá un importe válido mayor a $0"),
        .tellsNotANumber = true,
        .reasonLabel = QStringLiteral("Motivo del Retiro *"),
        .categoryLabel = QStringLiteral("Categoría del Gasto *"),
        .expenseCategories = {QStringLiteral("Alquiler"),
                              QStringLiteral("Servicios (Luz/Gas/Agua)"),
                              QStringLiteral("Sueldos / Honorarios"),
                              QStringLiteral("Fletes / Logística"), QStringLiteral("Mantenimiento"),
                              QStringLiteral("Insumos / Limpieza"),
                              QStringLiteral("Impuestos / Tasas"), QStringLiteral("Varios")},
        .defaultCategory = QStringLiteral("Fletes / Logística"),
        .withdrawalDetailLabel = QStringLiteral("Detalle / Destino (Opcional)"),
        .withdrawalDetailHint = QStringLiteral("Ej: Retiro socio Juan / Depósito banco"),
        .expenseDescriptionLabel = QStringLiteral("Descripción del Gasto *"),
        .expenseDescriptionHint =
            QStringLiteral("Ej: Pago de flete / Compra de artículos de limpieza"),
        .descriptionRequired = QStringLiteral("La descripción del gasto es requerida"),
        .receiptLabel = QStringLiteral("Nº Factura / Ticket del Gasto (Opcional)"),
        .receiptHint = QStringLiteral("Ej: Factura B 0001-00004523"),
        .withdrawalNote =
            QStringLiteral("Este retiro se restará directamente del dinero de la gaveta."),
        .expenseNote = QStringLiteral(
            "Este gasto se pagará con efectivo de caja y aparecerá en el módulo de Gastos Operativos."),
        .withdrawalConfirm = QStringLiteral("Confirmar Retiro"),
        .expenseConfirm = QStringLiteral("Registrar y Pagar"),
        .warning =
            [](double typed, double available) {
                // The typed amount comes first, then what the drawer holds: 1500 typed against
                // 1000 available names 1500 as the amount and 1000 as the cash in the drawer.
                return QStringLiteral("Atención: El importe ($") + formatFixed(typed)
                    + QStringLiteral(") supera el efectivo actual en gaveta ($") + formatFixed(available)
                    + QStringLiteral(").");
            },
        .success =
            [](bool withdrawal, double amount) {
                // The + binds tighter than ?:, so each branch is a whole sentence: true gives the
                // "Retiro" text, false the "Gasto" text, both with the amount inside.
                return withdrawal ? QStringLiteral("¡Retiro de $") + formatFixed(amount)
                        + QStringLiteral(" registrado y descontado de la gaveta!")
                                  : QStringLiteral("¡Gasto de $") + formatFixed(amount)
                        + QStringLiteral(" pagado con dinero de caja exitosamente!");
            },
        .preferredWidth = 480,
    };
    return wording;
}

bool openDrawerMovementDialog(QWidget *screen, const CashScreenContext &context, const CashRegister &session,
                              double expectedCash)
{
    // Without the permission the movement dialog is not opened, and the caller gets the same false
    // as when no movement was stored.
    if (!requireCashPermission(screen, context.shell))
        return false;
    // expectedCash is the caller's figure and is not recomputed here, so it should be read shortly
    // before the call.
    return runDrawerMovementDialog(screen, context.treasury.cashSession(), expectedCash, cashScreenDrawerWording(),
                                   context.userName(session.openedBy));
}
