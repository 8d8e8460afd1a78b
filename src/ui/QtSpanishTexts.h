#pragma once

// Loads Qt's own Spanish texts (qtbase_es from Qt's translations folder) into the application,
// so that its dialogs and standard buttons read "Cancelar", "Imprimir"…; false, with a warning,
// when the file is missing. Call once the application exists, before any window.
bool installQtSpanishTexts();
