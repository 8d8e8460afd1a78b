#pragma once

#include <QList>
#include <QString>

#include <optional>

class XmlElement;

// One point of sale as ARCA lists it (FEParamGetPtosVenta).
struct ArcaPointOfSale
{
    int number = 0;
    std::optional<QString> emissionType;
    bool blocked = false;
    std::optional<QString> deregistrationDate;

    bool isDeregistered() const;
    // Eight digits (yyyyMMdd) read as day/month/year; other dates as written.
    std::optional<QString> deregistrationDateText() const;
    bool isCaea() const;
    bool isActiveForWebServices() const;
};

// Reads a PtoVenta element.
ArcaPointOfSale parsePointOfSale(const XmlElement &element);

// "4 (activo)", "2 (CAE, bloqueado)".
QString describePointOfSale(const ArcaPointOfSale &point);
// The descriptions joined with ", ", or "ninguno".
QString describePointsOfSale(const QList<ArcaPointOfSale> &points);
