#pragma once

// Gives the settings screen its "Integraciones" page and adds the shop import every 30
// minutes to the main shell's jobs (skipped while the shop is not configured).
void registerWooCommerce();
