#pragma once

// Registers "Mi Tienda" in the main shell and installs the dashboard's store tiles.
void registerWebStoreModule();
