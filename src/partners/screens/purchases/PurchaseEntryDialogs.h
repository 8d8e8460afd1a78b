#pragma once

#include "partners/screens/suppliers/SupplierDialogKit.h"

#include "data/Product.h"

#include <QDate>

#include <optional>

class QCalendarWidget;
class QComboBox;

// Which variant of a product sold through variants receives the purchase.
class VariantChoiceDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    VariantChoiceDialog(const Product &product, QWidget *parent);
    QComboBox *choice() const { return m_choice; }
    QString chosenSku() const;

private:
    QComboBox *m_choice;
};

// The due date of a purchase on account: today up to 365 days ahead.
class DueDateDialog final : public SupplierDialog
{
    Q_OBJECT

public:
    DueDateDialog(QDate start, QWidget *parent);
    QCalendarWidget *calendar() const { return m_calendar; }

private:
    QCalendarWidget *m_calendar;
};

// The chosen sku, or nothing when cancelled.
std::optional<QString> chooseVariant(QWidget *over, const Product &product);
// The chosen day, or nothing when cancelled.
std::optional<QDate> chooseDueDate(QWidget *over, QDate start);
