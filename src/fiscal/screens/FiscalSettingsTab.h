#pragma once

#include <QPointer>

class QWidget;
class SettingsForm;
class SettingsScreen;

// "Fiscal (ARCA)" of the settings screen: the ARCA switch, CUIT, VAT condition, gross income
// and point of sale, the certificate and key files, the environment, and the two actions
// that store the whole form first: the certificate wizard's end and "Verificar facturación".
QWidget *buildFiscalSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);

// Gives the settings screen's "Fiscal (ARCA)" tab its page.
void registerFiscalSettingsTab();
