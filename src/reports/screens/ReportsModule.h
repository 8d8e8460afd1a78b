#pragma once

// Registers "Rendimiento y Rentabilidad" as the main window's module 10 and the VAT page as
// the finance hub's "Control Impositivo e IVA" tab.
void registerReportPages();
