#pragma once

// Registers "Caja Diaria" (module 2) as the cash register screen and installs the receipt
// actions the screen runs over the sales service. Called at start-up before the first shell.
void registerCashModule();
