#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The states a dispatch is moved through by hand.
inline const QStringList kDispatchStates = {QStringLiteral("Pendiente"), QStringLiteral("Enviado"),
                                            QStringLiteral("Entregado"),
                                            QStringLiteral("Cancelado"), QStringLiteral("Cobrado")};
// How a collected cash-on-delivery sale was paid.
inline const QStringList kCollectionMethods = {
    QStringLiteral("Efectivo"), QStringLiteral("Transferencia"), QStringLiteral("Tarjeta Débito"),
    QStringLiteral("Tarjeta Crédito")};

// The card colour of a state: "Cancelado" red, "Entregado" green, "Enviado" blue, any other orange.
QColor dispatchStateColor(const QString &state);
