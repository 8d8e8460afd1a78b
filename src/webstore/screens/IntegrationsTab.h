#pragma once

#include <QPointer>

class QWidget;
class SettingsForm;
class SettingsScreen;

// "Integraciones" of the settings screen: the WooCommerce switch, the shop's address, key and
// secret (the settings form's four shop fields), "Probar Conexión" with the typed values, and
// the import, which first stores the typed values when they differ from the stored ones.
QWidget *buildIntegrationsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);

// Gives the settings screen's "Integraciones" tab its page.
void registerIntegrationsTab();
