/*
 * Asks two short questions while a purchase is entered: which variant, and which due day. Each
 * dialog puts one input into the body that SupplierDialog supplies and ties its two buttons to
 * reject and accept. The free functions at the end run them modally and turn a cancelled dialog
 * into nullopt, so callers get a value only after acceptance.
 */
#include "PurchaseEntryDialogs.h"

#include "ui/ModalDialog.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

VariantChoiceDialog::VariantChoiceDialog(const Product &product, QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("variantChoiceDialog"), IconKind::Variants,
                     IconTone::Primary, QStringLiteral("Variante de ") + product.name, 380)
{
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("variantChoice"));
    // An entry shows the variant's name, or its sku when the name is empty, and carries the sku as
    // item data, which is what chosenSku() reads. A product without variants leaves the box empty.
    for (const ProductVariant &variant : product.variants.value_or(QList<ProductVariant>()))
        m_choice->addItem(variant.name.isEmpty() ? variant.sku : variant.name, variant.sku);
    body()->addWidget(m_choice);
    connect(addButton(QStringLiteral("Cancelar"), QStringLiteral("variantCancel"),
                      QStringLiteral("text")),
            &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton(QStringLiteral("Agregar"), QStringLiteral("variantAccept"),
                      QStringLiteral("filled")),
            &QPushButton::clicked, this, &QDialog::accept);
}

QString VariantChoiceDialog::chosenSku() const
{
    return m_choice->currentData().toString();
}

DueDateDialog::DueDateDialog(QDate start, QWidget *parent)
    : SupplierDialog(parent, QStringLiteral("dueDateDialog"), IconKind::Receipt, IconTone::Primary,
                     QStringLiteral("Vencimiento"), 380)
{
    const QDate today = DateTime::now().toLocalQDateTime().date();
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("dueDateCalendar"));
    // The range goes in before the selection, so a start outside it, such as an earlier due date
    // that has passed, moves to the nearest allowed day.
    m_calendar->setDateRange(today, today.addDays(365));
    m_calendar->setSelectedDate(start);
    body()->addWidget(m_calendar);
    connect(addButton(QStringLiteral("Cancelar"), QStringLiteral("dueDateCancel"),
                      QStringLiteral("text")),
            &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton(QStringLiteral("Aceptar"), QStringLiteral("dueDateAccept"),
                      QStringLiteral("filled")),
            &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> chooseVariant(QWidget *over, const Product &product)
{
    ModalDialog<VariantChoiceDialog> dialog(product, over);
    // An empty sku counts as cancelled, which covers accepting a box with no entries.
    if (!dialog.exec() || dialog->chosenSku().isEmpty())
        return std::nullopt;
    return dialog->chosenSku();
}

std::optional<QDate> chooseDueDate(QWidget *over, QDate start)
{
    ModalDialog<DueDateDialog> dialog(start, over);
    if (!dialog.exec())
        return std::nullopt;
    return dialog->calendar()->selectedDate();
}
