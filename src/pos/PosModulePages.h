#pragma once

// Registers the point of sale's module pages in the shell: the promotions (page 5) and, until
// the finance hub shows it as a tab, the sales history on page 9.
void registerPosModulePages();
