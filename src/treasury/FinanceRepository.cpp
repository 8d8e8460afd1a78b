/*
 * Writes the treasury's records and tells the listener about each change. Validation that needs no
 * stored data runs before the transaction; checks against stored records run inside it, ahead of
 * the first put. The write lambda's result says whether the record was there, and it decides
 * whether the listener is called. The two account payments work alike: they look for the payment
 * id, lower the balance, store the payment, and then notify and ask for a sync only if something
 * new was stored.
 */
#include "FinanceRepository.h"

#include "TreasuryAmounts.h"
#include "treasury/cash/ShiftTotalsRules.h"

#include "app/SyncRequests.h"
#include "data/Money.h"
#include "data/NewSyncId.h"

#include "data/CardTransactionQueries.h"
#include "data/CheckRecordQueries.h"
#include "data/ClientQueries.h"
#include "data/MessageError.h"
#include "data/OperatingExpenseQueries.h"
#include "data/PaymentRecordQueries.h"
#include "data/SupplierPaymentQueries.h"
#include "data/SupplierQueries.h"

namespace {

// A call without an id gets a new one, so it is not recognised as a repeat of an earlier payment.
// A caller that may retry has to pass the same id each time.
QString paymentIdOf(const AccountPaymentDetails &details)
{
    return details.paymentId.isEmpty() ? newSyncId() : details.paymentId;
}

// The balance left after paying amount (both in cents); refuses more than is owed.
double balanceAfterPayment(double balance, double amount)
{
    // Whole cents make paying the exact balance possible despite floating-point noise: 150.00 owed
    // and 150.00 paid leaves 15000 - 15000 = 0, while 150.01 is refused because 15001 > 15000.
    const qint64 owed = amountCents(balance);
    const qint64 paid = amountCents(amount);
    if (paid > owed)
        throw MessageError(overpaymentMessage(balance));
    return centsAmount(owed - paid);
}

} // namespace

QString overpaymentMessage(double balance)
{
    // An absent balance reads as 0.00.
    const double owed = centsAmount(amountCents(balance));
    return QStringLiteral("El monto supera el saldo pendiente ($") + formatFixed(owed)
        + QStringLiteral(").");
}

void FinanceRepository::saveExpense(OperatingExpense &expense)
{
    requireValidAmount(expense.amount, false);
    // The match ignores case and surrounding spaces, so " EFECTIVO " keeps the flag. For other
    // methods the flag is cleared in the caller's object too, as the expense is taken by
    // reference.
    if (expense.paymentMethod.trimmed().toLower() != QLatin1String("efectivo"))
        expense.paidFromCashRegister = false;
    m_db.write([&](WriteTxn &txn) { operatingExpenseCollection(m_db).put(txn, expense); });
    m_listener.expensesChanged();
}

bool FinanceRepository::deleteExpense(qint64 id)
{
    const bool deleted =
        m_db.write([&](WriteTxn &txn) { return operatingExpenseCollection(m_db).remove(txn, id); });
    // Removing an id that does not exist changes nothing, so the listener is not disturbed.
    if (deleted)
        m_listener.expensesChanged();
    return deleted;
}

void FinanceRepository::saveCardTransaction(CardTransaction &coupon)
{
    m_db.write([&](WriteTxn &txn) { cardTransactionCollection(m_db).put(txn, coupon); });
    m_listener.cardTransactionsChanged();
}

bool FinanceRepository::settleCardTransaction(qint64 id)
{
    const bool settled = m_db.write([&](WriteTxn &txn) {
        // Read inside the transaction and written back whole, so the coupon's other fields are
        // kept.
        std::optional<CardTransaction> coupon = cardTransactionCollection(m_db).get(id);
        if (!coupon)
            return false;
        coupon->status = QStringLiteral("settled");
        coupon->actualSettlementDate = DateTime::now();
        cardTransactionCollection(m_db).put(txn, *coupon);
        return true;
    });
    if (settled)
        m_listener.cardTransactionsChanged();
    return settled;
}

bool FinanceRepository::deleteCardTransaction(qint64 id)
{
    const bool deleted =
        m_db.write([&](WriteTxn &txn) { return cardTransactionCollection(m_db).remove(txn, id); });
    if (deleted)
        m_listener.cardTransactionsChanged();
    return deleted;
}

void FinanceRepository::saveCheque(CheckRecord &cheque)
{
    requireValidAmount(cheque.amount, false);
    m_db.write([&](WriteTxn &txn) { checkRecordCollection(m_db).put(txn, cheque); });
    m_listener.chequesChanged();
}

