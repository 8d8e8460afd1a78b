#pragma once

#include "partners/AddressSearchService.h"

#include "data/Supplier.h"
#include "ui/Icons.h"

#include <QDialog>
#include <QHash>

#include <optional>

class AddressField;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Nuevo Proveedor" / "Editar Proveedor": edits a copy of the supplier and saves it through
// the repository, which keeps the stored balance and deletion mark. The address field
// suggests addresses while the user types. Required fields empty or of only spaces
// show "Campo obligatorio"; a document number already used shows its own message.
class SupplierFormScreen final : public QDialog
{
    Q_OBJECT

public:
    explicit SupplierFormScreen(const std::optional<Supplier> &supplier, QWidget *parent = nullptr);

    // "GUARDAR PROVEEDOR": true when the supplier was stored (the form is then accepted).
    bool saveSupplierForm();

private:
    QLineEdit *addField(const QString &label, const QString &name, IconKind icon,
                        const std::optional<QString> &value, bool required);

    std::optional<Supplier> m_supplier;
    AddressSearchService m_addressSearch; // before the address field, which uses it
    QHash<QLineEdit *, QLabel *> m_required;
    QLineEdit *m_name;
    QLineEdit *m_document;
    QLineEdit *m_contact;
    QLineEdit *m_phone;
    QLineEdit *m_email;
    AddressField *m_address;
    QLineEdit *m_zone;
    QPlainTextEdit *m_aiContext;
};
