#pragma once

// Registers a page showing only its title for every module whose screens are not part of the
// program yet (no page registered for its number), so the side menu and the rail are
// complete. Runs after the modules have registered their own pages.
void registerTitledPages();
