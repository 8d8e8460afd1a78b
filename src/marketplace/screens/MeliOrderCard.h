#pragma once

#include <QJsonObject>

#include <functional>
#include <optional>

class QWidget;

// What the buttons of an order's card run.
struct MeliOrderCardActions
{
    std::function<void()> createShipment;
    std::function<void()> showLabel;
    std::function<void()> updateStatus;
};

// The card of one Mercado Libre order with its shipment, if any: status and registration
// chips, buyer, amounts, shipment, items, the error of a pending order and, for a user who may
// manage and an order not cancelled, the shipment buttons (marked as the tab's card actions).
QWidget *buildMeliOrderCard(const QJsonObject &order, const std::optional<QJsonObject> &shipment,
                            bool manage, const MeliOrderCardActions &actions, QWidget *parent);
