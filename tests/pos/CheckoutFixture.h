/*
 * Lets a test drive a sale from the sale screen through the checkout dialog and look at the stored
 * result. The constructor saves billing settings, opens a cash and installs the checkout hooks;
 * charge() then opens the dialog, and the small helpers fill in its fields by object name. Other
 * helpers prepare vouchers, close the cash or make the database refuse rows, so that failures can
 * be tested. The helpers that work in the dialog need it to be open.
 */
#pragma once

#include "PosScreenFixture.h"

#include "support/FixedClock.h"
#include "support/RecordingAfterSalePushes.h"
#include "support/RecordingInvoiceAuthorizer.h"
#include "support/RecordingPrintSink.h"

#include "pos/sales/SalesService.h"
#include "pos/screens/checkout/CheckoutDialog.h"
#include "pos/screens/checkout/CheckoutOpening.h"

#include "app/SettingsStore.h"
#include "data/CashRegisterStorage.h"
#include "data/VoucherStorage.h"
#include "ui/SnackBar.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The sale screen of PosScreenFixture with the checkout installed over a sales service of its
// profile (ARCA recorded unless another authoriser is given), an open cash, the print sink
// recorded and the clock fixed at 31/12/2026 10:00.
class CheckoutFixture : public PosScreenFixture
{
public:
    static QStringList sellerKeys()
    {
        return allKeys() + QStringList{QStringLiteral("billing.arca"), QStringLiteral("billing.blank")};
    }

    // A given authorizer is passed on by reference and not owned, so the test must keep it alive.
    // The two lambdas ask the shell at call time, so a later change of user or permissions is
    // seen.
    explicit CheckoutFixture(const QStringList &permissions = sellerKeys(), InvoiceAuthorizer *authorizer = nullptr)
        : PosScreenFixture(permissions),
          clock(DateTime::fromLocal(2026, 12, 31, 10, 0)),
          sales(shell.db(), [this](const QString &key) { return shell.state().permissions().hasPermission(key); },
                [this] { return shell.state().currentUser().value(); }, authorizer ? *authorizer : arca, &pushes,
                shell.profile().home().home() + QStringLiteral("/pendientes"))
    {
        BusinessProfile settings = initBusinessProfile();
        settings.businessName = QStringLiteral("Mi Negocio");
        settings.vatCondition = QStringLiteral("Responsable Inscripto");
        settings.enableArcaBilling = true;
        settings.pointOfSale = 1;
        saveSettings(settings);
        openCash();
        // Comes last because the hooks receive pointers to the sales service and the shell state,
        // which must be built by then.
        installCheckout(pos.hooks(), services());
    }

    CheckoutServices services()
    {
        return {&shell.state(), &sales, &live, storedVoucherLookup(shell.db())};
    }

    BusinessProfile settings() { return shell.state().settings().loadOrCreateSettings(); }
    void saveSettings(const BusinessProfile &settings) { shell.state().settings().saveSettings(settings); }
    // Loads the stored settings afresh, changes them and saves the whole profile, so fields set by
    // earlier calls are kept.
    void changeSettings(const std::function<void(BusinessProfile &)> &change)
    {
        BusinessProfile s = settings();
        change(s);
        saveSettings(s);
    }

    void openCash()
    {
        CashRegister cash = initCashRegister();
        cash.status = QStringLiteral("OPEN");
        cash.openedAt = DateTime::now();
        cash.initialAmount = 0;
        shell.profile().store(cash);
    }
    // Makes every new row of the table fail until allowInserts.
    void refuseInserts(const QString &table)
    {
        // ABORT makes SQLite undo the failing INSERT and report an error; updates still work. The
        // table name is part of the trigger name, so allowInserts can drop it and several tables
        // can be blocked at once. Blocking the same table twice is an SQL error.
        shell.db().exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON \"%1\" "
                                       "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END").arg(table));
    }
    void allowInserts(const QString &table) { shell.db().exec(QStringLiteral("DROP TRIGGER refuse_%1").arg(table)); }
    template<typename R>
    QList<R> all() { return Collection<R>(shell.db()).query().all(); }

    // Changes the status of every cash row directly in SQL, without the steps of a real closing.
    void closeCash() { shell.db().exec(QStringLiteral("UPDATE \"CashRegister\" SET status = 'CLOSED'")); }

    Voucher voucher(const QString &code, double remaining, std::function<void(Voucher &)> change = {})
    {
        Voucher v = initVoucher();
        v.code = code;
        v.amount = remaining;
        v.remainingAmount = remaining;
        v.issueDate = DateTime::now();
        // 30 days after the fixed clock is 30 January 2027. The LL suffix is needed because the
        // product, 2592000000000, does not fit in 32 bits.
        v.expiryDate = DateTime::now().addMicroseconds(30LL * 24 * 3600 * 1000000);
        v.syncId = code;
        // Runs after the defaults and before storing, so a test can override any of them, such as
        // the expiry date.
        if (change)
            change(v);
        return shell.profile().store(v);
    }

    // Opens the screen when needed, presses "COBRAR" and answers the checkout dialog, if any.
    CheckoutDialog *charge()
    {
        if (!screen)
            open();
        // Calls the hook directly instead of clicking. The result is null when the checkout did
        // not open a dialog.
        pos.hooks().openCheckout(*screen);
        return checkout();
    }
    CheckoutDialog *checkout() const { return screen ? screen->findChild<CheckoutDialog *>() : nullptr; }
    template<typename T = QWidget>
    T *inCheckout(const QString &name) const
    {
        return WidgetDriver(checkout()).find<T>(name);
    }
    QString text(const QString &name) const { return inCheckout<QLabel>(name)->text(); }
    void type(const QString &name, const QString &text) const { WidgetDriver(checkout()).retype(name, text); }
    void click(const QString &name) const { QTest::mouseClick(inCheckout<QPushButton>(name), Qt::LeftButton); }
    void chooseMethod(const QString &method) const
    {
        auto *list = inCheckout<QComboBox>(QStringLiteral("paymentMethodList"));
        list->setCurrentText(method);
        // setCurrentText does not emit textActivated, which Qt keeps for a choice by the user, so
        // it is sent by hand.
        Q_EMIT list->textActivated(method);
    }
    void chooseKind(const QString &kind) const { inCheckout<QComboBox>(QStringLiteral("receiptKindList"))->setCurrentText(kind); }
    // Applies the code and waits for the check to end.
    void applyVoucher(const QString &code)
    {
        type(QStringLiteral("voucherCodeField"), code);
        click(QStringLiteral("applyVoucherButton"));
        QCoreApplication::processEvents();
    }
    QString snack(QWidget *window) const
    {
        SnackBar *bar = currentSnackBar(window);
        // No bar and a bar with an empty text both give an empty string.
        return bar ? bar->text() : QString();
    }

    // Members are built in this order. The sales service comes last because it receives the
    // authorizer and the pushes, which must exist before it and outlive it.
    FixedClock clock;
    RecordingInvoiceAuthorizer arca;
    RecordingAfterSalePushes pushes;
    RecordingPrintSink printed;
    SalesService sales;
};
