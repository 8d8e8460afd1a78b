#pragma once

#include "logistics/ShippingApiService.h"

#include <QMap>
#include <QWidget>

class CarrierMessageBox;
class CarrierSaveButton;
class QPushButton;
class StyledTextField;

// The add sheet's body: the kind chips, the display name and service type, the chosen kind's
// credentials (each kind keeps its own fields while another is chosen; only the chosen one's
// are checked and sent), the result box and "Guardar Carrier".
class AddCarrierSheet final : public QWidget
{
    Q_OBJECT

public:
    explicit AddCarrierSheet(QWidget *parent = nullptr);

    QString chosenKind() const { return m_kind; }
    void chooseKind(const QString &kind);

Q_SIGNALS:
    // After a successful add, once its wait is over: the sheet closes.
    void finished();

private:
    struct KindFields
    {
        QList<QPair<QString, StyledTextField *>> fields; // by credential key
    };

    QWidget *kindBlock(const QString &kind);
    StyledTextField *addField(KindFields &block, const QString &key, StyledTextField *field);
    QCoro::Task<> saveNewCarrier();

    QString m_kind = QStringLiteral("andreani");
    QMap<QString, QPushButton *> m_chips;
    QMap<QString, KindFields> m_fields;

    StyledTextField *m_displayName;
    StyledTextField *m_serviceType;
    QMap<QString, QWidget *> m_blocks;
    CarrierMessageBox *m_message;
    CarrierSaveButton *m_save;
};

// Opens AddCarrierSheet in a sheet over the context's window at 85 % of its height.
AddCarrierSheet *openAddCarrierSheet(QWidget *context);
