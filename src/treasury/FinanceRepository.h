#pragma once

#include "AccountPayment.h"
#include "TreasuryChangeListener.h"

#include "data/CardTransaction.h"
#include "data/CheckRecord.h"
#include "data/OperatingExpense.h"

#include <QString>

#include <optional>

class Database;

// The writers of the treasury records: expenses, card coupons, cheques, and the payments that
// settle a supplier's or a client's current account (the one writer of both, wherever they
// are taken). Each operation is one write transaction; refusals throw MessageError with the
// text for the user and write nothing. Operations on an id return whether the record existed.
// After each commit the listener hears what changed.
class FinanceRepository
{
public:
    FinanceRepository(Database &db, TreasuryChangeListener &listener)
        : m_db(db), m_listener(listener)
    {
    }

    // Inserts, or updates when the expense has an id. The amount must be above 0; only an
    // expense paid "Efectivo" can come from the drawer.
    void saveExpense(OperatingExpense &expense);
    bool deleteExpense(qint64 id);

    void saveCardTransaction(CardTransaction &coupon);
    // Status "settled", actualSettlementDate now.
    bool settleCardTransaction(qint64 id);
    bool deleteCardTransaction(qint64 id);

    // The amount must be above 0.
    void saveCheque(CheckRecord &cheque);
    bool deleteCheque(qint64 id);
    // Any status may follow any other; statusUpdatedAt is now. A transfer to a supplier needs
    // the supplier's name, stored as recipientSupplierName, and drops supplierId.
    bool changeChequeStatus(qint64 id, CheckStatus status,
                            const std::optional<QString> &supplierName = std::nullopt);

    // Lowers the balance by the amount and stores the payment with its method, then asks for a
    // sync. An amount above the balance (in cents) is refused. A payment id already stored
    // writes nothing more and answers true.
    bool paySupplierAccount(qint64 supplierId, double amount,
                            const std::optional<QString> &note = std::nullopt,
                            const AccountPaymentDetails &details = {});
    // The client's payment record takes the payment id as its syncId.
    bool collectClientAccount(qint64 clientId, double amount,
                              const AccountPaymentDetails &details = {});

private:
    Database &m_db;
    TreasuryChangeListener &m_listener;
};

// The refusal of a payment above what is owed.
QString overpaymentMessage(double balance);
