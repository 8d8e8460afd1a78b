#pragma once

// Registers "Mi Tienda" in the main shell.
void registerWebStoreModule();
