#pragma once

#include "data/Sale.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The carrier names the dialog offers: the cloud's accounts as CarriersState holds them now
// (none yet: no accounts), active or paused, then "Correo Argentino", "Andreani" and "Manual",
// then the sale's own carrier, each name once.
QStringList dispatchCarrierNames(const std::optional<QString> &saleCarrier);

// "Actualizar Despacho": carrier, state and tracking number of one dispatched sale, and for a
// cash-on-delivery sale shown "Cobrado", how it was collected. "Guardar" writes through
// saveExternalDispatch and closes; a failed write shows its error in red and stays.
class DispatchEditDialog final : public QDialog
{
    Q_OBJECT

public:
    DispatchEditDialog(Sale sale, QWidget *parent = nullptr);

private:
    void updateCollectionField();
    void save();

    Sale m_sale;
    QComboBox *m_carrier;
    QComboBox *m_state;
    QLineEdit *m_tracking;
    QWidget *m_collectionRow;
    QComboBox *m_collection;
    QLabel *m_error;
};
