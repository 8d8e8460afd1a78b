/*
 * Takes a press of the checkout button through its gates and then shows the checkout dialog. The
 * cart is copied first, then the cash register, the settings and the permitted receipt kinds are
 * checked in turn, and a gate that fails ends the coroutine with no checkout opened. The gates can
 * run dialogs of their own, so the screen is held through a QPointer and tested again after them.
 * The install functions put this flow into the hooks that the screen calls.
 */
#include "CheckoutOpening.h"

#include "CheckoutDialog.h"
#include "pos/cart/PosHooks.h"
#include "pos/cart/PosState.h"
#include "pos/screens/cart/PosScreen.h"

#include "pos/sales/SalesService.h"

#include "app/ShellState.h"
#include "catalog/CatalogState.h"
#include "data/CashRegisterQueries.h"
#include "printing/screens/ReceiptDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/ModalDialog.h"

#include <QCoroSignal>
#include <QPointer>
#include <QPushButton>
#include <QUuid>

namespace {

// One matching register is enough, so only the first row is fetched.
bool cashIsOpen(Database &db)
{
    return filterCashRegistersByStatus(cashRegisterCollection(db).query(), QStringLiteral("OPEN")).first().has_value();
}

// The cash check: true when the sale may go on.
bool cashCheckPasses(QPointer<PosScreen> screen, Database &db)
{
    if (cashIsOpen(db))
        return true;
    // The openCash hook gets the first chance to open the register. The QPointer turns null if the
    // screen is destroyed meanwhile, hence the test before the screen is used as a parent. A
    // dismissed question counts as a refusal.
    const PosHooks &hooks = screen->pos().hooks();
    if (hooks.openCash && hooks.openCash(screen))
        return true;
    return screen && askCashClosed(screen).value_or(false);
}

void installReceiptDialog(PosHooks &hooks)
{
    // A hook that is already set is kept, so a caller can install its own receipt display
    // beforehand.
    if (!hooks.showReceipt) {
        hooks.showReceipt = [](QWidget *parent, const BusinessProfile &settings, const Sale &sale) {
            showReceiptDialog(parent, settings, sale);
        };
    }
}

} // namespace

std::optional<bool> askCashClosed(QWidget *parent)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("⚠ Caja Cerrada"), QStringLiteral("Cancelar"),
                                      QStringLiteral("Continuar Cobro"));
    dialog->setObjectName(QStringLiteral("cashClosedDialog"));
    dialog->addText(QStringLiteral(
        "La caja diaria continuará cerrada.\n\nLas ventas en efectivo que cobres ahora se "
        "resguardarán y se incorporarán a la caja automáticamente cuando abras el turno."
        "\n\n¿Deseás continuar con el cobro?"));
    // exec() gives the same result for the cancel button and for closing with Escape; this flag
    // tells them apart, as false against none.
    bool answered = false;
    QObject::connect(dialog->cancelButton(), &QPushButton::clicked, dialog.get(), [&answered] { answered = true; });
    if (dialog.exec())
        return true;
    return answered ? std::optional(false) : std::nullopt;
}

void showNoBillingPermission(QWidget *parent)
{
    ModalDialog<ConfirmDialog> dialog(parent, QStringLiteral("Facturación no permitida"), QString(),
                                      QStringLiteral("Entendido"));
    dialog->setObjectName(QStringLiteral("noBillingPermissionDialog"));
    dialog->cancelButton()->hide();
    dialog->addText(QStringLiteral("Tu usuario no tiene permisos para emitir facturas ni comprobantes.\n\n"
                                   "Consultá con un administrador para que te asigne el permiso correspondiente."));
    dialog.exec();
}

QCoro::Task<> openCheckout(PosScreen &target, CheckoutServices services)
{
    const QPointer<PosScreen> screen(&target);
    PosState &pos = screen->pos();
    if (pos.cart().lines().isEmpty())
        co_return;
    // Copies, so the checkout works on the cart as it was at the press, even if it changes while a
    // cash dialog is open.
    const QList<CartLine> lines = pos.cart().lines();
    const double discount = pos.promotionDiscount().value();
    const QList<AppliedPromotion> promotions = pos.appliedPromotions().value();
    ShellState &shell = *services.shell;
    // The order matters: the check may run an event loop, and only afterwards does testing the
    // screen tell whether it survived.
    if (!cashCheckPasses(screen, shell.database()) || !screen)
        co_return;
    BusinessProfile settings;
    try {
        settings = shell.settings().loadOrCreateSettings();
    } catch (const std::exception &) {
        co_return;
    }
    // Permissions that have no value yet count as an empty set.
    const QSet<QString> permissions = shell.permissions().value().value_or(QSet<QString>());
    CheckoutState state =
        newCheckoutState(lines, discount, promotions, screen->selectedClient(), settings, permissions);
    if (state.offeredKinds.isEmpty()) {
        showNoBillingPermission(screen);
        co_return;
    }
    // Set once per opening, before the state is moved into the dialog.
    state.syncId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto *dialog = new CheckoutDialog(*screen, std::move(services), std::move(state));
    // The dialog deletes itself after closing, so the pointer must not be used once the wait below
    // ends.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    co_await qCoro(dialog, &QDialog::finished);
}

void installCheckout(PosHooks &hooks, CheckoutServices services)
{
    // The returned task is dropped on purpose: a QCoro task starts at once and keeps running
    // without its handle. The services are copied into each call.
    hooks.openCheckout = [services](PosScreen &screen) { openCheckout(screen, services); };
    installReceiptDialog(hooks);
}

void installProcessCheckout(PosHooks &hooks)
{
    hooks.openCheckout = [](PosScreen &screen) {
        ShellState &shell = ShellState::instance();
        openCheckout(screen, {&shell, &SalesService::instance(), &CatalogState::instance().liveProducts(),
                              storedVoucherLookup(shell.database())});
    };
    installReceiptDialog(hooks);
}
