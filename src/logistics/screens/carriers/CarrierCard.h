#pragma once

#include "logistics/ShippingCarrier.h"

#include <QCoroTask>
#include <QFrame>
#include <QPushButton>

class QToolButton;

// "● Activo" in green or "○ En Pausa" in red on a tint of its colour; a click toggles.
class CarrierStatusChip final : public QPushButton
{
public:
    CarrierStatusChip(bool active, QWidget *parent);
};

// One carrier account: the kind's badge, the display name with its provider and service tags,
// the status chip and the menu of edit, pause or activate, and delete. Without
// "shipping.manage" the chip does nothing and there is no menu.
class CarrierCard final : public QFrame
{
    Q_OBJECT

public:
    CarrierCard(ShippingCarrier carrier, bool mayManage, QWidget *parent = nullptr);

    const ShippingCarrier &carrier() const { return m_carrier; }
    QToolButton *menuButton() const { return m_menu; }

    // Asks the cloud for the opposite of the shown state, without a question.
    QCoro::Task<> toggleCarrierFromCard();
    // Asks "Eliminar Carrier" and deletes on "Eliminar".
    QCoro::Task<> confirmDeleteCarrier();

private:
    // Shows the result in a 4 s snack bar while the card is shown; a success reloads the list.
    void showResult(const CarrierResult &result);

    ShippingCarrier m_carrier;
    QToolButton *m_menu = nullptr;
};
