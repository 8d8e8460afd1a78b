#pragma once

#include "SettingsTabRegistry.h"

// "Ventas & POS": selling without stock, low-stock alerts, the default VAT rate of new
// products and the currency symbol.
QWidget *buildPosSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);
