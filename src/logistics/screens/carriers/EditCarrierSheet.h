#pragma once

#include "logistics/ShippingCarrier.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QWidget>

class CarrierMessageBox;
class CarrierSaveButton;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class ToggleSwitch;

// The edit sheet's body for one account: display name (required), default service type, the
// active switch, and, only while "Actualizar Credenciales de Conexión" is ticked, the empty
// credential fields of the account's kind (the stored ones stay on the cloud).
class EditCarrierSheet final : public QWidget
{
    Q_OBJECT

public:
    explicit EditCarrierSheet(ShippingCarrier carrier, QWidget *parent = nullptr);

Q_SIGNALS:
    // The close button, or a successful save once its wait is over.
    void finished();

private:
    struct Field
    {
        QString key;
        QLabel *caption;
        QLineEdit *edit;
        QLabel *error; // shows "Requerido"
    };

    // The caption, the field and its message, added to the layout.
    Field addField(QLayout *layout, QWidget *parent, const QString &key, const QString &label,
                   bool secret, bool required);
    bool validate();
    QCoro::Task<> saveCarrierChanges();

    ShippingCarrier m_carrier;
    Field m_displayName;
    Field m_serviceType;
    ToggleSwitch *m_active;
    QCheckBox *m_renewCredentials;
    QWidget *m_credentialsBlock;
    QList<Field> m_credentials;
    QList<Field> m_required;
    CarrierMessageBox *m_message;
    CarrierSaveButton *m_save;
};

// Opens EditCarrierSheet in a sheet over the context's window at 80 % of its height.
EditCarrierSheet *openEditCarrierSheet(QWidget *context, const ShippingCarrier &carrier);
