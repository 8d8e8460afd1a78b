#pragma once

// Registers the suppliers directory as the main shell's module 6 ("suppliers.view").
void registerSuppliersModule();
