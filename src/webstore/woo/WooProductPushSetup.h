#pragma once

// Installs the process's WooCommerce pushes at start-up: after a sale, the stock push of
// WooProductPushes (the pushes installed before keep the others); the main shell's stock
// reconciliation every 30 s; and, when a session starts, the taxonomy and product pushes
// that the import sends before reading the shop. Registration only: the database is reached
// at the session's start and at the first push.
void installWooPushes();
