#pragma once

// Registers "Caja Diaria" (module 2) as the cash register screen, installs the receipt actions
// the screen runs, and gives the point of sale its drawer badge when a session starts. Called
// at start-up before the first shell.
void registerCashModule();
