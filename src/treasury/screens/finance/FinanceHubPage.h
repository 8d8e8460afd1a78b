#pragma once

// Registers the finance hub as the shell's module 9, "Seguimientos".
void registerFinanceHubPage();
