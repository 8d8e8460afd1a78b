#pragma once

// Registers the "Inventario" (products tab first) and "Categorías" (categories tab first)
// pages of the main shell.
void registerInventoryModules();
