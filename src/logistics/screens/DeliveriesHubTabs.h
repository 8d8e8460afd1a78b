#pragma once

#include "ui/Icons.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// A tab of the deliveries hub that this module builds: its label, icon and what builds it.
struct DeliveriesHubTab
{
    QString label;
    IconKind icon;
    std::function<QWidget *(QWidget *parent)> create;
};

// "Despachos Externos" and "Carriers", in the hub's order after "Repartos Locales".
QList<DeliveriesHubTab> deliveriesHubTabs();
