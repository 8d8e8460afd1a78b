#pragma once

// Registers every module's main-window pages, settings tabs, hooks and session jobs in the
// shell's registries. Runs once, before any profile is open: what needs the profile's
// database is installed by session-start hooks.
void registerModules();
