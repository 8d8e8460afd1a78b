#pragma once

// Registers "Punto de Venta" as module page 1 of the main shell, for users holding "pos.view".
void registerPosPage();