bool FinanceRepository::deleteCheque(qint64 id)
{
    const bool deleted =
        m_db.write([&](WriteTxn &txn) { return checkRecordCollection(m_db).remove(txn, id); });
    if (deleted)
        m_listener.chequesChanged();
    return deleted;
}

bool FinanceRepository::changeChequeStatus(qint64 id, CheckStatus status,
                                           const std::optional<QString> &supplierName)
{
    // An absent name and one made of spaces both become empty, and a transfer is then refused
    // before any transaction starts.
    const QString recipient = supplierName.value_or(QString()).trimmed();
    if (status == CheckStatus::TransferredToSupplier && recipient.isEmpty())
        throw MessageError(QStringLiteral("Indicá el proveedor que recibe el cheque."));
    const bool changed = m_db.write([&](WriteTxn &txn) {
        std::optional<CheckRecord> cheque = checkRecordCollection(m_db).get(id);
        if (!cheque)
            return false;
        cheque->status = status;
        cheque->statusUpdatedAt = DateTime::now();
        // Applies to any status that comes with a name. The id is dropped so that it cannot
        // contradict the new name; without a name, the recipient already stored stays as it is.
        if (!recipient.isEmpty()) {
            cheque->recipientSupplierName = recipient;
            cheque->supplierId.reset();
        }
        checkRecordCollection(m_db).put(txn, *cheque);
        return true;
    });
    if (changed)
        m_listener.chequesChanged();
    return changed;
}

bool FinanceRepository::paySupplierAccount(qint64 supplierId, double amount,
                                           const std::optional<QString> &note,
                                           const AccountPaymentDetails &details)
{
    requireValidAmount(amount, false);
    const QString paymentId = paymentIdOf(details);
    // Separate from the returned value, because a repeated payment answers true without having
    // written anything.
    bool stored = false;
    const bool paid = m_db.write([&](WriteTxn &txn) {
        // Must come before the balance check. If 100 was owed and paid, a repeat with the same id
        // would find a balance of 0 and be refused as an overpayment; here it answers true and the
        // balance falls only once.
        if (filterSupplierPaymentsById(supplierPaymentCollection(m_db).query(), paymentId).first())
            return true;
        std::optional<Supplier> supplier = supplierCollection(m_db).get(supplierId);
        if (!supplier)
            return false;
        // Throws on an overpayment, before either record is put. The new balance and the payment
        // then go into the same transaction.
        supplier->balance = balanceAfterPayment(supplier->balance, amount);
        supplier->isSynced = false;
        supplier->lastUpdated = DateTime::now();
        supplierCollection(m_db).put(txn, *supplier);
        SupplierPayment payment;
        payment.supplierId = supplierId;
        payment.amount = amount;
        payment.date = DateTime::now();
        payment.note = note;
        payment.paymentId = paymentId;
        payment.paymentMethod = details.method;
        supplierPaymentCollection(m_db).put(txn, payment);
        stored = true;
        return true;
    });
    // Runs after the write has returned, and not for a repeat or an unknown supplier.
    if (stored) {
        m_listener.supplierPaid();
        requestSync(QStringLiteral("pago a proveedor"));
    }
    return paid;
}

bool FinanceRepository::collectClientAccount(qint64 clientId, double amount,
                                             const AccountPaymentDetails &details)
{
    requireValidAmount(amount, false);
    const QString paymentId = paymentIdOf(details);
    bool stored = false;
    const bool collected = m_db.write([&](WriteTxn &txn) {
        // The same guard as for suppliers, looking for the payment id among the stored syncIds.
        if (filterBySyncId(paymentRecordCollection(m_db).query(), paymentId).first())
            return true;
        std::optional<Client> client = clientCollection(m_db).get(clientId);
        if (!client)
            return false;
        client->balance = balanceAfterPayment(client->balance, amount);
        client->isSynced = false;
        client->lastUpdated = DateTime::now();
        clientCollection(m_db).put(txn, *client);
        PaymentRecord payment = initPaymentRecord();
        payment.clientId = clientId;
        payment.amount = amount;
        payment.date = DateTime::now();
        payment.paymentMethod = details.method;
        // This is the value the guard above searches for; without it a repeated call would lower
        // the balance again.
        payment.syncId = paymentId;
        paymentRecordCollection(m_db).put(txn, payment);
        stored = true;
        return true;
    });
    if (stored) {
        m_listener.clientPaid();
        requestSync(QStringLiteral("pago de cuenta"));
    }
    return collected;
}
