#pragma once

// Installs, at each session start, the checkout's error dialog of a failed confirmation: the
// fiscal error dialog with the ARCA report and "Copiar diagnóstico".
void registerFiscalErrorHook();
