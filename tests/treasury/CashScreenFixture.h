/*
 * Gives the cash screen tests a treasury whose receipt actions are recorded and, for annulments
 * and client data edits, also carried out by a real sales service on the fixture's database. The
 * constructor wires those two actions and installs them as the shared instance, which the
 * destructor removes. Tests usually need an open cash session before they store sales of the shift
 * and read them back.
 */
#pragma once

#include "TreasuryFixture.h"
#include "support/DialogDriver.h"

#include "support/RecordingAfterSalePushes.h"
#include "support/RecordingInvoiceAuthorizer.h"
#include "support/RecordingShiftReceiptActions.h"

#include "app/Session.h"
#include "data/SaleQueries.h"
#include "pos/sales/CreditNote.h"
#include "pos/sales/SalesService.h"
#include "treasury/cash/CashScreenContext.h"

#include <QTemporaryDir>

// The treasury fixture with the cash screen's context and recording receipt actions, whose
// annulment and editing run the real sales service over the same database.
class CashScreenFixture : public TreasuryFixture
{
public:
    // The sales service asks the shell for permissions and the user at each call, so a later login
    // takes effect at once. Asking without a logged-in user throws, because the optional is read
    // with value().
    explicit CashScreenFixture(bool cashier = false)
        : TreasuryFixture(cashier),
          m_sales(
              db(), [this](const QString &key) { return shell().permissions().hasPermission(key); },
              [this] { return shell().currentUser().value(); }, m_arca, &m_pushes, m_pending.path())
    {
        m_actions.creditNote = [this](const RecordingShiftReceiptActions::Call &call) {
            const SaleOutcome outcome = m_sales.createCreditNote(call.saleId, std::nullopt, cashRegisterReasons());
            // A refused annulment has no sale, so its message is thrown and reaches the caller as
            // an error instead of an empty result.
            if (!outcome.sale)
                throw MessageError(outcome.outcome.message);
            return CashAnnulment{*outcome.sale, outcome.voucher, outcome.outcome.message};
        };
        m_actions.update = [this](const RecordingShiftReceiptActions::Call &call) {
            // The call must carry at least four arguments; they are read by position without a
            // check.
            const QStringList &a = call.arguments;
            return m_sales.updateReceiptClientData(a[0], a[1], a[2], a[3], call.saleId);
        };
        // The instance is shared by the whole process, so only one of these fixtures can be active
        // at a time.
        ShiftReceiptActions::setInstance(&m_actions);
    }
    // Runs before the members are destroyed, so the shared pointer never outlives m_actions.
    ~CashScreenFixture() { ShiftReceiptActions::setInstance(nullptr); }

    RecordingShiftReceiptActions &actions() { return m_actions; }
    SalesService &sales() { return m_sales; }
    const CashScreenContext &context() const { return m_context; }

    // Opens the cash at 9:00 with the float.
    CashRegister openCash(double initialAmount = 1000)
    {
        // The session opens at 9:00 and the clock then moves to 15:00, so sales dated 10:30 fall
        // inside the shift.
        clock().set(at(9, 0));
        cash().openCashSession(QStringLiteral("Caja"), initialAmount);
        clock().set(at(15, 0));
        return *cash().session();
    }
    // A stored sale of the shift with one line per quantity.
    Sale shiftSale(double total, const QString &method = QStringLiteral("Efectivo"), bool fiscal = false,
                   const QList<double> &quantities = {1})
    {
        Sale s = initSale();
        s.date = at(10, 30);
        s.total = total;
        s.paymentMethod = method;
        s.isFiscal = fiscal;
        // Each line is priced from the full total: with a total of 100 and quantities 1 and 2, the
        // unit prices are 100 and 50 and both subtotals are 100. A quantity must not be 0, as it
        // divides the total.
        for (const double quantity : quantities) {
            SaleItem item = initSaleItem();
            item.productName = QStringLiteral("Yerba");
            item.quantity = quantity;
            item.unitPrice = total / quantity;
            item.subtotal = total;
            s.items << item;
        }
        return store(s);
    }
    // Reads the sale afresh from the database, so that tests see what an action really saved. The
    // id must exist.
    Sale stored(qint64 id) { return *saleCollection(db()).get(id); }

    // Logs in a cashier who may manage the cash, without the denied keys.
    void logInWithout(const QStringList &denied)
    {
        User user = initUser();
        user.name = QStringLiteral("Turno");
        user.email = QStringLiteral("turno@negocio.test");
        user.role = QStringLiteral("CAJERO");
        user.pinCode = quickHash(QStringLiteral("2222"));
        user.companyId = companyIdValue();
        user.permissionExtras = QStringList{QStringLiteral("cash.manage")};
        // The denied keys are set beside the extra cash.manage right, so a test can take away
        // single permissions and keep the rest of the role.
        user.permissionDenies = denied;
        // Stored before the login, which then gets the user as the database returned it.
        user = store(user);
        loginAs(shell(), user);
    }

private:
    RecordingShiftReceiptActions m_actions;
    RecordingInvoiceAuthorizer m_arca;
    RecordingAfterSalePushes m_pushes;
    QTemporaryDir m_pending;
    // Must stay below the authorizer, the pushes and the folder: members are built in order of
    // declaration, and the service receives these three when it is built.
    SalesService m_sales;
    CashScreenContext m_context{treasury(), shell()};
};
