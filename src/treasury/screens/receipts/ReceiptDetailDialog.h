#pragma once

#include "data/BusinessProfile.h"
#include "data/Sale.h"

#include <QDialog>

#include <functional>

struct CashScreenContext;

// The detail of one receipt of the shift: its kind's box, client, lines and totals, and the
// actions its kind and the user's permissions allow. An action that leads elsewhere closes
// the dialog (accepted) and leaves its choice; "Imprimir" opens the receipt dialog over it.
class ReceiptDetailDialog final : public QDialog
{
    Q_OBJECT

public:
    enum class Choice { None, Invoice, Edit, Annul };

    ReceiptDetailDialog(const CashScreenContext &context, const Sale &sale, const BusinessProfile &profile,
                        QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }

private:
    void addLines(class QVBoxLayout *layout);
    void addTotals(QVBoxLayout *layout);
    void print();
    void finish(Choice choice);

    const CashScreenContext &m_context;
    Sale m_sale;
    BusinessProfile m_profile;
    bool m_canAnnul;
    Choice m_choice = Choice::None;
};
