#pragma once

#include <QPointer>

class QWidget;
class SettingsForm;
class SettingsScreen;

// "Impresión" of the settings screen: paper width, footer, printing after each sale and the
// two visibility switches over the screen's form, and the button that opens the template
// editor over the screen. What the editor stores is taken into the form, so that the screen's
// "Guardar Cambios" keeps it.
QWidget *buildPrintSettingsTab(SettingsForm &form, bool wide, QPointer<SettingsScreen> screen);

// Gives the settings screen's "Impresión" tab its page.
void registerPrintSettingsTab();
