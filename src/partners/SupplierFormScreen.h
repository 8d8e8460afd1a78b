#pragma once

#include "data/Supplier.h"
#include "ui/Icons.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Nuevo Proveedor" / "Editar Proveedor": edits a copy of the supplier and saves it through
// the repository, which keeps the stored balance and deletion mark. Blank required fields
// show "Campo obligatorio"; a document number already used shows its own message.
class SupplierFormScreen final : public QDialog
{
    Q_OBJECT

public:
    explicit SupplierFormScreen(const std::optional<Supplier> &supplier, QWidget *parent = nullptr);

    // "GUARDAR PROVEEDOR": true when the supplier was stored (the form is then accepted).
    bool saveSupplierForm();
    // The map button: opens the maps search link of the address when it is not blank.
    void verifyAddressInMaps();

private:
    QLineEdit *addField(const QString &label, const QString &name, IconKind icon,
                        const std::optional<QString> &value, bool required);

    std::optional<Supplier> m_supplier;
    QHash<QLineEdit *, QLabel *> m_required;
    QLineEdit *m_name;
    QLineEdit *m_document;
    QLineEdit *m_contact;
    QLineEdit *m_phone;
    QLineEdit *m_email;
    QLineEdit *m_address;
    QLineEdit *m_zone;
    QPlainTextEdit *m_aiContext;
};
