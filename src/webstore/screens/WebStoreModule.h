#pragma once

// Registers "Mi Tienda" in the main shell, installs the dashboard's store tiles and the
// WooCommerce connection.
void registerWebStoreModule();
